// SPDX-License-Identifier: GPL-3.0-or-later
#include "recovery/recovery_offer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "recovery/recovery_folder.h"
#include "runtime/runtime.h"

namespace {

std::optional<RecoveryCopy> readCopy(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return recoveryCopyOf(file.readAll());
}

}  // namespace

std::optional<RecoveryCopy> offerRecovery(RecoveryFolder& folder, Runtime& runtime)
{
    const std::optional<RecoveryFolder::Abandoned> abandoned = folder.claimAbandoned();
    if (!abandoned)
        return std::nullopt;
    // Gone since it was listed: its program has just ended normally.
    if (!QFileInfo::exists(abandoned->path))
        return std::nullopt;
    const std::optional<RecoveryCopy> copy = readCopy(abandoned->path);
    if (!copy) {
        const QString aside = RecoveryFolder::keepAside(abandoned->path);
        runtime.MsgBox(
            aside.isEmpty()
                ? QCoreApplication::translate("Recovery", "Копия для восстановления %1 не читается и удалена.")
                      .arg(QDir::toNativeSeparators(abandoned->path))
                : QCoreApplication::translate("Recovery",
                                              "Копия для восстановления не читается; она отложена в файл %1.")
                      .arg(QDir::toNativeSeparators(aside)),
            msg::OkOnly);
        return std::nullopt;
    }
    const msg::Answer answer = runtime.MsgBox(
        QCoreApplication::translate("Recovery",
                                    "Программа была закрыта, не сохранив варианты и текст блокнота. Восстановить их?"),
        msg::YesNoQuestion, QCoreApplication::translate("Recovery", "Восстановление"));
    if (answer != msg::Yes) {
        QFile::remove(abandoned->path);
        return std::nullopt;
    }
    // The copy becomes this program's own before the old one goes, so that a kill now loses
    // nothing; should it not be written, the old one stays for the next start.
    if (abandoned->path != folder.copyPath() && folder.write(recoveryCopyBytes(*copy)))
        QFile::remove(abandoned->path);
    return copy;
}
