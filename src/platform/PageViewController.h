#pragma once

#include "platform/GestureRecognizer.h"
#include "platform/Listener.h"
#include "platform/ViewController.h"

#include <QPointer>
#include <memory>
#include <optional>

class PanGestureRecognizer;
class QAbstractAnimation;
class QTimer;

// Gives a page controller the pages beside a page; nullptr where there is none.
class PageViewControllerDataSource {
public:
    virtual ~PageViewControllerDataSource() = default;
    virtual ViewController* viewControllerBefore(ViewController* page) = 0;
    virtual ViewController* viewControllerAfter(ViewController* page) = 0;
    // The page viewControllerAfter (or, with `after` false, viewControllerBefore) would give,
    // made now when needed but not handed out. The page controller asks for it while the pages
    // are at rest, so that a drag starts on pages that exist; nullptr (the default) makes none
    // ahead, and a drag then asks for the neighbour as it begins.
    virtual ViewController* pageToPrepare(ViewController* /*page*/, bool /*after*/) {
        return nullptr;
    }
};

// Shows one page at a time and turns pages sideways: by setViewControllers() or by a horizontal
// drag on its scroll view, which asks the data source for the neighbour and turns the page when
// released past a third of the width or flung; otherwise the page snaps back. Pages shown become
// children of the scroll view and appear and disappear with the page controller. Once the pages
// are at rest and the frame showing them is painted, the neighbours of the page shown are made
// and laid out ahead (PageViewControllerDataSource::pageToPrepare), so that a drag finds them.
class PageViewController : public ViewController {
    Q_OBJECT
public:
    enum class NavigationDirection { Forward, Reverse };

    explicit PageViewController(QWidget* parent = nullptr);
    ~PageViewController() override;

    // Held weakly when the data source is a QObject.
    void setDataSource(PageViewControllerDataSource* source);
    PageViewControllerDataSource* dataSource() const;

    // Shows the first of `pages`; Forward brings it in from the right.
    void setViewControllers(const QList<ViewController*>& pages, NavigationDirection direction,
                            bool animated, Completion completion = {});
    // The page shown (none or one).
    QList<ViewController*> viewControllers() const;

    // The area the pages lie in, and its paging pan. Another recogniser added to the scroll view
    // can make paging wait for it: panGestureRecognizer()->requireToFail(other).
    QWidget* scrollView() const { return pageArea; }
    // The learner's finger holds the pages (see draggingChanged).
    bool isDragging() const { return drag.has_value(); }
    PanGestureRecognizer* panGestureRecognizer() const { return pagingPan; }

signals:
    // The learner's finger holds the pages (true) or has let go (false), whether the page then
    // turns or snaps back.
    void draggingChanged(bool dragging);
    // The pages have come to rest: a turn has ended, or a drag has snapped back. A pager that
    // makes its pages lazily lets go of those far from the one shown here.
    void pagesSettled();
    // The frame showing the pages at rest has been painted and no drag or turn has begun since:
    // the moment for work that must not hold up a frame of a turn (the neighbours are readied
    // right after).
    void pagesAtRest();

protected:
    QList<ViewController*> visibleChildViewControllers() const override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class PagingRule;
    struct Drag {
        std::optional<QPointer<ViewController>> before;
        std::optional<QPointer<ViewController>> after;
        QPointer<ViewController> shown; // the neighbour following the finger
    };

    void paging(GestureRecognizer* recognizer);
    ViewController* neighbour(bool forward);
    void place(ViewController* page, int x);
    void turn(ViewController* from, ViewController* to, bool forward, bool animated,
              const Completion& completion);
    void finishRunning();
    // The pages have come to rest: tells so, and readies the neighbours after the next frame.
    void settle();
    void stopWaitingForFrame();
    void prepareNeighbours();

    QWidget* pageArea;
    PanGestureRecognizer* pagingPan;
    std::unique_ptr<PagingRule> pagingRule;
    QPointer<ViewController> current;
    Listener<PageViewControllerDataSource> source;
    std::optional<Drag> drag;
    QPointer<QAbstractAnimation> animation;
    QTimer* readying;
    QPointer<QWidget> frameWatched; // the window whose next frame starts the readying
};
