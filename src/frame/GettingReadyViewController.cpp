#include "frame/GettingReadyViewController.h"

#include "frame/views/Style.h"

#include <QLabel>
#include <QVBoxLayout>

void GettingReadyViewController::loadView() {
    setRole(this, Role::Screen);
    setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(this);
    auto* message = new QLabel(tr("Getting things ready…"), this);
    setRole(message, Role::Subtitle);
    message->setAlignment(Qt::AlignCenter);
    layout->addWidget(message);
}
