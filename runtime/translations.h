// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QCoreApplication;

// Makes Qt's own dialogs and buttons speak Russian ("Да", "Нет", "Отмена"), whatever
// the system's language, as every text of the program is Russian.
void installRussianTranslation(QCoreApplication& app);
