#include "shell/PlannerFrame.h"

#include "frame/views/ScreenLayout.h"
#include "frame/views/Style.h"
#include "platform/ImageView.h"
#include "platform/Localizer.h"

#include <QPushButton>
#include <QVBoxLayout>

PlannerFrame makePlannerFrame(QWidget* screen, int spacing) {
    PlannerFrame frame;
    frame.root = screenColumn(screen);
    ScreenHeader header = makeScreenHeader(screen, L("exam_planner_title"));
    frame.backButton = header.back;
    frame.backButton->setObjectName(QStringLiteral("backButton"));
    frame.root->addWidget(header.bar);
    frame.body = new QVBoxLayout;
    frame.body->setContentsMargins(20, 12, 20, 20);
    frame.body->setSpacing(spacing);
    frame.root->addLayout(frame.body, 1);
    return frame;
}

QPushButton* addPlannerButton(QWidget* screen, const PlannerFrame& frame, const QString& text,
                              const char* objectName) {
    BottomBar bar = makeBottomBar(screen);
    auto* button = new QPushButton(text, bar.bar);
    button->setObjectName(QLatin1String(objectName));
    setRole(button, Role::Primary);
    bar.row->addWidget(button);
    frame.root->addWidget(bar.bar);
    return button;
}
