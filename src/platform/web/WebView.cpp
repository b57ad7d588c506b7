#include "platform/web/WebView.h"

#include <QVBoxLayout>
#include <QWebEngineView>

WebView::WebView(QWidget* parent) : QWidget(parent), view(new QWebEngineView(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view);
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, &WebView::timeOut);
    connect(view, &QWebEngineView::loadStarted, this, &WebView::loadStarted);
    connect(view, &QWebEngineView::loadFinished, this, [this](bool ok) {
        if (pending)
            finish(ok);
    });
}

void WebView::load(const QUrl& url, std::chrono::milliseconds timeout) {
    pending = true;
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
    finish(false);
}

void WebView::finish(bool ok) {
    pending = false;
    timer.stop();
    emit loadFinished(ok);
}
