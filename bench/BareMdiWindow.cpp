#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QStatusBar>

// The reference the program's start and memory are measured against: a bare Qt main window
// with an MDI area, of the size the program's main frame opens with, with a menu bar and a
// status bar, the least text an MDI program shows, so that the cost of the desktop's fonts is
// in both, and nothing else.
int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QMdiArea);
    for (const char* title : {"&File", "&Window", "&Help"})
        window.menuBar()->addMenu(QString::fromLatin1(title));
    window.statusBar()->showMessage(QStringLiteral("Ready"));
    window.resize(900, 650);
    window.show();
    return QApplication::exec();
}
