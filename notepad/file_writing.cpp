// SPDX-License-Identifier: GPL-3.0-or-later
#include "notepad/file_writing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include "notepad/file_failure_text.h"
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

}  // namespace

void removeLeftoverSaves(const QString& path)
{
    const QFileInfo target(finalPath(path));
    // The temporary name is the file's name, a dot and six letters or digits.
    const QRegularExpression leftover(QLatin1Char('^') + QRegularExpression::escape(target.fileName())
                                      + QStringLiteral("\\.[A-Za-z0-9]{6}$"));
    const QString pattern = target.fileName() + QStringLiteral(".??????");
    for (const QFileInfo& found :
         target.absoluteDir().entryInfoList({pattern}, QDir::Files | QDir::Hidden | QDir::System)) {
        if (leftover.match(found.fileName()).hasMatch() && isUnfinishedLeftover(found.filePath()))
            QFile::remove(found.filePath());
    }
}

std::optional<QString> saveNotepadFile(const QString& path, const QString& text)
{
    const FileKind kind = fileKindAt(path);
    if (kind != FileKind::Missing && kind != FileKind::Regular && kind != FileKind::Folder)
        return notRegularFileText(path, kind);
    removeLeftoverSaves(path);

    // Replacing a file of several names would leave the others with the old text; in a
    // folder the user may not write, nothing can be put beside the file.
    const bool inPlace =
        kind == FileKind::Regular
        && (hardLinkCount(path) > 1 || !QFileInfo(QFileInfo(finalPath(path)).absolutePath()).isWritable());
    if (inPlace) {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return saveFailureText(path, failureOf(file), OldFile::Kept);
        if (!writeNotepadFile(file, text) || !file.flush())
            return saveFailureText(path, failureOf(file), OldFile::MayBeCut);
        file.close();
        if (file.error() != QFileDevice::NoError)
            return saveFailureText(path, file.error(), OldFile::MayBeCut);
        return std::nullopt;
    }
    // No direct-write fallback here: the folders that cannot take a file beside the old one
    // were written in place above, so a failure below always leaves the old file as it was.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return saveFailureText(path, failureOf(file), OldFile::Kept);
    if (kind == FileKind::Regular)
        keepOwnerAndGroup(file, path);
    const std::optional<unsigned> permissions = markUnfinished(file, finalPath(path));
    if (!writeNotepadFile(file, text))
        return saveFailureText(path, failureOf(file), OldFile::Kept);
    if (permissions)
        unmarkUnfinished(file, *permissions);
    if (!file.commit())
        return saveFailureText(path, failureOf(file), OldFile::Kept);
    return std::nullopt;
}
