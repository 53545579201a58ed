#pragma once

class Form1;

// Shows the main window as the program starts: the focus first goes to the control at tab
// index 0, the variant box Text(17), which hands it on to the start button.
void showAtStartUp(Form1& form);
