#include "frame/AfterFirstFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>

namespace {
class FirstPaintWatch final : public QObject {
public:
    FirstPaintWatch(std::function<void()> then, QWidget* window)
        : then(std::move(then)), window(window), anyWindow(window == nullptr) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        if (!anyWindow && (window.isNull() || static_cast<QWidget*>(watched)->window() != window))
            return false;
        QCoreApplication::instance()->removeEventFilter(this);
        // The next turn, once this paint has reached the screen.
        QTimer::singleShot(0, this, [this] {
            then();
            deleteLater();
        });
        return false;
    }

private:
    std::function<void()> then;
    QPointer<QWidget> window;
    bool anyWindow;
};
} // namespace

void afterFirstFrame(std::function<void()> then, QWidget* window) {
    // Any widget of the window may be the first one painted.
    auto* watch = new FirstPaintWatch(std::move(then), window);
    watch->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(watch);
}
