// The web engine, loaded by WebView only when a web page is first shown, so that starting the app
// neither links the engine's libraries nor creates the OpenGL context the engine shares.

#include <QContextMenuEvent>
#include <QMenu>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace {

// The engine's own entries that do nothing here: the app opens no second window (a link or the
// page's source in one) and keeps no downloads (the page, a link, an image or a medium saved),
// and it offers no developer tools.
constexpr QWebEnginePage::WebAction idleActions[] = {
    QWebEnginePage::OpenLinkInNewWindow,
    QWebEnginePage::OpenLinkInNewTab,
    QWebEnginePage::OpenLinkInNewBackgroundTab,
    QWebEnginePage::ViewSource,
    QWebEnginePage::SavePage,
    QWebEnginePage::DownloadLinkToDisk,
    QWebEnginePage::DownloadImageToDisk,
    QWebEnginePage::DownloadMediaToDisk,
    QWebEnginePage::InspectElement,
};

// A web view whose context menu offers only the entries that act in the app.
class AppWebView final : public QWebEngineView {
public:
    using QWebEngineView::QWebEngineView;

protected:
    void contextMenuEvent(QContextMenuEvent* event) override {
        QMenu* menu = createStandardContextMenu();
        for (const QWebEnginePage::WebAction idle : idleActions)
            menu->removeAction(pageAction(idle));
        dropLooseSeparators(menu);
        if (menu->isEmpty()) {
            delete menu;
            return;
        }
        menu->setAttribute(Qt::WA_DeleteOnClose, true);
        menu->popup(event->globalPos());
    }

private:
    // Separators left at either end or side by side once entries are gone.
    static void dropLooseSeparators(QMenu* menu) {
        QAction* previous = nullptr;
        for (QAction* action : menu->actions()) {
            if (action->isSeparator() && (!previous || previous->isSeparator()))
                menu->removeAction(action);
            else
                previous = action;
        }
        if (previous && previous->isSeparator())
            menu->removeAction(previous);
    }
};

// Starts the engine in `language`: its own pages (a page that cannot be reached) and the locale
// of its pages follow the language the engine starts with, which it keeps for the whole process.
// The engine takes it from its command line, read once when the first page is made; the
// environment is left as it was, so no program started later inherits the flag.
void startEngine(const QString& language) {
    static bool started = false;
    if (started)
        return;
    started = true;
    constexpr char flagsName[] = "QTWEBENGINE_CHROMIUM_FLAGS";
    const bool hadFlags = qEnvironmentVariableIsSet(flagsName);
    const QByteArray flags = qgetenv(flagsName);
    qputenv(flagsName, flags + " --lang=" + language.toLatin1());
    QWebEngineProfile::defaultProfile(); // the engine starts with the first profile
    if (hadFlags)
        qputenv(flagsName, flags);
    else
        qunsetenv(flagsName);
}

} // namespace

// A new view in `language` ("en" or "es"): the engine starts in the language of the first view,
// and each view asks web pages for its own.
extern "C" Q_DECL_EXPORT QWidget* permitCreateWebEngineView(QWidget* parent,
                                                            const QString& language) {
    startEngine(language);
    auto* view = new AppWebView(parent);
    view->page()->profile()->setHttpAcceptLanguage(language);
    return view;
}

extern "C" Q_DECL_EXPORT void permitSetWebEngineHtml(QWidget* view, const QString& html,
                                                     const QUrl& baseUrl) {
    static_cast<QWebEngineView*>(view)->setHtml(html, baseUrl);
}
