#include "frame/views/ScreenLayout.h"

#include "frame/views/BackControl.h"
#include "frame/views/Style.h"
#include "platform/Bundle.h"
#include "platform/ImageView.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

QVBoxLayout* screenColumn(QWidget* widget, const QMargins& margins, int spacing) {
    setRole(widget, Role::Screen);
    widget->setAttribute(Qt::WA_StyledBackground);
    auto* column = new QVBoxLayout(widget);
    column->setContentsMargins(margins);
    column->setSpacing(spacing);
    return column;
}

ScrollingColumn makeScrollingColumn(QWidget* parent, const QMargins& margins, int spacing) {
    ScrollingColumn body;
    body.scroll = new QScrollArea(parent);
    body.scroll->setFrameShape(QFrame::NoFrame);
    // The content is laid out at the scroll area's size, or taller where it needs more.
    body.scroll->setWidgetResizable(true);
    body.scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // See-through, over whatever the screen paints behind it (its background, a gradient).
    body.content = new QWidget(body.scroll);
    body.column = new QVBoxLayout(body.content);
    body.column->setContentsMargins(margins);
    body.column->setSpacing(spacing);
    body.scroll->setWidget(body.content);
    // Without a style sheet too: setWidget() and the viewport fill their backgrounds by default.
    body.scroll->viewport()->setAutoFillBackground(false);
    body.content->setAutoFillBackground(false);
    return body;
}

ScreenHeader makeScreenHeader(QWidget* parent, const QString& title, const HeaderParts& parts) {
    ScreenHeader header;
    header.bar = new QWidget(parent);
    setRole(header.bar, Role::Header);
    header.bar->setAttribute(Qt::WA_StyledBackground);
    header.row = new QHBoxLayout(header.bar);
    header.row->setContentsMargins(headerSideMargin, headerVerticalMargin, headerSideMargin,
                                   headerVerticalMargin);
    QWidget* leading = parts.leading;
    if (!leading) {
        header.back = makeBackControl(header.bar);
        setNamedImage(header.back, parts.backImage);
        leading = header.back;
    }
    header.title = new QLabel(title, header.bar);
    setRole(header.title, Role::HeaderTitle);
    header.title->setAlignment(Qt::AlignCenter);
    header.row->addWidget(leading);
    if (parts.trailing) {
        header.row->addStretch();
        header.row->addWidget(header.title, 1);
        header.row->addStretch();
        header.row->addWidget(parts.trailing);
    } else {
        header.row->addWidget(header.title, 1);
        header.row->addSpacing(backControlSize); // keeps the title centred
    }
    return header;
}

BottomBar makeBottomBar(QWidget* parent, const QMargins& margins, int spacing) {
    BottomBar bottom;
    bottom.bar = new QWidget(parent);
    setRole(bottom.bar, Role::BottomBar);
    bottom.bar->setAttribute(Qt::WA_StyledBackground);
    bottom.row = new QHBoxLayout(bottom.bar);
    bottom.row->setContentsMargins(margins);
    if (spacing >= 0)
        bottom.row->setSpacing(spacing);
    return bottom;
}

namespace {
class ButtonRowFit final : public QObject {
public:
    ButtonRowFit(const BottomBar& bottom, QList<QPushButton*> buttons)
        : QObject(bottom.bar), bar(bottom.bar), row(bottom.row), buttons(std::move(buttons)) {
        bar->installEventFilter(this);
        fit();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == bar && (event->type() == QEvent::Resize || event->type() == QEvent::Show))
            fit();
        return false;
    }

private:
    void fit() {
        int widest = 0;
        for (QPushButton* button : std::as_const(buttons)) {
            button->ensurePolished();
            widest = qMax(widest, button->sizeHint().width());
        }
        const QMargins margins = row->contentsMargins();
        const qsizetype count = buttons.size();
        const int needed =
            int(widest * count + row->spacing() * (count - 1)) + margins.left() + margins.right();
        row->setDirection(needed <= bar->width() ? QBoxLayout::LeftToRight
                                                 : QBoxLayout::TopToBottom);
    }

    QWidget* bar;
    QHBoxLayout* row;
    QList<QPushButton*> buttons;
};
} // namespace

void stackButtonsWhenNarrow(const BottomBar& bottom, const QList<QPushButton*>& buttons) {
    if (!buttons.isEmpty())
        new ButtonRowFit(bottom, buttons);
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

namespace {
template <class Widget> int reserveWidth(Widget* widget, const QStringList& texts) {
    const QString shown = widget->text();
    widget->ensurePolished();
    int widest = 0;
    for (const QString& text : texts) {
        widget->setText(text);
        widest = qMax(widest, widget->sizeHint().width());
    }
    widget->setText(shown);
    widget->setMinimumWidth(widest);
    return widest;
}
} // namespace

int reserveWidthFor(QPushButton* button, const QStringList& texts) {
    return reserveWidth(button, texts);
}

int reserveWidthFor(QLabel* label, const QStringList& texts) {
    return reserveWidth(label, texts);
}

void nameOutlets(std::initializer_list<std::pair<QObject*, QString>> outlets) {
    for (const auto& [outlet, name] : outlets)
        outlet->setObjectName(name);
}
