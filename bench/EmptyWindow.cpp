// The reference for start-up: an empty phone-sized Qt Widgets window that quits, like the app with
// PERMIT_QUIT_AFTER_FIRST_FRAME=1, on the turn of the event loop after its first paint.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {
class EmptyWindow final : public QWidget {
protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QWidget::event(event);
    }

private:
    bool painted = false;
};
} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    EmptyWindow window;
    window.resize(390, 844);
    window.show();
    return app.exec();
}
