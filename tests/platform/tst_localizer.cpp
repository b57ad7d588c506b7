#include "platform/Localizer.h"

#include "TestEnvironment.h"

#include <QSettings>
#include <QtTest>

class TestLocalizer : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> environment;

private slots:
    void init() {
        environment = std::make_unique<TestEnvironment>();
        environment->linkBundleResources();
    }
    void cleanup() { environment.reset(); }

    void textsFollowTheCurrentLanguage() {
        Localizer::setCurrentLanguage(QStringLiteral("en"));
        QCOMPARE(L("all_questions_title"), QStringLiteral("All Questions"));
        QCOMPARE(Localizer::text(QStringLiteral("practice_subtitle")),
                 QStringLiteral("An exam from the "));
        Localizer::setCurrentLanguage(QStringLiteral("es"));
        QCOMPARE(L("all_questions_title"), QStringLiteral("Todas las preguntas"));
        QCOMPARE(Localizer::currentLanguage(), QStringLiteral("es"));
    }

    // Qt's own texts (a text field's and the web view's context menus) come in the chosen
    // language and switch with it.
    void qtTextsFollowTheLanguage_data() {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("spanish");
        QTest::newRow("text field") << "QLineEdit"
                                    << "&Undo"
                                    << "&Deshacer";
        QTest::newRow("web view") << "QWebEnginePage"
                                  << "Reload"
                                  << "Recargar";
    }
    void qtTextsFollowTheLanguage() {
        QFETCH(QString, context);
        QFETCH(QString, english);
        QFETCH(QString, spanish);
        const QByteArray scope = context.toLatin1();
        const QByteArray text = english.toLatin1();
        Localizer::setCurrentLanguage(QStringLiteral("es"));
        QCOMPARE(QCoreApplication::translate(scope, text), spanish);
        Localizer::setCurrentLanguage(QStringLiteral("en"));
        QCOMPARE(QCoreApplication::translate(scope, text), english);
    }

    void missingKeyYieldsTheKey() { QCOMPARE(L("no_such_key"), QStringLiteral("no_such_key")); }

    void languageIsRemembered() {
        Localizer::setCurrentLanguage(QStringLiteral("es"));
        QCOMPARE(QSettings().value(QStringLiteral("localizer_language")).toString(),
                 QStringLiteral("es"));
        // A later launch loads the remembered language.
        Localizer::reload();
        QCOMPARE(L("favorites_title"), QStringLiteral("Preguntas favoritas"));
    }

    // A remembered language without translations (a damaged or foreign settings file) reads as
    // no choice: the texts still come in English or Spanish.
    void untranslatedRememberedLanguageReadsAsNoChoice() {
        QSettings().setValue(QStringLiteral("localizer_language"), QString(1 << 20, u'x'));
        Localizer::reload();
        QVERIFY(QStringList({"en", "es"}).contains(Localizer::currentLanguage()));
        QVERIFY(L("all_questions_title") != QStringLiteral("all_questions_title"));
    }

    void noTranslationsYieldKeys() {
        TestEnvironment bare; // a bundle without translation files
        Localizer::setCurrentLanguage(QStringLiteral("en"));
        QCOMPARE(L("all_questions_title"), QStringLiteral("all_questions_title"));
    }
};

QTEST_GUILESS_MAIN(TestLocalizer)
#include "tst_localizer.moc"
