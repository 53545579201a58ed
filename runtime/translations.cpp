// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

void installRussianTranslation(QCoreApplication& app)
{
    auto* translator = new QTranslator(&app);
    if (translator->load(QStringLiteral("qtbase_ru"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(translator);
    else
        delete translator;
}
