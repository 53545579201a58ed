#include "notepad/file_reading.h"

#include <QFile>
#include <QFileInfo>

#include "notepad/text_file_format.h"

std::variant<QString, OpenFailure> readNotepadFile(const QString& path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return OpenFailure::NoFile;
    if (info.isDir())
        return OpenFailure::Folder;
    if (!info.isFile())
        return OpenFailure::NotRegularFile;
    if (info.size() > kLargestNotepadFile)
        return OpenFailure::TooLarge;

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QFileInfo::exists(path) ? OpenFailure::Unreadable : OpenFailure::NoFile;
    // One byte more than the limit tells a file that has grown since it was measured.
    const QByteArray bytes = file.read(kLargestNotepadFile + 1);
    if (file.error() != QFileDevice::NoError)
        return OpenFailure::Unreadable;
    if (bytes.size() > kLargestNotepadFile)
        return OpenFailure::TooLarge;
    if (!isNotepadText(bytes))
        return OpenFailure::NotText;
    return decodeNotepadFile(bytes);
}
