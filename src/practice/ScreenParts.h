#pragma once

// Small pieces the practice and exam screens share: wrapping labels, re-polishing after a style
// property changes, the edge-swipe take-over, the ways back to the main menu and the exam
// dashboard, and a scrolling table of rows.

#include "frame/BackRoute.h"
#include "frame/views/ScreenLayout.h"
#include "frame/views/Style.h"

#include <QScrollArea>
#include <QString>

class GestureRecognizer;
class GestureRecognizerDelegate;
class QVBoxLayout;
class QLabel;
class QWidget;
class ViewController;

// A wrapping label of the text role `role`; centred when asked.
QLabel* wrappingLabel(Role role, QWidget* parent, bool centred = false);

// Makes `delegate` answer the navigation controller's edge swipe, and enables the swipe.
void takeOverEdgeSwipe(ViewController* screen, GestureRecognizerDelegate* delegate);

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
