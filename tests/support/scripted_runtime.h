// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

#include "runtime/random_generator.h"
#include "runtime/runtime.h"

// A runtime for tests: message boxes and common dialogs are answered from a script and
// recorded, random numbers come from a fixed seed (or from values a test forces), End is
// recorded, the clipboard lives in memory and the printer is a PDF file.
class ScriptedRuntime : public Runtime {
public:
    ScriptedRuntime();
    ~ScriptedRuntime() override;

    struct Shown {
        QString prompt;
        msg::Style style;
        QString title;
        QWidget* owner;  // the window the box belongs to (dialogOwner()), or nullptr
    };

    QList<Shown> shown;
    // Answers given in order; with none left an OK box answers 1 and a Yes/No box 7 (No).
    QList<msg::Answer> answers;
    // Runs while a box is "open", to look at the window at that moment.
    std::function<void(const Shown&)> onShow;
    // When set, answers every box in place of the queue, as it comes.
    std::function<msg::Answer(const Shown&)> answerer;

    QList<float> forcedUniforms;  // returned before the generator's own values
    RandomGenerator generator{20261221};
    int randomizeCalls = 0;
    int endCalls = 0;
    QString date = QStringLiteral("21.12.2024");
    QString time = QStringLiteral("9:05:07");

    // What each open and save dialog was shown with. Both take their answers in order from
    // fileAnswers: a path, or an empty text for a cancel; with none left a dialog is cancelled.
    QList<FileDialogRequest> openDialogs;
    QList<FileDialogRequest> saveDialogs;
    QStringList fileAnswers;
    // Runs as a file dialog answers, with its answer: to change the disk between the dialog
    // and what the program does with the file.
    std::function<void(const QString&)> onFileAnswer;

    // Each progress shown: its label, total and the steps it was told, and whether the
    // user cancelled it. The user cancels at the step numbered cancelProgressAt (from 0).
    struct ProgressShown {
        QString label;
        qint64 total;
        QList<qint64> steps;
        bool cancelled = false;
    };
    QList<ProgressShown> progresses;
    std::optional<int> cancelProgressAt;
    // Runs at each step a progress is told, with the step's figure: what the user or a timer
    // does while the job goes on.
    std::function<void(qint64 done)> onProgressStep;
    int progressesOpen = 0;  // shown and not yet closed

    // The print dialog answers these copies, or cancels when empty; it counts its showings.
    std::optional<int> printCopies = 1;
    int printDialogs = 0;
    // The printer writes this PDF file; no real printer is ever used.
    void printToPdf(const QString& path);

    // The font dialog answers this font, or cancels when empty; it records the fonts it
    // was opened at.
    std::optional<QFont> fontAnswer;
    QList<QFont> fontDialogs;

    // The clipboard's text, and how many times it was cleared.
    QString clipboard;
    int clipboardClears = 0;

    msg::Answer MsgBox(const QString& prompt, msg::Style style, const QString& title) override;
    void End() override { ++endCalls; }
    void Randomize() override { ++randomizeCalls; }
    QString currentDateText() override { return date; }
    QString currentTimeText() override { return time; }

    QString ShowOpen(const FileDialogRequest& request) override;
    QString ShowSave(const FileDialogRequest& request) override;
    std::unique_ptr<Progress> startProgress(const QString& label, qint64 total) override;
    QPrinter& printer();
    std::optional<int> ShowPrinter() override;
    void print(const QString& name, const QStringList& lines) override;
    std::optional<QFont> ShowFont(const QFont& current) override;

    void clipboardClear() override;
    void clipboardSetText(const QString& text) override { clipboard = text; }
    QString clipboardText() override { return clipboard; }

protected:
    float uniform() override;

private:
    QString nextFileAnswer();

    std::unique_ptr<QPrinter> printer_;  // made when first used
};
