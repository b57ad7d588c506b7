#pragma once

#include "platform/AlertController.h"

#include <QPointer>
#include <memory>

// The share sheet for one text: "Copy" puts the text on the clipboard and says so briefly,
// "E-mail" opens a new mail whose body is the text (a mailto: address through the desktop
// services); it is offered only where a mail program is set up to open such addresses. It slides
// up like an action sheet; anchorAtCentre() shows it instead as a popover card in the window's
// centre.
class ActivityViewController final : public AlertController {
    Q_OBJECT
public:
    explicit ActivityViewController(const QString& text, QWidget* parent = nullptr);

    QString text() const { return shared; }
    void anchorAtCentre();

    // The address that the "E-mail" action opens.
    static QUrl mailUrl(const QString& text);
    // Whether the desktop names a program for mailto: addresses (its MIME handler lists).
    static bool hasMailHandler();

protected:
    void viewDidAppear(bool animated) override;

private:
    QString shared;
    std::shared_ptr<QPointer<QWidget>> shownOver = std::make_shared<QPointer<QWidget>>();
};
