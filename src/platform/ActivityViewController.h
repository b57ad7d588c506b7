#pragma once

#include "platform/AlertController.h"

// The share sheet for one text: "Copy" puts the text on the clipboard, "E-mail" opens a new mail
// whose body is the text (a mailto: address through the desktop services). It slides up like an
// action sheet; anchorAtCentre() shows it instead as a popover card in the window's centre.
class ActivityViewController final : public AlertController {
    Q_OBJECT
public:
    explicit ActivityViewController(const QString& text, QWidget* parent = nullptr);

    QString text() const { return shared; }
    void anchorAtCentre();

    // The address that the "E-mail" action opens.
    static QUrl mailUrl(const QString& text);

private:
    QString shared;
};
