#include "practice/ProgressUnreadableViewController.h"

#include "frame/BackRoute.h"
#include "frame/views/ProgressNotice.h"
#include "frame/views/ScreenLayout.h"
#include "platform/ImageView.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

ProgressUnreadableViewController::ProgressUnreadableViewController(Setup setup, QWidget* parent)
    : ViewController(parent), setup(std::move(setup)) {}

void ProgressUnreadableViewController::loadView() {
    QVBoxLayout* root = screenColumn(this);
    const ScreenHeader header = makeScreenHeader(this, setup.title);
    backButton = header.back;
    titleLabel = header.title;
    root->addWidget(header.bar);
    root->addWidget(new UnreadableProgressNotice(this), 1);
    nameOutlets({{backButton, u"backButton"_s}, {titleLabel, u"titleLabel"_s}});
}

void ProgressUnreadableViewController::viewDidLoad() {
    routeBack(this, backButton, ScreenKeys::mainMenu);
}
