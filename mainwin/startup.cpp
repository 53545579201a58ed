/*
 * Shows and activates the main window before focusing box Text(17).
 */
#include "mainwin/startup.h"

#include "core/form1.h"

void showAtStartUp(Form1& form)
{
    form.show();
    form.activateWindow();
    form.Text(17).setFocus();
}
