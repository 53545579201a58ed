// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include <QMainWindow>

#include "core/draw.h"
#include "core/form1_module.h"
#include "core/variant_list.h"
#include "export/file_menu.h"
#include "mainwin/draw_announcement.h"
#include "mainwin/focus_and_about.h"
#include "mainwin/layouts.h"
#include "recovery/recovery_copy.h"
#include "ticket/marks.h"

class FontConfigurationReader;
class Notepad;
class RecoveryKeeper;
class Runtime;

namespace layout_table {
struct ControlRow;
}

// The main window: builds its controls from the layout table, owns the subsystems that
// work on them, and connects the controls' events to their procedures.
class Form1 : public QMainWindow {
    Q_OBJECT
public:
    // Given the font configuration being read, the window builds what shows no text
    // first and waits for the reading before its first text box.
    Form1(Runtime& runtime, Notepad& notepad, FontConfigurationReader* fontConfiguration = nullptr);

    Form1Module& module() { return m_; }
    Draw& draw() { return draw_; }
    VariantList& variantList() { return list_; }
    Marks& marks() { return marks_; }
    FocusAndAbout& focus() { return focus_; }
    FileMenu& fileMenu() { return fileMenu_; }
    Layouts& layouts() { return layouts_; }

    // Shows the window as the program starts: the focus first goes to the control at tab
    // index 0, the variant box Text(17), which hands it on to the start button.
    void showAtStartUp();

    // The recovery copy (mainwin/recovery_wiring.cpp): the windows as they are now, reading
    // the notepad's text only when told to; the windows brought back to a copy; and the
    // changes that the keeper is told of.
    RecoveryCopy recoveryCopy(bool notepadText, const RecoveryCopy& previous);
    void restore(const RecoveryCopy& copy);
    void keepRecoveryCopy(RecoveryKeeper& keeper);

protected:
    // A close request from outside (the window manager, logging out) is the exit entry's.
    void closeEvent(QCloseEvent* event) override;

private:
    using BuiltControls = std::vector<std::pair<const layout_table::ControlRow*, QWidget*>>;

    QWidget* buildInnerArea();
    BuiltControls buildControls(QWidget* inner);
    void stackControls(const BuiltControls& built, QWidget* inner);
    static void setTabOrder(const BuiltControls& built);
    void createTimers();
    void connectEvents();
    void placeOnScreen();

    Form1Module m_;
    Notepad& notepad_;
    Marks marks_;
    FocusAndAbout focus_;
    FileMenu fileMenu_;
    VariantList list_;
    DrawAnnouncement drawEnd_;
    Draw draw_;
    Layouts layouts_;
};
