#pragma once

// The progress file made unreadable as a learner's machine may have it, and what a screen must
// show then: its header, its way back and the notice, in the app's language.

#include <QByteArray>
#include <QList>
#include <QMetaType>
#include <QString>

#include <utility>

class QWidget;

// How the progress file cannot be read.
enum class Unreadable {
    RandomBytes,         // random bytes renamed over it
    Truncated,           // a progress file cut short
    Directory,           // a folder where the file should be
    SupportFolderIsAFile // a file where its folder should be
};
Q_DECLARE_METATYPE(Unreadable)

// Every way, with its name for a data row.
QList<std::pair<QString, Unreadable>> unreadableWays();

// While it lives, the progress file in `supportPath` (the application-support folder) cannot be
// read in the given way; `repair` (or the end) puts the file back as it was before.
class UnreadableProgress {
public:
    UnreadableProgress(const QString& supportPath, Unreadable how);
    ~UnreadableProgress();
    UnreadableProgress(const UnreadableProgress&) = delete;
    UnreadableProgress& operator=(const UnreadableProgress&) = delete;

    // Whether the damaged file (or folder) is still as it was made.
    bool leftAsItWas() const;
    void repair();

private:
    QString support;
    QString file;
    Unreadable how;
    QByteArray before; // the file's bytes before, when there was one
    bool hadFile = false;
    QByteArray damage; // the bytes put in its place
    bool repaired = false;
};

// Fails the test unless `screen` shows, in the current language, the notice that the progress
// cannot be read, with its header title and its back control (the widget named `backName`)
// visible on the window.
void verifyUnreadableNotice(QWidget* screen, const char* backName);
