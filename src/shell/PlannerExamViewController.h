#pragma once

#include "frame/ScreenRegistry.h"
#include "platform/MultiSectionProgressBar.h"
#include "platform/ViewController.h"
#include "store/Wrappers.h"

class FlippingLabel;
class GestureRecognizer;
class ImageView;
class QLabel;
class QPushButton;
class QuestionsProgressView;

// The planner's countdown to the stored exam date: the date, the days left on split-flap digits,
// the questions of the current language practised so far, the questions a day that remain to
// cover the bank by then, and a bar of the practised share. Its figures are computed once, when
// it loads.
class PlannerExamViewController final : public ViewController,
                                        public MultiSectionProgressBarDataSource,
                                        public StoryboardLoadable<PlannerExamViewController> {
    Q_OBJECT
public:
    explicit PlannerExamViewController(QWidget* parent = nullptr);

    static QString storyboardName() {
        return QString::fromLatin1(ScreenKeys::plannerCountdownStoryboard);
    }

    // How many questions of the current language the learner has practised.
    int practicedCount() const { return practiced; }

    int numberOfSections(MultiSectionProgressBar* bar) override;
    ProgressBarSection* sectionView(MultiSectionProgressBar* bar, int section) override;

    void setupData();
    void showExamDate();
    void updateCountdown(int days);
    void goToPracticeClicked();
    void openPractice();
    void openPlannerSetup(GestureRecognizer* recognizer);

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    int practiced = 0;
    QLabel* practicedLabel = nullptr;
    QLabel* totalLabel = nullptr;
    ImageView* backButton = nullptr;
    QLabel* selectedDateLabel = nullptr;
    FlippingLabel* dayslabel = nullptr;
    FlippingLabel* daysLabel2 = nullptr;
    FlippingLabel* daysLabel3 = nullptr;
    ImageView* dateEditBtn = nullptr;
    QuestionsProgressView* progressBar = nullptr;
    QWidget* progressCard = nullptr; // the practised figures and the bar
    QLabel* questionPerDayLabel = nullptr;
    QPushButton* goPracticeBtn = nullptr;
};
