#pragma once

// Small pieces the practice and exam screens share: wrapping labels, the way back to the main
// menu from a page's own controls, and a scrolling table of rows. Back controls and the edge
// swipe go through routeBack (frame/BackRoute.h).

#include "frame/BackRoute.h"
#include "frame/views/ScreenLayout.h"
#include "frame/views/Style.h"

#include <QScrollArea>
#include <QString>

class QVBoxLayout;
class QLabel;
class QWidget;
class ViewController;

// A wrapping label of the text role `role`; centred when asked.
QLabel* wrappingLabel(Role role, QWidget* parent, bool centred = false);

// Return to the nearest main menu on the stack, animated; nothing happens when the stack holds
// none.
void popToMainMenu(ViewController* from);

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
