#include "platform/web/WebView.h"

#include "platform/Localizer.h"

#include <QVBoxLayout>
#include <QWebEngineView>

WebView::WebView(QWidget* parent) : QWidget(parent), view(new QWebEngineView(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, &WebView::timeOut);
    connect(view, &QWebEngineView::loadStarted, this, [this] {
        if (pending)
            emit loadStarted();
    });
    connect(view, &QWebEngineView::loadFinished, this, [this](bool ok) {
        if (pending)
            finish(ok);
    });
}

void WebView::load(const QUrl& url, std::chrono::milliseconds timeout) {
    pending = true;
    requested = url;
    timer.start(timeout);
    view->load(url);
}

QUrl WebView::url() const {
    return view->url();
}

void WebView::timeOut() {
    if (!pending)
        return;
    pending = false; // the stop below reports a failed load of its own, which is not ours
    view->stop();
    // A stopped load leaves the view blank; say what happened instead, as the engine's own error
    // pages do for a page that cannot be reached.
    view->setHtml(timeOutPage(), requested);
    finish(false);
}

QString WebView::timeOutPage() {
    return QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
                          "<title>%1</title></head>"
                          "<body style=\"font-family: sans-serif; margin: 48px 24px\">"
                          "<h2 style=\"font-weight: normal\">%1</h2><p>%2</p></body></html>")
        .arg(L("web_timeout_title").toHtmlEscaped(), L("web_timeout_text").toHtmlEscaped());
}

void WebView::finish(bool ok) {
    pending = false;
    timer.stop();
    emit loadFinished(ok);
}
