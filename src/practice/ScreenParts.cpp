#include "practice/ScreenParts.h"

#include "frame/PopToClass.h"
#include "frame/views/BackControl.h"
#include "frame/views/MeasuredLabel.h"
#include "frame/views/Style.h"
#include "platform/Bundle.h"
#include "platform/ImageView.h"
#include "platform/NavigationController.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

QLabel* wrappingLabel(Role role, QWidget* parent, bool centred) {
    auto* label = new MeasuredLabel(parent);
    setRole(label, role);
    label->setWordWrap(true);
    if (centred)
        label->setAlignment(Qt::AlignCenter);
    return label;
}

void popToMainMenu(ViewController* from) {
    if (NavigationController* navigation = from->navigationController())
        popToViewController(navigation, ScreenKeys::mainMenu, true);
}
