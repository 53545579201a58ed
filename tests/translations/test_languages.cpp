// SPDX-License-Identifier: GPL-3.0-or-later
// Which language the program speaks for the desktop's list of languages.
#include <QTest>

#include "runtime/translations.h"

Q_DECLARE_METATYPE(ProgramLanguage)

class LanguagesTest : public QObject {
    Q_OBJECT
private slots:
    void firstOfRussianAndEnglishDecides_data();
    void firstOfRussianAndEnglishDecides();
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

QTEST_GUILESS_MAIN(LanguagesTest)
#include "test_languages.moc"
