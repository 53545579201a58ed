#include "support/scripted_runtime.h"

#include <QPrinter>

ScriptedRuntime::ScriptedRuntime() = default;
ScriptedRuntime::~ScriptedRuntime() = default;

msg::Answer ScriptedRuntime::MsgBox(const QString& prompt, msg::Style style, const QString& title)
{
    shown.append({prompt, style, title});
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
    if (!forcedUniforms.isEmpty())
        return forcedUniforms.takeFirst();
    return generator.uniform();
}

QString ScriptedRuntime::nextFileAnswer()
{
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

QPrinter& ScriptedRuntime::printer()
{
    if (!printer_) {
        printer_ = std::make_unique<QPrinter>();
        printer_->setOutputFormat(QPrinter::PdfFormat);
    }
    return *printer_;
}

void ScriptedRuntime::printToPdf(const QString& path) { printer().setOutputFileName(path); }

std::optional<int> ScriptedRuntime::ShowPrinter()
{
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
