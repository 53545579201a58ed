#include "notepad/file_failure_text.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString shown(const QString& path) { return QDir::toNativeSeparators(path); }
QString quoted(const QString& path) { return u'«' + shown(path) + u'»'; }

// Why a file could not be created at path, told from the folders on the way to it.
QString creationFailureReason(const QString& path)
{
    const QFileInfo target(path);
    if (target.isDir())
        return QStringLiteral("На этом месте уже есть папка с таким именем.");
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
    if (!nearest.isWritable())
        return QStringLiteral("Нет права записи в папку ") + quoted(folder) + u'.';
    return QStringLiteral("Файл не удаётся создать.");
}

}  // namespace

QString saveFailureText(const QString& path, QFileDevice::FileError error)
{
    QString reason;
    switch (error) {
    case QFileDevice::WriteError:
    case QFileDevice::ResourceError:
        reason = QStringLiteral("Данные не удалось записать: возможно, на диске нет места.");
        break;
    case QFileDevice::RenameError: reason = QStringLiteral("Прежний файл не удалось заменить новым."); break;
    default: reason = creationFailureReason(path); break;
    }
    QString text = QStringLiteral("Не удалось сохранить файл\n") + shown(path) + u'\n' + reason;
    // The file is written aside and put in place only when complete, so an old one is intact.
    if (QFileInfo(path).isFile())
        text += QStringLiteral("\nПрежний файл остался без изменений.");
    return text;
}

QString openFailureText(const QString& path)
{
    const QFileInfo file(path);
    const QString reason = !file.exists()       ? QStringLiteral("Такого файла нет.")
                           : file.isDir()       ? QStringLiteral("Это папка, а не файл.")
                           : !file.isReadable() ? QStringLiteral("Нет права чтения этого файла.")
                                                : QStringLiteral("Файл не удаётся прочитать.");
    return QStringLiteral("Не удалось открыть файл\n") + shown(path) + u'\n' + reason;
}
