#include "store/StateNames.h"

#include <QtTest>

class TestStateNames : public QObject {
    Q_OBJECT
private slots:
    void showsLearnerFriendlyNames_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("one word") << "OREGON"
                                  << "Oregon";
        QTest::newRow("two words") << "NEW YORK"
                                   << "New York";
        QTest::newRow("north") << "NORTH CAROLINA"
                               << "North Carolina";
        QTest::newRow("district") << "DISTRICT COLUMBIA"
                                  << "District of Columbia";
        QTest::newRow("already mixed") << "West Virginia"
                                       << "West Virginia";
        QTest::newRow("stray spaces") << " RHODE  ISLAND "
                                      << "Rhode Island";
        QTest::newRow("empty") << ""
                               << "";
    }
    void showsLearnerFriendlyNames() {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QCOMPARE(displayStateName(stored), shown);
    }
};

QTEST_APPLESS_MAIN(TestStateNames)
#include "tst_statenames.moc"
