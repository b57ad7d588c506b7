#include "practice/ExamResultViewController.h"

#include "frame/views/Style.h"
#include "platform/ImageView.h"
#include "platform/Localizer.h"
#include "platform/NavigationController.h"
#include "practice/ScoreboardViewController.h"
#include "practice/ScreenParts.h"
#include "store/ExamHolder.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int pictureHeight = 220;
} // namespace

ExamResultViewController::ExamResultViewController(Setup setup, QWidget* parent)
    : ViewController(parent), setup(setup) {}

void ExamResultViewController::loadView() {
    QVBoxLayout* root = screenColumn(this);

    ScreenHeader header = makeScreenHeader(this, L("exam_result_title"));
    backButton = header.back;
    titleText = header.title;
    root->addWidget(header.bar);

    // Everything under the header scrolls in a window too short for it.
    const ScrollingColumn content = makeScrollingColumn(this, {24, 16, 24, 24}, 12);
    QVBoxLayout* body = content.column;
    resultImage = new ImageView(this);
    resultImage->setFixedHeight(pictureHeight);
    headerText = wrappingLabel(Role::Display, this, true);
    subHeaderText = wrappingLabel(Role::Subtitle, this, true);
    scoreText = new QLabel(this);
    setRole(scoreText, Role::Pill);
    body->addStretch(1);
    body->addWidget(resultImage);
    body->addSpacing(8);
    body->addWidget(headerText);
    body->addWidget(scoreText, 0, Qt::AlignHCenter);
    body->addWidget(subHeaderText);
    body->addStretch(2);

    btnStoryboard = new QPushButton(L("exam_result_scorecard"), this);
    setRole(btnStoryboard, Role::Secondary);
    btnHome = new QPushButton(L("exam_result_home"), this);
    setRole(btnHome, Role::Secondary);
    btnTryAgain = new QPushButton(L("exam_result_try_again"), this);
    setRole(btnTryAgain, Role::Primary);
    for (QPushButton* button : {btnTryAgain, btnStoryboard, btnHome})
        body->addWidget(button);
    root->addWidget(content.scroll, 1);

    connect(btnStoryboard, &QPushButton::clicked, this, &ExamResultViewController::openScoreboard);
    connect(btnHome, &QPushButton::clicked, this, &ExamResultViewController::openHome);
    connect(btnTryAgain, &QPushButton::clicked, this, &ExamResultViewController::tryAgain);
    nameOutlets({{backButton, u"backButton"_s},
                 {titleText, u"titleText"_s},
                 {headerText, u"headerText"_s},
                 {subHeaderText, u"subHeaderText"_s},
                 {scoreText, u"scoreText"_s},
                 {resultImage, u"resultImage"_s},
                 {btnStoryboard, u"btnStoryboard"_s},
                 {btnHome, u"btnHome"_s},
                 {btnTryAgain, u"btnTryAgain"_s}});
}

void ExamResultViewController::viewDidLoad() {
    // The scorecard and home buttons are outlined by their "secondary" role.
    const bool passed = setup.success;
    headerText->setText(passed ? L("exam_result_header_success") : L("exam_result_header_fail"));
    subHeaderText->setText(passed ? L("exam_result_sub_headerr_success")
                                  : L("exam_result_sub_headerr_fail"));
    const ExamHolder& holder = ExamHolder::shared();
    scoreText->setText(L("exam_result_score").arg(holder.correctCount()).arg(holder.list().size()));
    setNamedImage(resultImage, passed ? QStringLiteral("ic_card_side_happy")
                                      : QStringLiteral("ic_car_side_sad"));
    routeBack(this, backButton, ScreenKeys::examDashboard);
}

void ExamResultViewController::openScoreboard() {
    if (NavigationController* navigation = navigationController())
        navigation->push(new ScoreboardViewController, true);
}

void ExamResultViewController::openHome() {
    popToMainMenu(this);
}

void ExamResultViewController::tryAgain() {
    ExamHolder::shared().tryAgain();
}
