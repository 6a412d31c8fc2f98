// The yardstick of the start-up benchmark: the least that a multiple-document program can be.

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QMainWindow window;
    window.setCentralWidget(new QMdiArea);
    window.resize(753, 566);
    window.show();
    return QApplication::exec();
}
