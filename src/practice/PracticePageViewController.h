#pragma once

// Works through the question bank one question per page: the whole bank in practice mode, or the
// questions last answered wrongly in quiz mode. Practice mode remembers the page reached going
// forward and offers to resume there on the next visit. On the first page a rightward drag takes
// the learner back one screen, like the navigation's edge swipe.
//
// At open it reads only the order of the pages; a question's text and state are read when its
// page is made. What a page must keep when it is deleted and made again (its question with the
// favourite mark set there, the option judged) stays in the pager's record of that position.

#include "practice/PracticeBank.h"
#include "practice/PracticeMode.h"
#include "practice/PracticeQuestionViewController.h"
#include "practice/SwipeBackPager.h"

#include <QHash>

#include <optional>

class PracticePageViewController final : public SwipeBackPager {
    Q_OBJECT
public:
    // `bank` null: the content and progress databases.
    explicit PracticePageViewController(PracticeMode mode = PracticeMode::Practice,
                                        std::shared_ptr<PracticeBank> bank = nullptr,
                                        QWidget* parent = nullptr);

    static constexpr int reviewRequestIndex = 29;

    PracticeMode type() const { return mode; }

    void showContinueAlert();
    // Shows the page at the stored position `savedIndex` and keeps that position stored.
    void jumpToSavedPage(int savedIndex);

    // What a page asks for: the page after (before) the one shown, a favourite toggle stored
    // (the mark now stored; nothing, after the failure is printed, when nothing was stored).
    void goToNextPage();
    void goToPreviousPage();
    std::optional<bool> favoriteChanged(const PracticeQuestion& question);
    // Whether the learner's progress could not be read at open: the only page is the notice.
    bool progressUnreadable() const { return unreadable; }

    bool gestureRecognizerShouldBegin(GestureRecognizer* recognizer) override;

protected:
    void viewDidLoad() override;
    ViewController* makePage(int position) override;
    void handedOutForward(int position) override;

private:
    void setupData();
    // The progress cannot be read: one page, the notice with the way back.
    void showUnreadable();
    ViewController* makeUnreadablePage() const;
    // The record of the page at `position`, its question read with its neighbours' when missing.
    std::optional<PracticePageSetup> recordAt(int position);

    PracticeMode mode;
    std::shared_ptr<PracticeBank> bank;
    QList<int64_t> ids;                    // the question of each page, in order
    QHash<int, PracticePageSetup> records; // by position, for the pages made so far
    bool unreadable = false;
};
