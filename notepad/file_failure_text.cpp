// SPDX-License-Identifier: GPL-3.0-or-later
#include "notepad/file_failure_text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace {

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }
QString quoted(const QString& path) { return u'«' + shown(path) + u'»'; }

// The most bytes a file name may have on the usual Linux file systems.
constexpr qsizetype kLongestName = 255;

// Why nothing can be written at path, told from what stands there and on the way to it;
// empty when the disk shows no reason.
QString placeFailureReason(const QString& path)
{
    const QFileInfo target(path);
    if (target.isDir())
        return QStringLiteral("На этом месте уже есть папка с таким именем.");
    if (QFile::encodeName(target.fileName()).size() > kLongestName)
        return QStringLiteral("Имя файла слишком длинное.");
    const QString folder = target.absolutePath();
    QFileInfo nearest(folder);
    const bool missing = !nearest.exists();
    while (!nearest.exists() && !nearest.isRoot())
        nearest = QFileInfo(nearest.absolutePath());
    // A file standing where a folder should be is the likelier mistake than a missing folder.
    if (!nearest.isDir())
        return quoted(nearest.filePath()) + QStringLiteral(" — это файл, а не папка.");
    if (missing)
        return QStringLiteral("Папки ") + quoted(folder) + QStringLiteral(" нет.");
    if (QStorageInfo(folder).isReadOnly())
        return QStringLiteral("Этот диск открыт только для чтения.");
    if (target.exists() && !target.isWritable())
        return QStringLiteral("Файл защищён от изменений.");
    if (!nearest.isWritable())
        return QStringLiteral("Нет права записи в папку ") + quoted(folder) + u'.';
    return {};
}

// Both limits, as a sentence.
QString notepadLimits()
{
    return QStringLiteral("Блокнот открывает файлы до %1 МБ (в UTF-8, как он их сохраняет) и до %2 млн строк.")
        .arg(kLargestNotepadFile >> 20)
        .arg(kMostNotepadLines / 1'000'000);
}

}  // namespace

QString saveFailureText(const QString& path, QFileDevice::FileError error, OldFile old)
{
    QString reason = placeFailureReason(path);
    if (reason.isEmpty()) {
        switch (error) {
        case QFileDevice::WriteError:
        case QFileDevice::ResourceError:
            reason = QStringLiteral("Данные не удалось записать: возможно, на диске нет места.");
            break;
        case QFileDevice::RenameError: reason = QStringLiteral("Прежний файл не удалось заменить новым."); break;
        default: reason = QStringLiteral("Файл не удаётся создать."); break;
        }
    }
    QString text = QStringLiteral("Не удалось сохранить файл\n") + shown(path) + u'\n' + reason;
    if (old == OldFile::MayBeCut)
        text += QStringLiteral("\nФайл мог остаться записанным не до конца.");
    else if (QFileInfo(path).isFile())
        text += QStringLiteral("\nПрежний файл остался без изменений.");
    return text;
}

QString notRegularFileText(const QString& path, FileKind kind)
{
    QString what;
    switch (kind) {
    case FileKind::NamedPipe: what = QStringLiteral("Это именованный канал, а не обычный файл."); break;
    case FileKind::Device: what = QStringLiteral("Это устройство, а не обычный файл."); break;
    case FileKind::Socket: what = QStringLiteral("Это сокет, а не обычный файл."); break;
    case FileKind::LinkLoop: what = QStringLiteral("Это символическая ссылка, которая ведёт по кругу."); break;
    default: what = QStringLiteral("Это не обычный файл."); break;
    }
    return QStringLiteral("Не удалось сохранить файл\n") + shown(path) + u'\n' + what
           + QStringLiteral(" Блокнот сохраняет текст только в обычные файлы.");
}

QString openFailureText(const QString& path, OpenFailure failure)
{
    QString reason;
    switch (failure) {
    case OpenFailure::NoFile: reason = QStringLiteral("Такого файла нет."); break;
    case OpenFailure::Folder: reason = QStringLiteral("Это папка, а не файл."); break;
    case OpenFailure::NotRegularFile: reason = QStringLiteral("Это не обычный файл, а устройство или канал."); break;
    case OpenFailure::TooLarge: reason = QStringLiteral("Файл слишком большой: ") + notepadLimits(); break;
    case OpenFailure::TooManyLines: reason = QStringLiteral("В файле слишком много строк: ") + notepadLimits(); break;
    case OpenFailure::LineTooLong:
        reason = QStringLiteral("В файле есть строка длиннее %1 млн знаков: блокнот показывает строки только до "
                                "этой длины.")
                     .arg(kLongestNotepadLine / 1'000'000);
        break;
    case OpenFailure::NotText: reason = QStringLiteral("Это не текстовый файл."); break;
    case OpenFailure::Unreadable:
        reason = QFileInfo(path).isReadable() ? QStringLiteral("Файл не удаётся прочитать.")
                                              : QStringLiteral("Нет права чтения этого файла.");
        break;
    }
    return QStringLiteral("Не удалось открыть файл\n") + shown(path) + u'\n' + reason;
}
