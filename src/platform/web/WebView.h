#pragma once

#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <chrono>

// An embedded web page. A page that has not finished loading when the request's time is out is
// stopped, replaced by a short page saying so, and reported as failed; a page that cannot be
// reached shows the engine's own error page. The engine speaks the app's language as it was when
// the first view was made (its error pages, the locale of the pages), for the whole run; each view
// asks web pages for the current language, and its context menu, in the current language,
// offers only the entries that act here (no new windows, no downloads).
//
// The web engine is a module of its own, loaded when the first WebView is made: the app starts
// without it. When the module cannot be loaded, it is named once on the console, the view
// stays empty and every load fails.
class WebView final : public QWidget {
    Q_OBJECT
public:
    explicit WebView(QWidget* parent = nullptr);

    void load(const QUrl& url, std::chrono::milliseconds timeout = std::chrono::seconds(60));
    QUrl url() const;
    // The time the last request was given.
    std::chrono::milliseconds timeoutInterval() const { return timer.intervalAsDuration(); }
    bool isLoading() const { return pending; }
    // What the request's timer runs when the time is out.
    void timeOut();
    // False when the web engine module could not be loaded.
    bool hasEngine() const { return !view.isNull(); }

signals:
    void loadStarted();
    void loadFinished(bool ok);

private slots:
    // The engine's view reports through these (its class is known only to the module).
    void pageLoadStarted();
    void pageLoadFinished(bool ok);

private:
    void finish(bool ok);
    // What the view shows after a time-out, in the current language.
    static QString timeOutPage();

    QPointer<QWidget> view;
    QUrl requested;
    QTimer timer;
    bool pending = false;
};
