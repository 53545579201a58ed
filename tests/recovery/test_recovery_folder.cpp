// SPDX-License-Identifier: GPL-3.0-or-later
// The copies in their folder: which are offered at the start (only those whose program is
// gone, one program at a time), what Yes, No and a damaged copy leave behind, and how the
// keeper writes the running program's copy.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include "recovery/recovery_folder.h"
#include "recovery/recovery_keeper.h"
#include "recovery/recovery_offer.h"
#include "runtime/file_lock.h"
#include "support/scripted_runtime.h"

namespace {

const QString kQuestion =
    QStringLiteral("Программа была закрыта, не сохранив варианты и текст блокнота. Восстановить их?");

RecoveryCopy someCopy(const QString& line)
{
    RecoveryCopy copy;
    copy.lottery = Lottery::PowerBall;
    copy.counter = QStringLiteral("1");
    copy.boxes[0] = copy.variantLines[0] = line;
    return copy;
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void put(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QStringList filesIn(const QString& folder) { return QDir(folder).entryList(QDir::Files, QDir::Name); }

}  // namespace

class RecoveryFolderTest : public QObject {
    Q_OBJECT
private slots:
    void init();
    void offersOnlyCopiesWhoseProgramIsGone();
    void ownCopyIsForTheUserAlone();
    void answersLeaveTheirFiles_data();
    void answersLeaveTheirFiles();
    void damagedCopyIsReportedAndKeptAside();
    void keeperWritesChangesWhileTheyGoOn();
    void keeperRemovesTheCopyWithNothingToKeep();
    void keeperWritesAtOnceAndDiscards();

private:
    std::unique_ptr<QTemporaryDir> dir_;
    QString folder_;
};

void RecoveryFolderTest::init()
{
    dir_ = std::make_unique<QTemporaryDir>();
    folder_ = dir_->filePath(QStringLiteral("state/lottery"));
}

// A copy beside a held lock belongs to a running program; a claimed copy is offered to no
// second program starting at the same time.
void RecoveryFolderTest::offersOnlyCopiesWhoseProgramIsGone()
{
    RecoveryFolder first(folder_);
    put(folder_ + QStringLiteral("/recovery-1.copy"), "gone");
    put(folder_ + QStringLiteral("/recovery-2.copy"), "running");
    const std::unique_ptr<FileLock> running = FileLock::tryLock(folder_ + QStringLiteral("/recovery-2.lock"));
    QVERIFY(running);

    std::optional<RecoveryFolder::Abandoned> claimed = first.claimAbandoned();
    QVERIFY(claimed);
    QCOMPARE(QFileInfo(claimed->path).fileName(), QStringLiteral("recovery-1.copy"));
    RecoveryFolder second(folder_);
    QVERIFY(second.copyPath() != first.copyPath());
    QVERIFY(!second.claimAbandoned());

    claimed.reset();
    QVERIFY(second.claimAbandoned());
}

void RecoveryFolderTest::ownCopyIsForTheUserAlone()
{
    RecoveryFolder folder(folder_);
    const QByteArray bytes = recoveryCopyBytes(someCopy(QStringLiteral("1, 2, 3, 4, 5 + 6")));
    QVERIFY(folder.write(bytes));
    QCOMPARE(contents(folder.copyPath()), bytes);
#ifndef Q_OS_WIN
    QCOMPARE(QFileInfo(folder.copyPath()).permissions() & ~(QFile::ReadUser | QFile::WriteUser),
             QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(QFileInfo(folder_).permissions() & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
             QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
#endif
    // Written again, the file is replaced whole.
    const QByteArray shorter = recoveryCopyBytes(RecoveryCopy());
    QVERIFY(folder.write(shorter));
    QCOMPARE(contents(folder.copyPath()), shorter);
}

void RecoveryFolderTest::answersLeaveTheirFiles_data()
{
    QTest::addColumn<msg::Answer>("answer");
    QTest::newRow("Yes") << msg::Yes;
    QTest::newRow("No") << msg::No;
}

// Yes: the copy is this program's own now and the old one is gone. No: no copy is left.
void RecoveryFolderTest::answersLeaveTheirFiles()
{
    QFETCH(msg::Answer, answer);
    const RecoveryCopy left = someCopy(QStringLiteral("1, 2, 3, 4, 5 + 6"));
    QDir().mkpath(folder_);
    const QString leftPath = folder_ + QStringLiteral("/recovery-1.copy");
    put(leftPath, recoveryCopyBytes(left));
    RecoveryFolder folder(folder_);
    ScriptedRuntime rt;
    rt.answers = {answer};

    const std::optional<RecoveryCopy> restored = offerRecovery(folder, rt);
    QCOMPARE(rt.shown.size(), 1);
    QCOMPARE(rt.shown[0].prompt, kQuestion);
    QCOMPARE(rt.shown[0].style, msg::YesNoQuestion);
    QCOMPARE(rt.shown[0].title, QStringLiteral("Восстановление"));
    QVERIFY(!QFileInfo::exists(leftPath));
    if (answer == msg::Yes) {
        QVERIFY(restored && *restored == left);
        QCOMPARE(contents(folder.copyPath()), recoveryCopyBytes(left));
    } else {
        QVERIFY(!restored);
        QVERIFY(!QFileInfo::exists(folder.copyPath()));
    }
    // After No nothing is offered at the next start; after Yes, the copy of this program once
    // it has ended without its questions too.
    if (answer == msg::Yes)
        folder.release();
    RecoveryFolder next(folder_);
    ScriptedRuntime nextRt;
    offerRecovery(next, nextRt);
    QCOMPARE(nextRt.shown.size(), answer == msg::Yes ? 1 : 0);
}

void RecoveryFolderTest::damagedCopyIsReportedAndKeptAside()
{
    QDir().mkpath(folder_);
    const QString damagedPath = folder_ + QStringLiteral("/recovery-1.copy");
    QByteArray damaged = recoveryCopyBytes(someCopy(QStringLiteral("1, 2, 3, 4, 5 + 6")));
    damaged.chop(3);
    put(damagedPath, damaged);
    RecoveryFolder folder(folder_);
    ScriptedRuntime rt;

    QVERIFY(!offerRecovery(folder, rt));
    QCOMPARE(rt.shown.size(), 1);
    QCOMPARE(rt.shown[0].style, msg::OkOnly);
    const QStringList files = filesIn(folder_).filter(QStringLiteral(".unreadable"));
    QCOMPARE(files.size(), 1);
    const QString aside = folder_ + u'/' + files[0];
    QCOMPARE(contents(aside), damaged);
    QVERIFY(rt.shown[0].prompt.contains(QDir::toNativeSeparators(aside)));
    QVERIFY(!rt.shown[0].prompt.contains(u'\n'));
    QVERIFY(!QFileInfo::exists(damagedPath));

    ScriptedRuntime nextRt;
    QVERIFY(!offerRecovery(folder, nextRt));
    QVERIFY(nextRt.shown.isEmpty());
}

// Changes coming faster than the delay still reach the disk while they go on.
void RecoveryFolderTest::keeperWritesChangesWhileTheyGoOn()
{
    RecoveryFolder folder(folder_);
    int copies = 0;
    RecoveryKeeper keeper(
        folder, [&copies](bool, const RecoveryCopy&) { return someCopy(QStringLiteral("copy %1").arg(++copies)); });
    QElapsedTimer changing;
    changing.start();
    while (!QFileInfo::exists(folder.copyPath()) && changing.elapsed() < 10 * RecoveryKeeper::kDelayMs) {
        keeper.windowChanged();
        QTest::qWait(RecoveryKeeper::kDelayMs / 10);
    }
    QVERIFY(QFileInfo::exists(folder.copyPath()));
    QTRY_VERIFY(recoveryCopyOf(contents(folder.copyPath())));
}

void RecoveryFolderTest::keeperRemovesTheCopyWithNothingToKeep()
{
    RecoveryFolder folder(folder_);
    RecoveryCopy now = someCopy(QStringLiteral("1, 2, 3, 4, 5 + 6"));
    RecoveryKeeper keeper(folder, [&now](bool, const RecoveryCopy&) { return now; });
    keeper.windowChanged();
    QTRY_VERIFY(QFileInfo::exists(folder.copyPath()));
    now = RecoveryCopy();
    now.counter = QStringLiteral("5");  // drawn, then the list emptied: nothing to ask about
    keeper.windowChanged();
    QTRY_VERIFY(!QFileInfo::exists(folder.copyPath()));
}

// The notepad's text is read again only after it changed; writeNow reads it whatever came.
void RecoveryFolderTest::keeperWritesAtOnceAndDiscards()
{
    RecoveryFolder folder(folder_);
    QList<bool> textRead;
    QString notepadText = QStringLiteral("a");
    RecoveryKeeper keeper(folder, [&](bool readText, const RecoveryCopy& previous) {
        textRead << readText;
        RecoveryCopy copy = someCopy(QStringLiteral("1, 2, 3, 4, 5 + 6"));
        copy.notepad.shown = true;
        copy.notepad.text = readText ? notepadText : previous.notepad.text;
        return copy;
    });
    keeper.notepadChanged();
    QTRY_COMPARE(textRead, QList<bool>{true});
    keeper.windowChanged();
    QTRY_COMPARE(textRead, (QList<bool>{true, false}));

    notepadText = QStringLiteral("ab");
    keeper.writeNow();
    QCOMPARE(recoveryCopyOf(contents(folder.copyPath()))->notepad.text, notepadText);

    keeper.discard();
    QVERIFY(filesIn(folder_).isEmpty());
    keeper.windowChanged();
    QTest::qWait(RecoveryKeeper::kDelayMs * 3 / 2);
    QVERIFY(filesIn(folder_).isEmpty());
}

QTEST_GUILESS_MAIN(RecoveryFolderTest)
#include "test_recovery_folder.moc"
