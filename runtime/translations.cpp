// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/translations.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <mutex>

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

ProgramLanguage programLanguage(const QStringList& uiLanguages)
{
    for (const QString& language : uiLanguages) {
        // "en", "en-US", "en_GB": the language is what comes before the region.
        const QString code = language.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
        if (code == u"ru")
            return ProgramLanguage::Russian;
        if (code == u"en")
            return ProgramLanguage::English;
    }
    return ProgramLanguage::Russian;
}

namespace {

void install(QCoreApplication& app, const QString& name, const QString& folder)
{
    auto* translator = new QTranslator(&app);
    if (translator->load(name, folder))
        app.installTranslator(translator);
    else
        delete translator;
}

bool isProgramContext(const char* context)
{
    return context && std::any_of(kProgramContexts.begin(), kProgramContexts.end(), [context](const char* own) {
               return std::strcmp(own, context) == 0;
           });
}

// Qt's own texts in Russian, from Qt's translation, which is read when the program first
// shows one of them (a dialog's buttons, a text box's menu): most start-ups show none, and
// the program's own texts, Russian already, never make it read the file.
class QtTextsTranslator : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* sourceText, const char* disambiguation, int n) const override
    {
        if (isProgramContext(context))
            return {};
        // Texts are translated from any thread that asks.
        std::call_once(loaded_, [this] {
            if (!qt_.load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
                qWarning("Qt's Russian translation (qtbase_ru) was not found");
        });
        return qt_.translate(context, sourceText, disambiguation, n);
    }

    // Empty to the application as it is installed, so that it sends no language change,
    // whose handling would ask Qt's translation for the layout direction (Russian is left
    // to right, Qt's default).
    bool isEmpty() const override { return true; }

private:
    mutable std::once_flag loaded_;
    mutable QTranslator qt_;
};

}  // namespace

void installRussianTranslation(QCoreApplication& app)
{
    // Qt's last: installing a translation that is not empty makes the application ask for
    // the layout direction, which would read Qt's.
    install(app, QStringLiteral("lottery-generator_ru"), QStringLiteral(":/translations"));
    app.installTranslator(new QtTextsTranslator(&app));
}

void installTranslations(QCoreApplication& app, const QStringList& uiLanguages)
{
    if (programLanguage(uiLanguages) == ProgramLanguage::English)
        install(app, QStringLiteral("lottery-generator_en"), QStringLiteral(":/translations"));
    else
        installRussianTranslation(app);
}
