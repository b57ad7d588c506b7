#pragma once

#include "frame/views/AppColors.h"
#include "platform/ViewController.h"

class QLabel;
class QVBoxLayout;

// What the three onboarding pages share: a page-filling area (`topBgView`) that takes a
// top-to-bottom gradient of the page's two colours when the page loads, so that its first frame
// shows it finished, a picture in `topContainer`, and room below it for the page's texts and
// buttons.
// Widgets by object name: "topBgView", "topContainer".
class OnboardingPageViewController : public ViewController {
    Q_OBJECT
public:
    // Lays the gradient of the page's colours under `topBgView`; a colour missing from the
    // named colours is plain blue.
    void paintGradient();

protected:
    OnboardingPageViewController(AppColor topColor, AppColor bottomColor, QString imageName,
                                 QWidget* parent);

    // Builds the page; the texts and buttons go into the returned column, below the picture.
    QVBoxLayout* buildPage();
    // The page's headline in white on the gradient, standing on its bottom edge.
    QLabel* headline(const QString& text);
    // A paragraph in white on the gradient.
    QLabel* bodyLabel(const QString& text);

    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* topBgView = nullptr;
    QWidget* topContainer = nullptr;
    const AppColor topColor;
    const AppColor bottomColor;
    const QString imageName;
};
