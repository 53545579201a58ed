// SPDX-License-Identifier: GPL-3.0-or-later
// Both windows in each language: every text the user reads fits its control in the
// control's own font, and in English no Russian is left but the lottery names.
#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

#include "mainwin/fonts.h"
#include "mainwin/pictures.h"
#include "notepad/frm_medit.h"
#include "pictures/ready_picture.h"
#include "runtime/translations.h"
#include "support/form_fixture.h"
#include "support/lotteries.h"

// Opens the main window and the notepad for each pairing of language and lottery and gathers what
// is wrong with their texts: too wide for the control, or still Russian in English. shownText()
// gives a control's text and the room around it, faultsOf() applies that to a whole window, and
// the test fails with the joined list. A second test compares the pictures that carry words with
// the resource expected for the language. Font substitutes go in once, before any window is built,
// because text widths depend on the font; translators are removed after each row.
class WindowLanguagesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { installFontSubstitutes(); }
    void textsFitTheirControls_data();
    void textsFitTheirControls();
    void captionedPicturesSpeakTheLanguage_data();
    void captionedPicturesSpeakTheLanguage();
    void cleanup() { qDeleteAll(QCoreApplication::instance()->findChildren<QTranslator*>()); }
};

namespace {

// A text the English window may still show in Russian: a lottery's name ("Спортлото 6 из
// 45", "5 из 36"), or a text with no Russian letter at all.
bool mayStayRussian(const QString& text)
{
    // The first alternative must cover the whole text, so "5 из 36 ticket" passes but "Билет 5 из
    // 36" does not. The second matches anywhere, which lets a longer text through if it holds
    // "Спортлото 5 из 36".
    static const QRegularExpression name(QStringLiteral("^(Спортлото )?\\d из \\d+( ticket)?$|Спортлото \\d из \\d+"));
    // Ё and ё lie outside the ranges А-Я and а-я in Unicode, so they are listed separately.
    static const QRegularExpression russian(QStringLiteral("[А-Яа-яЁё]"));
    return !text.contains(russian) || text.contains(name);
}

// A caption as it is shown: the "&" that marks its access key is not drawn.
QString withoutAccessKey(QString caption)
{
    // The marker and the character after it are consumed together, so "&File" becomes "File" and a
    // doubled "&&" becomes a single "&".
    static const QRegularExpression marker(QStringLiteral("&(.)"));
    return caption.replace(marker, QStringLiteral("\\1"));
}

// The shown text of a control, with the room its kind leaves around it.
struct ShownText {
    QString text;
    int margins;
};

std::optional<ShownText> shownText(const QWidget* w)
{
    if (const auto* edit = qobject_cast<const QLineEdit*>(w))
        return ShownText{edit->text(), 2 * 2 + 2};
    if (const auto* button = qobject_cast<const QAbstractButton*>(w))
        return ShownText{withoutAccessKey(button->text()), 2 * 3};
    if (const auto* label = qobject_cast<const QLabel*>(w); label && label->pixmap().isNull())
        return ShownText{label->text(), 0};
    // No text to measure, as for a label that shows a picture; faultsOf() still checks the tool
    // tip and accessible name of such a control.
    return std::nullopt;
}

QStringList faultsOf(const QWidget& window, bool english)
{
    QStringList faults;
    for (const QWidget* w : window.findChildren<QWidget*>()) {
        if (w->isHidden() || w->objectName().isEmpty())
            continue;
        const std::optional<ShownText> shown = shownText(w);
        // A text that fills the width exactly still fits: with margins of 6, a button 60 px wide
        // takes a text of 54 px but not one of 55.
        if (shown && !shown->text.isEmpty()
            && w->fontMetrics().horizontalAdvance(shown->text) + shown->margins > w->width())
            faults << QStringLiteral("%1: «%2» is wider than %3 px").arg(w->objectName(), shown->text).arg(w->width());
        if (!english)
            continue;
        // A control without a shown text contributes an empty string, which mayStayRussian()
        // accepts, as it does an empty tool tip.
        for (const QString& text : {shown ? shown->text : QString(), w->toolTip(), w->accessibleName()})
            if (!mayStayRussian(text))
                faults << QStringLiteral("%1: «%2» is not translated").arg(w->objectName(), text);
    }
    const QMenuBar* bar = window.findChild<QMenuBar*>();
    if (bar && bar->sizeHint().width() > window.width())
        faults << QStringLiteral("the menu bar needs %1 px of %2").arg(bar->sizeHint().width()).arg(window.width());
    // The access key is removed before the check, since "&5 из 36" would not match a pattern
    // anchored at the start.
    for (const QAction* action : window.findChildren<QAction*>())
        if (english && !mayStayRussian(withoutAccessKey(action->text())))
            faults << QStringLiteral("menu %1: «%2» is not translated").arg(action->objectName(), action->text());
    if (english && !mayStayRussian(window.windowTitle()))
        faults << QStringLiteral("caption «%1» is not translated").arg(window.windowTitle());
    return faults;
}

}  // namespace

Q_DECLARE_METATYPE(layout_table::Artwork)

void WindowLanguagesTest::textsFitTheirControls_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Lottery>("lottery");
    for (const char* language : {"ru-RU", "en-US"})
        for (const Lottery lottery : {Lottery::SixOf45, Lottery::FiveOf36, Lottery::EuroMillions, Lottery::EuroJackpot,
                                      Lottery::PowerBall, Lottery::MegaMillions})
            QTest::addRow("%s, %s", language, qPrintable(modeOf(lottery).title.toString()))
                << QString::fromLatin1(language) << lottery;
}

void WindowLanguagesTest::textsFitTheirControls()
{
    QFETCH(QString, language);
    QFETCH(Lottery, lottery);
    // Installed before the fixture builds the windows, so texts looked up during construction are
    // already in the row's language.
    installTranslations(*QCoreApplication::instance(), {language});
    const bool english = programLanguage({language}) == ProgramLanguage::English;
    FormFixture f;
    f.showLottery(lottery);
    f.window.show();
    f.notepad.Show();
    // Faults of both windows are collected before the check, so one failing row reports them all.
    QStringList faults = faultsOf(f.window, english);
    faults << faultsOf(*f.notepad.window(), english);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void WindowLanguagesTest::captionedPicturesSpeakTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<layout_table::Artwork>("artwork");
    QTest::addColumn<QString>("picture");
    using layout_table::Artwork;
    const std::pair<Artwork, const char*> captioned[] = {
        {Artwork::Start, "start"}, {Artwork::StartDown, "start_red"}, {Artwork::Delete, "delete"}};
    for (const auto& [artwork, name] : captioned) {
        QTest::addRow("ru-RU, %s", name) << QStringLiteral("ru-RU") << artwork << QString::fromLatin1(name);
        // The English picture has the same name with "_en" added: "start_red" becomes
        // "start_red_en".
        QTest::addRow("en-US, %s", name) << QStringLiteral("en-US") << artwork << QString::fromLatin1(name) + "_en";
    }
}

void WindowLanguagesTest::captionedPicturesSpeakTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(layout_table::Artwork, artwork);
    QFETCH(QString, picture);
    installTranslations(*QCoreApplication::instance(), {language});
    const QImage shown = loadPicture(artwork).toImage();
    // Two null images compare equal, so without this check a picture missing on both sides would
    // pass.
    QVERIFY(!shown.isNull());
    QCOMPARE(shown, pictures::readyPixmap(QStringLiteral(":/pictures/%1.rgb32").arg(picture), 1.0).toImage());
}

QTEST_MAIN(WindowLanguagesTest)
#include "test_window_languages.moc"
