// SPDX-License-Identifier: GPL-3.0-or-later
// One real draw: the start button pressed on a shown window, and the event loop run until
// the draw's own 100 ms timer has ticked twenty times and stopped. Its wall time is set
// against the twenty ticks it should last; its processor time, in turns that rotate, against
// two floors in a window of the program's size, each of six widgets where its ball boxes are,
// in their font, re-texted by a 100 ms timer as many times: labels, and frameless text boxes,
// the ball boxes' own kind of widget, which costs more to re-text and to paint than a label.
// Each turn ends once its window has painted what its last tick changed.
#include <benchmark/benchmark.h>

#include <ctime>
#include <random>

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "mainwin/form1.h"
#include "notepad/notepad.h"
#include "paired.h"
#include "runtime/conversions.h"
#include "runtime/qt_runtime.h"

namespace {

constexpr int kTicks = 20;

double processorMs()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

// Handles what the last tick left pending, its paints and, in the program, those of the
// draw's end (the crosses, the variant line, the buttons enabled again), so that they count
// in the turn that caused them and not in the next one, the other side's.
void finishPaints() { QCoreApplication::processEvents(); }

// Counts the paint events that widgets get.
class PaintCount : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType())
            ++paints;
        return false;
    }
};

// A label shows a fresh number as a number.
void takeLookOf(QLabel& label, const QWidget&) { label.setAlignment(Qt::AlignCenter); }
void showNumber(QLabel& label, qint16 number) { label.setText(QString::number(number)); }

// A text box takes the ball box's look and its number as the draw writes it.
void takeLookOf(QLineEdit& edit, const QWidget& box)
{
    const auto& ball = static_cast<const QLineEdit&>(box);
    edit.setFrame(false);
    edit.setPalette(ball.palette());
    edit.setAlignment(ball.alignment());
}
void showNumber(QLineEdit& edit, qint16 number) { edit.setText(Str(number)); }

// The window of a floor: the program's window's size, with six widgets where its ball boxes
// are, in their font.
template <typename Widget>
class SixWidgets : public QWidget {
public:
    explicit SixWidgets(Form1& form)
    {
        resize(form.size());
        for (int k = 1; k <= 6; ++k) {
            const QWidget* box = form.module().shar(k).widget();
            auto* widget = new Widget(this);
            widget->setGeometry(QRect(box->mapTo(&form, QPoint(0, 0)), box->size()));
            widget->setFont(box->font());
            takeLookOf(*widget, *box);
            widgets_[k - 1] = widget;
        }
    }

    // Re-texts the widgets with fresh numbers every 100 ms, twenty times.
    void run()
    {
        QTimer timer;
        int ticks = 0;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            for (Widget* widget : widgets_)
                showNumber(*widget, qint16(1 + random_() % 45));
            if (++ticks == kTicks)
                timer.stop();
        });
        timer.start(100);
        while (timer.isActive())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        finishPaints();
    }

private:
    std::array<Widget*, 6> widgets_{};
    std::mt19937 random_{12345};
};

void draw(benchmark::State& state)
{
    QtRuntime runtime;
    Notepad notepad(runtime);
    Form1 form(runtime, notepad);
    form.draw().Form1_Load();
    form.show();
    SixWidgets<QLabel> labels(form);
    labels.show();
    SixWidgets<QLineEdit> textBoxes(form);
    textBoxes.show();
    PaintCount count;
    QCoreApplication::instance()->installEventFilter(&count);
    QCoreApplication::processEvents();

    const auto processorOf = [&](auto work) {
        const double start = processorMs();
        work();
        return processorMs() - start;
    };
    double wallMs = 0;
    int paints = 0;
    alternated(state, {{"program",
                        [&] {
                            return processorOf([&] {
                                const int before = count.paints;
                                wallMs = millisecondsOf([&] {
                                    form.draw().Knopka_Click();
                                    while (form.module().Timer1.enabled())
                                        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
                                });
                                finishPaints();
                                paints = count.paints - before;
                            });
                        }},
                       {"floor", [&] { return processorOf([&] { labels.run(); }); }},
                       {"text_boxes", [&] { return processorOf([&] { textBoxes.run(); }); }}});
    state.counters["wall_ms"] = wallMs;
    state.counters["paints"] = paints;
}

}  // namespace

BENCHMARK(draw)->Name("draw")->Iterations(1)->Repetitions(11)->ReportAggregatesOnly(true)->UseManualTime()->Unit(
    benchmark::kMillisecond);
