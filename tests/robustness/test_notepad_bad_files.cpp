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

#include <QBuffer>
#include <QCryptographicHash>
#include <QDir>
#include <QTest>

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

enum class BadFile { Binary, NulBytes, Huge, Folder, Missing, Vanishing, Pipe, Device };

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
    QTest::newRow("file over the size limit")
        << BadFile::Huge << "Файл слишком большой: Блокнот открывает файлы до 128 МБ.";
    QTest::newRow("folder") << BadFile::Folder << "Это папка, а не файл.";
    QTest::newRow("missing file") << BadFile::Missing << noFile;
    QTest::newRow("file removed between the dialog and the read") << BadFile::Vanishing << noFile;
    QTest::newRow("named pipe, which no one writes") << BadFile::Pipe << notAFile;
    QTest::newRow("endless device") << BadFile::Device << notAFile;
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
    case BadFile::Huge: writeLargeFile(bad, (qint64(128) << 20) + 1); break;
    case BadFile::Folder: QVERIFY(QDir(f.dir.path()).mkdir(QStringLiteral("bad.txt"))); break;
    case BadFile::Missing: break;
    case BadFile::Vanishing:
        writeFile(bad, "variants\r\n");
        f.rt.onFileAnswer = [](const QString& answer) { QFile::remove(answer); };
        break;
    case BadFile::Pipe: QCOMPARE(::mkfifo(QFile::encodeName(bad).constData(), 0600), 0); break;
    case BadFile::Device: bad = QStringLiteral("/dev/zero"); break;
    }
    // The file is still there afterwards, except the one removed and the device.
    const bool stays = kind != BadFile::Vanishing && kind != BadFile::Device;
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
    QTest::newRow("UTF-8 with stray bytes") << QByteArray("ok \x80\xFE\r\n") << QStringLiteral("ok Ђю\r\n");
    QTest::newRow("UTF-16 with a byte order mark, as Windows Notepad saves Unicode")
        << QByteArrayLiteral("\xFF\xFE\x21\x04\x3F\x04\x3E\x04\x40\x04\x42\x04\r\0\n\0\x31\0") << "Спорт\r\n1\r\n";
    QTest::newRow("UTF-8 with the characters that end a paragraph or a frame in the text box")
        << QByteArray("a\xE2\x80\xA9"
                      "b\xEF\xB7\x90"
                      "c\xEF\xB7\x91")
        << QStringLiteral("a\r\nb\uFFFDc\uFFFD\r\n");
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

enum class SaveTarget { FullDisk, FullDiskNewFile, LongName, ImmutableFile, ReadOnlyDisk };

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
                                                        : QDir(disk).filePath(QStringLiteral("варианты.txt"));
    const bool old = target != SaveTarget::FullDiskNewFile && target != SaveTarget::LongName;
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

QTEST_MAIN(NotepadBadFilesTest)
#include "test_notepad_bad_files.moc"
