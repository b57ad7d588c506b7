#pragma once

#include <QColor>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class NavigationController;

// One screen. Its child widgets are built by loadView() the first time the screen is needed, then
// viewDidLoad() runs once; its container (a navigation or page controller, a presentation, or the
// window when it is the window's root) tells it each time it appears and disappears. A screen can
// present another one modally over the window and dismiss it again.
class ViewController : public QWidget {
    Q_OBJECT
public:
    enum class ModalPresentationStyle {
        FullScreen,     // covers the window; the screen below disappears
        OverFullScreen, // covers the window; the screen below stays visible under it
        Popover,        // a card over a dimmed backdrop; tapping the backdrop dismisses it
    };
    enum class ModalTransitionStyle { CoverVertical, CrossDissolve };
    using Completion = std::function<void()>;

    explicit ViewController(QWidget* parent = nullptr);
    ~ViewController() override;

    void setVisible(bool visible) override;

    void loadViewIfNeeded();
    bool isViewLoaded() const { return loaded; }

    ViewController* parentViewController() const { return parentController; }
    // The nearest navigation controller among the containers holding this screen.
    NavigationController* navigationController() const;

    // The veil over the window behind a popover or an alert: the named colour "ModalScrim";
    // invalid, and so no veil, when colors.json lacks it.
    static QColor scrimColor();
    // Veils `widget` with the scrim colour, when there is one.
    static void paintScrim(QWidget* widget);

    void present(ViewController* controller, bool animated, Completion completion = {});
    // Dismisses the screen this one presents, or else the presentation this screen stands in.
    void dismiss(bool animated, Completion completion = {});
    ViewController* presentedViewController() const { return presented; }
    ViewController* presentingViewController() const { return presenting; }

    ModalPresentationStyle modalPresentationStyle() const { return presentationStyle; }
    void setModalPresentationStyle(ModalPresentationStyle style) { presentationStyle = style; }
    ModalTransitionStyle modalTransitionStyle() const { return transitionStyle; }
    void setModalTransitionStyle(ModalTransitionStyle style) { transitionStyle = style; }
    // Size of the card when presented as a popover (else it fills the window less a margin).
    QSize preferredContentSize() const { return preferredSize; }
    void setPreferredContentSize(QSize size) { preferredSize = size; }
    // A popover with a preferred size is centred on this point of the window when it is set,
    // else on the window's centre.
    std::optional<QPoint> popoverSourcePoint() const { return sourcePoint; }
    void setPopoverSourcePoint(QPoint point) { sourcePoint = point; }

    // Containment, used by containers: the child's appearance follows the container's.
    void addChildViewController(ViewController* child);
    void removeFromParentViewController();
    void beginAppearanceTransition(bool appearing, bool animated);
    void endAppearanceTransition();
    bool isAppeared() const { return appearance == Appearance::Appeared; }

protected:
    virtual void loadView() {}
    virtual void viewDidLoad() {}
    virtual void viewWillAppear(bool /*animated*/) {}
    virtual void viewDidAppear(bool /*animated*/) {}
    virtual void viewWillDisappear(bool /*animated*/) {}
    virtual void viewDidDisappear(bool /*animated*/) {}
    // The children that appear and disappear together with this screen.
    virtual QList<ViewController*> visibleChildViewControllers() const { return {}; }

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    enum class Appearance { Disappeared, Appearing, Appeared, Disappearing };
    friend class PresentationHost;

    ViewController* rootViewController();
    bool standsAlone() const;

    bool loaded = false;
    Appearance appearance = Appearance::Disappeared;
    bool appearanceAnimated = false;
    QPointer<ViewController> parentController;
    QPointer<ViewController> presented;
    QPointer<ViewController> presenting;
    ModalPresentationStyle presentationStyle = ModalPresentationStyle::FullScreen;
    ModalTransitionStyle transitionStyle = ModalTransitionStyle::CoverVertical;
    QSize preferredSize;
    std::optional<QPoint> sourcePoint;
};
