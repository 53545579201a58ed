// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// What an open or save dialog is shown with. The filter is in Qt's form ("Текстовые Файлы
// (*.txt)" or just "*.txt"); a name typed without an extension gets the default one. The
// dialog starts in the folder given, or, with none (or one that is gone), in the user's
// documents folder; a name offered without a folder is offered in that folder.
struct FileDialogRequest {
    QString title;
    QString fileName;
    QString filter;
    QString defaultExt;
    QString folder;
};
