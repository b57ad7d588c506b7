#include "Scenario.h"
#include "ScreenTest.h"
#include "SignTesting.h"
#include "TestFiles.h"

#include "frame/ScreenRegistry.h"
#include "frame/views/Style.h"
#include "platform/ImageView.h"
#include "reference/Screens.h"
#include "reference/SignDetailsViewController.h"
#include "store/DatabaseNames.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

namespace {
// The screen below the popup: counts the reports of a changed mark.
class Below final : public ViewController, public SignDetailsProtocol {
public:
    void favoriteStateChanged() override { ++reports; }
    int reports = 0;
};

TrafficSignWrapperPtr curveAhead() {
    return std::make_shared<TrafficSignWrapper>(
        TrafficSignWrapper{TrafficSign(4, QStringLiteral("w1_2_curve"),
                                       QStringLiteral("Curve Ahead"), QStringLiteral("warning")),
                           TrafficSignState(4, false, QStringLiteral("en"))});
}
} // namespace

class TestSignDetails : public SignScreenTest {
    Q_OBJECT
private slots:
    void init() {
        SignScreenTest::init();
        loadSignStates(trafficSignTableName()); // the grid below has made the table
        below = new Below;
        show(below);
    }

    void showsTheSignOverADimmedScreen() {
        SignDetailsViewController* details = open(curveAhead());
        QCOMPARE(child<QLabel>(details, "signLabel")->text(), QStringLiteral("Curve Ahead"));
        QVERIFY(child<ImageView>(details, "signImage")->hasContent());
        QVERIFY(below->isVisible());
        auto* backdrop = child<QWidget>(details, "container");
        QVERIFY(!hasLook(backdrop, Look::Dimmed));
        QTRY_VERIFY(hasLook(backdrop, Look::Dimmed));
    }

    void heartStoresAndReportsLater() {
        SignDetailsViewController* details = open(curveAhead());
        auto* heart = child<ImageView>(details, "favoriteImage");
        QElapsedTimer clock;
        clock.start();
        tap(heart);
        QVERIFY(details->selectedSign()->state.favorited);
        QVERIFY(heart->property("favorited").toBool());
        QCOMPARE(storedSigns(QStringLiteral("traffic_sign")), QStringList{"4:true:en"});
        QCOMPARE(below->reports, 0);
        QTRY_COMPARE(below->reports, 1);
        QVERIFY(clock.elapsed() >= SignDetailsViewController::notifyDelayMs - 50);

        clock.restart();
        tap(heart);
        QCOMPARE(storedSigns(QStringLiteral("traffic_sign")), QStringList{"4:false:en"});
        QCOMPARE(below->reports, 1);
        QTRY_COMPARE(below->reports, 2);
        QVERIFY(clock.elapsed() >= SignDetailsViewController::notifyDelayMs - 50);
    }

    // Two quick taps: two writes, the mark back where it began, and two reports. 150 ms apart
    // the second press arrives as a double click, 700 ms apart as a press.
    void quickTapsReportTwice_data() {
        QTest::addColumn<int>("apartMs");
        QTest::newRow("150 ms apart") << 150;
        QTest::newRow("700 ms apart") << 700;
    }
    void quickTapsReportTwice() {
        QFETCH(int, apartMs);
        SignDetailsViewController* details = open(curveAhead());
        auto* heart = child<ImageView>(details, "favoriteImage");
        doubleTap(heart, apartMs);
        QCOMPARE(storedSigns(QStringLiteral("traffic_sign")), QStringList{"4:false:en"});
        QVERIFY(!details->selectedSign()->state.favorited);
        QVERIFY(!heart->property("favorited").toBool());
        QTRY_COMPARE(below->reports, 2);
    }

    void reportArrivesAfterThePopupClosed() {
        SignDetailsViewController* details = open(curveAhead());
        tap(child<ImageView>(details, "favoriteImage"));
        QTest::mouseClick(child<QPushButton>(details, "closeButton"), Qt::LeftButton);
        QTRY_VERIFY(!below->presentedViewController());
        QCOMPARE(below->reports, 0);
        QTRY_COMPARE(below->reports, 1);
    }

    // Nothing was stored: the heart shows the stored mark again, and the screen below hears of
    // it at once.
    void failedWriteShowsTheStoredHeartAndReportsAtOnce() {
        SignDetailsViewController* details = open(curveAhead());
        auto* heart = child<ImageView>(details, "favoriteImage");
        const QImage before = heart->image();
        const FailingProgressWrites failing(env->progressDatabasePath(), "traffic_sign");
        FailingProgressWrites::expectFailure("SignDetailsViewController:Issue with db");
        tap(heart);
        QCOMPARE(below->reports, 1);
        QVERIFY(!details->selectedSign()->state.favorited);
        QCOMPARE(heart->property("favorited"), QVariant(false));
        QCOMPARE(heart->image(), before);
    }

    void closesOnTheBackdropAndTheCloseControlOnly_data() {
        QTest::addColumn<QByteArray>("target");
        QTest::addColumn<bool>("closes");
        QTest::newRow("close control") << QByteArray("closeButton") << true;
        QTest::newRow("backdrop") << QByteArray("container") << true;
        QTest::newRow("the card") << QByteArray("signContainer") << false;
        QTest::newRow("the sign") << QByteArray("signImage") << false;
        QTest::newRow("the name") << QByteArray("signLabel") << false;
    }
    void closesOnTheBackdropAndTheCloseControlOnly() {
        QFETCH(QByteArray, target);
        QFETCH(bool, closes);
        SignDetailsViewController* details = open(curveAhead());
        auto* widget = child<QWidget>(details, target.constData());
        // The backdrop is tapped near the window's corner, outside the card.
        tapAt(widget, target == "container" ? QPoint(10, 10) : QPoint(-1, -1));
        QTRY_COMPARE(below->presentedViewController() == nullptr, closes);
        QCOMPARE(below->reports, 0);
    }

    void withoutASignTheHeartDoesNothing() {
        SignDetailsViewController* details = open(nullptr);
        auto* heart = child<ImageView>(details, "favoriteImage");
        QVERIFY(!heart->isUserInteractionEnabled());
        details->clickOnFav();
        QCOMPARE(storedSigns(QStringLiteral("traffic_sign")), QStringList{});
        QVERIFY(!heart->property("favorited").toBool());
    }

private:
    SignDetailsViewController* open(const TrafficSignWrapperPtr& sign) {
        auto* details =
            qobject_cast<SignDetailsViewController*>(ScreenRegistry::shared().instantiate(
                ScreenKeys::signDetails, SignDetailsSetup{sign, below}));
        below->present(details, true);
        return details;
    }

    Below* below = nullptr;
};

QTEST_MAIN(TestSignDetails)
#include "tst_sign_details.moc"
