// Access to the main window's numbered controls by their number.
#include "core/form1.h"

#include "runtime/drawing_surface.h"
#include "runtime/twips.h"

// Looks up a numbered control in a constant table of member pointers and applies the entry to this
// window, while Line and Cls forward to the drawing surface.
Control& Form1::shar(int k)
{
    static constexpr std::array<Control Form1::*, 11> boxes{&Form1::shar1, &Form1::shar2, &Form1::shar3,
                                                            &Form1::shar4, &Form1::shar5, &Form1::shar6,
                                                            &Form1::shar7, &Form1::shar8, &Form1::shar9,
                                                            &Form1::shar10, &Form1::shar11};
    // Numbers start at 1; at() throws std::out_of_range for 0 or 12.
    return this->*boxes.at(k - 1);
}

Control& Form1::Image(int k)
{
    static constexpr std::array<Control Form1::*, 14> pictures{
        &Form1::Image1, &Form1::Image2,  &Form1::Image3,  &Form1::Image4,  &Form1::Image5,
        &Form1::Image6, &Form1::Image7,  &Form1::Image8,  &Form1::Image9,  &Form1::Image10,
        &Form1::Image11, &Form1::Image12, &Form1::Image13, &Form1::Image14};
    return this->*pictures.at(k - 1);
}

// drawing_ starts as null and is not checked here, so it must be set before the first Line or Cls.
void Form1::Line(float x1, float y1, float x2, float y2, quint32 bgrColor)
{
    drawing_->line(QPointF(x1, y1), QPointF(x2, y2), colorFromBgr(bgrColor));
}

void Form1::Cls() { drawing_->cls(); }
