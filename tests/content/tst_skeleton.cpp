#include <QtTest>

class TestSkeleton : public QObject {
    Q_OBJECT
private slots:
    void fixtureDatabaseIsBuilt() { QVERIFY(QFile::exists(QStringLiteral(FIXTURE_DB))); }
};

QTEST_GUILESS_MAIN(TestSkeleton)
#include "tst_skeleton.moc"
