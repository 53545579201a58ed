#pragma once

#include <array>
#include <span>

#include <QMainWindow>

#include "core/form1_state.h"
#include "runtime/control.h"
#include "runtime/timer.h"

class DrawingSurface;
class Runtime;

// The main window: its controls by name, its module state and its procedures. Each
// subsystem implements its own procedures in its own folder; a procedure that belongs to
// another subsystem is reached through this class.
class Form1 : public QMainWindow {
    Q_OBJECT
public:
    explicit Form1(Runtime& runtime);
    ~Form1() override;

    Runtime& runtime() const { return rt_; }

    // --- Controls ---------------------------------------------------------------
    Control& Text(int index) { return text_.at(index); }  // the variant boxes 0..17 and extra boxes 18, 19
    Control& shar(int k);   // ball boxes shar1..shar11
    Control& Image(int k);  // pictures Image1..Image14
    Control Text19, box;
    Control shar1, shar2, shar3, shar4, shar5, shar6, shar7, shar8, shar9, shar10, shar11;
    Control Knopka, Knopka2, Knopka559, Knopka575, Knopka550, Knopka6_45, Knopka5_36, Clear, Udalit;
    Control Label1, Label2, Label3, Label4, Label5, Label6;
    Control Image1, Image2, Image3, Image4, Image5, Image6, Image7, Image8, Image9, Image10, Image11, Image12,
        Image13, Image14;
    Timer Timer1, Timer2;
    MenuItem File, Open, Save, Exit, Gosloto, A5x36, A6x45, Loto, A5x50, A5x59, A5x75, About;

    Form1State state;

    // --- Drawing on the window, in twips ----------------------------------------
    void Line(float x1, float y1, float x2, float y2, quint32 bgrColor);
    void Cls();
    DrawingSurface& drawing() const { return *drawing_; }

    // --- Start-up and the draw -------------------------------------------------
    void Form1_Load();
    void Knopka_Click();
    void Knopka2_Click();
    void Timer1_Timer();
    void Timer2_Timer();

    // --- The variant list ----------------------------------------------------------
    void AddVariant();
    void ClearVariants();
    void Delet();
    void Udalit_Click();
    void Clear_Click();

    // --- Ticket marks -------------------------------------------------------------
    void MarkA1();
    void MarkA2();
    void MarkA3();
    void MarkA4();
    void MarkA5();
    void MarkA6();
    void MarkB1();
    void MarkB2();
    void MarkB3();
    void MarkB4();
    void MarkB5();

    // --- Focus, ball clicks and About ------------------------------------------------
    void Fokus();
    void Text_GotFocus(int index);
    void shar_Click(int k);
    void About_Click();

    // --- Export and the "Файл" menu ---------------------------------------------------
    void Pas();
    void Exit_Click();

private:
    // Counts a started draw in the counter box: 1 to 99, then 1 again.
    void countDraw();
    // Draws distinct numbers into a row of boxes, left to right; see core/draw.cpp.
    template <typename OnTaken>
    void drawDistinctRow(std::initializer_list<Control*> row, qint16 top, OnTaken onTaken);
    // Ends a draw: its timer off, its button on, the marks, the list entry, the focus.
    void endDraw(Timer& timer, Control& button, std::span<void (Form1::* const)()> marks);
    // While a draw runs, no other lottery can be chosen.
    void setLotteryChoiceEnabled(bool on);

    Runtime& rt_;
    std::array<Control, 20> text_;
    DrawingSurface* drawing_ = nullptr;
};
