#include <QApplication>

#include "mainwin/fonts.h"
#include "mainwin/form1.h"
#include "notepad/notepad.h"
#include "runtime/font_configuration.h"
#include "runtime/qt_runtime.h"
#include "runtime/translations.h"

int main(int argc, char* argv[])
{
    FontConfigurationReader fontConfiguration;
    QApplication app(argc, argv);
    // The main window has no close box; the program ends through its exit menu entry.
    app.setQuitOnLastWindowClosed(false);
    installRussianTranslation(app);
    installFontSubstitutes();

    QtRuntime runtime;
    Notepad notepad(runtime);
    Form1 form(runtime, notepad, &fontConfiguration);
    runtime.setDialogParent(&form);
    form.draw().Form1_Load();
    form.showAtStartUp();
    return app.exec();
}
