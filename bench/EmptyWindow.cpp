// The reference for start-up (startup.py): an empty phone-sized Qt Widgets window, shown until the
// process is ended.

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(390, 844);
    window.show();
    return app.exec();
}
