// SPDX-License-Identifier: GPL-3.0-or-later
// The committed pictures are what their drawing program draws: it runs into a folder of its
// own, and every file it writes must be the committed one, and no file more or less.
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

class DrawnPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void sameFilesAsCommitted();
    void eachFileAsCommitted_data();
    void eachFileAsCommitted();

private:
    QTemporaryDir drawn_;
};

namespace {

const QDir kCommitted(QStringLiteral(COMMITTED_PICTURES));

QStringList files(const QDir& folder) { return folder.entryList(QDir::Files, QDir::Name); }

// Where two images of one size first differ, as "x,y: committed drawn".
QString firstDifference(const QImage& committed, const QImage& drawn)
{
    for (int y = 0; y < committed.height(); ++y)
        for (int x = 0; x < committed.width(); ++x)
            if (committed.pixel(x, y) != drawn.pixel(x, y))
                return QStringLiteral("%1,%2: %3 %4")
                    .arg(x)
                    .arg(y)
                    .arg(committed.pixel(x, y), 8, 16, QLatin1Char('0'))
                    .arg(drawn.pixel(x, y), 8, 16, QLatin1Char('0'));
    return {};
}

}  // namespace

void DrawnPicturesTest::initTestCase()
{
    QVERIFY(drawn_.isValid());
    QProcess draw;
    draw.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    draw.start(QStringLiteral(DRAW_PICTURES), {drawn_.path()});
    QVERIFY(draw.waitForFinished(60000));
    QCOMPARE(draw.exitStatus(), QProcess::NormalExit);
    QCOMPARE(draw.exitCode(), 0);
}

void DrawnPicturesTest::sameFilesAsCommitted()
{
    QVERIFY(!files(kCommitted).isEmpty());
    QCOMPARE(files(QDir(drawn_.filePath(QStringLiteral("png")))), files(kCommitted));
}

void DrawnPicturesTest::eachFileAsCommitted_data()
{
    QTest::addColumn<QString>("name");
    for (const QString& name : files(kCommitted))
        QTest::newRow(qPrintable(name)) << name;
}

void DrawnPicturesTest::eachFileAsCommitted()
{
    QFETCH(QString, name);
    const QString committed = kCommitted.filePath(name);
    const QString drawn = QDir(drawn_.filePath(QStringLiteral("png"))).filePath(name);
    if (name.endsWith(QStringLiteral(".png"))) {
        // Pixel for pixel, whatever the PNG encoder made of them.
        const QImage was = QImage(committed).convertToFormat(QImage::Format_ARGB32);
        const QImage is = QImage(drawn).convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!was.isNull());
        QVERIFY2(!is.isNull(), "not drawn");
        QCOMPARE(is.size(), was.size());
        QVERIFY2(is == was, qPrintable(firstDifference(was, is)));
        return;
    }
    QFile was(committed), is(drawn);
    QVERIFY(was.open(QIODevice::ReadOnly));
    QVERIFY2(is.open(QIODevice::ReadOnly), "not drawn");
    QVERIFY(is.readAll() == was.readAll());
}

QTEST_MAIN(DrawnPicturesTest)
#include "test_drawn_pictures.moc"
