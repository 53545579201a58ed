// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QLocale>

#include <cstdio>

#include "mainwin/fonts.h"
#include "mainwin/form1.h"
#include "notepad/notepad.h"
#include "runtime/desktop_session.h"
#include "runtime/font_configuration.h"
#include "runtime/qt_runtime.h"
#include "runtime/translations.h"

int main(int argc, char* argv[])
{
    if (const QString missing = missingDesktopSession(); !missing.isEmpty()) {
        std::fputs((missing + u'\n').toLocal8Bit().constData(), stderr);
        return 1;
    }
    FontConfigurationReader fontConfiguration;
    QApplication app(argc, argv);
    fontConfiguration.applicationCreated();
    // The desktop entry's name, by which docks and task bars match the windows to it.
    QGuiApplication::setDesktopFileName(QStringLiteral(LOTTERY_APP_ID));
    // The main window has no close box; the program ends through its exit menu entry.
    app.setQuitOnLastWindowClosed(false);
    installTranslations(app, QLocale::system().uiLanguages());
    installFontSubstitutes();

    QtRuntime runtime;
    Notepad notepad(runtime);
    Form1 form(runtime, notepad, &fontConfiguration);
    runtime.setDialogParent(&form);
    form.draw().Form1_Load();
    form.showAtStartUp();
    return app.exec();
}
