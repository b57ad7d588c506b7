#include "shell/QuestionsProgressView.h"

#include "frame/views/ScreenLayout.h"
#include "frame/views/Style.h"
#include "store/AppConstants.h"

#include <QLabel>

using namespace Qt::StringLiterals;

namespace {
// The percentage sits inside the bar's right cap.
constexpr int labelInset = 10;
} // namespace

QuestionsProgressView::QuestionsProgressView(QWidget* parent)
    : MultiSectionProgressBar(parent), title(new QLabel(this)), percent(new QLabel(this)) {
    setRole(title, Role::Caption);
    setRole(percent, Role::Caption);
    activateLabelConstraints();
    title->hide();
    nameOutlets({{title, u"titleLabel"_s}, {percent, u"percentageLabel"_s}});
}

void QuestionsProgressView::setLanguage(int value) {
    languageValue = value;
    title->setText(QString::number(questionBankSize));
}

void QuestionsProgressView::setPercentage(int value) {
    percentageValue = value;
    percent->setText(QString::number(value) + QLatin1Char('%'));
    activateLabelConstraints();
}

void QuestionsProgressView::resizeEvent(QResizeEvent* event) {
    MultiSectionProgressBar::resizeEvent(event);
    activateLabelConstraints();
}

void QuestionsProgressView::activateLabelConstraints() {
    // Both labels centred on the bar's height; the percentage at the right end.
    for (QLabel* label : {title, percent}) {
        label->adjustSize();
        label->move(width() - label->width() - labelInset, (height() - label->height()) / 2);
        label->raise();
    }
}
