#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>

// The reference the program's start and memory are measured against: a bare Qt main window
// with an MDI area, of the size the program's main frame opens with, and nothing else.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QMdiArea);
    window.resize(900, 650);
    window.show();
    return QApplication::exec();
}
