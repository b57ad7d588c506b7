#pragma once

// The frame the planner's two screens share: the header with its back control, the content
// column, and the bar at the bottom holding the screen's one main button.

class ImageView;
class QPushButton;
class QString;
class QVBoxLayout;
class QWidget;

struct PlannerFrame {
    QVBoxLayout* root = nullptr;
    ImageView* backButton = nullptr; // object name "backButton"
    QVBoxLayout* body = nullptr;     // scrolls in a short window; the caller fills it
};
PlannerFrame makePlannerFrame(QWidget* screen, int spacing);

// The main button in a bar under the content, with the given object name.
QPushButton* addPlannerButton(QWidget* screen, const PlannerFrame& frame, const QString& text,
                              const char* objectName);
