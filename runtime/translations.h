// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>

#include <QStringList>

class QCoreApplication;

// The languages the program speaks. Its texts are written in Russian; English comes from
// the translation embedded as :/translations/lottery-generator_en.qm.
enum class ProgramLanguage { Russian, English };

// English when the first of the desktop's languages (most preferred first, as
// QLocale::uiLanguages() gives them) that is Russian or English is English; Russian
// otherwise, so that "C", Russian and every other language keep the designed texts.
ProgramLanguage programLanguage(const QStringList& uiLanguages);

// The contexts of the program's own texts (each class or name its texts are translated in);
// every other context is Qt's.
inline constexpr std::array<const char*, 5> kProgramContexts = {"FileFailure", "Form1", "QtRuntime", "Recovery",
                                                                "frmMEdit"};

// Makes Qt's own dialogs and buttons speak Russian ("Да", "Нет", "Отмена"), and gives the
// program's texts whose words change with a number their Russian plural forms (from the
// embedded :/translations/lottery-generator_ru.qm, where the program links it).
void installRussianTranslation(QCoreApplication& app);

// Installs the translations of the language the desktop asks for: for Russian, those above;
// for English, the program's English texts (Qt's own are English already).
void installTranslations(QCoreApplication& app, const QStringList& uiLanguages);
