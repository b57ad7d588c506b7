#include "frame/views/BackControl.h"

#include "frame/views/Style.h"
#include "platform/ImageView.h"

ImageView* makeBackControl(QWidget* parent) {
    auto* back = new ImageView(parent);
    setRole(back, Role::Back);
    back->setFixedSize(backControlSize, backControlSize);
    const int inset = (backControlSize - backGlyphSize) / 2;
    back->setContentsMargins(inset, inset, inset, inset);
    back->setCursor(Qt::PointingHandCursor);
    return back;
}
