#include "frame/views/ScreenLayout.h"

#include "frame/views/BackControl.h"
#include "platform/Bundle.h"
#include "platform/ImageView.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

QVBoxLayout* screenColumn(QWidget* widget, const QMargins& margins, int spacing) {
    widget->setProperty("role", "screen");
    widget->setAttribute(Qt::WA_StyledBackground);
    auto* column = new QVBoxLayout(widget);
    column->setContentsMargins(margins);
    column->setSpacing(spacing);
    return column;
}

ScreenHeader makeScreenHeader(QWidget* parent, const QString& backImage, const QString& title) {
    ScreenHeader header;
    header.bar = new QWidget(parent);
    header.bar->setProperty("role", "header");
    header.bar->setAttribute(Qt::WA_StyledBackground);
    header.row = new QHBoxLayout(header.bar);
    header.row->setContentsMargins(headerSideMargin, headerVerticalMargin, headerSideMargin,
                                   headerVerticalMargin);
    header.back = makeBackControl(header.bar);
    setNamedImage(header.back, backImage);
    header.title = new QLabel(title, header.bar);
    header.title->setProperty("role", "headerTitle");
    header.title->setAlignment(Qt::AlignCenter);
    header.row->addWidget(header.back);
    header.row->addWidget(header.title, 1);
    header.row->addSpacing(backControlSize); // keeps the title centred
    return header;
}

void setNamedImage(ImageView* view, const QString& name) {
    const QString path = Bundle::main().path(name, QStringLiteral("svg"), QStringLiteral("images"));
    if (path.isEmpty()) {
        view->setImage({});
        view->setProperty("imageName", QString());
        return;
    }
    view->setSvg(path);
    view->setProperty("imageName", name);
}
