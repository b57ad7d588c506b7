#include "platform/Application.h"
#include "platform/Device.h"
#include "platform/ImpactFeedback.h"
#include "platform/KeyboardManager.h"
#include "platform/StoreReview.h"

#include <QtTest>

// The stand-ins for hardware and services a desktop lacks only record what was asked of them.
class TestDesktopStandIns : public QObject {
    Q_OBJECT
private slots:
    void deviceIsAPhoneUnlessSet() {
        QCOMPARE(Device::idiom(), Device::Idiom::phone);
        Device::setIdiom(Device::Idiom::pad);
        QCOMPARE(Device::idiom(), Device::Idiom::pad);
        Device::setIdiom(Device::Idiom::phone);
    }

    void outsideAddressesAreRecorded() {
        Application::setOpensOutside(false);
        const QUrl url(QStringLiteral("https://example.org/app?action=write-review"));
        Application::openURL(url);
        QCOMPARE(Application::openedURLs(), QList<QUrl>{url});
        Application::clearRecord();
        QVERIFY(Application::openedURLs().isEmpty());
    }

    void reviewRequestsAreCounted() {
        StoreReview::requestReview();
        StoreReview::requestReview();
        QCOMPARE(StoreReview::requestCount(), 2);
        StoreReview::resetCount();
        QCOMPARE(StoreReview::requestCount(), 0);
    }

    void impactsAreRecordedWithTheirStyle() {
        ImpactFeedback(ImpactFeedback::Style::heavy).impactOccurred();
        ImpactFeedback().impactOccurred();
        QCOMPARE(ImpactFeedback::occurred(),
                 (QList<ImpactFeedback::Style>{ImpactFeedback::Style::heavy,
                                               ImpactFeedback::Style::medium}));
        ImpactFeedback::clearRecord();
        QVERIFY(ImpactFeedback::occurred().isEmpty());
    }

    void keyboardManagerIsOneSharedFlag() {
        QVERIFY(!KeyboardManager::shared().isEnabled());
        KeyboardManager::shared().setEnable(true);
        QVERIFY(KeyboardManager::shared().isEnabled());
    }
};

QTEST_GUILESS_MAIN(TestDesktopStandIns)
#include "tst_desktopstandins.moc"
