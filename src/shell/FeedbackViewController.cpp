#include "shell/FeedbackViewController.h"

#include "frame/views/ScreenLayout.h"
#include "platform/Device.h"
#include "platform/ImageView.h"
#include "platform/Localizer.h"
#include "platform/NavigationController.h"
#include "platform/TapGestureRecognizer.h"
#include "platform/web/WebView.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

FeedbackViewController::FeedbackViewController(QWidget* parent) : ViewController(parent) {}

void FeedbackViewController::loadView() {
    QVBoxLayout* root = screenColumn(this);
    const ScreenHeader header =
        makeScreenHeader(this, L("feedback_title"), {.backImage = QStringLiteral("ic_close")});
    closeButton = header.back;
    root->addWidget(header.bar);
    webView = new WebView(this);
    root->addWidget(webView, 1);
    nameOutlets({{closeButton, u"closeButton"_s}, {webView, u"webView"_s}});
}

void FeedbackViewController::viewDidLoad() {
    webView->load(QUrl(viewModel.formURL()), FeedbackViewModel::timeout);
    if (NavigationController* navigation = navigationController())
        navigation->setNavigationBarHidden(false);
    auto* tap = new TapGestureRecognizer(closeButton);
    closeButton->setUserInteractionEnabled(true);
    tap->addTarget(this, [this](GestureRecognizer*) { leftMenuItemSelected(); });
}

void FeedbackViewController::leftMenuItemSelected() {
    if (NavigationController* navigation = navigationController())
        navigation->dismiss(true);
}

void presentFeedbackForm(ViewController* presenter, ViewController* form) {
    if (!form)
        return;
    auto* navigation = new NavigationController(form);
    if (Device::idiom() == Device::Idiom::phone)
        navigation->setModalPresentationStyle(ViewController::ModalPresentationStyle::Popover);
    presenter->present(navigation, true);
}
