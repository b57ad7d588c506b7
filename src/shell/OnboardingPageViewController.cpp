#include "shell/OnboardingPageViewController.h"

#include "frame/views/ApplyGradient.h"
#include "frame/views/GradientBackgroundView.h"
#include "frame/views/ScreenLayout.h"
#include "frame/views/Style.h"
#include "frame/views/WrappingLabel.h"
#include "platform/ImageView.h"
#include "platform/NamedImage.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int pictureSize = 260;

// A colour missing from the named colours is plain blue.
QColor colorOrBlue(AppColor color) {
    return colorOr(color, Qt::blue);
}
} // namespace

OnboardingPageViewController::OnboardingPageViewController(AppColor topColor, AppColor bottomColor,
                                                           QString imageName, QWidget* parent)
    : ViewController(parent), topColor(topColor), bottomColor(bottomColor),
      imageName(std::move(imageName)) {}

QVBoxLayout* OnboardingPageViewController::buildPage() {
    auto* root = new QVBoxLayout(this);
    root->setContentsMargins(0, 0, 0, 0);
    topBgView = new QWidget(this);
    root->addWidget(topBgView);

    // Over the gradient, the page scrolls in a window too short for it.
    auto* pageRoot = new QVBoxLayout(topBgView);
    pageRoot->setContentsMargins(0, 0, 0, 0);
    const ScrollingColumn page = makeScrollingColumn(topBgView, {28, 40, 28, 40}, 16);
    pageRoot->addWidget(page.scroll);
    QVBoxLayout* column = page.column;
    topContainer = new QWidget(topBgView);
    auto* pictureBox = new QVBoxLayout(topContainer);
    pictureBox->setContentsMargins(0, 0, 0, 0);
    auto* picture = new ImageView(topContainer);
    picture->setFixedSize(pictureSize, pictureSize);
    picture->setImage(
        NamedImage::get(imageName, {pictureSize, pictureSize}, devicePixelRatioF()).toImage());
    pictureBox->addStretch(1);
    pictureBox->addWidget(picture, 0, Qt::AlignHCenter);
    pictureBox->addStretch(1);
    column->addWidget(topContainer, 1);

    auto* content = new QVBoxLayout;
    content->setSpacing(16);
    column->addLayout(content);
    nameOutlets({{topBgView, u"topBgView"_s}, {topContainer, u"topContainer"_s}});
    return content;
}

// Both take the column's width and wrap there.
QLabel* OnboardingPageViewController::headline(const QString& text) {
    auto* label = new WrappingLabel(text, topBgView);
    setRole(label, Role::OnGradient);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
    label->setMinimumHeight(72);
    return label;
}

QLabel* OnboardingPageViewController::bodyLabel(const QString& text) {
    auto* label = new WrappingLabel(text, topBgView);
    setRole(label, Role::OnGradientBody);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

void OnboardingPageViewController::paintGradient() {
    applyGradient(topBgView, colorOrBlue(topColor), colorOrBlue(bottomColor),
                  GradientDirection::topToBottom);
}

void OnboardingPageViewController::resizeEvent(QResizeEvent* event) {
    ViewController::resizeEvent(event);
    // A phone screen never changes size; a desktop window does, and the gradient follows it.
    if (topBgView)
        for (auto* gradient : topBgView->findChildren<GradientBackgroundView*>(
                 QString(), Qt::FindDirectChildrenOnly))
            gradient->setGeometry(topBgView->rect());
}
