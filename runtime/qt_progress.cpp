// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt runtime's progress dialog for long jobs.
#include <QCoreApplication>
#include <algorithm>

#include <QProgressDialog>

#include "runtime/qt_runtime.h"

namespace {

// The bar counts in thousandths, as a job's total may not fit the dialog's int range.
constexpr int kSteps = 1000;
constexpr int kShownAfterMs = 500;

class DialogProgress : public Progress {
public:
    DialogProgress(QWidget* parent, const QString& label, qint64 total)
        : dialog_(label, QCoreApplication::translate("QtRuntime", "Отмена"), 0, kSteps, parent),
          total_(std::max<qint64>(total, 1))
    {
        dialog_.setWindowTitle(applicationTitle());
        // Nothing else in the program may act while the job changes what it works on.
        dialog_.setWindowModality(Qt::ApplicationModal);
        dialog_.setMinimumDuration(kShownAfterMs);
        dialog_.setAutoClose(false);
        dialog_.setAutoReset(false);
        dialog_.setValue(0);
    }

    bool advance(qint64 done) override
    {
        // A modal dialog handles the events waiting, the cancel button's among them, as it moves.
        dialog_.setValue(int(std::min(done, total_) * kSteps / total_));
        return !dialog_.wasCanceled();
    }

private:
    QProgressDialog dialog_;
    qint64 total_;
};

}  // namespace

std::unique_ptr<Progress> QtRuntime::startProgress(const QString& label, qint64 total)
{
    return std::make_unique<DialogProgress>(dialogParent(), label, total);
}
