// The web engine, loaded by WebView only when a web page is first shown, so that starting the app
// neither links the engine's libraries nor creates the OpenGL context the engine shares.

#include <QWebEngineView>

extern "C" Q_DECL_EXPORT QWidget* permitCreateWebEngineView(QWidget* parent) {
    return new QWebEngineView(parent);
}

extern "C" Q_DECL_EXPORT void permitSetWebEngineHtml(QWidget* view, const QString& html,
                                                     const QUrl& baseUrl) {
    static_cast<QWebEngineView*>(view)->setHtml(html, baseUrl);
}
