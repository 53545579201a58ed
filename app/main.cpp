#include <QApplication>

#include "core/form1.h"
#include "mainwin/startup.h"
#include "runtime/qt_runtime.h"
#include "runtime/translations.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The main window has no close box; the program ends through its exit menu entry.
    app.setQuitOnLastWindowClosed(false);
    installRussianTranslation(app);

    QtRuntime runtime;
    Form1 form(runtime);
    runtime.setDialogParent(&form);
    form.Form1_Load();
    showAtStartUp(form);
    return app.exec();
}
