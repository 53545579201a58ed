// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QLocale>

#include <cstdio>

#include "mainwin/fonts.h"
#include "mainwin/form1.h"
#include "notepad/notepad.h"
#include "recovery/recovery_folder.h"
#include "recovery/recovery_keeper.h"
#include "recovery/recovery_offer.h"
#include "runtime/access_keys.h"
#include "runtime/desktop_session.h"
#include "runtime/font_configuration.h"
#include "runtime/qt_runtime.h"
#include "runtime/running_mark.h"
#include "runtime/single_instance.h"
#include "runtime/termination_request.h"
#include "runtime/translations.h"

int main(int argc, char* argv[])
{
    if (const QString missing = missingDesktopSession(); !missing.isEmpty()) {
        std::fputs((missing + u'\n').toLocal8Bit().constData(), stderr);
        return 1;
    }
    markProgramRunning();
    FontConfigurationReader fontConfiguration;
    QApplication app(argc, argv);
    // A second start brings the running program to the front instead, and goes before the
    // reader has anything to do with the application.
    SingleInstance instance;
    if (!instance.claim()) {
        // The reader's fontconfig is the application's too: it ends before the application.
        fontConfiguration.wait();
        return 0;
    }
    fontConfiguration.applicationCreated();
    // The desktop entry's name, by which docks and task bars match the windows to it.
    QGuiApplication::setDesktopFileName(QStringLiteral(LOTTERY_APP_ID));
    // The main window has no close box; the program ends through its exit menu entry.
    app.setQuitOnLastWindowClosed(false);
    underlineAccessKeysWhileAltIsHeld(app);
    installTranslations(app, QLocale::system().uiLanguages());
    installFontSubstitutes();

    QtRuntime runtime;
    // A program that ended without its questions left a copy of the variants and the
    // notepad: the first question is whether to bring them back.
    RecoveryFolder recoveryFolder(RecoveryFolder::standardPath());
    const std::optional<RecoveryCopy> recovered = offerRecovery(recoveryFolder, runtime);

    Notepad notepad(runtime);
    Form1 form(runtime, notepad, &fontConfiguration);
    runtime.setDialogParent(&form);
    form.draw().Form1_Load();
    form.showAtStartUp();
    instance.onLaterStart([&form] { bringToFront(form); });

    RecoveryKeeper keeper(recoveryFolder, [&form](bool notepadText, const RecoveryCopy& previous) {
        return form.recoveryCopy(notepadText, previous);
    });
    if (recovered) {
        form.restore(*recovered);
        keeper.adopt(*recovered);
    }
    form.keepRecoveryCopy(keeper);
    onTerminationRequest([&keeper] { keeper.writeNow(); });
    const int status = app.exec();
    // Every normal end comes here; a kill, a crash, a lost display or a termination request do not.
    keeper.discard();
    return status;
}
