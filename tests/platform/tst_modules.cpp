#include "platform/Modules.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

// The app's modules load from one folder only, and a module that cannot be loaded, or lacks an
// entry point, is named once on the console with where it was looked for and why.
class TestModules : public QObject {
    Q_OBJECT
private slots:
    void loadsEntryPointsOrNamesWhatIsMissing_data() {
        QTest::addColumn<bool>("inModuleFolder"); // else an empty folder
        QTest::addColumn<QStringList>("symbols");
        QTest::addColumn<QString>("message"); // <folder> for the folder; empty: loaded silently
        const QStringList entries{"permitCreateSoundOutput", "permitPlaySound"};
        QTest::newRow("loaded") << true << entries << QString();
        QTest::newRow("no module in the folder")
            << false << entries
            << "The sound module permit-sound cannot be loaded: *<folder>/permit-sound*";
        QTest::newRow("an entry point the module lacks")
            << true << QStringList{"permitPlaySound", "permitRewindSound"}
            << "The sound module <folder>/permit-sound* lacks its entry point permitRewindSound";
    }

    void loadsEntryPointsOrNamesWhatIsMissing() {
        QFETCH(bool, inModuleFolder);
        QFETCH(QStringList, symbols);
        QFETCH(QString, message);
        QTemporaryDir empty;
        // The test executables find the modules through links in their own folder.
        const QString folder =
            inModuleFolder ? QCoreApplication::applicationDirPath() : empty.path();
        if (!message.isEmpty())
            QTest::ignoreMessage(QtCriticalMsg,
                                 QRegularExpression(QRegularExpression::wildcardToRegularExpression(
                                     message.replace(QLatin1String("<folder>"), folder),
                                     QRegularExpression::UnanchoredWildcardConversion)));
        const QByteArray first = symbols.at(0).toLatin1();
        const QByteArray second = symbols.at(1).toLatin1();
        const auto entries = Modules::load(QStringLiteral("sound"), folder, "permit-sound",
                                           {first.constData(), second.constData()});
        QCOMPARE(entries.size(), message.isEmpty() ? size_t(2) : size_t(0));
        for (const QFunctionPointer entry : entries)
            QVERIFY(entry != nullptr);
    }
};

QTEST_GUILESS_MAIN(TestModules)
#include "tst_modules.moc"
