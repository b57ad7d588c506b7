#pragma once

#include "platform/AlertController.h"

#include <QPointer>
#include <memory>

// The share sheet for one text: "Copy" puts the text on the clipboard and says so briefly,
// "E-mail" opens a new mail whose body is the text (a mailto: address through the desktop
// services); it is offered only where the desktop names a program that opens such addresses. It
// slides up like an action sheet; anchorAtCentre() shows it instead as a popover card in the
// window's centre.
class ActivityViewController final : public AlertController {
    Q_OBJECT
public:
    explicit ActivityViewController(const QString& text, QWidget* parent = nullptr);

    QString text() const { return shared; }
    void anchorAtCentre();

    // The address that the "E-mail" action opens.
    static QUrl mailUrl(const QString& text);
    // Whether the desktop named a program for mailto: addresses when last asked; false before the
    // first answer. The desktop's opener is asked (`xdg-mime query default
    // x-scheme-handler/mailto`, what xdg-open follows), which takes up to a second or two: it is
    // asked ahead, in the background, by askForMailHandler(), and again by every sheet for the
    // next one, so that a program set up while the app runs is offered from then on.
    static bool hasMailHandler();
    // Starts asking the desktop, unless a question is under way; the answer arrives later.
    static void askForMailHandler();
    // Whether a question is under way.
    static bool isAskingForMailHandler();

protected:
    void viewDidAppear(bool animated) override;

private:
    QString shared;
    std::shared_ptr<QPointer<QWidget>> shownOver = std::make_shared<QPointer<QWidget>>();
};
