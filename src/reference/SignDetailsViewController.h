#pragma once

#include "platform/Listener.h"
#include "platform/ViewController.h"
#include "store/Wrappers.h"

class GestureRecognizer;
class ImageView;
class QPushButton;
class VerticalAlignedLabel;

// Told by the sign details that a sign's favourite mark was written (or that the write failed),
// so that the screen below reads its signs again. An interface rather than a signal: the report
// comes 1.5 s after the write and must arrive even when the popup has been closed and is gone.
class SignDetailsProtocol {
public:
    virtual ~SignDetailsProtocol() = default;
    virtual void favoriteStateChanged() = 0;
};

// What the popup is opened with: the sign, shared with the screen below so that a flip made in
// one is seen in the other, and the screen to tell of a change (held weakly).
struct SignDetailsSetup {
    TrafficSignWrapperPtr selectedSign;
    SignDetailsProtocol* delegate = nullptr;
};

// One sign enlarged over the screen below, which stays visible through a dimmed backdrop: the
// sign's picture, its name and a heart that flips its favourite mark. The close control and a tap
// on the backdrop close it; a tap on the card itself does not.
// Widgets by object name: "container" (the backdrop), "signContainer" (the card), "signImage",
// "signLabel", "favoriteImage", "closeButton".
class SignDetailsViewController final : public ViewController {
    Q_OBJECT
public:
    explicit SignDetailsViewController(SignDetailsSetup setup = {}, QWidget* parent = nullptr);

    // After a successful write the screen below is told this much later.
    static constexpr int notifyDelayMs = 1500;
    // The backdrop darkens this long after the view has loaded.
    static constexpr int dimDelayMs = 100;

    const TrafficSignWrapperPtr& selectedSign() const { return setup.selectedSign; }

    void showSign();
    void updateFavoriteIcon();
    void clickOnFav();
    // Flips the stored mark; tells the delegate 1.5 s after a successful write, at once after a
    // failed one.
    void toggleFavorite(const TrafficSign& sign);
    void clickOnClose();

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    void notifyDelegate() const;

    SignDetailsSetup setup;
    Listener<SignDetailsProtocol> delegate;
    QWidget* container = nullptr;
    QWidget* signContainer = nullptr;
    ImageView* signImage = nullptr;
    VerticalAlignedLabel* signLabel = nullptr;
    ImageView* favoriteImage = nullptr;
    QPushButton* closeButton = nullptr;
};

// Presents the details of `sign` over `below`, which is told of changes. The shared wrapper may
// have changed meanwhile: `grid` is repainted when the popup has gone.
void presentSignDetails(ViewController* below, SignDetailsProtocol* delegate,
                        const TrafficSignWrapperPtr& sign, QWidget* grid);
