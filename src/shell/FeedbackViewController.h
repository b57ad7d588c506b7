#pragma once

#include "frame/ScreenRegistry.h"
#include "platform/ViewController.h"
#include "shell/FeedbackViewModel.h"

class ImageView;
class WebView;

// The feedback form: the web page in a web view under a header whose close control dismisses the
// presentation. Each opening loads the page anew; when it cannot load (offline, out of time), the
// web view shows why and the close control keeps working.
// Widgets by object name: "webView", "closeButton".
class FeedbackViewController final : public ViewController,
                                     public StoryboardLoadable<FeedbackViewController> {
    Q_OBJECT
public:
    explicit FeedbackViewController(QWidget* parent = nullptr);

    static QString storyboardName() { return ScreenKeys::feedback.storyboardName(); }

    // The close control: dismisses the navigation the form stands in.
    void leftMenuItemSelected();

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    FeedbackViewModel viewModel;
    WebView* webView = nullptr;
    ImageView* closeButton = nullptr;
};

// Presents the form (made by the registry) as the root of a navigation of its own, a popover on a
// phone, from `presenter`. Nothing happens without a form.
void presentFeedbackForm(ViewController* presenter, ViewController* form);
