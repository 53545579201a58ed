#pragma once

#include <functional>

#include <QList>
#include <QString>

#include "runtime/random_generator.h"
#include "runtime/runtime.h"

// A runtime for tests: message boxes are answered from a script and recorded, random
// numbers come from a fixed seed (or from values a test forces), and End is recorded.
class ScriptedRuntime : public Runtime {
public:
    struct Shown {
        QString prompt;
        int style;
        QString title;
    };

    QList<Shown> shown;
    // Answers given in order; with none left an OK box answers 1 and a Yes/No box 7 (No).
    QList<int> answers;
    // Runs while a box is "open", to look at the window at that moment.
    std::function<void(const Shown&)> onShow;

    QList<float> forcedUniforms;  // returned before the generator's own values
    RandomGenerator generator{20261221};
    int randomizeCalls = 0;
    int endCalls = 0;
    QString date = QStringLiteral("21.12.2024");
    QString time = QStringLiteral("9:05:07");

    int MsgBox(const QString& prompt, int style, const QString& title) override;
    void End() override { ++endCalls; }
    void Randomize() override { ++randomizeCalls; }
    QString currentDateText() override { return date; }
    QString currentTimeText() override { return time; }

protected:
    float uniform() override;
};
