#include "platform/web/WebView.h"

#include <QOpenGLContext>
#include <QtTest>

class TestWebView : public QObject {
    Q_OBJECT
private slots:
    // The engine starts with the first web view, not with the application: no shared OpenGL
    // context before it, and a page still loads.
    void loadsAPage() {
        QVERIFY(!QOpenGLContext::globalShareContext());
        WebView view;
        QVERIFY(view.hasEngine());
        view.resize(200, 200);
        view.show();
        QSignalSpy finished(&view, &WebView::loadFinished);
        view.load(QUrl(QStringLiteral("data:text/html,<p>hello</p>")));
        QVERIFY(view.isLoading());
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        QVERIFY(!view.isLoading());
    }

    void timeOutStopsAndFailsOnce() {
        WebView view;
        QSignalSpy finished(&view, &WebView::loadFinished);
        view.timeOut(); // nothing pending
        QCOMPARE(finished.count(), 0);
        view.load(QUrl(QStringLiteral("http://192.0.2.1/form")));
        view.timeOut();
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), false);
        QVERIFY(!view.isLoading());
        // The view says why instead of staying blank; the engine's class is known only to its
        // module, so the page is read through the view's title.
        QWidget* engineView = nullptr;
        for (QWidget* child : view.findChildren<QWidget*>())
            if (qstrcmp(child->metaObject()->className(), "QWebEngineView") == 0)
                engineView = child;
        QVERIFY(engineView);
        QSignalSpy engineFinished(engineView, SIGNAL(loadFinished(bool)));
        QTRY_COMPARE_WITH_TIMEOUT(engineView->property("title").toString(),
                                  QStringLiteral("web_timeout_title"), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(!engineFinished.isEmpty() && engineFinished.last().at(0).toBool(),
                                 10000);
        // The engine has finished the page that says why: neither its report nor the late one
        // of the stopped load is passed on.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(view.url(), QUrl(QStringLiteral("http://192.0.2.1/form")));
    }
};

int main(int argc, char* argv[]) {
    // Started like the app: no shared OpenGL context asked for before the application.
    QApplication app(argc, argv);
    TestWebView test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_webview.moc"
