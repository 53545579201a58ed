// The floor that the program's start-up is measured against: a Qt Widgets window with a
// menu bar and one Cyrillic label, so that the font set-up counts on both sides.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("Файл"));
    window.setCentralWidget(new QLabel(QStringLiteral("Генератор лотерейных номеров")));
    window.show();
    return app.exec();
}
