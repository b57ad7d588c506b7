#include "ScreenFit.h"

#include "Scenario.h"
#include "frame/views/Style.h"
#include "platform/ImageView.h"
#include "platform/ModalLayer.h"
#include "platform/ViewController.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

namespace {
QString entry(const QWidget* widget, const QString& text, const QString& why) {
    return QStringLiteral("%1 \"%2\": %3").arg(widget->objectName(), text, why);
}

// The scroll area whose viewport `widget` is; null for any other widget.
const QAbstractScrollArea* scrollAreaOfViewport(const QWidget* widget) {
    const auto* area = qobject_cast<const QAbstractScrollArea*>(widget->parentWidget());
    return area && area->viewport() == widget ? area : nullptr;
}

// Whether a widget at `at` in `around`, of `size`, is drawn whole inside `around`: within its
// sides, and within its top and bottom or, in a scroll area's viewport, within what scrolling
// brings into it.
bool liesWithin(const QWidget* around, QPoint at, QSize size) {
    if (at.x() < 0 || at.x() + size.width() > around->width())
        return false;
    int top = 0;
    int bottom = around->height();
    if (const QAbstractScrollArea* area = scrollAreaOfViewport(around)) {
        const QScrollBar* bar = area->verticalScrollBar();
        top -= bar->value() - bar->minimum();
        bottom += bar->maximum() - bar->value();
    }
    return at.y() >= top && at.y() + size.height() <= bottom;
}

QString spanIn(const QWidget* widget, const QWidget* around) {
    const QRect in(widget->mapTo(around, QPoint()), widget->size());
    return QStringLiteral("spans (%1, %2)-(%3, %4) of %5 x %6 \"%7\"")
        .arg(in.left())
        .arg(in.top())
        .arg(in.right() + 1)
        .arg(in.bottom() + 1)
        .arg(around->width())
        .arg(around->height())
        .arg(around->objectName());
}

// The first widget from `widget`'s parent up to `root` that `widget` reaches past; null when it
// lies within all of them. Inside a scroll area's view, what lies within the scrolling's reach is
// then as good as the view itself, which the widgets further out must hold.
const QWidget* clippingAncestor(const QWidget* widget, const QWidget* root) {
    const QWidget* reach = widget;
    for (const QWidget* around = widget->parentWidget(); around; around = around->parentWidget()) {
        if (!liesWithin(around, reach->mapTo(around, QPoint()), reach->size()))
            return around;
        if (around == root)
            break;
        if (scrollAreaOfViewport(around))
            reach = around;
    }
    return nullptr;
}

// The part of `widget` that is drawn, in `root`'s coordinates: its rectangle cut by every widget
// around it.
QRect drawnRect(const QWidget* widget, const QWidget* root) {
    QRect drawn(widget->mapTo(root, QPoint()), widget->size());
    for (const QWidget* around = widget->parentWidget(); around && around != root;
         around = around->parentWidget())
        drawn &= QRect(around->mapTo(root, QPoint()), around->size());
    return drawn & root->rect();
}

// The screen `widget` belongs to: the nearest view controller around it, else `root`.
const QWidget* screenOf(const QWidget* widget, const QWidget* root) {
    for (const QWidget* around = widget->parentWidget(); around && around != root;
         around = around->parentWidget()) {
        if (qobject_cast<const ViewController*>(around))
            return around;
    }
    return root;
}

bool isFixedBar(const QWidget* widget) {
    const QString role = widget->property("role").toString();
    return role == QLatin1String(roleName(Role::Header)) ||
           role == QLatin1String(roleName(Role::BottomBar));
}

// What of its screen lies under a header or a bottom bar: every widget that shows something or has
// a look of its own (a card), outside the bar, whose drawn part meets the bar's.
QStringList underFixedBars(const QWidget* root, const QList<QWidget*>& widgets) {
    QStringList under;
    for (const QWidget* bar : widgets) {
        if (!isFixedBar(bar) || !bar->isVisibleTo(root))
            continue;
        const QRect barRect = drawnRect(bar, root);
        const QWidget* screen = screenOf(bar, root);
        for (const QWidget* widget : widgets) {
            if (widget == bar || !widget->isVisibleTo(root) || bar->isAncestorOf(widget) ||
                widget->isAncestorOf(bar) || screenOf(widget, root) != screen)
                continue;
            const auto* label = qobject_cast<const QLabel*>(widget);
            const auto* button = qobject_cast<const QAbstractButton*>(widget);
            const auto* picture = qobject_cast<const ImageView*>(widget);
            const bool drawsItself = label || button || (picture && picture->hasContent()) ||
                                     !widget->property("role").toString().isEmpty();
            if (!drawsItself)
                continue;
            const QRect drawn = drawnRect(widget, root);
            if (drawn.intersects(barRect))
                under << entry(widget,
                               label    ? label->text()
                               : button ? button->text()
                                        : QString(),
                               QStringLiteral("lies under the bar \"%1\" at %2-%3, from %4 to %5")
                                   .arg(bar->objectName())
                                   .arg(barRect.top())
                                   .arg(barRect.bottom() + 1)
                                   .arg(drawn.top())
                                   .arg(drawn.bottom() + 1));
        }
    }
    return under;
}
// Whether `widget` draws something of its own: a text, a picture or an icon.
bool showsSomething(const QWidget* widget) {
    const auto* label = qobject_cast<const QLabel*>(widget);
    const auto* button = qobject_cast<const QAbstractButton*>(widget);
    const auto* picture = qobject_cast<const ImageView*>(widget);
    return (label && (!label->text().isEmpty() || !label->pixmap().isNull())) ||
           (button && (!button->text().isEmpty() || !button->icon().isNull())) ||
           (picture && picture->hasContent());
}

QString textOf(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    return {};
}

// Texts, pictures and buttons of one screen drawn over each other: a layout short of room
// stands a fixed-size picture over the label below it.
QStringList overlapping(const QWidget* root, const QList<QWidget*>& widgets) {
    QList<const QWidget*> shown;
    for (const QWidget* widget : widgets) {
        if (widget->isVisibleTo(root) && showsSomething(widget))
            shown.append(widget);
    }
    QStringList over;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        const QWidget* one = shown.at(i);
        const QRect oneRect = drawnRect(one, root);
        for (qsizetype j = i + 1; j < shown.size(); ++j) {
            const QWidget* other = shown.at(j);
            if (one->isAncestorOf(other) || other->isAncestorOf(one) ||
                screenOf(one, root) != screenOf(other, root))
                continue;
            const QRect common = oneRect & drawnRect(other, root);
            if (!common.isEmpty())
                over << entry(one, textOf(one),
                              QStringLiteral("drawn over %1 \"%2\" at (%3, %4), %5 x %6")
                                  .arg(other->objectName(), textOf(other))
                                  .arg(common.left())
                                  .arg(common.top())
                                  .arg(common.width())
                                  .arg(common.height()));
        }
    }
    return over;
}
} // namespace

QStringList clippedTexts(const QWidget* root) {
    QStringList clipped;
    const auto widgets = root->findChildren<QWidget*>();
    for (const QWidget* widget : widgets) {
        const auto* label = qobject_cast<const QLabel*>(widget);
        const auto* button = qobject_cast<const QAbstractButton*>(widget);
        const auto* picture = qobject_cast<const ImageView*>(widget);
        const QString text = label ? label->text() : button ? button->text() : QString();
        const bool shows = !text.isEmpty() || (label && !label->pixmap().isNull()) ||
                           (button && !button->icon().isNull()) ||
                           (picture && picture->hasContent());
        if (!widget->isVisibleTo(root))
            continue;
        if (!shows) {
            // Any other widget (a card, a list's content) only within the one around it.
            const QWidget* around = widget->parentWidget();
            if (widget != root && around && !liesWithin(around, widget->pos(), widget->size()))
                clipped << entry(widget, QString(), spanIn(widget, around));
            continue;
        }
        if (const QWidget* around = clippingAncestor(widget, root))
            clipped << entry(widget, text, spanIn(widget, around));
        if (text.isEmpty())
            continue;
        // A wrapping label may be narrower than its text on one line, not lower than its lines.
        if (!widget->hasHeightForWidth()) {
            const int needed = widget->sizeHint().width();
            if (needed > widget->width())
                clipped << entry(
                    widget, text,
                    QStringLiteral("needs %1 wide, has %2").arg(needed).arg(widget->width()));
        }
        if (label) {
            const int needed = label->hasHeightForWidth() ? label->heightForWidth(label->width())
                                                          : label->sizeHint().height();
            if (needed > label->height())
                clipped << entry(
                    widget, text,
                    QStringLiteral("needs %1 high, has %2").arg(needed).arg(label->height()));
        }
    }
    return clipped + underFixedBars(root, widgets) + overlapping(root, widgets);
}

QStringList screenLooks(const QList<ScreenRegistry::Registered>& screens,
                        const QHash<QString, QStringList>& looks) {
    QStringList all;
    for (const ScreenRegistry::Registered& screen : screens) {
        const QString className = QLatin1String(screen.key.className);
        all << looks.value(className, {className});
    }
    return all;
}

std::optional<ScreenKey> plainScreen(const QList<ScreenRegistry::Registered>& screens,
                                     const QString& className) {
    for (const ScreenRegistry::Registered& screen : screens) {
        if (className == QLatin1String(screen.key.className) && !screen.takesArgument)
            return screen.key;
    }
    return std::nullopt;
}

void addFitRows(const QStringList& looks, const QList<QSize>& sizes) {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QSize>("size");
    for (const QString& look : looks)
        for (const char* language : {"en", "es"})
            for (const QSize& size : sizes)
                QTest::addRow("%s, %s, %dx%d", qPrintable(look), language, size.width(),
                              size.height())
                    << look << QString::fromLatin1(language) << size;
}

QList<QSize> shortPhoneSizes() {
    return {{320, 568}, {430, 568}};
}

QStringList clippedOnceLaidOut(const QWidget* root, const QWidget* shown, int width) {
    if (!QTest::qWaitFor([&] { return shown->width() == width; }))
        return {QStringLiteral("the screen is %1 wide, not %2").arg(shown->width()).arg(width)};
    QCoreApplication::processEvents(); // the layouts settle
    return clippedTexts(root);
}

QStringList stuckScrollAreas(const QWidget* root) {
    QStringList stuck;
    const auto areas = root->findChildren<QAbstractScrollArea*>();
    for (QAbstractScrollArea* area : areas) {
        QScrollBar* bar = area->verticalScrollBar();
        if (!area->isVisibleTo(root) || ModalLayer::isCovered(area) ||
            bar->maximum() <= bar->minimum())
            continue;
        QWidget* view = area->viewport();
        bar->setValue(bar->minimum());
        drag(view, QPoint(view->width() / 2, view->height() * 3 / 4),
             QPoint(0, -view->height() / 2));
        const int dragged = bar->value();
        bar->setValue(bar->minimum());
        // Given to the view, where a wheel turned over content that does not scroll ends up.
        const QPointF middle = view->rect().center();
        QWheelEvent wheel(middle, view->mapToGlobal(middle), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view, &wheel);
        const int wheeled = bar->value();
        bar->setValue(bar->minimum());
        if (dragged <= bar->minimum() || wheeled <= bar->minimum())
            stuck << QStringLiteral("\"%1\" (%2 of %3 to scroll): a drag takes it to %4, the "
                                    "wheel to %5")
                         .arg(area->objectName())
                         .arg(bar->maximum() - bar->minimum())
                         .arg(view->height() + bar->maximum() - bar->minimum())
                         .arg(dragged)
                         .arg(wheeled);
    }
    return stuck;
}
