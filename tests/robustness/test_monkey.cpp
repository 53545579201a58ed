// SPDX-License-Identifier: GPL-3.0-or-later
// A long seeded run of random user actions on both windows: clicks on every control that
// is shown and enabled, every menu entry of the main window and the notepad, typing and
// selecting in the notepad, and random answers to every message box and dialog, with the
// draw timers driven by calling their ticks. After every action the main window must be
// whole (window_checks.h), and every draw must end on its twentieth tick.
#include <cstdio>
#include <memory>
#include <random>

#include <QAbstractButton>
#include <QCloseEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include "support/form_fixture.h"
#include "support/window_checks.h"

namespace {

// Counts user actions only. Timer ticks are turns of the loop too, but they leave this budget
// alone.
constexpr int kUserActions = 20000;
// One generator with this seed feeds the choice of actions, the message answers and the dialog
// answers. An added action or one more call of the generator therefore changes the whole sequence
// after it.
constexpr std::uint32_t kSeed = 20261222;
// How often an action is chosen among those on offer. The list fills up, and asks to be
// saved, only when draws come often and what empties the list seldom; leaving ends the run,
// and building the next window takes long, so it comes once in several hundred actions.
constexpr int kOften = 500;  // the start buttons
constexpr int kCommon = 100;
constexpr int kSeldom = 3;  // choosing a lottery, deleting the variants
// The weight doubles as a mark: the main loop counts an action of this weight as an exit or close
// request, so another action given it would be counted there too.
constexpr int kRare = 1;    // leaving the program

// One program run: the main window as it starts, with its notepad.
struct Run {
    // The answerer keeps a reference to the generator, which must outlive the run. It is set
    // before the window is shown, so that a message box at start-up would already have its answer.
    explicit Run(std::mt19937& random, const QString& folder)
    {
        // A box with only an OK button gets OK; other styles get Yes or No with even chances,
        // never Cancel.
        f.rt.answerer = [&random](const ScriptedRuntime::Shown& box) {
            return box.style == msg::OkOnly ? msg::Ok : (random() % 2 ? msg::Yes : msg::No);
        };
        f.rt.printToPdf(folder + QStringLiteral("/printed.pdf"));
        f.window.showAtStartUp();
    }
    FormFixture f;
    // Zero differs from -1: the draw has started but has not ticked yet. Being part of the run,
    // the count starts afresh with each new window.
    int drawTicks = -1;  // ticks of the running draw, -1 with none running
};

// The loop calls act only on an action whose available has just returned true for the same run, so
// act may rely on what available checked, such as an open notepad.
struct Action {
    QString name;
    std::function<bool(Run&)> available;
    std::function<void(Run&)> act;
    int weight = kCommon;
};

// Qt reports a widget as hidden or disabled when a parent is, so a control inside a hidden frame
// is not offered.
bool shown(QWidget* w) { return w->isVisible() && w->isEnabled(); }
bool mainWindowShown(Run& r) { return r.f.window.isVisible(); }
// Null while the notepad is closed. The pointer is asked for on each use and not kept, as actions
// can close the window.
frmMEdit* notepadShown(Run& r) { return r.f.notepad.isOpen() ? r.f.notepad.window() : nullptr; }

// Takes a pointer to member, not a button, so that the action finds the button in whichever run it
// is given. One list of actions thus serves all the program runs.
void addButton(QList<Action>& actions, const QString& name, Button Form1Module::*button, int weight = kCommon)
{
    actions.append({name, [button](Run& r) { return mainWindowShown(r) && shown((r.f.m.*button).widget()); },
                    [button](Run& r) { (r.f.m.*button).button()->click(); }, weight});
}

void addMenuEntry(QList<Action>& actions, const QString& name, MenuItem Form1Module::*entry, int weight = kCommon)
{
    actions.append({name, [entry](Run& r) { return mainWindowShown(r) && (r.f.m.*entry).enabled(); },
                    [entry](Run& r) { (r.f.m.*entry).action()->trigger(); }, weight});
}

// No weight is given, so these entries get kCommon. The null check must come before the entry is
// read, since availability is also asked with the notepad closed.
void addNotepadEntry(QList<Action>& actions, const QString& name, MenuItem frmMEdit::*entry)
{
    actions.append({name,
                    [entry](Run& r) {
                        frmMEdit* w = notepadShown(r);
                        return w && (w->*entry).enabled();
                    },
                    [entry](Run& r) { (notepadShown(r)->*entry).action()->trigger(); }});
}

// The controls of the main window and the notepad that a user can reach, and time passing.
QList<Action> userActions(std::mt19937& random, const QString& folder)
{
    QList<Action> actions;
    using M = Form1Module;
    addButton(actions, QStringLiteral("Knopka"), &M::Knopka, kOften);
    addButton(actions, QStringLiteral("Knopka2"), &M::Knopka2, kOften);
    addButton(actions, QStringLiteral("Clear"), &M::Clear);
    addButton(actions, QStringLiteral("Udalit"), &M::Udalit, kSeldom);
    addButton(actions, QStringLiteral("Knopka5_36"), &M::Knopka5_36, kSeldom);
    addButton(actions, QStringLiteral("Knopka6_45"), &M::Knopka6_45, kSeldom);
    addButton(actions, QStringLiteral("Knopka550"), &M::Knopka550, kSeldom);
    addButton(actions, QStringLiteral("Knopka559"), &M::Knopka559, kSeldom);
    addButton(actions, QStringLiteral("Knopka575"), &M::Knopka575, kSeldom);
    actions.append({QStringLiteral("Label6"), [](Run& r) { return mainWindowShown(r) && shown(r.f.m.Label6.label()); },
                    [](Run& r) { QTest::mouseClick(r.f.m.Label6.label(), Qt::LeftButton); }, kSeldom});
    actions.append({QStringLiteral("a ball box"),
                    [](Run& r) {
                        if (!mainWindowShown(r))
                            return false;
                        for (int k = 1; k <= 11; ++k)
                            if (shown(r.f.m.shar(k).widget()))
                                return true;
                        return false;
                    },
                    [&random](Run& r) {
                        // The list is built again when the action runs. It cannot be empty, as
                        // available has just found a shown ball; an empty one would make the
                        // remainder below a division by zero.
                        QList<QWidget*> balls;
                        for (int k = 1; k <= 11; ++k)
                            if (shown(r.f.m.shar(k).widget()))
                                balls << r.f.m.shar(k).widget();
                        QTest::mouseClick(balls[int(random() % balls.size())], Qt::LeftButton);
                    }});
    actions.append({QStringLiteral("a variant or extra box"), mainWindowShown, [&random](Run& r) {
                        // The index runs from 0 to 19. When the box picked is not shown, nothing
                        // is clicked, yet the turn still counts as a user action.
                        TextBox& box = r.f.m.Text(int(random() % 20));
                        if (shown(box.widget()))
                            QTest::mouseClick(box.widget(), Qt::LeftButton);
                    }});
    addMenuEntry(actions, QStringLiteral("5 из 36"), &M::A5x36, kSeldom);
    addMenuEntry(actions, QStringLiteral("6 из 45"), &M::A6x45, kSeldom);
    addMenuEntry(actions, QStringLiteral("EuroMillions"), &M::A5x50, kSeldom);
    addMenuEntry(actions, QStringLiteral("PowerBall"), &M::A5x59, kSeldom);
    addMenuEntry(actions, QStringLiteral("MegaMillions"), &M::A5x75, kSeldom);
    addMenuEntry(actions, QStringLiteral("О программе"), &M::About);
    addMenuEntry(actions, QStringLiteral("Открыть Блокнот"), &M::Open);
    addMenuEntry(actions, QStringLiteral("Сохранить варианты"), &M::Save);
    addMenuEntry(actions, QStringLiteral("Выход"), &M::Exit, kRare);
    actions.append({QStringLiteral("close request to the main window"), mainWindowShown,
                    [](Run& r) {
                        QCloseEvent request;
                        // sendEvent delivers at once, so the window has dealt with the request
                        // before the loop makes its checks.
                        QCoreApplication::sendEvent(&r.f.window, &request);
                    },
                    kRare});

    using N = frmMEdit;
    addNotepadEntry(actions, QStringLiteral("Создать"), &N::mnuFNew);
    addNotepadEntry(actions, QStringLiteral("Открыть"), &N::Open);
    addNotepadEntry(actions, QStringLiteral("Сохранить"), &N::Save);
    addNotepadEntry(actions, QStringLiteral("Сохранить как..."), &N::mnuFSaveAs);
    addNotepadEntry(actions, QStringLiteral("Печать..."), &N::Print);
    addNotepadEntry(actions, QStringLiteral("Выход из Блокнота"), &N::Exit);
    addNotepadEntry(actions, QStringLiteral("Вырезать"), &N::mnuECut);
    addNotepadEntry(actions, QStringLiteral("Копировать"), &N::mnuECopy);
    addNotepadEntry(actions, QStringLiteral("Вставить"), &N::mnuEPaste);
    addNotepadEntry(actions, QStringLiteral("Удалить"), &N::mnuDell);
    addNotepadEntry(actions, QStringLiteral("Шрифт"), &N::Font);
    actions.append({QStringLiteral("opening «Правка»"), [](Run& r) { return notepadShown(r) != nullptr; },
                    [](Run& r) { emit notepadShown(r)->mnuPrEdit.action()->menu()->aboutToShow(); }});
    actions.append({QStringLiteral("the notepad's close box"), [](Run& r) { return notepadShown(r) != nullptr; },
                    [](Run& r) { notepadShown(r)->windowHandle()->close(); }});
    actions.append({QStringLiteral("typing in the notepad"), [](Run& r) { return notepadShown(r) != nullptr; },
                    [&random](Run& r) {
                        static const QStringList words{QStringLiteral("вариант "), QStringLiteral("1, 2, 3"),
                                                       QStringLiteral("\r\n"), QStringLiteral("x")};
                        notepadShown(r)->Text1.setSelText(words[int(random() % words.size())]);
                    }});
    actions.append({QStringLiteral("selecting in the notepad"), [](Run& r) { return notepadShown(r) != nullptr; },
                    [&random](Run& r) {
                        QPlainTextEdit* edit = notepadShown(r)->Text1.edit();
                        QTextCursor cursor = edit->textCursor();
                        // Qt counts the closing paragraph separator as a character, so the last
                        // valid position is one less. An empty document gives 1 - 1 = 0, and both
                        // positions below are then 0.
                        const int length = edit->document()->characterCount() - 1;
                        cursor.setPosition(int(random() % (length + 1)));
                        // The first call set the anchor and this one moves only the caret, so the
                        // selection may run backwards, or be empty when both numbers agree.
                        cursor.setPosition(int(random() % (length + 1)), QTextCursor::KeepAnchor);
                        edit->setTextCursor(cursor);
                    }});

    // Each dialog's answer is drawn as the action starts: a cancel, a file in the run's
    // folder, or a place where no file can be.
    const QStringList files{QString(), folder + QStringLiteral("/a.txt"), folder + QStringLiteral("/b.txt"),
                            folder + QStringLiteral("/no such folder/c.txt")};
    // This wrapping must follow the last append, or later actions would run with the answers left
    // by an earlier one. The old function is copied into the new one, and the file list is
    // captured by value because it ends with this function.
    for (Action& action : actions) {
        action.act = [act = action.act, files, &random](Run& r) {
            // Two answers are given, for an action that asks for a file twice. Assigning the list
            // also drops answers the previous action did not use.
            r.f.rt.fileAnswers = {files[int(random() % files.size())], files[int(random() % files.size())]};
            r.f.rt.printCopies = random() % 2 ? std::optional<int>(1 + int(random() % 2)) : std::nullopt;
            r.f.rt.fontAnswer = random() % 2 ? std::optional<QFont>(QFont(QStringLiteral("Arial"), 10)) : std::nullopt;
            act(r);
        };
    }
    return actions;
}

}  // namespace

class MonkeyTest : public QObject {
    Q_OBJECT
private slots:
    void randomActionsKeepTheWindowsWhole();
};

// Each turn either ticks the running timer or performs one user action, then checks the windows.
// QFAIL returns from the function it stands in, so these checks must stay here: inside a helper or
// lambda they would not stop the loop.
void MonkeyTest::randomActionsKeepTheWindowsWhole()
{
    QTemporaryDir folder;
    // Declared before the actions and the run, which hold references to it, and so destroyed after
    // them.
    std::mt19937 random(kSeed);
    const QList<Action> actions = userActions(random, folder.path());
    auto run = std::make_unique<Run>(random, folder.path());
    QStringList recent;  // the last actions, to tell what led to a fault
    int runs = 1, draws = 0, ticks = 0, exits = 0;
    int step = 0;
    // Captures by reference, so the message shows the state at the moment of failure. The steps
    // are filled in last, so a percent sign in a name could not be taken for a placeholder.
    const auto context = [&] {
        return QStringLiteral("\nafter action %1 of seed %2, in program run %3; the last steps: %4")
            .arg(step)
            .arg(kSeed)
            .arg(runs)
            .arg(recent.join(QStringLiteral(", ")));
    };

    while (step < kUserActions) {
        Run& r = *run;
        if (r.f.m.Timer1.enabled() && r.f.m.Timer2.enabled())
            QFAIL(qPrintable(QStringLiteral("both draw timers run") + context()));
        Timer* running = r.f.m.Timer1.enabled() ? &r.f.m.Timer1 : r.f.m.Timer2.enabled() ? &r.f.m.Timer2 : nullptr;
        // The action that started the draw ran in an earlier turn; its timer is first noticed
        // here. The count goes back to -1 only when a tick stops the timer.
        if (running && r.drawTicks < 0)
            r.drawTicks = 0;  // a draw has started

        // About two turns in three tick while a draw runs, so twenty ticks leave room for about
        // ten user actions in the middle of the draw. With no timer running, no random number is
        // used up here.
        if (running && random() % 3 != 0) {
            // 100 ms pass: the running timer ticks.
            running == &r.f.m.Timer1 ? r.f.draw.Timer1_Timer() : r.f.draw.Timer2_Timer();
            ++r.drawTicks;
            ++ticks;
            recent << QStringLiteral("tick %1").arg(r.drawTicks);
            // The count already includes this tick. A timer that stops at 19 fails here, one that
            // stops at 20 passes, and one still enabled at 20 fails in the branch below.
            if (!running->enabled()) {
                if (r.drawTicks != 20)
                    QFAIL(qPrintable(QStringLiteral("a draw ended after %1 ticks").arg(r.drawTicks) + context()));
                r.drawTicks = -1;
                ++draws;
            } else if (r.drawTicks >= 20) {
                QFAIL(qPrintable(QStringLiteral("a draw goes on after its twentieth tick") + context()));
            }
        } else {
            // Pointers into the constant list of actions, which stays unchanged throughout. The
            // offer is rebuilt each turn because the last action may have hidden or disabled
            // controls.
            QList<const Action*> offered;
            int total = 0;
            for (const Action& action : actions) {
                if (action.available(r)) {
                    offered << &action;
                    total += action.weight;
                }
            }
            // Must come before the pick, where a total of zero would be a division by zero.
            if (offered.isEmpty())
                QFAIL(qPrintable(QStringLiteral("nothing left to do in a running program") + context()));
            int pick = int(random() % total);
            const Action* chosen = offered.first();
            // Walks the offer, taking off weights until the pick falls below zero. With weights
            // 500, 100 and 1 the pick is 0 to 600: 499 takes the first, 550 leaves 50 and then
            // -50, so the second, and 600 leaves 100, 0 and -1, so the third.
            for (const Action* action : offered) {
                chosen = action;
                if ((pick -= action->weight) < 0)
                    break;
            }
            exits += chosen->weight == kRare ? 1 : 0;
            recent << chosen->name;
            chosen->act(r);
            ++step;
        }
        // A turn adds one entry at most, so removing one is enough to hold the list at 40.
        if (recent.size() > 40)
            recent.removeFirst();

        // Checked before the windows are, since a program that has ended may rightly show none.
        // The new run is built before the old one is destroyed, so both exist for a moment; after
        // that r refers to a destroyed run, and the turn must end here.
        if (r.f.rt.endCalls > 0) {
            run = std::make_unique<Run>(random, folder.path());
            ++runs;
            continue;
        }
        // The notepad alone may keep the program going; only both windows gone without an end is
        // an error.
        if (!r.f.window.isVisible() && !r.f.notepad.isOpen())
            QFAIL(qPrintable(QStringLiteral("no window left, and the program goes on") + context()));
        const std::optional<Lottery> lottery = lotteryShown(r.f.m);
        if (!lottery)
            QFAIL(qPrintable(QStringLiteral("no lottery shown") + context()));
        const QStringList faults = windowFaults(r.f.m, *lottery);
        if (!faults.isEmpty())
            QFAIL(qPrintable(faults.join(u'\n') + context()));
        // Keeps the record of message boxes from growing over a long run; this test never reads
        // it.
        if (r.f.rt.shown.size() > 100)
            r.f.rt.shown.clear();
    }
    // Past Qt's message log, which the offscreen platform's warnings fill.
    std::printf("%d user actions, %d ticks, %d draws finished, %d program runs, %d exits and close requests\n",
                kUserActions, ticks, draws, runs, exits);
    // Guards against a run that passes because hardly a draw was finished, which would leave the
    // check of the twentieth tick almost unused.
    QVERIFY(draws > 100);
}

QTEST_MAIN(MonkeyTest)
#include "test_monkey.moc"
