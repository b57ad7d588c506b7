#include "frame/AppLook.h"
#include "platform/FontWarmUp.h"

#include <QLabel>
#include <QtTest>

// The first screens' faces are looked up on the font thread while the first screen is made, and
// the first widget to be styled waits for them.
class TestAppLook : public QObject {
    Q_OBJECT
private slots:
    void firstWidgetStyledWaitsForTheFirstFonts() {
        FontWarmUp fonts;
        loadFirstFontsBeside(fonts);
        QLabel label(QStringLiteral("Practice"));
        label.ensurePolished();
        QVERIFY(fonts.isDone());
    }
};

QTEST_MAIN(TestAppLook)
#include "tst_applook.moc"
