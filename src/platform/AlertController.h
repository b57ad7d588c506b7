#pragma once

#include "platform/ViewController.h"

#include <QList>
#include <functional>

class QPushButton;

// One button of an alert: its title, its look and what it does after the alert has closed.
struct AlertAction {
    enum class Style { Default, Cancel, Destructive };
    QString title;
    Style style = Style::Default;
    std::function<void()> handler;
};

// A message with buttons, presented modally over the window: an alert is a rounded card in the
// middle over a dimmed window, its buttons in the order added; an action sheet slides up from the
// bottom with the cancel button last, apart. A tap on a button dismisses the alert and then runs
// the button's handler. Add the actions before presenting it.
class AlertController : public ViewController {
    Q_OBJECT
public:
    enum class Style { Alert, ActionSheet };

    AlertController(const QString& title, const QString& message, Style style,
                    QWidget* parent = nullptr);

    void addAction(AlertAction action);
    QList<AlertAction> actions() const { return actionList; }
    QString title() const { return titleText; }
    QString message() const { return messageText; }
    Style preferredStyle() const { return style; }

    // The button of the action at `index` (in the order added), once the alert has loaded.
    QPushButton* buttonForAction(int index) const { return buttons.value(index); }

protected:
    void loadView() override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPushButton* makeButton(int index);
    void tapped(int index);

    QString titleText;
    QString messageText;
    Style style;
    QList<AlertAction> actionList;
    QList<QPushButton*> buttons;
    bool answered = false;
};
