// SPDX-License-Identifier: GPL-3.0-or-later
// The notepad's open and save of a generated text file and the replacement of its whole
// text, each in alternating turns with its floors: reading the same bytes into a bare
// QPlainTextEdit; writing the same bytes with a bare QSaveFile, and the plain way, the box's
// toPlainText().toUtf8() into a QSaveFile; and a bare QPlainTextEdit's setPlainText. The
// argument is the file's size in MB (10^6 bytes, 20,000 lines a MB); each repetition reports
// every turn's time (ms) and the notepad's ratio to each floor as counters (paired.h), and the
// open whether its progress dialog showed. Then the open of one long line against that of short
// lines, and the memory a line of the text box takes, from which the notepad's line limit is set.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QSaveFile>
#include <QTemporaryDir>

#include "notepad/file_reading.h"
#include "notepad/notepad.h"
#include "paired.h"
#include "process_memory.h"
#include "runtime/qt_runtime.h"

#include <malloc.h>
#include <unistd.h>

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

// The generated text's characters without its line ends, in lines of the given length
// (CR LF after each), up to the given number of characters.
QByteArray reflowed(const QByteArray& text, qsizetype lineLength, qsizetype characters)
{
    const QString flowing = QString::fromUtf8(text).remove(QStringLiteral("\r\n")).left(characters);
    QString lines;
    for (qsizetype at = 0; at < flowing.size(); at += lineLength)
        lines += flowing.mid(at, lineLength) + QStringLiteral("\r\n");
    return lines.toUtf8();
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
        return file(QStringLiteral("text-%1mb.txt").arg(mb), [mb] { return generatedText(mb); });
    }
    // About 10 MB of the generated text in lines of 80 characters.
    QString shortLines()
    {
        return file(QStringLiteral("short-lines.txt"), [] { return reflowed(generatedText(10), 80, 1 << 30); });
    }
    // One line of the given number of characters of the generated text.
    QString oneLine(qsizetype characters)
    {
        return file(QStringLiteral("line-%1.txt").arg(characters), [characters] {
            return reflowed(generatedText(int(characters / 400000 + 1)), characters, characters);
        });
    }
    QString target(const QString& name = QStringLiteral("saved.txt")) const { return dir_.filePath(name); }

private:
    template <typename Bytes>
    QString file(const QString& name, Bytes bytes)
    {
        const QString path = dir_.filePath(name);
        if (!QFile::exists(path)) {
            // Written through to the disk, so that the system's write-back of these pages does
            // not fall into a later benchmark's turns.
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes()) < 0 || !file.flush()
                || ::fsync(file.handle()) != 0)
                qFatal("cannot write %s", qPrintable(path));
        }
        return path;
    }

    QTemporaryDir dir_;
};

QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

// The milliseconds of work and of the repaints that it queued.
template <typename Work>
double withRepaints(Work work)
{
    return millisecondsOf([&] {
        work();
        QCoreApplication::processEvents();
    });
}

// The size before each larger one, whose time a MB the larger one's is set against.
int sizeBefore(int mb) { return mb >= 100 ? 20 : 1; }

// Given the turns "smaller" and "smaller_<floor>", the notepad's and the floor's at the size
// before, reports each repetition's "growth_ratio": the notepad's growth from that size
// against the floor's. The time a MB grows with the size for the floor as for the notepad, as
// the document's structures outgrow the processor's caches; the figure is how much more the
// notepad's grows. Nothing without those turns.
std::function<void(const std::vector<double>&)> growthAgainst(benchmark::State& state, const std::vector<Turn>& turns,
                                                              const std::string& floor)
{
    const auto at = [&turns](const std::string& name) {
        return std::size_t(std::find_if(turns.begin(), turns.end(), [&](const Turn& t) { return t.name == name; })
                           - turns.begin());
    };
    const std::size_t floorAt = at(floor), smallerAt = at("smaller"), smallerFloorAt = at("smaller_" + floor);
    if (smallerFloorAt == turns.size())
        return {};
    return [&state, floorAt, smallerAt, smallerFloorAt](const std::vector<double>& ms) {
        state.counters["growth_ratio"] = ms[0] / ms[smallerAt] / (ms[floorAt] / ms[smallerFloorAt]);
    };
}

// The notepad's open against a bare QPlainTextEdit's setPlainText of the same bytes. Above
// 1 MB two more turns open the file of the size before, in a notepad and a bare
// QPlainTextEdit of their own, so that the time a MB is set against that size's within each
// repetition, as for saving and replacing.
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

    const auto openedMs = [](frmMEdit& opening) {
        opening.Text1.setText(QString());
        return withRepaints([&] { opening.Open_Click(); });
    };
    const auto bareOpenedMs = [](QPlainTextEdit& edit, const QString& path) {
        edit.setPlainText(QString());
        return withRepaints([&] { edit.setPlainText(QString::fromUtf8(readAll(path))); });
    };
    std::vector<Turn> turns{{"program",
                             [&] {
                                 runtime.progressShown = false;
                                 const double ms = openedMs(window);
                                 state.counters["progress_shown"] = runtime.progressShown;
                                 return ms;
                             }},
                            {"floor", [&] { return bareOpenedMs(bare, runtime.path); }}};
    AnsweringRuntime smallerRuntime;
    std::optional<Notepad> smaller;
    QPlainTextEdit smallerBare;
    if (mb > 1) {
        smallerRuntime.path = Files::instance().source(sizeBefore(mb));
        smaller.emplace(smallerRuntime);
        smaller->Show();
        smallerBare.resize(bare.size());
        smallerBare.show();
        turns.push_back({"smaller", [&] { return openedMs(*smaller->window()); }});
        turns.push_back({"smaller_floor", [&] { return bareOpenedMs(smallerBare, smallerRuntime.path); }});
    }
    QCoreApplication::processEvents();
    alternated(state, turns, growthAgainst(state, turns, "floor"));
}

// The work of a save's turn, which starts from the same state whichever turn ran before:
// every page that any program left unwritten on the disk, and the heap's free memory given
// back to the system, so that each turn waits for its own write-back only and pays for the
// fresh memory it takes, and none finds memory that another turn, or an earlier benchmark,
// left free (the copy of a 20 MB text, 40 MB, took 7 ms from such memory and 33 ms fresh).
template <typename Work>
double savedFromSettledState(Work work)
{
    ::sync();
    malloc_trim(0);
    return withRepaints(work);
}

// The notepad's save against a bare QSaveFile and the plain way. Above 1 MB two more turns
// save the text of the size before from a notepad of its own into a file of its own, the
// notepad's way and the plain way, so that the time a MB is set against that size's within
// each repetition, as for replacing.
void notepadSave(benchmark::State& state)
{
    const int mb = int(state.range(0));
    AnsweringRuntime runtime;
    runtime.path = Files::instance().target();
    Notepad notepad(runtime);
    notepad.Show();
    frmMEdit& window = *notepad.window();
    const QByteArray bytes = readAll(Files::instance().source(mb));
    window.Text1.setText(QString::fromUtf8(bytes));

    const auto saveBytes = [](const QString& path, const QByteArray& saved) {
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(saved) != saved.size() || !file.commit())
            qFatal("cannot save %s", qPrintable(path));
    };
    const auto savedThePlainWay = [&](const QString& path, frmMEdit& from) {
        return savedFromSettledState([&] { saveBytes(path, from.Text1.edit()->toPlainText().toUtf8()); });
    };
    std::vector<Turn> turns{{"program", [&] { return savedFromSettledState([&] { window.mnuFSaveAs_Click(); }); }},
                            {"floor", [&] { return savedFromSettledState([&] { saveBytes(runtime.path, bytes); }); }},
                            {"plain", [&] { return savedThePlainWay(runtime.path, window); }}};
    AnsweringRuntime smallerRuntime;
    smallerRuntime.path = Files::instance().target(QStringLiteral("saved-smaller.txt"));
    std::optional<Notepad> smaller;
    if (mb > 1) {
        smaller.emplace(smallerRuntime);
        smaller->Show();
        smaller->window()->Text1.setText(QString::fromUtf8(readAll(Files::instance().source(sizeBefore(mb)))));
        turns.push_back(
            {"smaller", [&] { return savedFromSettledState([&] { smaller->window()->mnuFSaveAs_Click(); }); }});
        turns.push_back({"smaller_plain", [&] { return savedThePlainWay(smallerRuntime.path, *smaller->window()); }});
    }
    QCoreApplication::processEvents();
    alternated(state, turns, growthAgainst(state, turns, "plain"));
}

// The export's replacement of the whole text, which Undo can take back, against a bare
// QPlainTextEdit's setPlainText, which cannot; both replace a text of the same size. Above
// 1 MB two more turns replace the text of the size before, in a notepad and a bare
// QPlainTextEdit of their own, so that the time a MB is set against that size's within each
// repetition, as the machine's speed drifts from one benchmark to the next.
void notepadReplace(benchmark::State& state)
{
    const int mb = int(state.range(0));
    const auto textOf = [](int size) { return QString::fromUtf8(readAll(Files::instance().source(size))); };
    const QString text = textOf(mb);
    AnsweringRuntime runtime;
    Notepad notepad(runtime);
    notepad.Show();
    QPlainTextEdit* edit = notepad.window()->Text1.edit();
    notepad.setText(text);

    QPlainTextEdit bare;
    bare.resize(edit->size());
    bare.show();
    bare.setPlainText(text);

    std::vector<Turn> turns{{"program", [&] { return withRepaints([&] { notepad.setText(text); }); }},
                            {"floor", [&] { return withRepaints([&] { bare.setPlainText(text); }); }}};
    const QString smallerText = mb > 1 ? textOf(sizeBefore(mb)) : QString();
    std::optional<Notepad> smaller;
    QPlainTextEdit smallerBare;
    if (mb > 1) {
        smaller.emplace(runtime);
        smaller->Show();
        smaller->setText(smallerText);
        smallerBare.resize(edit->size());
        smallerBare.show();
        smallerBare.setPlainText(smallerText);
        turns.push_back({"smaller", [&] { return withRepaints([&] { smaller->setText(smallerText); }); }});
        turns.push_back(
            {"smaller_floor", [&] { return withRepaints([&] { smallerBare.setPlainText(smallerText); }); }});
    }
    QCoreApplication::processEvents();
    alternated(state, turns, growthAgainst(state, turns, "floor"));
}

// The open of one long line (the argument: 0 for a line at the notepad's limit, else that many
// million characters, which the open refuses) against the open of about 10 MB in lines of 80
// characters: the text box lays out the long line whole, the short ones only where shown.
void notepadLongLine(benchmark::State& state)
{
    const qsizetype characters = state.range(0) == 0 ? kLongestNotepadLine : state.range(0) * 1000000;
    const QString line = Files::instance().oneLine(characters), lines = Files::instance().shortLines();
    AnsweringRuntime runtime;
    Notepad notepad(runtime);
    notepad.Show();
    frmMEdit& window = *notepad.window();
    QCoreApplication::processEvents();
    const auto open = [&](const QString& path) {
        window.Text1.setText(QString());
        QCoreApplication::processEvents();
        runtime.path = path;
        return withRepaints([&] { window.Open_Click(); });
    };
    alternated(state, {{"program", [&] { return open(line); }}, {"floor", [&] { return open(lines); }}});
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
// The save turns against a disk's flush, which varies most: it has the most turns, and at
// 1 MB, where the flush is most of a turn, more still.
BENCHMARK(notepadOpen)->Name("notepad open")->Apply(timedOnce)->Arg(1)->Arg(20)->Repetitions(15);
BENCHMARK(notepadOpen)->Name("notepad open")->Apply(timedOnce)->Arg(100)->Repetitions(5);
BENCHMARK(notepadSave)->Name("notepad save")->Apply(timedOnce)->Arg(1)->Repetitions(101);
BENCHMARK(notepadSave)->Name("notepad save")->Apply(timedOnce)->Arg(20)->Repetitions(41);
BENCHMARK(notepadSave)->Name("notepad save")->Apply(timedOnce)->Arg(100)->Repetitions(11);
BENCHMARK(notepadReplace)->Name("notepad replace")->Apply(timedOnce)->Arg(1)->Arg(20)->Repetitions(15);
BENCHMARK(notepadReplace)->Name("notepad replace")->Apply(timedOnce)->Arg(100)->Repetitions(5);
BENCHMARK(notepadLongLine)->Name("notepad long line")->Apply(timedOnce)->Arg(0)->Repetitions(11);
BENCHMARK(notepadLongLine)->Name("notepad long line")->Apply(timedOnce)->Arg(10)->Repetitions(5);
