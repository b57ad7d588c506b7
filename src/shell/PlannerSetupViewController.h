#pragma once

#include "frame/ScreenRegistry.h"
#include "platform/ViewController.h"

#include <QDateTime>

#include <optional>

class CalendarView;
class ImageView;
class QPushButton;

// The first screen of the exam planner: a month calendar on which the learner taps the day of
// the exam, and a confirm button that stores it and opens the countdown. Any day the planner can
// count to may be chosen (examDateRange: a century either way), past days and today included; the
// calendar opens without a selection.
class PlannerSetupViewController final : public ViewController,
                                         public StoryboardLoadable<PlannerSetupViewController> {
    Q_OBJECT
public:
    explicit PlannerSetupViewController(QWidget* parent = nullptr);

    static QString storyboardName() {
        return QString::fromLatin1(ScreenKeys::plannerSetupStoryboard);
    }

    // The exam moment of the day last tapped; none until one is tapped.
    std::optional<QDateTime> selectedDate() const { return chosen; }

    void dateSelected(QDate day);
    void onConfirmClicked();
    // Stores the selected day as "exam_date" and opens the countdown; nothing while none is
    // selected, or when the day lies outside examDateRange().
    void saveExamDate();

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    std::optional<QDateTime> chosen;
    ImageView* backButton = nullptr;
    CalendarView* calendarView = nullptr;
    QPushButton* confirmButton = nullptr;
};
