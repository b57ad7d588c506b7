#pragma once

// Input played as a finger would, and scenario tables: rows of input steps, each with what the
// test expects to observe after it (the navigation stack, a lifecycle log, the page shown), as one
// QtTest data column. A row reads as the story it tests:
//
//     QTest::newRow("edge drag pops") << Scenario{
//         {dragStep("", {5, 300}, {250, 0}), {"Root"}},
//     };
//     ...
//     QFETCH(Scenario, scenario);
//     playScenario(window, scenario, [&] { return stackClasses(); });

#include <QList>
#include <QMetaType>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <Qt>

#include <functional>

class QAbstractScrollArea;
class QWidget;

// A tap in the middle of the widget.
void tap(QWidget* widget);
// A drag across `area` from `from` by `by`, in ten moves a frame (16 ms) apart, then the release.
// Every event goes to `area`, as Qt sends them to the widget that took the press. `whilePressed`
// runs after the press, before the finger moves.
void drag(QWidget* area, QPoint from, QPoint by, const std::function<void()>& whilePressed = {});
// A horizontal drag of `dx` pixels across `area`, from near the side it leaves, halfway down.
void swipe(QWidget* area, int dx);
// Three long drags up the list's view, as a finger scrolls a long list far down.
void scrollFarDown(QAbstractScrollArea* list);
// Two taps `apartMs` apart on `widget` (at `at`, its middle by default), given to its window as
// the system gives a mouse's clicks: inside the double-click interval Qt delivers the second press
// as a double click, which QTest's clicks never do.
void doubleTap(QWidget* widget, int apartMs = 150, QPoint at = {-1, -1});
// A drag from the window's left edge two thirds of the way across, given to the window: it reaches
// whatever widget lies under the finger, a presented screen included.
void edgeDrag(QWidget* window);
// A key pressed and released, given to the window of `widget`: it reaches the window's focus.
void pressKey(QWidget* widget, Qt::Key key);
// What must not reach the screens under a presented one, by the names playInput takes: a drag
// from the window's left edge ("edge drag"), Tab three times then Space, past the few controls of
// an alert ("Tab, Space"), and "Escape".
QStringList inputsKeptFromBelow();
// One data row for each of them, in the column "input".
void addInputRows();
void playInput(QWidget* window, const QString& input);

// One input: a tap or a drag on the widget of that object name inside the scenario's root (the
// root itself for an empty name).
struct InputStep {
    enum class Kind { Tap, Drag };
    Kind kind = Kind::Tap;
    QString target;
    QPoint from; // Drag: where the finger goes down
    QPoint by;   // Drag: how far it moves
};
InputStep tapStep(const QString& target);
InputStep dragStep(const QString& target, QPoint from, QPoint by);

struct ScenarioStep {
    InputStep input;
    QStringList expected; // what `observe` returns once the step has taken effect
};
using Scenario = QList<ScenarioStep>;

// Plays the steps on `root` in order; after each, waits for `observe` to return the step's
// expectation (events posted for the next turn of the run loop included) and fails the test,
// naming the step, when it does not.
void playScenario(QWidget* root, const Scenario& scenario,
                  const std::function<QStringList()>& observe);

Q_DECLARE_METATYPE(Scenario)
