// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include <QPointer>
#include <QWidget>

#include "runtime/print_service.h"
#include "runtime/random_generator.h"
#include "runtime/runtime.h"

// The runtime the program runs on: Qt's message boxes and common dialogs, the system
// clock, locale and clipboard, the system's printer, and a generator seeded from the
// system's entropy source.
class QtRuntime : public Runtime {
public:
    QtRuntime();
    ~QtRuntime() override;

    // Message boxes are modal to this window.
    void setDialogParent(QWidget* parent) { parent_ = parent; }

    msg::Answer MsgBox(const QString& prompt, msg::Style style, const QString& title) override;
    void End() override;
    void Randomize() override;
    QString currentDateText() override;
    QString currentTimeText() override;

    QString ShowOpen(const FileDialogRequest& request) override;
    QString ShowSave(const FileDialogRequest& request) override;
    std::unique_ptr<Progress> startProgress(const QString& label, qint64 total) override;
    std::optional<int> ShowPrinter() override;
    void print(const QString& name, const QStringList& lines) override;
    std::optional<QFont> ShowFont(const QFont& current) override;

    // The printing module's service, loaded on the first print; null where the module
    // cannot be loaded.
    PrintService* printService();

    void clipboardClear() override;
    void clipboardSetText(const QString& text) override;
    QString clipboardText() override;

protected:
    float uniform() override;

private:
    // Message boxes and the common dialogs are modal to the window whose command runs, else
    // to the window the user works in, else to the dialog parent.
    QWidget* dialogParent() const;

    QPointer<QWidget> parent_;
    std::unique_ptr<PrintService> printService_;
    RandomGenerator random_;
};
