#include "app/Landmarks.h"

#include "frame/AfterFirstFrame.h"
#include "platform/NavigationController.h"
#include "shell/MenuItemCell.h"

#include <QPointer>
#include <QRegion>

void Landmarks::installIfRequested(NavigationController* window) {
    if (window == nullptr || qEnvironmentVariableIntValue("PERMIT_LANDMARKS") != 1)
        return;
    afterFirstFrame(
        [window = QPointer<NavigationController>(window)] {
            if (!window)
                return;
            QWidget* top = window->window();
            qInfo().noquote()
                << QStringLiteral("landmark window %1 %2").arg(top->width()).arg(top->height());
            for (const MenuItemCell* row : top->findChildren<MenuItemCell*>()) {
                if (!row->section() || row->visibleRegion().boundingRect() != row->rect())
                    continue;
                const QRect rect(row->mapTo(top, QPoint(0, 0)), row->size());
                qInfo().noquote() << QStringLiteral("landmark %1 %2 %3 %4 %5")
                                         .arg(row->section()->key)
                                         .arg(rect.x())
                                         .arg(rect.y())
                                         .arg(rect.width())
                                         .arg(rect.height());
            }
        },
        window);
}
