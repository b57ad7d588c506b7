#include "Scenario.h"

#include <QAbstractScrollArea>

#include <QTest>
#include <QWidget>
#include <QWindow>

void tap(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
}

void drag(QWidget* area, QPoint from, QPoint by, const std::function<void()>& whilePressed) {
    // The finger follows its own path on the screen, while the widget pressed may move under it
    // (a page following the drag, a list scrolling).
    const QPoint start = area->mapToGlobal(from);
    QTest::mousePress(area, Qt::LeftButton, {}, from);
    if (whilePressed)
        whilePressed();
    for (int step = 1; step <= 10; ++step)
        QTest::mouseMove(area, area->mapFromGlobal(start + by * step / 10), 16);
    QTest::mouseRelease(area, Qt::LeftButton, {}, area->mapFromGlobal(start + by), 16);
}

void swipe(QWidget* area, int dx) {
    drag(area, QPoint(dx > 0 ? 60 : 330, 300), QPoint(dx, 0));
}

void scrollFarDown(QAbstractScrollArea* list) {
    for (int i = 0; i < 3; ++i)
        drag(list->viewport(), QPoint(200, 600), QPoint(0, -500));
}

void doubleTap(QWidget* widget, int apartMs, QPoint at) {
    QWidget* top = widget->window();
    QWindow* window = top->windowHandle();
    if (!window)
        qFatal("doubleTap: the widget's window is not shown");
    const QPointF local = widget->mapTo(top, at == QPoint(-1, -1) ? widget->rect().center() : at);
    const QPointF global = top->mapToGlobal(local);
    // Far from the last event QTest sent, so that only these two presses pair up.
    const int start = QTest::lastMouseTimestamp + QTest::mouseDoubleClickInterval;
    const auto send = [&](QEvent::Type type, int time) {
        const Qt::MouseButtons held =
            type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
        qt_handleMouseEvent(window, local, global, held, Qt::LeftButton, type, {}, time);
        QCoreApplication::processEvents();
    };
    send(QEvent::MouseButtonPress, start);
    send(QEvent::MouseButtonRelease, start + 40);
    send(QEvent::MouseButtonPress, start + apartMs);
    send(QEvent::MouseButtonRelease, start + apartMs + 40);
    QTest::lastMouseTimestamp = start + apartMs + 40 + QTest::mouseDoubleClickInterval;
}

void edgeDrag(QWidget* window) {
    QWidget* top = window->window();
    QWidget* under = top->childAt(5, top->height() / 2);
    QWidget* pressed = under ? under : top;
    drag(pressed, pressed->mapFrom(top, QPoint(5, top->height() / 2)),
         QPoint(top->width() * 2 / 3, 0));
}

void pressKey(QWidget* widget, Qt::Key key) {
    QTest::keyClick(widget->window()->windowHandle(), key);
}

QStringList inputsKeptFromBelow() {
    return {QStringLiteral("edge drag"), QStringLiteral("Tab, Space"), QStringLiteral("Escape")};
}

void addInputRows() {
    QTest::addColumn<QString>("input");
    for (const QString& input : inputsKeptFromBelow())
        QTest::newRow(qPrintable(input)) << input;
}

void playInput(QWidget* window, const QString& input) {
    if (input == QLatin1String("edge drag")) {
        edgeDrag(window);
    } else if (input == QLatin1String("Escape")) {
        pressKey(window, Qt::Key_Escape);
    } else {
        for (int i = 0; i < 3; ++i)
            pressKey(window, Qt::Key_Tab);
        pressKey(window, Qt::Key_Space);
    }
}

InputStep tapStep(const QString& target) {
    return {InputStep::Kind::Tap, target, {}, {}};
}

InputStep dragStep(const QString& target, QPoint from, QPoint by) {
    return {InputStep::Kind::Drag, target, from, by};
}

namespace {
QWidget* targetOf(QWidget* root, const QString& name) {
    if (name.isEmpty())
        return root;
    // The last match is the one most recently built (the page or screen on top).
    const QList<QWidget*> found = root->findChildren<QWidget*>(name);
    QWidget* visible = nullptr;
    for (QWidget* widget : found) {
        if (widget->isVisible())
            visible = widget;
    }
    return visible;
}
} // namespace

void playScenario(QWidget* root, const Scenario& scenario,
                  const std::function<QStringList()>& observe) {
    for (qsizetype i = 0; i < scenario.size(); ++i) {
        const ScenarioStep& step = scenario.at(i);
        QWidget* target = targetOf(root, step.input.target);
        QVERIFY2(target, qPrintable(QStringLiteral("step %1: no visible widget named %2")
                                        .arg(i + 1)
                                        .arg(step.input.target)));
        if (step.input.kind == InputStep::Kind::Tap)
            tap(target);
        else
            drag(target, step.input.from, step.input.by);
        QTRY_VERIFY2(observe() == step.expected,
                     qPrintable(QStringLiteral("step %1: expected %2, observed %3")
                                    .arg(i + 1)
                                    .arg(step.expected.join(QStringLiteral(", ")),
                                         observe().join(QStringLiteral(", ")))));
    }
}
