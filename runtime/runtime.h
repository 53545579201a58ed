#pragma once

#include <QString>

// Message-box styles and answers.
namespace msg {
inline constexpr int OkOnly = 0;
inline constexpr int YesNoQuestion = 36;
inline constexpr int YesNoWarning = 52;
inline constexpr int Ok = 1;
inline constexpr int Yes = 6;
inline constexpr int No = 7;
}  // namespace msg

// The title every window and untitled message box of the program carries.
QString applicationTitle();

// Everything modal or from the outside world that the windows use. The program runs on
// the Qt implementation; tests answer through a scripted one and read what was asked.
class Runtime {
public:
    virtual ~Runtime() = default;

    // A modal message box; an empty title shows the application's title.
    virtual int MsgBox(const QString& prompt, int style = msg::OkOnly, const QString& title = {}) = 0;

    // Ends the program at once.
    virtual void End() = 0;

    // Seeds the random source afresh.
    virtual void Randomize() = 0;
    // A uniform random number, 0 <= r < 1 whatever the source returns.
    float Rnd();

    // The current date in the system's short form and the time with seconds.
    virtual QString currentDateText() = 0;
    virtual QString currentTimeText() = 0;

protected:
    virtual float uniform() = 0;
};
