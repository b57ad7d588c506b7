#include "platform/web/WebView.h"

#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

class TestWebView : public QObject {
    Q_OBJECT
private slots:
    void loadsAPage() {
        WebView view;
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
        QTest::qWait(50); // a late report of the stopped load is not passed on
        QCOMPARE(finished.count(), 1);
        // The view says why instead of staying blank.
        // Shared with the page's answers, which may still come after the test has returned.
        auto text = std::make_shared<QString>();
        auto* page = view.findChild<QWebEngineView*>()->page();
        QTRY_VERIFY_WITH_TIMEOUT(
            (page->toPlainText([text](const QString& shown) { *text = shown; }),
             text->contains(QStringLiteral("web_timeout_title"))),
            10000);
        QCOMPARE(view.url(), QUrl(QStringLiteral("http://192.0.2.1/form")));
    }
};

int main(int argc, char* argv[]) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    TestWebView test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_webview.moc"
