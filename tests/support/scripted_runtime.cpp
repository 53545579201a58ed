// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/scripted_runtime.h"

#include <QPrinter>

#include "runtime/printing/print_lines.h"

// Defined here, where QPrinter is a complete type, as the unique_ptr to it needs for deletion.
ScriptedRuntime::ScriptedRuntime() = default;
ScriptedRuntime::~ScriptedRuntime() = default;

// The box is recorded first, then onShow runs, and only then is the answer chosen, so onShow can
// still add to the queue. An answerer leaves the queue untouched.
msg::Answer ScriptedRuntime::MsgBox(const QString& prompt, msg::Style style, const QString& title)
{
    shown.append({prompt, style, title, dialogOwner()});
    if (onShow)
        onShow(shown.last());
    if (answerer)
        return answerer(shown.last());
    if (!answers.isEmpty())
        return answers.takeFirst();
    return style == msg::OkOnly ? msg::Ok : msg::No;
}

float ScriptedRuntime::uniform()
{
    // A forced value does not advance the generator, whose sequence resumes where it stood.
    if (!forcedUniforms.isEmpty())
        return forcedUniforms.takeFirst();
    return generator.uniform();
}

QString ScriptedRuntime::nextFileAnswer()
{
    // The answer is taken before the hook runs, so a hook that changes fileAnswers affects only
    // later dialogs.
    const QString answer = fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst();
    if (onFileAnswer)
        onFileAnswer(answer);
    return answer;
}

QString ScriptedRuntime::ShowOpen(const FileDialogRequest& request)
{
    openDialogs.append(request);
    return nextFileAnswer();
}

QString ScriptedRuntime::ShowSave(const FileDialogRequest& request)
{
    saveDialogs.append(request);
    return nextFileAnswer();
}

namespace {

// Counts itself as open for as long as it lives. It keeps an index and not a reference to its
// record, because a further progress appended to the list may move the records.
class ScriptedProgress : public Progress {
public:
    ScriptedProgress(ScriptedRuntime& runtime, qsizetype index) : rt_(runtime), index_(index) { ++rt_.progressesOpen; }
    ~ScriptedProgress() override { --rt_.progressesOpen; }
    bool advance(qint64 done) override
    {
        ScriptedRuntime::ProgressShown& shown = rt_.progresses[index_];
        // The size before the append is the number of this step: with cancelProgressAt at 2, the
        // third call returns false. The flag stays set, so later calls return false too.
        if (rt_.cancelProgressAt && shown.steps.size() == *rt_.cancelProgressAt)
            shown.cancelled = true;
        shown.steps.append(done);
        // Copied before the hook, which may start another progress and leave the reference to this
        // record dangling.
        const bool cancelled = shown.cancelled;
        if (rt_.onProgressStep)
            rt_.onProgressStep(done);
        return !cancelled;
    }

private:
    ScriptedRuntime& rt_;
    qsizetype index_;
};

}  // namespace

std::unique_ptr<Progress> ScriptedRuntime::startProgress(const QString& label, qint64 total)
{
    progresses.append({label, total, {}});
    return std::make_unique<ScriptedProgress>(*this, progresses.size() - 1);
}

QPrinter& ScriptedRuntime::printer()
{
    // One printer is made at first use and kept, so a path set by printToPdf still holds when
    // print is called.
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>();
        printer_->setOutputFormat(QPrinter::PdfFormat);
    }
    return *printer_;
}

void ScriptedRuntime::printToPdf(const QString& path) { printer().setOutputFileName(path); }

void ScriptedRuntime::print(const QString& name, const QStringList& lines) { printLines(printer(), name, lines); }

std::optional<int> ScriptedRuntime::ShowPrinter()
{
    // Counted even when the answer is a cancel.
    ++printDialogs;
    return printCopies;
}

std::optional<QFont> ScriptedRuntime::ShowFont(const QFont& current)
{
    fontDialogs.append(current);
    return fontAnswer;
}

void ScriptedRuntime::clipboardClear()
{
    ++clipboardClears;
    clipboard.clear();
}
