// SPDX-License-Identifier: GPL-3.0-or-later
// Files that users and file systems really produce, opened and saved in the notepad: the
// notepad goes on running, tells the user in Russian what went wrong, and loses nothing,
// neither the text it holds nor a file on the disk.
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>

#include "notepad/file_reading.h"
#include "notepad/text_file_format.h"
#include "notepad_fixture.h"

namespace {

QString fileCaption(const QString& path) { return QStringLiteral("Адрес Файла - ") + path; }
QString errnoText() { return QString::fromLocal8Bit(std::strerror(errno)); }

// A file's size and a digest of its bytes, read a block at a time; for anything else only
// what it is, as reading a pipe would block.
QByteArray fingerprint(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return !info.exists() ? "nothing" : info.isDir() ? "folder" : "not a regular file";
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&file);
    return QByteArray::number(file.size()) + ':' + hash.result().toHex();
}

// The files in a folder, each with its fingerprint.
QStringList folderContents(const QString& folder)
{
    QStringList contents;
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System))
        contents << name + u' ' + QString::fromLatin1(fingerprint(QDir(folder).filePath(name)));
    return contents;
}

// A 64 KiB tmpfs mounted on a folder while it lives; mounting needs root.
class SmallFileSystem {
public:
    explicit SmallFileSystem(const QString& folder) : folder_(QFile::encodeName(folder))
    {
        if (::mount("tmpfs", folder_.constData(), "tmpfs", 0, "size=64k") != 0)
            error_ = errnoText();
    }
    ~SmallFileSystem()
    {
        if (error_.isEmpty())
            ::umount2(folder_.constData(), MNT_DETACH);
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    // Empty when mounted, else why not.
    QString error() const { return error_; }
    bool remountReadOnly()
    {
        return ::mount(nullptr, folder_.constData(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    QByteArray folder_;
    QString error_;
};

// Marks a file immutable while it lives, as chattr +i does: not even root may change,
// replace or remove it.
class ImmutableFile {
public:
    explicit ImmutableFile(const QString& path) : fd_(::open(QFile::encodeName(path).constData(), O_RDONLY))
    {
        if (fd_ < 0 || ::ioctl(fd_, FS_IOC_GETFLAGS, &flags_) != 0) {
            error_ = errnoText();
            return;
        }
        int immutable = flags_ | FS_IMMUTABLE_FL;
        if (::ioctl(fd_, FS_IOC_SETFLAGS, &immutable) != 0)
            error_ = errnoText();
    }
    ~ImmutableFile()
    {
        if (error_.isEmpty())
            ::ioctl(fd_, FS_IOC_SETFLAGS, &flags_);
        if (fd_ >= 0)
            ::close(fd_);
    }
    ImmutableFile(const ImmutableFile&) = delete;
    ImmutableFile& operator=(const ImmutableFile&) = delete;

    QString error() const { return error_; }

private:
    int fd_;
    int flags_ = 0;
    QString error_;
};

// Writes a file of lines of Russian text a block at a time, so that the test holds no more
// than one block.
void writeLargeFile(const QString& path, qint64 bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const QByteArray line = QStringLiteral("Спортлото 6 из 45: 1, 2, 3, 4, 5, 6\r\n").toUtf8();
    QByteArray block;
    while (block.size() < (1 << 20))
        block += line;
    for (qint64 written = 0; written < bytes; written += block.size())
        QCOMPARE(file.write(block), block.size());
}

// The bytes a command prints for the bytes given to it, as a user makes files with iconv and head.
QByteArray filtered(const QString& program, const QStringList& arguments, const QByteArray& input)
{
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    process.closeWriteChannel();
    if (!process.waitForFinished() || process.exitCode() != 0)
        qFatal("%s failed", qPrintable(program));
    return process.readAllStandardOutput();
}

QByteArray inWindows1251(const QString& text)
{
    return filtered(
        QStringLiteral("iconv"),
        {QStringLiteral("-f"), QStringLiteral("UTF-8"), QStringLiteral("-t"), QStringLiteral("WINDOWS-1251")},
        text.toUtf8());
}

QString withCrLf(const QString& text) { return QString(text).replace(u'\n', QStringLiteral("\r\n")); }

// Real Russian texts, with the letters and marks that make a Windows-1251 byte pair valid
// UTF-8 by chance: a capital before «ё», «»», «№».
const QString kRussianProse =
    QStringLiteral("Лёша выиграл в «Спортлото 6 из 45» — ВЁДРО призов, билет № 17.\n"
                   "НЕТ» ответила Её сестра; ЛЁД тронулся.\n"
                   "Съешь же ещё этих мягких французских булок, да выпей чаю.\n"
                   "Широкая электрификация южных губерний даст мощный толчок подъёму сельского хозяйства.\n");

enum class BadFile {
    Binary,
    NulBytes,
    Huge,
    HugeInUtf8,
    ManyLines,
    LongLine,
    Folder,
    Missing,
    Vanishing,
    Pipe,
    Device,
    LongPath
};

// A path to a file in the folder, longer than the system takes (PATH_MAX) while the folder exists.
QString beyondLongestPath(const QString& folder, const QString& name)
{
    return folder + QStringLiteral("/.").repeated(2100) + u'/' + name;
}

}  // namespace

Q_DECLARE_METATYPE(BadFile)

class NotepadBadFilesTest : public QObject {
    Q_OBJECT
private slots:
    void unreadableFileChangesNothing_data();
    void unreadableFileChangesNothing();
    void textFileOpensWhole_data();
    void textFileOpensWhole();
    void failedSaveKeepsTheOldFile_data();
    void failedSaveKeepsTheOldFile();
    void encodingIsDecidedPerFile_data();
    void encodingIsDecidedPerFile();
    void lineBreakOfShiftEnterIsSavedAsALineEnd();
    void largestFileSavedOpensAgain_data();
    void largestFileSavedOpensAgain();
    void cancelledOpenChangesNothing();
};

void NotepadBadFilesTest::unreadableFileChangesNothing_data()
{
    QTest::addColumn<BadFile>("kind");
    QTest::addColumn<QString>("reason");
    const QString notText = QStringLiteral("Это не текстовый файл.");
    const QString noFile = QStringLiteral("Такого файла нет.");
    const QString notAFile = QStringLiteral("Это не обычный файл, а устройство или канал.");
    QTest::newRow("binary file") << BadFile::Binary << notText;
    QTest::newRow("text with NUL bytes") << BadFile::NulBytes << notText;
    const QString limits =
        QStringLiteral("Блокнот открывает файлы до 128 МБ (в UTF-8, как он их сохраняет) и до 3 млн строк.");
    QTest::newRow("file over the size limit") << BadFile::Huge << QStringLiteral("Файл слишком большой: ") + limits;
    QTest::newRow("Windows-1251 file that would be over the size limit in UTF-8")
        << BadFile::HugeInUtf8 << QStringLiteral("Файл слишком большой: ") + limits;
    QTest::newRow("file of more lines than the notepad holds")
        << BadFile::ManyLines << QStringLiteral("В файле слишком много строк: ") + limits;
    QTest::newRow("a line longer than the text box lays out")
        << BadFile::LongLine
        << "В файле есть строка длиннее 1 млн знаков: блокнот показывает строки только до этой длины.";
    QTest::newRow("folder") << BadFile::Folder << "Это папка, а не файл.";
    QTest::newRow("missing file") << BadFile::Missing << noFile;
    QTest::newRow("file removed between the dialog and the read") << BadFile::Vanishing << noFile;
    QTest::newRow("named pipe, which no one writes") << BadFile::Pipe << notAFile;
    QTest::newRow("endless device") << BadFile::Device << notAFile;
    QTest::newRow("path longer than the system takes") << BadFile::LongPath << "Путь к файлу слишком длинный.";
}

// The document keeps its text, its changed flag, its file and caption, a later Save goes
// to its own file, and the file that could not be opened is as it was.
void NotepadBadFilesTest::unreadableFileChangesNothing()
{
    QFETCH(BadFile, kind);
    QFETCH(QString, reason);
    NotepadFixture f;
    const QString own = f.path(QStringLiteral("t.txt"));
    f.saveAs(QStringLiteral("saved"), QStringLiteral("t.txt"));
    f.notepad.setText(QStringLiteral("изменённый текст"));

    QString bad = f.path(QStringLiteral("bad.txt"));
    switch (kind) {
    case BadFile::Binary: {
        QByteArray bytes;
        for (int k = 0; k < 4096; ++k)
            bytes += char(k * 37 % 256);
        writeFile(bad, bytes);
        break;
    }
    case BadFile::NulBytes: writeFile(bad, QByteArrayLiteral("Спортлото\0\0\0 6 из 45\r\n")); break;
    case BadFile::Huge: writeLargeFile(bad, kLargestNotepadFile + kRoomForSaves + 1); break;
    case BadFile::HugeInUtf8: writeFile(bad, QByteArray(kLargestNotepadFile / 2 + kRoomForSaves, '\xE6')); break;
    case BadFile::ManyLines: writeFile(bad, QByteArray(kMostNotepadLines + kRoomForSaves + 1, '\n')); break;
    case BadFile::LongLine:
        writeFile(bad, "short\r\n" + QByteArray(kLongestNotepadLine + 1, 'a') + "\r\nshort\r\n");
        break;
    case BadFile::Folder: QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("bad.txt"))); break;
    case BadFile::Missing: break;
    case BadFile::Vanishing:
        writeFile(bad, "variants\r\n");
        f.rt.onFileAnswer = [](const QString& answer) { QFile::remove(answer); };
        break;
    case BadFile::Pipe: QCOMPARE(::mkfifo(QFile::encodeName(bad).constData(), 0600), 0); break;
    case BadFile::Device: bad = QStringLiteral("/dev/zero"); break;
    case BadFile::LongPath:
        writeFile(f.path(QStringLiteral("bad.txt")), "variants\r\n");
        bad = beyondLongestPath(f.dir.path(), QStringLiteral("bad.txt"));
        break;
    }
    // The file is still there afterwards, except the one removed, the device and the one
    // whose path is refused.
    const bool stays = kind != BadFile::Vanishing && kind != BadFile::Device && kind != BadFile::LongPath;
    const QByteArray before = stays ? fingerprint(bad) : QByteArray();

    f.rt.fileAnswers = {bad};
    f.w().Open.action()->trigger();

    QCOMPARE(f.rt.shown.size(), 1);
    QCOMPARE(f.rt.shown[0].style, msg::OkOnly);
    QCOMPARE(f.rt.shown[0].prompt, QStringLiteral("Не удалось открыть файл\n") + bad + u'\n' + reason);
    QCOMPARE(f.notepad.text(), QStringLiteral("изменённый текст"));
    QVERIFY(f.notepad.document().Changed);
    QCOMPARE(f.notepad.document().FileName, own);
    QCOMPARE(f.w().windowTitle(), fileCaption(own));
    if (stays)
        QCOMPARE(fingerprint(bad), before);

    f.w().Save.action()->trigger();
    QCOMPARE(fileBytes(own), QStringLiteral("изменённый текст\r\n").toUtf8());
    QCOMPARE(f.rt.shown.last().prompt, QStringLiteral("Файл сохранен"));
}

void NotepadBadFilesTest::textFileOpensWhole_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("Windows-1251, as earlier versions wrote on Windows")
        << QByteArray("\xD1\xEF\xEE\xF0\xF2\xEB\xEE\xF2\xEE 6 \xE8\xE7 45\r\n1, 2, 3, 4, 5, 6\r\n")
        << "Спортлото 6 из 45\r\n1, 2, 3, 4, 5, 6\r\n";
    // Not UTF-8 as a whole, so every byte is a Windows-1251 letter: none is dropped or merged.
    QTest::newRow("UTF-8 cut in the middle of a letter")
        << QStringLiteral("Спорт").toUtf8() + "\xD0" << QStringLiteral("РЎРїРѕСЂС‚Р\r\n");
    QTest::newRow("a line as long as the text box lays out")
        << QByteArray(kLongestNotepadLine, 'a') << QString(kLongestNotepadLine, u'a') + "\r\n";
    QTest::newRow("UTF-8 with stray bytes") << QByteArray("ok \x80\xFE\r\n") << QStringLiteral("ok Ђю\r\n");
    QTest::newRow("UTF-16 with a byte order mark, as Windows Notepad saves Unicode")
        << QByteArrayLiteral("\xFF\xFE\x21\x04\x3F\x04\x3E\x04\x40\x04\x42\x04\r\0\n\0\x31\0") << "Спорт\r\n1\r\n";
    QTest::newRow("UTF-8 with the characters that end a paragraph or a frame in the text box")
        << QByteArray("a\xE2\x80\xA9"
                      "b\xEF\xB7\x90"
                      "c\xEF\xB7\x91")
        << QStringLiteral("a\r\nb\uFFFDc\uFFFD\r\n");
    QTest::newRow("UTF-16 with a NUL, which a save would write as a binary byte")
        << QByteArrayLiteral("\xFF\xFEn\0\0\0u\0l\0") << QStringLiteral("n\uFFFDul\r\n");
    QTest::newRow("UTF-16 with a surrogate pair and a lone surrogate")
        << QByteArrayLiteral("\xFF\xFE\x3D\xD8\x00\xDE\x00\xD8") << QStringLiteral("\U0001F600\uFFFD\r\n");
    const QString longLine(1 << 19, u'ж');  // 1 MiB in UTF-8
    QTest::newRow("a 1 MB line") << (longLine + QStringLiteral("\r\nконец")).toUtf8()
                                 << longLine + QStringLiteral("\r\nконец\r\n");
}

// The file's text arrives whole, and a save and another open bring it back unchanged.
void NotepadBadFilesTest::textFileOpensWhole()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    NotepadFixture f;
    const QString path = f.path(QStringLiteral("in.txt"));
    writeFile(path, bytes);
    f.rt.fileAnswers = {path};
    f.w().Open.action()->trigger();
    QVERIFY(f.rt.shown.isEmpty());
    QCOMPARE(f.notepad.text(), text);
    QVERIFY(!f.notepad.document().Changed);
    QCOMPARE(f.notepad.document().FileName, path);
    QCOMPARE(fileBytes(path), bytes);

    const QString copy = f.path(QStringLiteral("copy.txt"));
    f.rt.fileAnswers = {copy};
    f.w().mnuFSaveAs.action()->trigger();
    f.w().mnuFNew.action()->trigger();  // saved: emptied without a question
    f.rt.fileAnswers = {copy};
    f.w().Open.action()->trigger();
    QCOMPARE(f.notepad.text(), text + QStringLiteral("\r\n"));
    QCOMPARE(f.rt.shown.size(), 1);
    QCOMPARE(f.rt.shown[0].prompt, QStringLiteral("Файл сохранен"));
}

namespace {

enum class SaveTarget { FullDisk, FullDiskNewFile, LongName, LongPath, ImmutableFile, ReadOnlyDisk };

}  // namespace

Q_DECLARE_METATYPE(SaveTarget)

void NotepadBadFilesTest::failedSaveKeepsTheOldFile_data()
{
    QTest::addColumn<SaveTarget>("target");
    QTest::addColumn<QString>("reason");
    const QString noSpace = QStringLiteral("Данные не удалось записать: возможно, на диске нет места.");
    const QString kept = QStringLiteral("\nПрежний файл остался без изменений.");
    QTest::newRow("full file system, over an old file") << SaveTarget::FullDisk << noSpace + kept;
    QTest::newRow("full file system, a new file") << SaveTarget::FullDiskNewFile << noSpace;
    QTest::newRow("a name too long for any file system") << SaveTarget::LongName << "Имя файла слишком длинное.";
    QTest::newRow("a path longer than the system takes, in a folder that exists")
        << SaveTarget::LongPath << "Путь к файлу слишком длинный.";
    QTest::newRow("over a file that may not be changed")
        << SaveTarget::ImmutableFile << QStringLiteral("Файл защищён от изменений.") + kept;
    QTest::newRow("over a file on a read-only file system")
        << SaveTarget::ReadOnlyDisk << QStringLiteral("Этот диск открыт только для чтения.") + kept;
}

// The text stays in the notepad, unsaved, the old file stays byte for byte, nothing is left
// behind beside it, and the text can still be saved somewhere else.
void NotepadBadFilesTest::failedSaveKeepsTheOldFile()
{
    QFETCH(SaveTarget, target);
    QFETCH(QString, reason);
    NotepadFixture f;
    const QString disk = f.path(QStringLiteral("disk"));
    QVERIFY(QDir().mkdir(disk));
    std::optional<SmallFileSystem> small;
    if (target == SaveTarget::FullDisk || target == SaveTarget::FullDiskNewFile || target == SaveTarget::ReadOnlyDisk) {
        small.emplace(disk);
        if (!small->error().isEmpty())
            QSKIP(qPrintable(QStringLiteral("a tmpfs cannot be mounted here: ") + small->error()));
    }
    const QString path = target == SaveTarget::LongName ? QDir(disk).filePath(QString(200, u'д') + ".txt")
                         : target == SaveTarget::LongPath ? beyondLongestPath(disk, QStringLiteral("варианты.txt"))
                                                          : QDir(disk).filePath(QStringLiteral("варианты.txt"));
    const bool old =
        target != SaveTarget::FullDiskNewFile && target != SaveTarget::LongName && target != SaveTarget::LongPath;
    if (old) {
        writeFile(path, QStringLiteral("старые варианты\r\n").toUtf8());
        f.rt.fileAnswers = {path};
        f.w().Open.action()->trigger();
        QCOMPARE(f.notepad.document().FileName, path);
    }
    std::optional<ImmutableFile> immutable;
    if (target == SaveTarget::ImmutableFile) {
        immutable.emplace(path);
        if (!immutable->error().isEmpty())
            QSKIP(qPrintable(QStringLiteral("a file cannot be made immutable here: ") + immutable->error()));
    }
    if (target == SaveTarget::ReadOnlyDisk && !small->remountReadOnly())
        QSKIP(qPrintable(QStringLiteral("the tmpfs cannot be made read-only: ") + errnoText()));
    const QStringList before = folderContents(disk);
    const QString captionBefore = f.w().windowTitle();

    const QString text = QStringLiteral("1, 2, 3, 4, 5, 6\r\n").repeated(8000);  // 136 KB, more than the disk holds
    f.notepad.setText(text);
    f.rt.fileAnswers = {path};
    f.w().Save.action()->trigger();

    QCOMPARE(f.rt.shown.size(), 1);
    QCOMPARE(f.rt.shown[0].style, msg::OkOnly);
    QCOMPARE(f.rt.shown[0].prompt, QStringLiteral("Не удалось сохранить файл\n") + path + u'\n' + reason);
    QCOMPARE(folderContents(disk), before);
    QCOMPARE(f.notepad.text(), text);
    QVERIFY(f.notepad.document().Changed);
    QCOMPARE(f.notepad.document().FileName, old ? path : QString());  // the file the caption names
    QCOMPARE(f.w().windowTitle(), captionBefore);

    const QString elsewhere = f.path(QStringLiteral("elsewhere.txt"));
    f.rt.fileAnswers = {elsewhere};
    f.w().mnuFSaveAs.action()->trigger();
    QBuffer expected;
    expected.open(QIODevice::WriteOnly);
    QVERIFY(writeNotepadFile(expected, text));
    QCOMPARE(fileBytes(elsewhere), expected.data());
    QVERIFY(!f.notepad.document().Changed);
}

void NotepadBadFilesTest::encodingIsDecidedPerFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("replaced");  // what the notice says was replaced; empty: no notice
    QTest::newRow("Russian prose in Windows-1251, made with iconv")
        << inWindows1251(kRussianProse) << withCrLf(kRussianProse) << QString();
    const QString mixed = QStringLiteral("Draw 17: 5, 12, 33 (Лёша)\nTotal: 3 prizes, № 5\n").repeated(40);
    QTest::newRow("English with a few Russian words in Windows-1251")
        << inWindows1251(mixed) << withCrLf(mixed) << QString();
    QTest::newRow("ASCII and one Windows-1251 letter")
        << inWindows1251(QStringLiteral("Price: 5 р.\n")) << QStringLiteral("Price: 5 р.\r\n") << QString();
    QTest::newRow("ASCII and two Windows-1251 letters")
        << inWindows1251(QStringLiteral("Answer: Да\n")) << QStringLiteral("Answer: Да\r\n") << QString();
    QTest::newRow("ASCII and a capital with ё, valid UTF-8 by chance")
        << inWindows1251(QStringLiteral("x Её\n")) << QStringLiteral("x \u0178\r\n") << QString();

    const QByteArray prose = kRussianProse.toUtf8();
    // head -c cuts a file short in the middle of a letter: its first byte stays.
    const QByteArray cut =
        filtered(QStringLiteral("head"), {QStringLiteral("-c"), QString::number(prose.size() - 3)}, prose);
    QTest::newRow("UTF-8 cut in the middle of a letter by head -c")
        << cut << withCrLf(kRussianProse.chopped(3)) + QStringLiteral("\uFFFD\r\n") << QStringLiteral("(1 байт)");
    QByteArray damaged = prose;
    damaged[prose.indexOf("\xD1\x87")] = 'X';  // the first byte of the first «ч»
    const qsizetype ch = kRussianProse.indexOf(u'ч');
    QTest::newRow("UTF-8 with one damaged byte")
        << damaged << withCrLf(kRussianProse.left(ch) + QStringLiteral("X\uFFFD") + kRussianProse.mid(ch + 1))
        << QStringLiteral("(1 байт)");
}

// A file is UTF-8 when all but a few of its bytes beyond ASCII are; the few become U+FFFD and
// the user is told once, and a save and another open bring the text back without a notice.
void NotepadBadFilesTest::encodingIsDecidedPerFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(QString, replaced);
    NotepadFixture f;
    const QString path = f.path(QStringLiteral("in.txt"));
    writeFile(path, bytes);
    f.rt.fileAnswers = {path};
    // The notice comes once the progress dialog has gone.
    f.rt.onShow = [&](const ScriptedRuntime::Shown&) { QCOMPARE(f.rt.progressesOpen, 0); };
    f.w().Open.action()->trigger();
    QCOMPARE(f.notepad.text(), text);
    QVERIFY(!f.notepad.document().Changed);
    QCOMPARE(f.notepad.document().FileName, path);
    if (replaced.isEmpty()) {
        QVERIFY(f.rt.shown.isEmpty());
    } else {
        QCOMPARE(f.rt.shown.size(), 1);
        QCOMPARE(f.rt.shown[0].prompt,
                 QStringLiteral("Файл открыт как текст UTF-8. Байты не по правилам UTF-8 ") + replaced
                     + QStringLiteral(" заменены знаком «\uFFFD»; при сохранении в файл будет записан этот знак."));
    }
    f.rt.shown.clear();
    f.notepad.setText(f.notepad.text());  // changed, so that Save writes
    f.w().Save.action()->trigger();
    f.w().mnuFNew.action()->trigger();
    f.rt.fileAnswers = {path};
    f.w().Open.action()->trigger();
    QCOMPARE(f.notepad.text(), text + QStringLiteral("\r\n"));
    QCOMPARE(f.rt.shown.size(), 1);
    QCOMPARE(f.rt.shown[0].prompt, QStringLiteral("Файл сохранен"));
}

// Shift+Enter breaks the line in the text box; the file gets a line end that every program reads.
void NotepadBadFilesTest::lineBreakOfShiftEnterIsSavedAsALineEnd()
{
    NotepadFixture f;
    QPlainTextEdit* edit = f.w().Text1.edit();
    QTest::keyClicks(edit, QStringLiteral("one"));
    QTest::keyClick(edit, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(edit, QStringLiteral("two"));
    QVERIFY(f.notepad.text().contains(QChar::LineSeparator));
    const QString path = f.path(QStringLiteral("lines.txt"));
    f.rt.fileAnswers = {path};
    f.w().Save.action()->trigger();
    QCOMPARE(fileBytes(path), QByteArray("one\r\ntwo\r\n"));
}

void NotepadBadFilesTest::largestFileSavedOpensAgain_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<qint64>("lines");
    const QByteArray variant = QStringLiteral("Спортлото 6 из 45: 1, 2, 3, 4, 5, 6\r\n").toUtf8();
    QTest::newRow("a file of exactly 128 MiB") << variant << kLargestNotepadFile / variant.size() + 1;
    QTest::newRow("a file of exactly the most lines") << QByteArray("\r\n") << kMostNotepadLines;
}

// What the notepad saves from the largest file it opens, it opens again: the saved file has
// grown by its last line end, and its text by one empty line.
void NotepadBadFilesTest::largestFileSavedOpensAgain()
{
    QFETCH(QByteArray, line);
    QFETCH(qint64, lines);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("largest.txt"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        for (qint64 k = 0; k < lines; ++k)
            QCOMPARE(file.write(line), line.size());
        if (line.size() > 2)  // cut to exactly the limit
            QVERIFY(file.resize(kLargestNotepadFile));
    }
    auto read = readNotepadFile(path);
    QVERIFY(std::holds_alternative<NotepadText>(read));
    const QString text = std::get<NotepadText>(read).lines;
    QVERIFY(std::get<NotepadText>(read).lineCount >= lines - 1);
    read = {};
    const QString saved = dir.filePath(QStringLiteral("saved.txt"));
    {
        QFile file(saved);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(writeNotepadFile(file, text));
    }
    QVERIFY(QFileInfo(saved).size() > QFileInfo(path).size());
    read = readNotepadFile(saved);
    QVERIFY(std::holds_alternative<NotepadText>(read));
    QVERIFY(std::get<NotepadText>(read).lines == text + QStringLiteral("\r\n"));
}

// A long open shows its progress; cancelled, it leaves the document as it was.
void NotepadBadFilesTest::cancelledOpenChangesNothing()
{
    NotepadFixture f;
    const QString own = f.path(QStringLiteral("own.txt"));
    f.saveAs(QStringLiteral("своё"), QStringLiteral("own.txt"));
    f.notepad.setText(QStringLiteral("изменённый текст"));
    const QString large = f.path(QStringLiteral("large.txt"));
    writeLargeFile(large, 8 << 20);  // added in several pieces

    f.rt.cancelProgressAt = 1;
    f.rt.fileAnswers = {large};
    f.w().Open.action()->trigger();
    QCOMPARE(f.rt.progresses.size(), 1);
    QCOMPARE(f.rt.progresses[0].label, QStringLiteral("Открывается файл\n") + large);
    QVERIFY(f.rt.progresses[0].cancelled);
    QVERIFY(f.rt.shown.isEmpty());
    QCOMPARE(f.notepad.text(), QStringLiteral("изменённый текст"));
    QVERIFY(f.notepad.document().Changed);
    QCOMPARE(f.notepad.document().FileName, own);
    QCOMPARE(f.w().windowTitle(), fileCaption(own));

    f.rt.cancelProgressAt.reset();
    f.rt.fileAnswers = {large};
    f.w().Open.action()->trigger();
    const ScriptedRuntime::ProgressShown& whole = f.rt.progresses.last();
    QVERIFY(!whole.cancelled);
    QVERIFY(whole.steps.size() > 2);
    QVERIFY(std::is_sorted(whole.steps.begin(), whole.steps.end()));
    QCOMPARE(whole.steps.last(), whole.total);
    QCOMPARE(f.notepad.text(), QStringLiteral("изменённый текст") + QString::fromUtf8(fileBytes(large)));
    QCOMPARE(f.notepad.document().FileName, large);
    QVERIFY(f.notepad.document().Changed);  // the text typed before is in no file yet
}

QTEST_MAIN(NotepadBadFilesTest)
#include "test_notepad_bad_files.moc"
