#include "TestEnvironment.h"
#include "platform/Localizer.h"
#include "platform/web/WebView.h"

#include <QApplication>
#include <QMenu>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

#include <memory>

Q_DECLARE_METATYPE(QList<QWebEnginePage::WebAction>)

namespace {
// The engine's own view inside a web view.
QWebEngineView* engineOf(const WebView& view) {
    return view.findChild<QWebEngineView*>();
}

// What a script gives back on the page, once the page has answered.
QString evaluate(QWebEngineView* engine, const QString& script) {
    // Shared with the page's answer, which may come after the caller has given up.
    auto answer = std::make_shared<std::optional<QString>>();
    engine->page()->runJavaScript(script,
                                  [answer](const QVariant& value) { *answer = value.toString(); });
    if (!QTest::qWaitFor([&] { return answer->has_value(); }, 10000))
        return QStringLiteral("(no answer)");
    return **answer;
}

// Shows `view` with `url` loaded, and answers whether the load succeeded.
bool showLoaded(WebView& view, const QString& url) {
    view.resize(320, 480);
    view.show();
    QSignalSpy finished(&view, &WebView::loadFinished);
    view.load(QUrl(url));
    return finished.wait(30000) && finished.first().first().toBool();
}

// Right-clicks the page at `at` and gives back the texts of the menu that opens (closing it).
QStringList contextMenu(QWebEngineView* engine, QPoint at) {
    QWidget* surface = engine->focusProxy() ? engine->focusProxy() : engine;
    QTest::mousePress(surface, Qt::RightButton, {}, at);
    QTest::mouseRelease(surface, Qt::RightButton, {}, at);
    QMenu* menu = nullptr;
    if (!QTest::qWaitFor(
            [&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())); },
            10000))
        return {QStringLiteral("(no menu)")};
    QStringList texts;
    for (const QAction* action : menu->actions())
        texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    menu->close();
    return texts;
}

const char page[] = "data:text/html,<html><body style='margin:0'>"
                    "<a href='https://example.org/' style='display:block;height:100px'>link</a>"
                    "<p>text</p></body></html>";
} // namespace

// The engine starts in the app's language: Spanish here, chosen before the first web view.
class TestWebViewLanguage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        env = std::make_unique<TestEnvironment>();
        env->linkBundleResources();
        Localizer::setCurrentLanguage(QStringLiteral("es"));
        QVERIFY(!qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS"));
    }
    void cleanupTestCase() { env.reset(); }

    // Its own page for a site that cannot be reached is Spanish, and web pages are asked for
    // Spanish; the engine's flag does not stay in the environment for programs started later.
    void engineStartsInTheAppsLanguage() {
        WebView view;
        QVERIFY(!showLoaded(view, QStringLiteral("http://127.0.0.1:9/")));
        QWebEngineView* engine = engineOf(view);
        QTRY_COMPARE_WITH_TIMEOUT(evaluate(engine, QStringLiteral("document.documentElement.lang")),
                                  QStringLiteral("es"), 10000);
        QCOMPARE(evaluate(engine, QStringLiteral("navigator.language")), QStringLiteral("es"));
        QVERIFY(!qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS"));
    }

    // Only the entries that act: no new windows, no saving, no page source; in the app's language.
    void contextMenuOffersWhatActs_data() {
        QTest::addColumn<QPoint>("at");
        QTest::addColumn<QList<QWebEnginePage::WebAction>>("offered");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("page") << QPoint(160, 300)
                              << QList<QWebEnginePage::WebAction>{QWebEnginePage::Back,
                                                                  QWebEnginePage::Forward,
                                                                  QWebEnginePage::Reload}
                              << QStringList{"Atrás", "Adelante", "Volver a cargar"};
        QTest::newRow("link")
            << QPoint(20, 50)
            << QList<QWebEnginePage::WebAction>{QWebEnginePage::CopyLinkToClipboard}
            << QStringList{"Copiar dirección del enlace"};
    }
    void contextMenuOffersWhatActs() {
        QFETCH(QPoint, at);
        QFETCH(QList<QWebEnginePage::WebAction>, offered);
        QFETCH(QStringList, texts);
        WebView view;
        QVERIFY(showLoaded(view, QString::fromLatin1(page)));
        QWebEngineView* engine = engineOf(view);
        const QStringList shown = contextMenu(engine, at);
        const QString listed = shown.join(QLatin1String(", "));
        for (const QWebEnginePage::WebAction entry : offered)
            QVERIFY2(shown.contains(engine->pageAction(entry)->text()), qPrintable(listed));
        for (const QString& text : texts)
            QVERIFY2(shown.contains(text), qPrintable(listed));
        for (const QWebEnginePage::WebAction idle :
             {QWebEnginePage::ViewSource, QWebEnginePage::SavePage,
              QWebEnginePage::OpenLinkInNewWindow, QWebEnginePage::OpenLinkInNewTab,
              QWebEnginePage::DownloadLinkToDisk}) {
            const QString text = engine->pageAction(idle)->text();
            QVERIFY2(!shown.contains(text), qPrintable(text + QLatin1String(" in ") + listed));
        }
        // No separator at either end or beside another.
        QVERIFY(!shown.isEmpty() && shown.first() != QLatin1String("-") &&
                shown.last() != QLatin1String("-"));
        QVERIFY(!shown.join(QLatin1Char('|')).contains(QLatin1String("-|-")));
    }

    // A language chosen later: the next view's menu and the language asked of web pages follow
    // it; the engine's own pages keep the language it started with.
    void laterChangeReachesTheNextView() {
        Localizer::setCurrentLanguage(QStringLiteral("en"));
        WebView view;
        QVERIFY(!showLoaded(view, QStringLiteral("http://127.0.0.1:9/")));
        QWebEngineView* engine = engineOf(view);
        QTRY_COMPARE_WITH_TIMEOUT(evaluate(engine, QStringLiteral("document.documentElement.lang")),
                                  QStringLiteral("es"), 10000);
        QVERIFY(showLoaded(view, QString::fromLatin1(page)));
        QCOMPARE(evaluate(engine, QStringLiteral("navigator.language")), QStringLiteral("en"));
        QVERIFY(contextMenu(engine, QPoint(160, 300)).contains(QStringLiteral("Back")));
    }

private:
    std::unique_ptr<TestEnvironment> env;
};

QTEST_MAIN(TestWebViewLanguage)
#include "tst_webview_language.moc"
