#include "practice/OptionButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace {
constexpr int optionMinimumHeight = 56;
constexpr int verticalPadding = 14;
constexpr int textFlags = Qt::AlignVCenter | Qt::AlignLeft | Qt::TextWordWrap;
} // namespace

OptionButton::OptionButton(QWidget* parent) : QPushButton(parent) {
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setCursor(Qt::PointingHandCursor);
}

QRect OptionButton::titleRect(const QRect& bounds) const {
    const QMargins padding = contentsMargins();
    return bounds.adjusted(titleInset + padding.left(), verticalPadding,
                           -titleInset - padding.right(), -verticalPadding);
}

int OptionButton::heightForWidth(int width) const {
    if (text() != measuredText || font() != measuredFont || contentsMargins() != measuredMargins) {
        measuredText = text();
        measuredFont = font();
        measuredMargins = contentsMargins();
        heights.clear();
    }
    if (const auto found = heights.constFind(width); found != heights.cend())
        return *found;
    const QRect room = titleRect(QRect(0, 0, width, 10000));
    const int textHeight = fontMetrics().boundingRect(room, textFlags, text()).height();
    const int height = std::max(optionMinimumHeight, textHeight + 2 * verticalPadding);
    heights.insert(width, height);
    return height;
}

QSize OptionButton::sizeHint() const {
    const int width = 320;
    return {width, heightForWidth(width)};
}

QSize OptionButton::minimumSizeHint() const {
    return {120, optionMinimumHeight};
}

void OptionButton::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear(); // the title is drawn wrapped below
    painter.drawControl(QStyle::CE_PushButton, option);
    // An answered option stays readable: its colour mark tells the outcome, not grey text.
    painter.setPen(palette().color(QPalette::Active, QPalette::ButtonText));
    painter.drawText(titleRect(rect()), textFlags, text());
}
