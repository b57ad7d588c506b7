#include "frame/GettingReadyViewController.h"

#include "frame/views/Style.h"
#include "platform/Localizer.h"

#include <QLabel>
#include <QVBoxLayout>

void GettingReadyViewController::loadView() {
    setRole(this, Role::Screen);
    setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(this);
    auto* message = new QLabel(L("getting_ready"), this);
    setRole(message, Role::Subtitle);
    message->setAlignment(Qt::AlignCenter);
    layout->addWidget(message);
}
