#include "ScreenTest.h"

#include "frame/ScreenRegistry.h"
#include "frame/views/Style.h"
#include "platform/Application.h"
#include "shell/PracticeReviewViewController.h"
#include "shell/Screens.h"

#include <QPushButton>
#include <QtTest>

class TestRatingPrompt : public ScreenTest {
    Q_OBJECT
private slots:
    void initTestCase() {
        ScreenTest::initTestCase();
        registerShellScreens(ScreenRegistry::shared());
        Application::setOpensOutside(false);
    }
    void init() {
        ScreenTest::init();
        Application::clearRecord();
    }

    void backdropDarkensAfterATenthOfASecond() {
        PracticeReviewViewController* prompt = present();
        QVERIFY(!hasLook(prompt, Look::Dimmed));
        QTRY_VERIFY(hasLook(prompt, Look::Dimmed));
    }

    void answers_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QList<QUrl>>("opened");
        QTest::newRow("no") << "btNo" << QList<QUrl>{};
        QTest::newRow("yes")
            << "btYes"
            << QList<QUrl>{QUrl("https://apps.example.invalid/permit-study?action=write-review")};
    }
    void answers() {
        QFETCH(QString, button);
        QFETCH(QList<QUrl>, opened);
        PracticeReviewViewController* prompt = present();
        QTest::mouseClick(child<QPushButton>(prompt, button.toLatin1().constData()),
                          Qt::LeftButton);
        QCOMPARE(Application::openedURLs(), opened);
        QVERIFY(!navigation()->topViewController()->presentedViewController());
    }

    void reviewAddress_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("opened"); // empty: nothing
        QTest::newRow("no query") << "https://store.example/app/id42"
                                  << "https://store.example/app/id42?action=write-review";
        QTest::newRow("query replaced") << "https://store.example/app?mt=8&ls=1#top"
                                        << "https://store.example/app?action=write-review#top";
        QTest::newRow("not an address") << "store page"
                                        << "";
    }
    void reviewAddress() {
        QFETCH(QString, address);
        QFETCH(QString, opened);
        const std::optional<QUrl> url = PracticeReviewViewController::reviewUrl(address);
        QCOMPARE(url ? url->toString() : QString(), opened);
    }

private:
    // The prompt as its storyboard gives it, presented over a plain screen.
    PracticeReviewViewController* present() {
        show(new ViewController);
        PracticeReviewViewController* prompt = PracticeReviewViewController::instantiate();
        navigation()->topViewController()->present(prompt, false);
        return prompt;
    }
};

QTEST_MAIN(TestRatingPrompt)
#include "tst_rating_prompt.moc"
