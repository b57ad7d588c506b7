#include "frame/GettingReadyViewController.h"

#include "platform/Localizer.h"

#include <QLabel>
#include <QVBoxLayout>

void GettingReadyViewController::loadView() {
    setProperty("role", QStringLiteral("screen"));
    setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(this);
    auto* message = new QLabel(L("getting_ready"), this);
    message->setProperty("role", QStringLiteral("subtitle"));
    message->setAlignment(Qt::AlignCenter);
    layout->addWidget(message);
}
