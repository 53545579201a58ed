// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What an open or save dialog is shown with. The filter is in Qt's form ("Текстовые Файлы
// (*.txt)" or just "*.txt"); a name typed without an extension gets the default one.
struct FileDialogRequest {
    QString title;
    QString fileName;
    QString filter;
    QString defaultExt;
};
