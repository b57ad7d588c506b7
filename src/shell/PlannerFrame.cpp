#include "shell/PlannerFrame.h"

#include "frame/views/ScreenLayout.h"
#include "frame/views/Style.h"
#include "platform/ImageView.h"
#include "platform/Localizer.h"

#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

PlannerFrame makePlannerFrame(QWidget* screen, int spacing) {
    PlannerFrame frame;
    frame.root = screenColumn(screen);
    ScreenHeader header = makeScreenHeader(screen, L("exam_planner_title"));
    frame.backButton = header.back;
    frame.root->addWidget(header.bar);
    // Between the header and the button's bar, the content scrolls in a short window.
    const ScrollingColumn content = makeScrollingColumn(screen, {20, 12, 20, 20}, spacing);
    frame.body = content.column;
    frame.root->addWidget(content.scroll, 1);
    nameOutlets({{frame.backButton, u"backButton"_s}});
    return frame;
}

QPushButton* addPlannerButton(QWidget* screen, const PlannerFrame& frame, const QString& text,
                              const char* objectName) {
    BottomBar bar = makeBottomBar(screen);
    auto* button = new QPushButton(text, bar.bar);
    setRole(button, Role::Primary);
    bar.row->addWidget(button);
    frame.root->addWidget(bar.bar);
    nameOutlets({{button, QLatin1String(objectName)}});
    return button;
}
