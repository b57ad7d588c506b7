#pragma once

#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <chrono>

class QWebEngineView;

// An embedded web page. A page that has not finished loading when the request's time is out is
// stopped, replaced by a short page saying so, and reported as failed; a page that cannot be
// reached shows the engine's own error page.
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

signals:
    void loadStarted();
    void loadFinished(bool ok);

private:
    void finish(bool ok);
    // What the view shows after a time-out, in the current language.
    static QString timeOutPage();

    QWebEngineView* view;
    QTimer timer;
    QUrl requested;
    bool pending = false;
};
