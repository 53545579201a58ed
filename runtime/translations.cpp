// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/translations.h"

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

}  // namespace

void installRussianTranslation(QCoreApplication& app)
{
    install(app, QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    install(app, QStringLiteral("lottery-generator_ru"), QStringLiteral(":/translations"));
}

void installTranslations(QCoreApplication& app, const QStringList& uiLanguages)
{
    if (programLanguage(uiLanguages) == ProgramLanguage::English)
        install(app, QStringLiteral("lottery-generator_en"), QStringLiteral(":/translations"));
    else
        installRussianTranslation(app);
}
