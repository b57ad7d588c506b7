#include "platform/ViewController.h"

#include "platform/Animations.h"
#include "platform/GestureRecognizer.h"
#include "platform/ModalLayer.h"
#include "platform/NamedColor.h"
#include "platform/NavigationController.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QPropertyAnimation>

// Holds one presented screen over the whole window: it keeps the window's size, swallows the
// mouse and the keys so that nothing below reacts, and dims the window under a popover.
class PresentationHost final : public ModalLayer {
public:
    PresentationHost(QWidget* window, ViewController* presented, ViewController* below)
        : ModalLayer(window), presented(presented), below(below) {
        setObjectName(QStringLiteral("presentationHost"));
        style = presented->modalPresentationStyle();
        // A full-screen presentation is opaque even when the screen paints no background.
        setAutoFillBackground(style == ViewController::ModalPresentationStyle::FullScreen);
        presented->setParent(this);
        window->installEventFilter(this);
        setGeometry(window->rect());
    }

    void animate(bool in, bool animated, std::function<void()> done) {
        if (!Animations::run(animated)) {
            done();
            return;
        }
        QPropertyAnimation* animation = nullptr;
        if (presented->modalTransitionStyle() ==
            ViewController::ModalTransitionStyle::CrossDissolve) {
            auto* effect = new QGraphicsOpacityEffect(this);
            setGraphicsEffect(effect);
            auto* fade = new QPropertyAnimation(effect, "opacity", this);
            fade->setStartValue(in ? 0.0 : 1.0);
            fade->setEndValue(in ? 1.0 : 0.0);
            animation = fade;
        } else {
            const QPoint shown = presented->pos();
            const QPoint hidden(shown.x(), height());
            auto* slide = new QPropertyAnimation(presented, "pos", this);
            slide->setStartValue(in ? hidden : shown);
            slide->setEndValue(in ? shown : hidden);
            slide->setEasingCurve(QEasingCurve::OutCubic);
            animation = slide;
        }
        animation->setDuration(Animations::duration);
        connect(animation, &QAbstractAnimation::finished, this, [this, in, done] {
            if (in)
                setGraphicsEffect(nullptr);
            done();
        });
        animation->start(QAbstractAnimation::DeleteWhenStopped);
        // Nothing in the window takes taps or drags while the presented screen comes or goes.
        holdTouchesWhile(animation, this);
    }

    QPointer<ViewController> presented;
    QPointer<ViewController> below;
    bool dismissing = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parentWidget() && event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        return false;
    }

    void resizeEvent(QResizeEvent*) override {
        if (presented)
            presented->setGeometry(placement());
    }

    void mousePressEvent(QMouseEvent* event) override {
        event->accept();
        if (style == ViewController::ModalPresentationStyle::Popover && presented &&
            !presented->geometry().contains(event->position().toPoint()))
            presented->dismiss(true);
    }
    void mouseReleaseEvent(QMouseEvent* event) override { event->accept(); }
    void mouseMoveEvent(QMouseEvent* event) override { event->accept(); }

    void paintEvent(QPaintEvent*) override {
        if (style == ViewController::ModalPresentationStyle::Popover)
            ViewController::paintScrim(this);
    }

private:
    QRect placement() const {
        if (style != ViewController::ModalPresentationStyle::Popover)
            return rect();
        const QSize wanted = presented->preferredContentSize();
        if (!wanted.isValid())
            return rect().adjusted(0, 40, 0, 0); // a sheet that leaves the top of the window
        QRect card(QPoint(), wanted.boundedTo(size()));
        card.moveCenter(presented->popoverSourcePoint().value_or(rect().center()));
        card.moveLeft(qBound(0, card.left(), width() - card.width()));
        card.moveTop(qBound(0, card.top(), height() - card.height()));
        return card;
    }

    ViewController::ModalPresentationStyle style;
};

QColor ViewController::scrimColor() {
    return NamedColor::get(QStringLiteral("ModalScrim"));
}

void ViewController::paintScrim(QWidget* widget) {
    if (const QColor scrim = scrimColor(); scrim.isValid())
        QPainter(widget).fillRect(widget->rect(), scrim);
}

ViewController::ViewController(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_StyledBackground);
    // A screen shows only when its container or its presenter shows it.
    if (parent)
        setVisible(false);
}

ViewController::~ViewController() {
    if (presented)
        presented->parentWidget()->deleteLater();
}

void ViewController::setVisible(bool visible) {
    if (visible)
        loadViewIfNeeded();
    QWidget::setVisible(visible);
}

void ViewController::loadViewIfNeeded() {
    if (loaded)
        return;
    loaded = true;
    loadView();
    viewDidLoad();
}

NavigationController* ViewController::navigationController() const {
    for (ViewController* vc = parentController; vc; vc = vc->parentController)
        if (auto* nav = qobject_cast<NavigationController*>(vc))
            return nav;
    return nullptr;
}

void ViewController::addChildViewController(ViewController* child) {
    child->parentController = this;
}

void ViewController::removeFromParentViewController() {
    parentController = nullptr;
}

void ViewController::beginAppearanceTransition(bool appearing, bool animated) {
    if (appearing) {
        if (appearance == Appearance::Appearing || appearance == Appearance::Appeared)
            return;
        loadViewIfNeeded();
        appearance = Appearance::Appearing;
        appearanceAnimated = animated;
        viewWillAppear(animated);
    } else {
        if (appearance == Appearance::Disappearing || appearance == Appearance::Disappeared)
            return;
        appearance = Appearance::Disappearing;
        appearanceAnimated = animated;
        viewWillDisappear(animated);
    }
    for (ViewController* child : visibleChildViewControllers())
        child->beginAppearanceTransition(appearing, animated);
}

void ViewController::endAppearanceTransition() {
    if (appearance == Appearance::Appearing) {
        appearance = Appearance::Appeared;
        viewDidAppear(appearanceAnimated);
    } else if (appearance == Appearance::Disappearing) {
        appearance = Appearance::Disappeared;
        viewDidDisappear(appearanceAnimated);
    } else {
        return;
    }
    for (ViewController* child : visibleChildViewControllers())
        child->endAppearanceTransition();
}

bool ViewController::standsAlone() const {
    // isNull() does not cast: this runs while a parent being destroyed is no longer a screen.
    return parentController.isNull() && presenting.isNull() && isWindow();
}

void ViewController::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (standsAlone() && !event->spontaneous()) {
        beginAppearanceTransition(true, false);
        endAppearanceTransition();
    }
}

void ViewController::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    if (standsAlone() && !event->spontaneous()) {
        beginAppearanceTransition(false, false);
        endAppearanceTransition();
    }
}

ViewController* ViewController::rootViewController() {
    ViewController* root = this;
    while (root->parentController)
        root = root->parentController;
    return root;
}

void ViewController::present(ViewController* controller, bool animated, Completion completion) {
    if (!controller)
        return;
    if (presented) {
        qWarning("A screen that already presents another one cannot present a second one");
        return;
    }
    ViewController* below =
        controller->modalPresentationStyle() == ModalPresentationStyle::FullScreen
            ? rootViewController()
            : nullptr;
    auto* host = new PresentationHost(window(), controller, below);
    presented = controller;
    controller->presenting = this;
    controller->loadViewIfNeeded();
    host->show();
    host->raise();
    controller->show();
    if (below)
        below->beginAppearanceTransition(false, animated);
    controller->beginAppearanceTransition(true, animated);
    const QPointer<ViewController> shown(controller);
    const QPointer<ViewController> hidden(below);
    host->animate(true, animated, [shown, hidden, completion] {
        if (hidden)
            hidden->endAppearanceTransition();
        if (shown)
            shown->endAppearanceTransition();
        if (completion)
            completion();
    });
}

void ViewController::dismiss(bool animated, Completion completion) {
    if (!presented) {
        for (ViewController* vc = this; vc; vc = vc->parentController)
            if (vc->presenting) {
                vc->presenting->dismiss(animated, std::move(completion));
                return;
            }
        if (completion)
            completion();
        return;
    }
    ViewController* leaving = presented;
    if (leaving->presented)
        leaving->dismiss(false);
    auto* host = static_cast<PresentationHost*>(leaving->parentWidget());
    if (host->dismissing)
        return;
    host->dismissing = true;
    const QPointer<ViewController> below = host->below;
    leaving->beginAppearanceTransition(false, animated);
    if (below)
        below->beginAppearanceTransition(true, animated);
    const QPointer<ViewController> self(this);
    const QPointer<ViewController> gone(leaving);
    host->animate(false, animated, [self, gone, below, host, completion] {
        if (gone) {
            gone->endAppearanceTransition();
            gone->presenting = nullptr;
        }
        if (below)
            below->endAppearanceTransition();
        if (self)
            self->presented = nullptr;
        host->hide();
        host->deleteLater();
        if (completion)
            completion();
    });
}
