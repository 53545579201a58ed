#pragma once

#include <QPointer>
#include <QWidget>

#include "runtime/random_generator.h"
#include "runtime/runtime.h"

// The runtime the program runs on: Qt's message boxes, the system clock and locale, and
// a generator seeded from the system's entropy source.
class QtRuntime : public Runtime {
public:
    // Message boxes are modal to this window.
    void setDialogParent(QWidget* parent) { parent_ = parent; }

    int MsgBox(const QString& prompt, int style, const QString& title) override;
    void End() override;
    void Randomize() override;
    QString currentDateText() override;
    QString currentTimeText() override;

protected:
    float uniform() override;

private:
    QPointer<QWidget> parent_;
    RandomGenerator random_;
};
