// SPDX-License-Identifier: GPL-3.0-or-later
// What a save does to the file it writes: it stays what it was (its owner, group and
// permissions, its other names), whatever it is that is not a regular file is left alone,
// a folder the user may not write still lets a file in it be saved, a link that another user
// planted in a shared folder is not followed, and what a save killed half way leaves beside
// a file goes at the next save or open, and nothing else does, while programs that save at
// once share the record of saves. The cases that need another user run again as one through
// setpriv; those that need root skip, saying why, without it.
#include <csignal>
#include <memory>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

#include <QDir>
#include <QProcess>
#include <QTest>

#include "notepad/file_writing.h"
#include "notepad/save_record.h"
#include "notepad_fixture.h"

namespace {

constexpr uid_t kNobody = 65534;
constexpr gid_t kNogroup = 65534;
constexpr gid_t kUsers = 100;  // a group a user without rights is made a member of

struct stat statOf(const QString& path, bool followLinks = true)
{
    struct stat status {};
    const QByteArray name = QFile::encodeName(path);
    if ((followLinks ? ::stat(name.constData(), &status) : ::lstat(name.constData(), &status)) != 0)
        status.st_mode = 0;
    return status;
}

QString saveFailure(const QString& path, const QString& reason)
{
    return QStringLiteral("Не удалось сохранить файл\n") + path + u'\n' + reason;
}

// The file names in a folder.
QStringList namesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

enum class Target { HardLinks, OtherOwner, SymlinkToFile, NamedPipe, LinkToDevice, LinkLoop };
enum class UserCase { FileInFolderNotWritable, NewFileInFolderNotWritable, GroupOfTheUser, OthersFileInStickyFolder };
enum class Mark { Backup, LookAlike, Recorded, RecordedUnmarked };
enum class LinkCase { OthersLink, OthersDanglingLink, OwnLink, FolderOwnersLink };

// The environment variable that names, for the child run as another user, a file of root's
// that everyone may write, in a sticky folder of root's.
constexpr char kSharedFile[] = "LOTTERY_TEST_SHARED_FILE";

// Runs a command as the user nobody, in the group nogroup; its exit code, or -1 when it
// could not be started.
int runAsNobody(const QStringList& command, QString* output = nullptr)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QStringLiteral("setpriv"),
                QStringList{QStringLiteral("--reuid=%1").arg(kNobody), QStringLiteral("--regid=%1").arg(kNogroup),
                            QStringLiteral("--clear-groups"), QStringLiteral("--")}
                    + command);
    if (!child.waitForStarted() || !child.waitForFinished(60000))
        return -1;
    if (output)
        *output = QString::fromUtf8(child.readAll());
    return child.exitStatus() == QProcess::NormalExit ? child.exitCode() : -1;
}

// A child run of this program: saves a long text to path and is killed by its parent half way.
constexpr char kSaveForKilling[] = "--save-for-killing";
// A child run of this program: enters paths that start with the one given in the record of
// saves, one after another, and takes every other one out again.
constexpr char kChangeRecord[] = "--change-record";
constexpr int kEntriesPerRun = 60;

QString entryName(const QString& start, int n) { return start + u'.' + QString::number(n); }

}  // namespace

Q_DECLARE_METATYPE(Target)
Q_DECLARE_METATYPE(UserCase)
Q_DECLARE_METATYPE(Mark)
Q_DECLARE_METATYPE(LinkCase)

class NotepadSavesTest : public QObject {
    Q_OBJECT
private slots:
    void saveKeepsWhatTheFileIs_data();
    void saveKeepsWhatTheFileIs();
    void asUserWithoutRights_data();
    void asUserWithoutRights();
    void leftoverOfAKilledSaveGoes();
    void onlyRecordedLeftoversGo_data();
    void onlyRecordedLeftoversGo();
    void recordKeepsTheChangesOfProgramsAtOnce();
    void linkInASharedFolder_data();
    void linkInASharedFolder();
};

void NotepadSavesTest::saveKeepsWhatTheFileIs_data()
{
    QTest::addColumn<Target>("target");
    QTest::addColumn<QString>("refusal");  // empty: the save goes through
    QTest::newRow("a file of two names") << Target::HardLinks << QString();
    QTest::newRow("a file of another user, saved by root") << Target::OtherOwner << QString();
    QTest::newRow("a symbolic link to a file") << Target::SymlinkToFile << QString();
    const QString only = QStringLiteral(" Блокнот сохраняет текст только в обычные файлы.");
    QTest::newRow("a named pipe") << Target::NamedPipe << "Это именованный канал, а не обычный файл." + only;
    QTest::newRow("a symbolic link to a device") << Target::LinkToDevice << "Это устройство, а не обычный файл." + only;
    QTest::newRow("symbolic links in a circle")
        << Target::LinkLoop << "Это символическая ссылка, которая ведёт по кругу." + only;
}

void NotepadSavesTest::saveKeepsWhatTheFileIs()
{
    QFETCH(Target, target);
    QFETCH(QString, refusal);
    NotepadFixture f;
    const QString path = f.path(QStringLiteral("варианты.txt"));
    const QString other = f.path(QStringLiteral("другое имя.txt"));
    const QByteArray oldBytes = QStringLiteral("старые варианты\r\n").toUtf8();
    switch (target) {
    case Target::HardLinks:
        writeFile(path, oldBytes);
        QCOMPARE(::link(QFile::encodeName(path).constData(), QFile::encodeName(other).constData()), 0);
        break;
    case Target::OtherOwner:
        if (::geteuid() != 0)
            QSKIP("only root can give a file to another user");
        writeFile(path, oldBytes);
        QCOMPARE(::chown(QFile::encodeName(path).constData(), kNobody, kNogroup), 0);
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        break;
    case Target::SymlinkToFile:
        writeFile(other, oldBytes);
        QVERIFY(QFile::link(other, path));
        break;
    case Target::NamedPipe: QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0); break;
    case Target::LinkToDevice:
        // Root's test makes a device of its own: a save that went wrong would replace the
        // system's /dev/null. A user cannot replace that one, and links to it.
        if (::geteuid() == 0) {
            QCOMPARE(::mknod(QFile::encodeName(other).constData(), S_IFCHR | 0600, makedev(1, 3)), 0);
            QVERIFY(QFile::link(other, path));
        } else {
            QVERIFY(QFile::link(QStringLiteral("/dev/null"), path));
        }
        break;
    case Target::LinkLoop:
        QVERIFY(QFile::link(other, path));
        QVERIFY(QFile::link(path, other));
        break;
    }
    const struct stat before = statOf(path), linkBefore = statOf(path, false);

    f.notepad.setText(QStringLiteral("новые варианты"));
    f.rt.fileAnswers = {path};
    f.w().Save.action()->trigger();
    QCOMPARE(f.rt.shown.size(), 1);
    const struct stat after = statOf(path), linkAfter = statOf(path, false);
    if (!refusal.isEmpty()) {
        QCOMPARE(f.rt.shown[0].prompt, saveFailure(path, refusal));
        QVERIFY(f.notepad.document().Changed);
        QCOMPARE(linkAfter.st_mode, linkBefore.st_mode);
        QCOMPARE(linkAfter.st_ino, linkBefore.st_ino);
        return;
    }
    QCOMPARE(f.rt.shown[0].prompt, QStringLiteral("Файл сохранен"));
    const QByteArray newBytes = QStringLiteral("новые варианты\r\n").toUtf8();
    QCOMPARE(fileBytes(path), newBytes);
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(linkAfter.st_mode, linkBefore.st_mode);  // a link stays a link
    if (target == Target::HardLinks || target == Target::SymlinkToFile) {
        QCOMPARE(fileBytes(other), newBytes);
        QCOMPARE(after.st_nlink, before.st_nlink);
    }
    QCOMPARE(namesIn(f.dir.path()).size(), target == Target::OtherOwner ? 1 : 2);
}

void NotepadSavesTest::asUserWithoutRights_data()
{
    QTest::addColumn<UserCase>("userCase");
    QTest::newRow("a file the user may write in a folder the user may not") << UserCase::FileInFolderNotWritable;
    QTest::newRow("a new file in a folder the user may not write") << UserCase::NewFileInFolderNotWritable;
    QTest::newRow("a file of a group of the user's that is not the user's own") << UserCase::GroupOfTheUser;
    QTest::newRow("another user's file that everyone may write, in a sticky folder")
        << UserCase::OthersFileInStickyFolder;
}

// Run as root, each case runs again in a child as the user nobody, a member of the group users.
void NotepadSavesTest::asUserWithoutRights()
{
    QFETCH(UserCase, userCase);
    if (::geteuid() == 0) {
        QTemporaryDir home;
        QCOMPARE(::chown(QFile::encodeName(home.path()).constData(), kNobody, kNogroup), 0);
        // Root's shared folder, like the system's temporary folder, and root's file in it.
        const QString shared = QDir(home.path()).filePath(QStringLiteral("общая"));
        QVERIFY(QDir().mkdir(shared));
        QCOMPARE(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
        const QString sharedFile = QDir(shared).filePath(QStringLiteral("варианты.txt"));
        writeFile(sharedFile, "old\r\n");
        QCOMPARE(::chmod(QFile::encodeName(sharedFile).constData(), 0666), 0);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("TMPDIR"), home.path());
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path());
        environment.insert(QString::fromLatin1(kSharedFile), sharedFile);
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QStringLiteral("setpriv"),
                    {QStringLiteral("--reuid=%1").arg(kNobody), QStringLiteral("--regid=%1").arg(kNogroup),
                     QStringLiteral("--groups=%1").arg(kUsers), QStringLiteral("--"),
                     QCoreApplication::applicationFilePath(),
                     QStringLiteral("asUserWithoutRights:") + QString::fromUtf8(QTest::currentDataTag())});
        if (!child.waitForStarted())
            QSKIP("setpriv cannot be started here");
        QVERIFY(child.waitForFinished(60000));
        const QString output = QString::fromUtf8(child.readAll());
        if (child.exitCode() != 0 && output.contains(u"Permission denied"))
            QSKIP(qPrintable(QStringLiteral("the user nobody cannot run this program here: ") + output));
        QVERIFY2(child.exitCode() == 0, qPrintable(output));
        QVERIFY2(output.contains(u"PASS   : NotepadSavesTest::asUserWithoutRights("), qPrintable(output));
        return;
    }

    NotepadFixture f;
    const bool shared = userCase == UserCase::OthersFileInStickyFolder;
    const QString sharedFile = qEnvironmentVariable(kSharedFile);
    if (shared && sharedFile.isEmpty())
        QSKIP("only root can give the shared folder and its file to another user");
    const QString folder = shared ? QFileInfo(sharedFile).absolutePath() : f.path(QStringLiteral("общая"));
    if (!shared)
        QVERIFY(QDir().mkdir(folder));
    const QString path = QDir(folder).filePath(QStringLiteral("варианты.txt"));
    if (userCase == UserCase::FileInFolderNotWritable || userCase == UserCase::GroupOfTheUser)
        writeFile(path, "old\r\n");
    if (userCase == UserCase::GroupOfTheUser) {
        if (::chown(QFile::encodeName(path).constData(), uid_t(-1), kUsers) != 0)
            QSKIP("the user is not a member of the group users");
        QVERIFY(QFile::setPermissions(path, QFile::permissions(path) | QFile::WriteGroup));
    } else if (!shared) {
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    }
    const struct stat before = statOf(path);

    f.notepad.setText(QStringLiteral("новые варианты"));
    f.rt.fileAnswers = {path};
    f.w().Save.action()->trigger();
    if (!shared)
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    QCOMPARE(f.rt.shown.size(), 1);
    if (userCase == UserCase::NewFileInFolderNotWritable) {
        QCOMPARE(f.rt.shown[0].prompt,
                 saveFailure(path, QStringLiteral("Нет права записи в папку «") + folder + QStringLiteral("».")));
        QVERIFY(!QFile::exists(path));
        QVERIFY(f.notepad.document().Changed);
        return;
    }
    QCOMPARE(f.rt.shown[0].prompt, QStringLiteral("Файл сохранен"));
    QCOMPARE(fileBytes(path), QStringLiteral("новые варианты\r\n").toUtf8());
    const struct stat after = statOf(path);
    if (userCase != UserCase::GroupOfTheUser)
        QCOMPARE(after.st_ino, before.st_ino);  // written in place
    QCOMPARE(after.st_uid, before.st_uid);
    QCOMPARE(after.st_gid, before.st_gid);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(namesIn(folder), QStringList{QStringLiteral("варианты.txt")});
}

// A save writes a named file beside the file, entered in the record of saves before it is
// made; killed half way, the save leaves both. The next open removes the file, and only it.
void NotepadSavesTest::leftoverOfAKilledSaveGoes()
{
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("варианты.txt"));
    writeFile(path, "old\r\n");
    // Files beside it that only look like leftovers stay.
    const QStringList others = {QStringLiteral("варианты.txt.backup"), QStringLiteral("варианты.txt.Ab12Cd")};
    for (const QString& name : others)
        writeFile(QDir(folder.path()).filePath(name), "kept\r\n");

    QProcess saving;
    saving.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kSaveForKilling), path});
    QVERIFY(saving.waitForStarted());
    QString leftover;
    for (int tries = 0; tries < 2000 && leftover.isEmpty() && saving.state() == QProcess::Running; ++tries) {
        for (const QString& name : namesIn(folder.path())) {
            if (name.startsWith(QStringLiteral("варианты.txt.")) && !others.contains(name))
                leftover = name;
        }
        QTest::qWait(5);
    }
    ::kill(pid_t(saving.processId()), SIGKILL);
    saving.waitForFinished();
    QVERIFY2(!leftover.isEmpty(), "the save wrote no named file beside the file");
    QVERIFY(namesIn(folder.path()).contains(leftover));
    QCOMPARE(fileBytes(path), QByteArray("old\r\n"));
    const QString leftoverPath = QDir(folder.path()).filePath(leftover);
    QVERIFY(save_record::entries().contains(leftoverPath));

    NotepadFixture f;
    f.rt.fileAnswers = {path};
    f.w().Open.action()->trigger();
    QCOMPARE(f.notepad.text(), QStringLiteral("old\r\n"));
    QStringList expected = others + QStringList{QStringLiteral("варианты.txt")};
    expected.sort();
    QStringList names = namesIn(folder.path());
    names.sort();
    QCOMPARE(names, expected);
    QVERIFY(!save_record::entries().contains(leftoverPath));
}

void NotepadSavesTest::onlyRecordedLeftoversGo_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("recorded");
    QTest::addColumn<bool>("goes");
    // The permissions that mark a file being written aside: writable by its owner alone.
    const int marked = 0200;
    QTest::newRow("the user's backup of the file, with the mark's permissions")
        << QStringLiteral("варианты.txt.backup") << marked << false << false;
    QTest::newRow("a file named like a leftover, with every mark, not recorded")
        << QStringLiteral("варианты.txt.Ab12Cd") << marked << false << false;
    QTest::newRow("a recorded file that has lost its mark")
        << QStringLiteral("варианты.txt.Ab12Cd") << 0600 << true << false;
    QTest::newRow("a recorded leftover with its mark")
        << QStringLiteral("варианты.txt.Ab12Cd") << marked << true << true;
}

// Opening the file, and saving it, removes beside it only what a save of its own recorded.
void NotepadSavesTest::onlyRecordedLeftoversGo()
{
    QFETCH(QString, name);
    QFETCH(int, mode);
    QFETCH(bool, recorded);
    QFETCH(bool, goes);
    NotepadFixture f;
    const QString path = f.path(QStringLiteral("варианты.txt"));
    writeFile(path, "old\r\n");
    const QString beside = QFileInfo(path).canonicalPath() + u'/' + name;
    writeFile(beside, "the user's own\r\n");
    QCOMPARE(::chmod(QFile::encodeName(beside).constData(), mode_t(mode)), 0);
    if (recorded)
        QVERIFY(save_record::enter(beside));

    f.rt.fileAnswers = {path};
    f.w().Open.action()->trigger();
    QCOMPARE(f.notepad.text(), QStringLiteral("old\r\n"));
    QCOMPARE(QFileInfo::exists(beside), !goes);
    QCOMPARE(save_record::entries().contains(beside), recorded && !goes);

    f.notepad.setText(QStringLiteral("новые варианты"));
    f.w().Save.action()->trigger();
    QCOMPARE(f.rt.shown.last().prompt, QStringLiteral("Файл сохранен"));
    QCOMPARE(QFileInfo::exists(beside), !goes);
    if (!goes) {
        QCOMPARE(fileBytes(beside), QByteArray("the user's own\r\n"));
        save_record::remove(beside);
    }
    QStringList expected{QStringLiteral("варианты.txt")};
    if (!goes)
        expected.append(name);
    expected.sort();
    QStringList names = namesIn(f.dir.path());
    names.sort();
    QCOMPARE(names, expected);
}

// Programs that save at the same time share the record of saves: none of their changes is
// lost and none undone by another's.
void NotepadSavesTest::recordKeepsTheChangesOfProgramsAtOnce()
{
    constexpr int kPrograms = 4;
    QTemporaryDir folder;
    std::vector<std::unique_ptr<QProcess>> programs;
    QStringList expected;
    for (int i = 0; i < kPrograms; ++i) {
        const QString start = QDir(folder.path()).filePath(QStringLiteral("записи-%1.txt").arg(i));
        programs.push_back(std::make_unique<QProcess>());
        programs.back()->start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kChangeRecord), start});
        for (int n = 1; n < kEntriesPerRun; n += 2)
            expected.append(entryName(start, n));
    }
    for (const std::unique_ptr<QProcess>& program : programs) {
        QVERIFY(program->waitForFinished(60000));
        QCOMPARE(program->exitCode(), 0);
    }
    QStringList recorded;
    for (const QString& entry : save_record::entries()) {
        if (entry.startsWith(folder.path()))
            recorded.append(entry);
    }
    for (const QString& entry : recorded)
        save_record::remove(entry);
    recorded.sort();
    expected.sort();
    QCOMPARE(recorded, expected);
}

void NotepadSavesTest::linkInASharedFolder_data()
{
    QTest::addColumn<LinkCase>("linkCase");
    QTest::addColumn<bool>("followed");
    QTest::newRow("another user's link in the user's sticky folder") << LinkCase::OthersLink << false;
    QTest::newRow("another user's dangling link in the user's sticky folder") << LinkCase::OthersDanglingLink << false;
    QTest::newRow("the user's own link") << LinkCase::OwnLink << true;
    QTest::newRow("the link of the folder's owner") << LinkCase::FolderOwnersLink << true;
}

// In a folder that everyone may write and that keeps files to their owners, a link that
// anyone could have planted is neither read nor written through; the file it names stays.
void NotepadSavesTest::linkInASharedFolder()
{
    QFETCH(LinkCase, linkCase);
    QFETCH(bool, followed);
    if (::geteuid() != 0)
        QSKIP("a link of another user can be made only by root");
    NotepadFixture f;
    QVERIFY(QFile::setPermissions(f.dir.path(), QFile::permissions(f.dir.path()) | QFile::ReadOther | QFile::ExeOther));
    // Root's own file, out of the others' reach.
    const QString privateFolder = f.path(QStringLiteral("private"));
    QVERIFY(QDir().mkdir(privateFolder));
    const QString secret = QDir(privateFolder).filePath(QStringLiteral("secret"));
    writeFile(secret, "root's own\r\n");
    const QString target = linkCase == LinkCase::OthersDanglingLink ? QDir(privateFolder).filePath("none") : secret;

    const QString shared = f.path(QStringLiteral("shared"));
    QVERIFY(QDir().mkdir(shared));
    QCOMPARE(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
    if (linkCase == LinkCase::FolderOwnersLink)
        QCOMPARE(::chown(QFile::encodeName(shared).constData(), kNobody, kNogroup), 0);
    const QString link = QDir(shared).filePath(QStringLiteral("notes.txt"));
    if (linkCase == LinkCase::OwnLink) {
        QVERIFY(QFile::link(target, link));
    } else {
        QString output;
        const int made = runAsNobody({QStringLiteral("ln"), QStringLiteral("-s"), target, link}, &output);
        if (made == -1)
            QSKIP("setpriv cannot be started here");
        QVERIFY2(made == 0, qPrintable(output));
    }
    QCOMPARE(statOf(link, false).st_uid, linkCase == LinkCase::OwnLink ? uid_t(0) : kNobody);

    f.rt.fileAnswers = {link};
    f.w().Open.action()->trigger();
    const QString refusal = QStringLiteral("Это символическая ссылка другого пользователя в общей папке: блокнот не "
                                           "переходит по таким ссылкам, их мог оставить кто угодно.");
    if (!followed) {
        QCOMPARE(f.rt.shown.size(), 1);
        QCOMPARE(f.rt.shown[0].prompt, QStringLiteral("Не удалось открыть файл\n") + link + u'\n' + refusal);
        QCOMPARE(f.notepad.text(), QString());
    } else {
        QCOMPARE(f.rt.shown.size(), 0);
        QCOMPARE(f.notepad.text(), QStringLiteral("root's own\r\n"));
    }
    f.rt.shown.clear();

    f.notepad.setText(QStringLiteral("notes"));
    f.rt.fileAnswers = {link};
    f.w().mnuFSaveAs.action()->trigger();
    QCOMPARE(f.rt.shown.size(), 1);
    if (!followed) {
        QCOMPARE(f.rt.shown[0].prompt, saveFailure(link, refusal));
        QCOMPARE(fileBytes(secret), QByteArray("root's own\r\n"));
        QVERIFY(!QFileInfo::exists(QDir(privateFolder).filePath("none")));
        QVERIFY(QFileInfo(link).isSymLink());
        QVERIFY(f.notepad.document().Changed);
    } else {
        QCOMPARE(f.rt.shown[0].prompt, QStringLiteral("Файл сохранен"));
        QCOMPARE(fileBytes(secret), QByteArray("notes\r\n"));
    }
}

int main(int argc, char* argv[])
{
    if (argc == 3 && qstrcmp(argv[1], kSaveForKilling) == 0) {
        // Named as the test is, so that its record of saves is the one the test reads.
        QCoreApplication app(argc, argv);
        const QString text = QString(1 << 20, u'ж').repeated(256);
        return saveNotepadFile(QFile::decodeName(argv[2]), text) ? 1 : 0;
    }
    if (argc == 3 && qstrcmp(argv[1], kChangeRecord) == 0) {
        QCoreApplication app(argc, argv);
        const QString start = QFile::decodeName(argv[2]);
        for (int n = 0; n < kEntriesPerRun; ++n) {
            if (!save_record::enter(entryName(start, n)))
                return 1;
            if (n % 2 == 0)
                save_record::remove(entryName(start, n));
        }
        return 0;
    }
    QApplication app(argc, argv);
    NotepadSavesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_notepad_saves.moc"
