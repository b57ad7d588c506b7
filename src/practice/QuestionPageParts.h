#pragma once

// The parts both question pages (practice and exam) share: the scrolling body with the question
// card and the four answer options, and the handling of those options.

#include "store/ContentRecords.h"

#include <QString>

#include <array>
#include <functional>

class ImageView;
class PaddingLabel;
class QPushButton;
class QScrollArea;
class QTimer;
class QWidget;

// The option buttons a to d of a page.
using OptionButtonList = std::array<QPushButton*, 4>;

// The body both question pages show: the question card with its picture, then the four answer
// options. Its widgets are named questionLabel, imageLabel and btAnswer1 to btAnswer4.
struct QuestionBody {
    QScrollArea* scroll = nullptr;
    PaddingLabel* questionLabel = nullptr;
    ImageView* imageLabel = nullptr;
    OptionButtonList options{}; // options a to d

    // The button of option `number` (1 to 4), else nullptr.
    QPushButton* answerButton(int number) const;
};

// Builds the scrolling body of a question page under `page`. A tap on option n (1 to 4) calls
// `tapped(n)`.
QuestionBody makeQuestionBody(QWidget* page, const std::function<void(int)>& tapped);

// Shows the question's options (option a of the state-limit questions shows the limit) and hides
// the fourth when the question has none.
void showOptions(const OptionButtonList& options, const PracticeQuestion& question);
void disableOptions(const OptionButtonList& options);
// Shows the named picture; hidden when there is none, an empty frame when the resources lack it.
void showPicture(ImageView* view, const QString& image);

// When a page moves on: `Now` for a tap, `Later` for a clock that runs out, on the event loop's
// next pass, once the timer's handler has returned.
enum class TurnWhen { Now, Later };
// Moves a question page on: `turn` turns the pager to the next page, then the page's Next button,
// off while an answered page waits to move on by itself, is enabled again, so that it stands ready
// when the learner comes back to the page.
void moveToNextPage(QPushButton* next, TurnWhen when, const std::function<void()>& turn);

// A page's timer held still while the learner drags the page: it stops keeping the time it had
// left and goes on from there when let go; a repeating timer then returns to its own interval.
class TimerHold {
public:
    void hold(QTimer* timer);
    void release(QTimer* timer);

private:
    int left = -1; // -1: nothing held
};

// A page whose clocks stand still while the learner holds it mid-drag (its pager calls it).
class TimedPage {
public:
    virtual ~TimedPage() = default;
    virtual void holdTimers(bool held) = 0;
};
