#include "frame/views/AppColors.h"
#include "frame/views/Style.h"
#include "platform/Bundle.h"
#include "platform/NamedColor.h"
#include "platform/StyleSheet.h"

#include <QFile>
#include <QPushButton>
#include <QtTest>

// Every role, look and colour that code can name is one the stylesheet and the palette know.
class TestStyle : public QObject {
    Q_OBJECT
    QString sheet;

private slots:
    void initTestCase() {
        // The resources folder holds colors.json beside style/app.qss.
        Bundle::main().setResourcePath(QStringLiteral(SOURCE_DIR "/resources"));
        NamedColor::reload();
        QFile file(QStringLiteral(SOURCE_DIR "/resources/style/app.qss"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        sheet = QString::fromUtf8(file.readAll());
    }
    void cleanupTestCase() {
        Bundle::main().setResourcePath({});
        NamedColor::reload();
    }

    void everyRoleAndLookHasASelector_data() {
        QTest::addColumn<QString>("selector");
        for (int role = 0; role < roleCount; ++role)
            QTest::newRow(roleName(Role(role))) << selectorOf(Role(role));
        for (int look = 0; look < lookCount; ++look)
            QTest::newRow(qPrintable(selectorOf(Look(look)))) << selectorOf(Look(look));
    }
    void everyRoleAndLookHasASelector() {
        QFETCH(QString, selector);
        QVERIFY2(sheet.contains(selector), qPrintable(selector + " has no rule in app.qss"));
    }

    void everyAppColorIsInThePalette_data() {
        QTest::addColumn<int>("color");
        for (int color = 0; color < appColorCount; ++color)
            QTest::newRow(colorName(AppColor(color))) << color;
    }
    void everyAppColorIsInThePalette() {
        QFETCH(int, color);
        QVERIFY(appColor(AppColor(color)).isValid());
    }

    void colorOrFallsBackOnlyWhenMissing() {
        QCOMPARE(colorOr(AppColor::AppPrimary, Qt::blue), QColor(QStringLiteral("#2F6BDE")));
        Bundle::main().setResourcePath(QStringLiteral("/no/such/folder"));
        NamedColor::reload();
        QCOMPARE(colorOr(AppColor::AppPrimary, Qt::blue), QColor(Qt::blue));
        Bundle::main().setResourcePath(QStringLiteral(SOURCE_DIR "/resources"));
        NamedColor::reload();
    }

    void tokensResolveToThePalette_data() {
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("resolved");
        QTest::newRow("opaque") << "color: @AppBackground;"
                                << "color: #F4F6FB;";
        QTest::newRow("translucent, alpha first") << "background: @Scrim;"
                                                  << "background: #99000000;";
        QTest::newRow("two in a line") << "border: 1px solid @CardBorder; color: @TextPrimary;"
                                       << "border: 1px solid #E3E8F0; color: #1D2433;";
        QTest::newRow("no token") << "min-height: 56px;"
                                  << "min-height: 56px;";
        QTest::newRow("unknown token stays") << "color: @NoSuchColour;"
                                             << "color: @NoSuchColour;";
    }
    void tokensResolveToThePalette() {
        QFETCH(QString, written);
        QFETCH(QString, resolved);
        if (written.contains("NoSuch"))
            QTest::ignoreMessage(QtWarningMsg, "StyleSheet: no colour named NoSuchColour");
        QCOMPARE(StyleSheet::resolveColorTokens(written), resolved);
    }

    // The app's sheet resolves whole: every token names a colour of the palette.
    void appSheetResolvesEveryToken() {
        const QString resolved =
            StyleSheet::load(QStringLiteral(SOURCE_DIR "/resources/style/app.qss"));
        QVERIFY(!resolved.isEmpty());
        static const QRegularExpression token(QStringLiteral("@[A-Za-z]"));
        QVERIFY2(!resolved.contains(token), "app.qss names a colour colors.json lacks");
    }

    // A look set while the widget is shown takes effect at once.
    void lookRepolishesTheWidget() {
        QPushButton button;
        setRole(&button, Role::Option);
        button.setStyleSheet(QStringLiteral("QPushButton[state=\"correct\"] { color: #00FF00; }"));
        button.show();
        QVERIFY(!hasLook(&button, Look::OptionCorrect));
        setLook(&button, Look::OptionCorrect);
        QVERIFY(hasLook(&button, Look::OptionCorrect));
        QCOMPARE(button.palette().color(QPalette::ButtonText), QColor(0, 255, 0));
    }
};

QTEST_MAIN(TestStyle)
#include "tst_style.moc"
