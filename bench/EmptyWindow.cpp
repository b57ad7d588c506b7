// The reference for start-up: an empty phone-sized Qt Widgets window that, like the app with
// PERMIT_QUIT_AFTER_FIRST_FRAME=1, prints when its first frame was shown (on the turn of the event
// loop after its first paint, read on the clock of CLOCK_MONOTONIC) and quits.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <chrono>

namespace {
class EmptyWindow final : public QWidget {
protected:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::Paint && !painted) {
            painted = true;
            QTimer::singleShot(0, qApp, [] {
                const auto now = std::chrono::steady_clock::now().time_since_epoch();
                qInfo("first frame at %lld ns (monotonic clock)",
                      static_cast<long long>(
                          std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
                QCoreApplication::quit();
            });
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
