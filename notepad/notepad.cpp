// SPDX-License-Identifier: GPL-3.0-or-later
#include "notepad/notepad.h"

Notepad::Notepad(Runtime& runtime, QObject* parent) : QObject(parent), rt_(runtime) {}

// The window goes without its closing questions: the program is ending.
Notepad::~Notepad() { delete window_.data(); }

void Notepad::Show() { showWindow(true); }

void Notepad::showWithoutActivating() { showWindow(false); }

void Notepad::showWindow(bool activate)
{
    if (!window_) {
        window_ = new frmMEdit(rt_, document_);
        connect(window_, &frmMEdit::unloaded, this, [this] {
            window_.clear();
            emit closed();
        });
        connect(window_, &frmMEdit::openEnded, this, &Notepad::openEnded);
    }
    window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    // A window manager gives a window that maps without activation no focus.
    window_->setAttribute(Qt::WA_ShowWithoutActivating, !activate);
    window_->show();
    window_->raise();
    if (activate)
        window_->activateWindow();
}

QString Notepad::text() const { return window_ ? window_->Text1.text() : QString(); }
bool Notepad::isEmpty() const { return !window_ || window_->Text1.isEmpty(); }

void Notepad::setText(const QString& text)
{
    if (window_)
        window_->Text1.replaceText(text);
}

bool Notepad::Unload() { return !window_ || window_->close(); }
