// SPDX-License-Identifier: GPL-3.0-or-later
#include "runtime/runtime.h"

#include <QCoreApplication>
#include <QWidget>

#include "runtime/random_generator.h"

// Rnd() clamps what uniform() yields; DialogOwner objects set the runtime's owner and restore the
// earlier one, so nested ones must end in reverse order.
QString applicationTitle() { return QCoreApplication::translate("Form1", "Генератор лотерейных номеров"); }

float Runtime::Rnd() { return belowOne(uniform()); }

QWidget* Runtime::dialogOwner() const { return dialogOwner_.data(); }

DialogOwner::DialogOwner(Runtime& runtime, QWidget* window) : rt_(runtime), previous_(runtime.dialogOwner_)
{
    rt_.dialogOwner_ = window;
}

// Null if the earlier window has been destroyed meanwhile.
DialogOwner::~DialogOwner() { rt_.dialogOwner_ = previous_; }
