// SPDX-License-Identifier: GPL-3.0-or-later
#include "notepad/file_writing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>

#include "notepad/file_failure_text.h"
#include "notepad/save_record.h"
#include "notepad/text_file_format.h"
#include "runtime/file_system.h"

namespace {

// The file a path names once its symbolic links are followed; the path itself for a new file.
QString finalPath(const QString& path)
{
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? path : canonical;
}

// The error a failed write reports; a write cut short reports none of its own, as the disk
// took only part of the bytes.
QFileDevice::FileError failureOf(const QFileDevice& file)
{
    return file.error() == QFileDevice::NoError ? QFileDevice::WriteError : file.error();
}

// The name a save writes aside under: the file's name, a dot and six letters or digits.
QString asideNameFor(const QString& target)
{
    static const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    QString name = target + u'.';
    for (int i = 0; i < 6; ++i)
        name += letters[QRandomGenerator::system()->bounded(int(letters.size()))];
    return name;
}

bool isAsideNameOf(const QString& name, const QString& target)
{
    static const QRegularExpression suffix(QStringLiteral("^\\.[A-Za-z0-9]{6}$"));
    return name.startsWith(target) && suffix.match(name.mid(target.size())).hasMatch();
}

// Writes text into file and through to the disk, each piece's write-back started as soon as
// it is written, so that the disk writes while the rest is encoded.
bool writeNotepadFileThrough(QFile& file, const QString& text)
{
    return writeNotepadFile(file, text, [&file] { startWriteBack(file); }) && file.flush() && syncFile(file);
}

// Writes text in place of the file's old bytes, through to the disk.
std::optional<QString> writeInPlace(const QString& path, const QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return saveFailureText(path, failureOf(file), OldFile::Kept);
    if (!writeNotepadFileThrough(file, text))
        return saveFailureText(path, failureOf(file), OldFile::MayBeCut);
    file.close();
    if (file.error() != QFileDevice::NoError)
        return saveFailureText(path, file.error(), OldFile::MayBeCut);
    return std::nullopt;
}

// Makes the file a save writes aside, entered in the record of saves before it is made; the
// record's entry stays, and goes with the file, only while the save runs.
std::optional<QString> createAside(QFile& file, const QString& target)
{
    // A name already taken is taken by chance; another one is tried.
    constexpr int kTries = 16;
    for (int tries = 0; tries < kTries; ++tries) {
        const QString aside = asideNameFor(target);
        // Without a record (the state folder cannot be written) the save goes on: what it may
        // leave then stays, as every file that is not recorded does.
        save_record::enter(aside);
        if (createUnfinished(file, aside))
            return aside;
        save_record::remove(aside);
        if (!QFileInfo(aside).exists() && !QFileInfo(aside).isSymLink())
            break;
    }
    return std::nullopt;
}

// Writes text aside and puts it in place of the file at target when complete, with the
// permissions, owner and group of the file it replaces.
std::optional<QString> writeAside(const QString& path, const QString& target, FileKind kind, const QString& text)
{
    const std::optional<unsigned> permissions = finishedPermissions(target);
    QFile file;
    const std::optional<QString> aside = createAside(file, target);
    if (!aside)
        return saveFailureText(path, QFileDevice::OpenError, OldFile::Kept);
    bool placed = false;
    const auto ended = qScopeGuard([&] {
        if (file.isOpen())
            file.close();
        if (!placed)
            QFile::remove(*aside);
        save_record::remove(*aside);
    });
    if (kind == FileKind::Regular)
        keepOwnerAndGroup(file, target);
    if (!writeNotepadFileThrough(file, text))
        return saveFailureText(path, failureOf(file), OldFile::Kept);
    if (permissions)
        unmarkUnfinished(file, *permissions);
    file.close();
    if (file.error() != QFileDevice::NoError)
        return saveFailureText(path, file.error(), OldFile::Kept);
    placed = replaceByRename(*aside, target);
    if (!placed)
        return saveFailureText(path, QFileDevice::RenameError, OldFile::Kept);
    return std::nullopt;
}

}  // namespace

void removeLeftoverSaves(const QString& path)
{
    const QString target = finalPath(path);
    for (const QString& entry : save_record::entries()) {
        if (!isAsideNameOf(entry, target))
            continue;
        if (isUnfinishedLeftover(entry))
            QFile::remove(entry);
        // A save of another program running now still holds its file and its entry.
        if (!QFileInfo::exists(entry))
            save_record::remove(entry);
    }
}

std::optional<QString> saveNotepadFile(const QString& path, const QString& text)
{
    const FileKind kind = fileKindAt(path);
    if (kind == FileKind::Folder || kind == FileKind::TooLong)
        return saveFailureText(path, QFileDevice::OpenError, OldFile::Kept);
    if (kind != FileKind::Missing && kind != FileKind::Regular)
        return notRegularFileText(path, kind);
    removeLeftoverSaves(path);

    // Replacing a file of several names would leave the others with the old text; in a
    // folder the user may not write, nothing can be put beside the file, and in a shared
    // sticky folder another user's file may be written but not replaced.
    const QString target = finalPath(path);
    if (kind == FileKind::Regular
        && (hardLinkCount(path) > 1 || !QFileInfo(QFileInfo(target).absolutePath()).isWritable()
            || !mayReplaceByRename(target)))
        return writeInPlace(path, text);
    // No direct-write fallback here: the folders that cannot take a file beside the old one
    // were written in place above, so a failure below always leaves the old file as it was.
    return writeAside(path, target, kind, text);
}
