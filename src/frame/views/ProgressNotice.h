#pragma once

// What the learner is told when the progress file cannot be used, in calm words of the app's
// language; the console has the cause. A screen whose progress cannot be read keeps its header
// and its way back and shows the notice where its content would be; a write that fails is told
// by a short note over the bottom of the window.

#include <QWidget>

class QLabel;

// "Your progress can't be read right now", and that nothing was changed. Named
// "unreadableProgress", its texts "unreadableProgressTitle" and "unreadableProgressText".
class UnreadableProgressNotice final : public QWidget {
    Q_OBJECT
public:
    explicit UnreadableProgressNotice(QWidget* parent = nullptr);

private:
    QLabel* title = nullptr;
    QLabel* text = nullptr;
};

// Puts the notice in the place of `content` (a list, a grid, cards) in its layout, hides
// `content` and answers the notice; when the notice stands there already, answers it as it is.
// Nothing for a widget without a parent.
UnreadableProgressNotice* showUnreadableProgress(QWidget* content);
// Takes the notice away again and shows `content`, after a load that succeeded.
void hideUnreadableProgress(QWidget* content);

// Which write failed: one the learner asked for (a heart), or one the app makes by itself (a
// page shown, an answer judged).
enum class ProgressWrite { Asked, Automatic };
// Tells that a progress write failed, over the window of `screen`: a tap the learner made is told
// each time, an automatic write once per run of failures (progressFailureRun), and never while
// the note is still shown.
void tellProgressNotSaved(QWidget* screen, ProgressWrite write);
