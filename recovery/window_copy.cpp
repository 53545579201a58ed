// SPDX-License-Identifier: GPL-3.0-or-later
#include "recovery/window_copy.h"

#include <algorithm>

#include "core/form1_module.h"
#include "notepad/file_stamp.h"
#include "notepad/notepad.h"

// Carries the state of the windows into a RecoveryCopy and back. The first mode whose ticket
// picture is visible, and whose toggle caption is empty or matches the label, gives the lottery;
// with no match it is SixOf45. restoreWindows lays that lottery out before it fills anything in,
// because laying out clears the list and counter.
Lottery laidOutLottery(Form1Module& m)
{
    for (const LotteryMode& mode : kLotteryModes)
        if (m.Image(mode.ticketPicture).visible()
            && (mode.toggleCaption.isEmpty() || m.Label6.caption() == mode.toggleCaption))
            return mode.lottery;
    return Lottery::SixOf45;
}

RecoveryCopy copyOfWindows(Form1Module& m, Notepad& notepad, bool notepadText, const RecoveryCopy& previous)
{
    RecoveryCopy copy;
    copy.lottery = laidOutLottery(m);
    copy.counter = m.box.text();
    for (int k = 0; k < kVariantSlots; ++k)
        copy.boxes.at(k) = m.Text(k).text();
    copy.variantLines = m.state.VariantLines;
    copy.notepad.shown = notepad.isOpen();
    // A closed notepad leaves caption and text empty, as recoveryCopyOf demands.
    if (notepad.isOpen()) {
        copy.notepad.caption = notepad.window()->windowTitle();
        copy.notepad.text = notepadText ? notepad.text() : previous.notepad.text;
    }
    copy.notepad.fileName = notepad.document().FileName;
    copy.notepad.changed = notepad.document().Changed;
    return copy;
}

// Only the first box is looked at; a counter or file name alone keeps no copy.
bool worthKeeping(const RecoveryCopy& copy) { return !copy.boxes[0].isEmpty() || !copy.notepad.text.isEmpty(); }

void restoreWindows(const RecoveryCopy& copy, Form1Module& m, Notepad& notepad,
                    const std::function<void(Lottery)>& layOut)
{
    layOut(copy.lottery);
    for (int k = 0; k < kVariantSlots; ++k)
        m.Text(k).setText(copy.boxes.at(k));
    m.state.VariantLines = copy.variantLines;
    m.box.setText(copy.counter);
    // Enabled by a finished draw, as the list then has lines to delete.
    m.Udalit.setEnabled(
        std::any_of(copy.boxes.begin(), copy.boxes.end(), [](const QString& b) { return !b.isEmpty(); }));
    if (copy.notepad.shown) {
        notepad.Show();
        notepad.setText(copy.notepad.text);
        notepad.window()->setWindowTitle(copy.notepad.caption);
    }
    // Filled in after setText, so the copy's changed flag stands whatever that call does to it.
    NotepadDocument& document = notepad.document();
    document.FileName = copy.notepad.fileName;
    // The copy holds no stamp, so it is taken from the file as it is now.
    document.fileStamp = copy.notepad.fileName.isEmpty() ? FileStamp() : stampOf(copy.notepad.fileName);
    document.Changed = copy.notepad.changed;
}
