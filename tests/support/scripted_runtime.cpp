#include "support/scripted_runtime.h"

int ScriptedRuntime::MsgBox(const QString& prompt, int style, const QString& title)
{
    shown.append({prompt, style, title});
    if (onShow)
        onShow(shown.last());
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
