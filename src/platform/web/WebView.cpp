#include "platform/web/WebView.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QOpenGLContext>
#include <QSurfaceFormat>
#include <QVBoxLayout>

// Qt's process-wide context that every web view's context shares. Qt makes it inside the
// application object when asked before start-up; made here it costs nothing until a page shows.
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();

namespace {

using CreateView = QWidget* (*)(QWidget*);

const char* const moduleName = "permit-webengine";

// Beside the executable (the build), in the installed library folder, or in the build folder
// (test executables live elsewhere).
QStringList moduleFolders() {
    const QDir app(QCoreApplication::applicationDirPath());
    return {app.path(), app.filePath(QStringLiteral(PERMIT_INSTALLED_WEB_MODULE_DIR)),
            QStringLiteral(PERMIT_BUILD_WEB_MODULE_DIR)};
}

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

// Loads the module once; nullptr with one message naming what is missing when it cannot.
CreateView engine() {
    static CreateView create = [] {
        shareOpenGLContext();
        QStringList tried;
        for (const QString& folder : moduleFolders()) {
            QLibrary library(QDir(folder).filePath(QLatin1String(moduleName)));
            if (auto found =
                    reinterpret_cast<CreateView>(library.resolve("permitCreateWebEngineView")))
                return found;
            tried.append(library.errorString());
        }
        qCritical().noquote() << QStringLiteral("The web engine module %1 cannot be loaded: %2")
                                     .arg(QLatin1String(moduleName),
                                          tried.join(QLatin1String("; ")));
        return CreateView(nullptr);
    }();
    return create;
}

} // namespace

WebView::WebView(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, this, &WebView::timeOut);
    if (const CreateView create = engine()) {
        view = create(this);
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
    if (view)
        QMetaObject::invokeMethod(view, "stop");
    finish(false);
}

void WebView::pageLoadStarted() {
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
