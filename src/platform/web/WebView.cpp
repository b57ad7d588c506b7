#include "platform/web/WebView.h"

#include "platform/Localizer.h"
#include "platform/Modules.h"

#include <QCoreApplication>
#include <QOpenGLContext>
#include <QSurfaceFormat>
#include <QTranslator>
#include <QVBoxLayout>

#include <utility>

// Qt's process-wide context that every web view's context shares. Qt makes it inside the
// application object when asked before start-up; made here it costs nothing until a page shows.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();

namespace {

using CreateView = QWidget* (*)(QWidget*, const QString&);
using SetHtml = void (*)(QWidget*, const QString&, const QUrl&);

const char* const moduleName = "permit-webengine";

// The texts of the engine's context menu (Qt's own, in the context below) that act here, by
// their English text. The system's catalogue of the engine's texts may lack them (Debian 12's
// has none), so they come from the app's translations.
constexpr char menuContext[] = "RenderViewContextMenuQt";
constexpr std::pair<const char*, const char*> menuTexts[] = {
    {"Back", QT_TRID_NOOP("web_menu_back")},
    {"Forward", QT_TRID_NOOP("web_menu_forward")},
    {"Reload", QT_TRID_NOOP("web_menu_reload")},
    {"Cut", QT_TRID_NOOP("web_menu_cut")},
    {"Copy", QT_TRID_NOOP("web_menu_copy")},
    {"Paste", QT_TRID_NOOP("web_menu_paste")},
    {"Undo", QT_TRID_NOOP("web_menu_undo")},
    {"Redo", QT_TRID_NOOP("web_menu_redo")},
    {"Select all", QT_TRID_NOOP("web_menu_select_all")},
    {"Paste and match style", QT_TRID_NOOP("web_menu_paste_and_match_style")},
    {"Copy link address", QT_TRID_NOOP("web_menu_copy_link_address")},
    {"Copy image", QT_TRID_NOOP("web_menu_copy_image")},
    {"Copy image address", QT_TRID_NOOP("web_menu_copy_image_address")},
    {"Copy media address", QT_TRID_NOOP("web_menu_copy_media_address")},
    {"Show controls", QT_TRID_NOOP("web_menu_show_controls")},
    {"Loop", QT_TRID_NOOP("web_menu_loop")},
    {"Exit full screen", QT_TRID_NOOP("web_menu_exit_full_screen")},
};

// Gives the engine's menu its texts in the app's current language, from the app's translations;
// nothing for any other text, which Qt's catalogues translate.
class EngineMenuTexts final : public QTranslator {
public:
    using QTranslator::QTranslator;

    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override {
        if (qstrcmp(context, menuContext) != 0)
            return {};
        for (const auto& [english, id] : menuTexts) {
            if (qstrcmp(source, english) != 0)
                continue;
            const QString text = L(id);
            return text == QLatin1String(id) ? QString() : text;
        }
        return {};
    }
    bool isEmpty() const override { return false; }
};

void shareOpenGLContext() {
    if (qt_gl_global_share_context())
        return;
    // As the application object makes it when asked at start-up. Kept even when it cannot be
    // created (no OpenGL, as offscreen): the engine then draws in software, but expects one.
    auto* context = new QOpenGLContext;
    context->setFormat(QSurfaceFormat::defaultFormat());
    context->create();
    qt_gl_set_global_share_context(context);
    // Gone with the application, before its windows, as the one it makes itself.
    qAddPostRoutine([] {
        delete qt_gl_global_share_context();
        qt_gl_set_global_share_context(nullptr);
    });
}

// The module's entry points, loaded once; null with one message naming what is missing when the
// module cannot be loaded.
struct Engine {
    CreateView create = nullptr;
    SetHtml setHtml = nullptr;
};

const Engine& engine() {
    static const Engine loaded = [] {
        shareOpenGLContext();
        // The app's texts are loaded now, not from inside a translation the engine asks for
        // (loading installs translators, which Qt is then going through).
        L(menuTexts[0].second);
        QCoreApplication::installTranslator(new EngineMenuTexts(QCoreApplication::instance()));
        const auto entries = Modules::load(QStringLiteral("web engine"), moduleName,
                                           {"permitCreateWebEngineView", "permitSetWebEngineHtml"});
        if (entries.empty())
            return Engine{};
        return Engine{reinterpret_cast<CreateView>(entries[0]),
                      reinterpret_cast<SetHtml>(entries[1])};
    }();
    return loaded;
}

} // namespace

WebView::WebView(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, &WebView::timeOut);
    if (const CreateView create = engine().create) {
        // The engine starts in the app's language and keeps it for the run; the context menu's
        // texts and the language asked of web pages follow a later change with the next view.
        view = create(this, Localizer::currentLanguage());
        // The engine's class is not known here: its signals are reached by name.
        connect(view, SIGNAL(loadStarted()), this, SLOT(pageLoadStarted()));
        connect(view, SIGNAL(loadFinished(bool)), this, SLOT(pageLoadFinished(bool)));
        layout->addWidget(view);
    }
}

void WebView::load(const QUrl& url, std::chrono::milliseconds timeout) {
    requested = url;
    pending = true;
    if (!view) {
        // Reported once the caller has had the chance to connect, as a real load would be.
        QTimer::singleShot(0, this, [this] {
            if (pending)
                finish(false);
        });
        return;
    }
    timer.start(timeout);
    view->setProperty("url", url);
}

QUrl WebView::url() const {
    return view ? view->property("url").toUrl() : requested;
}

void WebView::timeOut() {
    if (!pending)
        return;
    pending = false; // the stop below reports a failed load of its own, which is not ours
    if (view) {
        QMetaObject::invokeMethod(view, "stop");
        // A stopped load leaves the view blank; say what happened instead, as the engine's own
        // error pages do for a page that cannot be reached.
        engine().setHtml(view, timeOutPage(), requested);
    }
    finish(false);
}

QString WebView::timeOutPage() {
    return QStringLiteral("<!DOCTYPE html><html><head><meta charset=\"utf-8\">"
                          "<title>%1</title></head>"
                          "<body style=\"font-family: sans-serif; margin: 48px 24px\">"
                          "<h2 style=\"font-weight: normal\">%1</h2><p>%2</p></body></html>")
        .arg(L("web_timeout_title").toHtmlEscaped(), L("web_timeout_text").toHtmlEscaped());
}

void WebView::pageLoadStarted() {
    if (pending)
        emit loadStarted();
}

void WebView::pageLoadFinished(bool ok) {
    if (pending)
        finish(ok);
}

void WebView::finish(bool ok) {
    pending = false;
    timer.stop();
    emit loadFinished(ok);
}
