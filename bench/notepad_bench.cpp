// SPDX-License-Identifier: GPL-3.0-or-later
// The notepad's open and save of a generated text file and the replacement of its whole
// text, each paired in the same repetition with its floor: reading the same bytes into a
// bare QPlainTextEdit, writing the same bytes with a bare QSaveFile, and a bare
// QPlainTextEdit's setPlainText. The argument is the file's size in MB (10^6 bytes, 20,000
// lines a MB); each repetition reports both times (ms) and their ratio as counters, and the
// open whether its progress dialog showed. Then the memory a line of the text box takes,
// from which the notepad's line limit is set.
#include <benchmark/benchmark.h>

#include <chrono>
#include <map>
#include <memory>

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QSaveFile>
#include <QTemporaryDir>

#include "notepad/notepad.h"
#include "runtime/qt_runtime.h"

namespace {

constexpr int kLinesPerMb = 20000;

// The real runtime with its file dialogs answering one path and its message boxes OK; it
// notes whether a progress dialog showed.
class AnsweringRuntime : public QtRuntime {
public:
    QString path;
    bool progressShown = false;
    msg::Answer MsgBox(const QString&, msg::Style, const QString&) override { return msg::Ok; }
    QString ShowOpen(const FileDialogRequest&) override { return path; }
    QString ShowSave(const FileDialogRequest&) override { return path; }
    std::unique_ptr<Progress> startProgress(const QString& label, qint64 total) override
    {
        return std::make_unique<Watched>(QtRuntime::startProgress(label, total), progressShown);
    }

private:
    class Watched : public Progress {
    public:
        Watched(std::unique_ptr<Progress> progress, bool& shown) : progress_(std::move(progress)), shown_(shown) {}
        bool advance(qint64 done) override
        {
            const bool goOn = progress_->advance(done);
            for (QWidget* widget : QApplication::topLevelWidgets())
                shown_ = shown_ || (qobject_cast<QProgressDialog*>(widget) && widget->isVisible());
            return goOn;
        }

    private:
        std::unique_ptr<Progress> progress_;
        bool& shown_;
    };
};

// The resident memory of this process, in bytes (Linux).
qint64 residentBytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    return 0;
}

// Lines of 50 bytes with their CR LF, Cyrillic and digits as the program's variants are.
QByteArray generatedText(int mb)
{
    QByteArray bytes;
    bytes.reserve(qsizetype(mb) * 1000000);
    unsigned number = 1;
    for (int line = 0; line < mb * kLinesPerMb; ++line) {
        bytes += "Вариант " + QByteArray::number(line + 1).rightJustified(8, '0') + ':';
        for (int i = 0; i < 8; ++i) {
            number = number * 1103515245u + 12345u;
            bytes += ' ' + QByteArray::number(10 + (number >> 16) % 90);
        }
        bytes += "\r\n";
    }
    return bytes;
}

// One folder for the whole run, with one generated file a size, written when first asked.
class Files {
public:
    static Files& instance()
    {
        static Files files;
        return files;
    }
    QString source(int mb)
    {
        const QString path = dir_.filePath(QStringLiteral("text-%1mb.txt").arg(mb));
        if (!QFile::exists(path)) {
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(generatedText(mb)) < 0)
                qFatal("cannot write %s", qPrintable(path));
        }
        return path;
    }
    QString target() const { return dir_.filePath(QStringLiteral("saved.txt")); }

private:
    QTemporaryDir dir_;
};

QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

template <typename Work>
double millisecondsOf(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    QCoreApplication::processEvents();  // the repaints that the work queued
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Runs the program's work and the floor's in turns that alternate from one repetition to
// the next, so that a drift in the machine's load falls on both.
template <typename Program, typename Floor>
void paired(benchmark::State& state, Program program, Floor floor)
{
    static int turn = 0;
    for (auto _ : state) {
        double programMs = 0, floorMs = 0;
        if (turn++ % 2 == 0) {
            programMs = program();
            floorMs = floor();
        } else {
            floorMs = floor();
            programMs = program();
        }
        state.SetIterationTime(programMs / 1000);
        state.counters["program_ms"] = programMs;
        state.counters["floor_ms"] = floorMs;
        state.counters["ratio"] = programMs / floorMs;
    }
}

void notepadOpen(benchmark::State& state)
{
    const int mb = int(state.range(0));
    AnsweringRuntime runtime;
    runtime.path = Files::instance().source(mb);
    Notepad notepad(runtime);
    notepad.Show();
    frmMEdit& window = *notepad.window();

    QPlainTextEdit bare;
    bare.resize(window.Text1.edit()->size());
    bare.show();
    QCoreApplication::processEvents();

    paired(
        state,
        [&] {
            window.Text1.setText(QString());
            runtime.progressShown = false;
            const double ms = millisecondsOf([&] { window.Open_Click(); });
            state.counters["progress_shown"] = runtime.progressShown;
            return ms;
        },
        [&] {
            bare.setPlainText(QString());
            return millisecondsOf([&] { bare.setPlainText(QString::fromUtf8(readAll(runtime.path))); });
        });
}

void notepadSave(benchmark::State& state)
{
    const int mb = int(state.range(0));
    const QString source = Files::instance().source(mb);
    AnsweringRuntime runtime;
    runtime.path = Files::instance().target();
    Notepad notepad(runtime);
    notepad.Show();
    frmMEdit& window = *notepad.window();
    const QByteArray bytes = readAll(source);
    window.Text1.setText(QString::fromUtf8(bytes));
    QCoreApplication::processEvents();

    paired(
        state, [&] { return millisecondsOf([&] { window.mnuFSaveAs_Click(); }); },
        [&] {
            return millisecondsOf([&] {
                QSaveFile file(runtime.path);
                if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
                    qFatal("cannot save %s", qPrintable(runtime.path));
            });
        });
}

// The export's replacement of the whole text, which Undo can take back, against a bare
// QPlainTextEdit's setPlainText, which cannot; both replace a text of the same size. What
// Undo keeps is let go between the repetitions, outside the time.
void notepadReplace(benchmark::State& state)
{
    const int mb = int(state.range(0));
    const QString text = QString::fromUtf8(readAll(Files::instance().source(mb)));
    AnsweringRuntime runtime;
    Notepad notepad(runtime);
    notepad.Show();
    QPlainTextEdit* edit = notepad.window()->Text1.edit();
    notepad.setText(text);

    QPlainTextEdit bare;
    bare.resize(edit->size());
    bare.show();
    bare.setPlainText(text);
    QCoreApplication::processEvents();

    paired(
        state,
        [&] {
            edit->document()->clearUndoRedoStacks();
            return millisecondsOf([&] { notepad.setText(text); });
        },
        [&] { return millisecondsOf([&] { bare.setPlainText(text); }); });
}

// Opens a file of empty lines (the argument: how many million) through Open_Click and reports
// the resident memory it added for each line.
void notepadMemoryPerLine(benchmark::State& state)
{
    const qint64 lines = state.range(0) * 1000000;
    QTemporaryDir dir;
    AnsweringRuntime runtime;
    runtime.path = dir.filePath(QStringLiteral("lines.txt"));
    QFile file(runtime.path);
    if (!file.open(QIODevice::WriteOnly) || file.write(QByteArray("\r\n").repeated(lines)) < 0)
        qFatal("cannot write %s", qPrintable(runtime.path));
    file.close();
    Notepad notepad(runtime);
    notepad.Show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        const qint64 before = residentBytes();
        notepad.window()->Open_Click();
        QCoreApplication::processEvents();
        state.counters["bytes_per_line"] = double(residentBytes() - before) / double(lines);
        notepad.window()->Text1.setText(QString());
    }
}

void timedOnce(benchmark::internal::Benchmark* b)
{
    b->Iterations(1)->ReportAggregatesOnly(true)->UseManualTime()->Unit(benchmark::kMillisecond);
}

}  // namespace

// First, while the process has freed no large memory that the line's memory could reuse.
BENCHMARK(notepadMemoryPerLine)->Name("notepad memory a line")->Iterations(1)->Arg(1)->Unit(benchmark::kMillisecond);
// The 20 MB file is the figure; 1 MB and 100 MB show how it grows, the largest in fewer turns.
BENCHMARK(notepadOpen)->Name("notepad open")->Apply(timedOnce)->Arg(1)->Arg(20)->Repetitions(9);
BENCHMARK(notepadOpen)->Name("notepad open")->Apply(timedOnce)->Arg(100)->Repetitions(5);
BENCHMARK(notepadSave)->Name("notepad save")->Apply(timedOnce)->Arg(1)->Arg(20)->Repetitions(9);
BENCHMARK(notepadSave)->Name("notepad save")->Apply(timedOnce)->Arg(100)->Repetitions(5);
BENCHMARK(notepadReplace)->Name("notepad replace")->Apply(timedOnce)->Arg(1)->Arg(20)->Repetitions(9);
BENCHMARK(notepadReplace)->Name("notepad replace")->Apply(timedOnce)->Arg(100)->Repetitions(5);
