// SPDX-License-Identifier: GPL-3.0-or-later
// The floor that the program's start-up is measured against: a Qt Widgets window of the
// program's size with a menu bar and one Cyrillic label, so that the font set-up and a
// backing store as large as the program's count on both sides.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

namespace {

// The program's inner area below its menu bar, 9570 × 9510 twips at 15 twips a pixel.
constexpr QSize kInnerArea(638, 634);

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("Файл"));
    auto* label = new QLabel(QStringLiteral("Генератор лотерейных номеров"));
    label->setFixedSize(kInnerArea);
    window.setCentralWidget(label);
    window.show();
    return app.exec();
}
