#pragma once

// Small pieces the practice and exam screens share: wrapping labels, re-polishing after a style
// property changes, the edge-swipe take-over, the ways back to the main menu and the exam
// dashboard, and a scrolling table of rows.

#include "frame/views/ScreenLayout.h"

#include <QScrollArea>
#include <QString>

class GestureRecognizer;
class GestureRecognizerDelegate;
class QVBoxLayout;
class QLabel;
class QWidget;
class ViewController;

// A wrapping label of the text role `role`; centred when asked.
QLabel* wrappingLabel(const char* role, QWidget* parent, bool centred = false);

// Applies a changed dynamic style property ("role", "state", "verdict"...).
void setStyleProperty(QWidget* widget, const char* name, const QString& value);

// Whether the recogniser's view is an image view: back controls navigate only then.
bool tappedOnImage(const GestureRecognizer* recognizer);

// Makes `delegate` answer the navigation controller's edge swipe, and enables the swipe.
void takeOverEdgeSwipe(ViewController* screen, GestureRecognizerDelegate* delegate);
// Whether `recognizer` is the edge swipe of the screen's navigation controller.
bool isEdgeSwipe(const ViewController* screen, const GestureRecognizer* recognizer);

// Return to the nearest main menu (or exam dashboard) on the stack, animated; nothing happens when
// the stack holds none.
void popToMainMenu(ViewController* from);
void popToExamDashboard(ViewController* from);

// A scrolling column of rows, each as high as it says, on the screen's background.
class RowTable final : public QScrollArea {
    Q_OBJECT
public:
    explicit RowTable(QWidget* parent = nullptr);
    // Replaces the rows (the old ones are deleted).
    void setRows(const QList<QWidget*>& rows);
    QList<QWidget*> rows() const { return shown; }

private:
    QWidget* content;
    QList<QWidget*> shown;
};
