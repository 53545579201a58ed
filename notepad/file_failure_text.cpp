// SPDX-License-Identifier: GPL-3.0-or-later
#include "notepad/file_failure_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

namespace {

// The translation context of the texts that tell why a file could not be saved or opened.
struct FileFailure {
    // Gives the struct a static tr(), so the free functions here can translate without a QObject.
    Q_DECLARE_TR_FUNCTIONS(FileFailure)
};

// Paths are kept with forward slashes inside Qt; this gives the form the user's system writes.
QString shown(const QString& path) { return QDir::toNativeSeparators(path); }
QString quoted(const QString& path) { return u'«' + shown(path) + u'»'; }

// The most bytes a file name may have on the usual Linux file systems.
constexpr qsizetype kLongestName = 255;

// Why the system refuses the path itself, which is longer than it allows; empty when it does not.
QString tooLongReason(const QString& path)
{
    // The limit counts encoded bytes, not characters: in UTF-8 a name of 128 Cyrillic letters
    // takes 256 bytes and is too long. The name is tested first, so that the message can point to
    // it rather than to the whole path.
    if (QFile::encodeName(QFileInfo(path).fileName()).size() > kLongestName)
        return FileFailure::tr("Имя файла слишком длинное.");
    if (fileKindAt(path) == FileKind::TooLong)
        return FileFailure::tr("Путь к файлу слишком длинный.");
    return {};
}

// Why nothing can be written at path, told from what stands there and on the way to it;
// empty when the disk shows no reason.
QString placeFailureReason(const QString& path)
{
    // The checks run from the most specific cause to the most general, and the first that applies
    // gives the reason. Later checks rely on earlier ones having returned.
    const QFileInfo target(path);
    if (target.isDir())
        return FileFailure::tr("На этом месте уже есть папка с таким именем.");
    if (const QString tooLong = tooLongReason(path); !tooLong.isEmpty())
        return tooLong;
    const QString folder = target.absolutePath();
    // Climbs to the nearest thing that exists, stopping at the root. If only /a exists, then for
    // /a/b/c/x.txt it goes from /a/b/c through /a/b to /a, and the message names /a/b/c as
    // missing. If /a/b is a file, the climb stops there and that file is named.
    QFileInfo nearest(folder);
    // Noted before the climb, because nearest then changes to a folder that does exist.
    const bool missing = !nearest.exists();
    while (!nearest.exists() && !nearest.isRoot())
        nearest = QFileInfo(nearest.absolutePath());
    // A file standing where a folder should be is the likelier mistake than a missing folder.
    if (!nearest.isDir())
        return quoted(nearest.filePath()) + FileFailure::tr(" — это файл, а не папка.");
    if (missing)
        return FileFailure::tr("Папки ") + quoted(folder) + FileFailure::tr(" нет.");
    // From here on the folder exists, and nearest is that folder itself.
    if (QStorageInfo(folder).isReadOnly())
        return FileFailure::tr("Этот диск открыт только для чтения.");
    // A write-protected file is named as the cause even where its folder allows writing.
    if (target.exists() && !target.isWritable())
        return FileFailure::tr("Файл защищён от изменений.");
    if (!nearest.isWritable())
        return FileFailure::tr("Нет права записи в папку ") + quoted(folder) + u'.';
    // Empty tells saveFailureText to fall back on the error code.
    return {};
}

// Shared by the texts for saving and for opening, so both give the same explanation.
QString untrustedLinkReason()
{
    return FileFailure::tr("Это символическая ссылка другого пользователя в общей папке: блокнот не переходит по "
                           "таким ссылкам, их мог оставить кто угодно.");
}

// Both limits, as a sentence.
QString notepadLimits()
{
    // The shift by 20 turns bytes into units of 1,048,576, and the lines are divided by a million.
    // Both drop a remainder, so a limit of 2,500,000 lines would be shown as 2.
    return FileFailure::tr("Блокнот открывает файлы до %1 МБ (в UTF-8, как он их сохраняет) и до %2 млн строк.")
        .arg(kLargestNotepadFile >> 20)
        .arg(kMostNotepadLines / 1'000'000);
}

}  // namespace

// Looks at the disk first, since what stands at the path explains more than the error code, which
// is used when the disk shows no reason. The disk is examined at the time of this call, not at the
// moment the save failed.
QString saveFailureText(const QString& path, QFileDevice::FileError error, OldFile old)
{
    QString reason = placeFailureReason(path);
    if (reason.isEmpty()) {
        switch (error) {
        // Both errors get the same text, which names a full disk as a possibility, not as a fact.
        case QFileDevice::WriteError:
        case QFileDevice::ResourceError:
            reason = FileFailure::tr("Данные не удалось записать: возможно, на диске нет места.");
            break;
        case QFileDevice::RenameError: reason = FileFailure::tr("Прежний файл не удалось заменить новым."); break;
        default: reason = FileFailure::tr("Файл не удаётся создать."); break;
        }
    }
    QString text = FileFailure::tr("Не удалось сохранить файл\n") + shown(path) + u'\n' + reason;
    // This case is tested first, because a file that may be cut short must not be called
    // unchanged. Otherwise the reassurance is added if a file stands at the path; a new file that
    // could not be created gets neither sentence.
    if (old == OldFile::MayBeCut)
        text += FileFailure::tr("\nФайл мог остаться записанным не до конца.");
    else if (QFileInfo(path).isFile())
        text += FileFailure::tr("\nПрежний файл остался без изменений.");
    return text;
}

QString notRegularFileText(const QString& path, FileKind kind)
{
    // Returns early, because the closing sentence about regular files would not explain a refused
    // link.
    if (kind == FileKind::UntrustedLink)
        return FileFailure::tr("Не удалось сохранить файл\n") + shown(path) + u'\n' + untrustedLinkReason();
    QString what;
    switch (kind) {
    case FileKind::NamedPipe: what = FileFailure::tr("Это именованный канал, а не обычный файл."); break;
    case FileKind::Device: what = FileFailure::tr("Это устройство, а не обычный файл."); break;
    case FileKind::Socket: what = FileFailure::tr("Это сокет, а не обычный файл."); break;
    case FileKind::LinkLoop: what = FileFailure::tr("Это символическая ссылка, которая ведёт по кругу."); break;
    // Any kind without a case of its own gets this general wording.
    default: what = FileFailure::tr("Это не обычный файл."); break;
    }
    return FileFailure::tr("Не удалось сохранить файл\n") + shown(path) + u'\n' + what
           + FileFailure::tr(" Блокнот сохраняет текст только в обычные файлы.");
}

// The switch has no default, so a new OpenFailure value needs a case here, or the message ends
// without a reason.
QString openFailureText(const QString& path, OpenFailure failure)
{
    QString reason;
    switch (failure) {
    case OpenFailure::NoFile: reason = FileFailure::tr("Такого файла нет."); break;
    case OpenFailure::Folder: reason = FileFailure::tr("Это папка, а не файл."); break;
    case OpenFailure::NotRegularFile: reason = FileFailure::tr("Это не обычный файл, а устройство или канал."); break;
    case OpenFailure::TooLarge: reason = FileFailure::tr("Файл слишком большой: ") + notepadLimits(); break;
    case OpenFailure::TooManyLines: reason = FileFailure::tr("В файле слишком много строк: ") + notepadLimits(); break;
    case OpenFailure::LineTooLong:
        reason = FileFailure::tr("В файле есть строка длиннее %1 млн знаков: блокнот показывает строки только до "
                                 "этой длины.")
                     .arg(kLongestNotepadLine / 1'000'000);
        break;
    case OpenFailure::NotText: reason = FileFailure::tr("Это не текстовый файл."); break;
    // Asks again which part is too long, the file name or the whole path, since the failure value
    // does not tell them apart.
    case OpenFailure::TooLongPath: reason = tooLongReason(path); break;
    case OpenFailure::UntrustedLink: reason = untrustedLinkReason(); break;
    case OpenFailure::Unreadable:
        // The failure value says just that reading failed; the file's permissions, looked up now,
        // decide between a missing right and another read error.
        reason = QFileInfo(path).isReadable() ? FileFailure::tr("Файл не удаётся прочитать.")
                                              : FileFailure::tr("Нет права чтения этого файла.");
        break;
    }
    return FileFailure::tr("Не удалось открыть файл\n") + shown(path) + u'\n' + reason;
}

// Takes the same OpenFailure values as opening a file, but words them for a text that would pass a
// limit after the paste. Anything other than too many lines or too long a line is reported as too
// large.
QString pasteRefusalText(OpenFailure beyond)
{
    QString reason;
    switch (beyond) {
    case OpenFailure::TooManyLines:
        reason = FileFailure::tr("В тексте стало бы слишком много строк: ") + notepadLimits();
        break;
    case OpenFailure::LineTooLong:
        reason =
            FileFailure::tr("В тексте появилась бы строка длиннее %1 млн знаков: блокнот показывает строки только до "
                            "этой длины.")
                .arg(kLongestNotepadLine / 1'000'000);
        break;
    default: reason = FileFailure::tr("Текст стал бы слишком большим: ") + notepadLimits(); break;
    }
    return FileFailure::tr("Текст не вставлен\n") + reason;
}
