// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures the windows show, stored ready to be shown, are the drawn PNGs pixel for
// pixel, transparency included, and every drawing has its ready form.
#include <QDir>
#include <QImage>
#include <QTest>

#include "pictures/ready_picture.h"

class ReadyPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void sameAsTheDrawing_data();
    void sameAsTheDrawing();
    void everyDrawingIsStoredReady();
    void missingPictureIsNull();
};

namespace {

const QDir kFolder(QStringLiteral(":/pictures"));

QString readyFile(const QString& png)
{
    return kFolder.filePath(QFileInfo(png).completeBaseName() + '.'
                            + pictures::readySuffix(QImage(kFolder.filePath(png))));
}

}  // namespace

void ReadyPicturesTest::sameAsTheDrawing_data()
{
    QTest::addColumn<QString>("ready");
    QTest::addColumn<QString>("png");
    const QStringList ready = kFolder.entryList({QStringLiteral("*.rgb32"), QStringLiteral("*.argb32")});
    QVERIFY(!ready.isEmpty());
    for (const QString& name : ready)
        QTest::newRow(qPrintable(name)) << kFolder.filePath(name)
                                        << kFolder.filePath(QFileInfo(name).completeBaseName() + ".png");
}

void ReadyPicturesTest::sameAsTheDrawing()
{
    QFETCH(QString, ready);
    QFETCH(QString, png);
    const qreal ratio = ready.contains(u"@2x") ? 2.0 : 1.0;
    const QPixmap shown = pictures::readyPixmap(ready, ratio);
    QVERIFY(!shown.isNull());
    QCOMPARE(shown.devicePixelRatio(), ratio);
    const QImage drawn(png);
    QVERIFY(!drawn.isNull());
    QCOMPARE(shown.hasAlphaChannel(), drawn.hasAlphaChannel());
    QCOMPARE(shown.toImage().convertToFormat(QImage::Format_ARGB32), drawn.convertToFormat(QImage::Format_ARGB32));
}

void ReadyPicturesTest::everyDrawingIsStoredReady()
{
    for (const QString& png : kFolder.entryList({QStringLiteral("*.png")}))
        QVERIFY2(QFile::exists(readyFile(png)), qPrintable(png));
}

void ReadyPicturesTest::missingPictureIsNull()
{
    QVERIFY(pictures::readyPixmap(QStringLiteral(":/pictures/none.rgb32"), 1.0).isNull());
    // A PNG is not of the ready form: too short for its own header's size.
    QVERIFY(pictures::readyPixmap(QStringLiteral(":/pictures/clear.png"), 1.0).isNull());
}

QTEST_MAIN(ReadyPicturesTest)
#include "test_ready_pictures.moc"
