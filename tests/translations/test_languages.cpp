// SPDX-License-Identifier: GPL-3.0-or-later
// Which language the program speaks for the desktop's list of languages, and what the
// embedded translations give in each.
#include <set>
#include <string>

#include <QCoreApplication>
#include <QFile>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include "runtime/translations.h"

// Feeds lists of desktop languages to programLanguage() and, once installTranslations() has run on
// the application object, compares what QCoreApplication::translate() returns with fixed texts. A
// function ending in _data fills the rows for the test it is named after, and Qt Test runs that
// test once per row. Installed translators act on the whole process, so a test must not inherit
// those of the one before. One test instead compares the program's list of contexts with the
// translation source on disk.
Q_DECLARE_METATYPE(ProgramLanguage)

class LanguagesTest : public QObject {
    Q_OBJECT
private slots:
    void firstOfRussianAndEnglishDecides_data();
    void firstOfRussianAndEnglishDecides();
    void englishComesFromTheEmbeddedTranslation();
    void russianCountsTakeTheirPluralForms_data();
    void russianCountsTakeTheirPluralForms();
    void programContextsAreThoseOfItsTranslation();
    void qtTextsAreRussianProgramTextsStayAsWritten();
    // Qt Test calls this after every test and every data row. Deleting a QTranslator also takes it
    // off the application; only translators that are children of the application object are found
    // here.
    void cleanup() { qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>()); }
};

void LanguagesTest::firstOfRussianAndEnglishDecides_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<ProgramLanguage>("language");
    const auto ru = ProgramLanguage::Russian;
    const auto en = ProgramLanguage::English;
    // What QLocale::uiLanguages() gives for LANG=en_US.UTF-8, LANG=ru_RU.UTF-8 and LANG=C.
    QTest::newRow("English desktop") << QStringList{"en-US", "en-Latn-US", "en"} << en;
    QTest::newRow("British, underscore form") << QStringList{"en_GB"} << en;
    QTest::newRow("Russian desktop") << QStringList{"ru-RU", "ru-Cyrl-RU", "ru"} << ru;
    // Here and in the next two rows the list holds neither language, and the answer falls back to
    // Russian.
    QTest::newRow("C locale") << QStringList{"C"} << ru;
    QTest::newRow("no language at all") << QStringList{} << ru;
    QTest::newRow("German only") << QStringList{"de-DE", "de"} << ru;
    QTest::newRow("German, then English") << QStringList{"de-DE", "en-US"} << en;
    QTest::newRow("German, then Russian, then English") << QStringList{"de", "ru", "en"} << ru;
    QTest::newRow("upper case") << QStringList{"EN-US"} << en;
    // A language whose code merely begins with "en" or "ru" is neither.
    QTest::newRow("Rusyn, then English") << QStringList{"rue", "en"} << en;
}

void LanguagesTest::firstOfRussianAndEnglishDecides()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(ProgramLanguage, language);
    QCOMPARE(programLanguage(uiLanguages), language);
}

void LanguagesTest::englishComesFromTheEmbeddedTranslation()
{
    installTranslations(*QCoreApplication::instance(), {QStringLiteral("en-US")});
    QCOMPARE(QCoreApplication::translate("Form1", "Запустить"), QStringLiteral("Start"));
    QCOMPARE(QCoreApplication::translate("frmMEdit", "Сохранить текстовый файл?"),
             QStringLiteral("Save the text file?"));
    // Called by hand because Qt Test runs it only after the whole function: an English translator
    // left in place would still turn «Запустить» into «Start» below.
    cleanup();
    installTranslations(*QCoreApplication::instance(), {QStringLiteral("ru-RU")});
    QCOMPARE(QCoreApplication::translate("Form1", "Запустить"), QStringLiteral("Запустить"));
}

void LanguagesTest::russianCountsTakeTheirPluralForms_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("phrase");
    for (const int n : {1, 21, 101})
        QTest::addRow("%d", n) << n << QStringLiteral("(%1 байт)").arg(n);
    // Last digit 2 to 4, unless the last two digits are 12 to 14: 102 belongs here, 112 in the
    // loop below.
    for (const int n : {2, 3, 4, 22, 24, 102})
        QTest::addRow("%d", n) << n << QStringLiteral("(%1 байта)").arg(n);
    // This form is spelled like the one for 1, so only the rows of the middle loop expect a
    // different word.
    for (const int n : {5, 11, 12, 14, 20, 25, 111, 112})
        QTest::addRow("%d", n) << n << QStringLiteral("(%1 байт)").arg(n);
}

void LanguagesTest::russianCountsTakeTheirPluralForms()
{
    QFETCH(int, count);
    QFETCH(QString, phrase);
    installTranslations(*QCoreApplication::instance(), {QStringLiteral("ru-RU")});
    // The count replaces %n and picks the form. The brackets in the phrase make the match exact:
    // «(2 байта)» is found neither in «(22 байта)» nor in «(2 байт)».
    const QString text =
        QCoreApplication::translate("frmMEdit",
                                    "Файл открыт как текст UTF-8. Байты не по правилам UTF-8 (%n байт) заменены знаком "
                                    "«�»; при сохранении в файл будет записан этот знак.",
                                    nullptr, count);
    QVERIFY2(text.contains(phrase), qPrintable(text));
}

// Qt's translation is read only for the contexts that are not the program's: a context of
// the program missing from the list would read it at every start-up, one of Qt's in the
// list would leave Qt's texts in English.
void LanguagesTest::programContextsAreThoseOfItsTranslation()
{
#ifdef Q_OS_WIN
    QSKIP("The source folder is read on Linux; the list is the same on Windows");
#endif
    QFile file(QStringLiteral(LOTTERY_TRANSLATIONS_DIR "/lottery-generator_en.ts"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    std::set<std::string> inTranslation;
    QXmlStreamReader xml(&file);
    // A context's name is the first element inside it.
    bool contextOpened = false;
    while (!xml.atEnd()) {
        if (!xml.readNext() || !xml.isStartElement())
            continue;
        // Only start elements get this far, so the white space between the two tags does not clear
        // the flag.
        if (contextOpened && xml.name() == u"name")
            inTranslation.insert(xml.readElementText().toStdString());
        contextOpened = xml.name() == u"context";
    }
    // atEnd() is also true after a parse error; without this check a damaged file would be
    // compared as a shorter list.
    QVERIFY(!xml.hasError());
    // Sets leave order and repeats out of the comparison, while a name missing on either side
    // fails it.
    const std::set<std::string> listed(kProgramContexts.begin(), kProgramContexts.end());
    QCOMPARE(listed, inTranslation);
}

void LanguagesTest::qtTextsAreRussianProgramTextsStayAsWritten()
{
    installTranslations(*QCoreApplication::instance(), {QStringLiteral("ru-RU")});
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Отмена"));
    QCOMPARE(QCoreApplication::translate("QtRuntime", "Cancel"), QStringLiteral("Cancel"));
}

QTEST_GUILESS_MAIN(LanguagesTest)
#include "test_languages.moc"
