#pragma once

#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <chrono>

class QWebEngineView;

// An embedded web page. A page that has not finished loading when the request's time is out is
// stopped and reported as failed.
class WebView final : public QWidget {
    Q_OBJECT
public:
    explicit WebView(QWidget* parent = nullptr);

    void load(const QUrl& url, std::chrono::milliseconds timeout = std::chrono::seconds(60));
    QUrl url() const;
    bool isLoading() const { return pending; }
    // What the request's timer runs when the time is out.
    void timeOut();

signals:
    void loadStarted();
    void loadFinished(bool ok);

private:
    void finish(bool ok);

    QWebEngineView* view;
    QTimer timer;
    bool pending = false;
};
