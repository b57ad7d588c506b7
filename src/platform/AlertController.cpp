#include "platform/AlertController.h"

#include <QBoxLayout>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

namespace {
QString styleName(AlertAction::Style style) {
    switch (style) {
    case AlertAction::Style::Cancel:
        return QStringLiteral("cancel");
    case AlertAction::Style::Destructive:
        return QStringLiteral("destructive");
    default:
        return QStringLiteral("default");
    }
}

QLabel* textLabel(const QString& text, const char* name, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    label->setVisible(!text.isEmpty());
    return label;
}
} // namespace

AlertController::AlertController(const QString& title, const QString& message, Style style,
                                 QWidget* parent)
    : ViewController(parent), titleText(title), messageText(message), style(style) {
    setObjectName(style == Style::Alert ? QStringLiteral("alertController")
                                        : QStringLiteral("actionSheetController"));
    setModalPresentationStyle(ModalPresentationStyle::OverFullScreen);
    setModalTransitionStyle(style == Style::Alert ? ModalTransitionStyle::CrossDissolve
                                                  : ModalTransitionStyle::CoverVertical);
}

void AlertController::addAction(AlertAction action) {
    if (isViewLoaded())
        qWarning("An action added to an alert already shown is not shown");
    actionList.append(std::move(action));
}

QPushButton* AlertController::makeButton(int index) {
    const AlertAction& action = actionList.at(index);
    auto* button = new QPushButton(action.title);
    button->setObjectName(QStringLiteral("alertAction"));
    button->setProperty("actionStyle", styleName(action.style));
    connect(button, &QPushButton::clicked, this, [this, index] { tapped(index); });
    buttons[index] = button;
    return button;
}

namespace {
constexpr int cardWidth = 300; // an alert's card at most; narrower in a narrow window
constexpr int buttonGap = 8;   // between an alert's buttons, side by side or in a column
} // namespace

void AlertController::loadView() {
    buttons = QList<QPushButton*>(actionList.size(), nullptr);
    const bool popover = modalPresentationStyle() == ModalPresentationStyle::Popover;
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(popover ? QMargins() : QMargins(16, 16, 16, 16));
    auto* card = new QFrame(this);
    card->setObjectName(style == Style::Alert ? QStringLiteral("alertCard")
                                              : QStringLiteral("actionSheetCard"));
    auto* content = new QVBoxLayout(card);
    content->addWidget(textLabel(titleText, "alertTitle", card));
    content->addWidget(textLabel(messageText, "alertMessage", card));

    if (style == Style::Alert) {
        // Two buttons stand side by side when both texts fit there, else all stand in a column,
        // in the order added: a button is never narrower than its text.
        card->setMaximumWidth(cardWidth);
        // The card's own padding (from the stylesheet) narrows the room as well.
        card->ensurePolished();
        int sideBySide = buttonGap + content->contentsMargins().left() +
                         content->contentsMargins().right() + card->contentsMargins().left() +
                         card->contentsMargins().right();
        for (int i = 0; i < actionList.size(); ++i) {
            QPushButton* button = makeButton(i);
            button->setParent(card);
            button->ensurePolished();
            button->setMinimumWidth(button->sizeHint().width());
            sideBySide += button->sizeHint().width();
        }
        const bool row = actionList.size() == 2 && sideBySide <= cardWidth;
        QBoxLayout* buttonLine = row ? static_cast<QBoxLayout*>(new QHBoxLayout) : new QVBoxLayout;
        buttonLine->setSpacing(buttonGap);
        for (QPushButton* button : std::as_const(buttons))
            buttonLine->addWidget(button);
        content->addLayout(buttonLine);
        if (!popover)
            outer->addStretch();
        // Centred by stretches, not by alignment: a box layout measures the height of aligned
        // wrapping text at its own full width, which cuts the last lines off a narrower card.
        auto* centre = new QHBoxLayout;
        centre->addStretch();
        centre->addWidget(card);
        centre->addStretch();
        outer->addLayout(centre);
        if (!popover)
            outer->addStretch();
    } else {
        // A long list of actions (every state) scrolls inside the card instead of running off
        // the window; a short one shows whole.
        auto* scroll = new QScrollArea(card);
        scroll->setObjectName(QStringLiteral("actionSheetActions"));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // As tall as its buttons (up to a scroll area's usual most), never taller.
        scroll->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
        auto* list = new QWidget;
        auto* column = new QVBoxLayout(list);
        column->setContentsMargins(0, 0, 0, 0);
        QList<int> cancels;
        for (int i = 0; i < actionList.size(); ++i) {
            if (actionList.at(i).style == AlertAction::Style::Cancel)
                cancels.append(i);
            else
                column->addWidget(makeButton(i));
        }
        scroll->setWidget(list);
        content->addWidget(scroll);
        if (!popover)
            outer->addStretch();
        outer->addWidget(card);
        if (!cancels.isEmpty()) {
            auto* cancelCard = new QFrame(this);
            cancelCard->setObjectName(QStringLiteral("actionSheetCancelCard"));
            auto* cancelLayout = new QVBoxLayout(cancelCard);
            for (int i : cancels)
                cancelLayout->addWidget(makeButton(i));
            outer->addWidget(cancelCard);
        }
    }
    if (popover && !preferredContentSize().isValid())
        setPreferredContentSize(outer->sizeHint().expandedTo(QSize(300, 0)));
}

void AlertController::paintEvent(QPaintEvent* event) {
    // Over the full screen the alert dims the window itself; a popover host dims it already.
    if (modalPresentationStyle() == ModalPresentationStyle::OverFullScreen)
        paintScrim(this);
    ViewController::paintEvent(event);
}

void AlertController::tapped(int index) {
    if (answered)
        return;
    answered = true;
    const auto handler = actionList.at(index).handler;
    dismiss(true, [handler] {
        if (handler)
            handler();
    });
}
