#include "platform/MultiSectionProgressBar.h"

#include <QtTest>

class Sections final : public MultiSectionProgressBarDataSource {
public:
    int count = 3;
    int numberOfSections(MultiSectionProgressBar*) override { return count; }
    ProgressBarSection* sectionView(MultiSectionProgressBar*, int section) override {
        return new ProgressBarSection(QColor::fromHsv(section * 90, 200, 200));
    }
};

class TestMultiSectionProgressBar : public QObject {
    Q_OBJECT
    Sections source;

private slots:
    void sectionsTogetherStayWithinOne_data() {
        QTest::addColumn<QList<double>>("asked");
        QTest::addColumn<QList<double>>("kept");
        QTest::newRow("room for all")
            << QList<double>{0.2, 0.3, 0.1} << QList<double>{0.2, 0.3, 0.1};
        QTest::newRow("last one cut")
            << QList<double>{0.5, 0.4, 0.3} << QList<double>{0.5, 0.4, 0.1};
        QTest::newRow("full before the last")
            << QList<double>{0.6, 0.4, 0.5} << QList<double>{0.6, 0.4, 0.0};
        QTest::newRow("beyond the ends") << QList<double>{1.5, -0.2, 0} << QList<double>{1, 0, 0};
    }
    void sectionsTogetherStayWithinOne() {
        QFETCH(QList<double>, asked);
        QFETCH(QList<double>, kept);
        MultiSectionProgressBar bar;
        bar.setDataSource(&source);
        for (int i = 0; i < asked.size(); ++i)
            bar.setProgress(i, asked[i]);
        for (int i = 0; i < kept.size(); ++i)
            QCOMPARE(bar.progress(i), kept[i]);
        QVERIFY(bar.totalProgress() <= 1.0 + 1e-9);
    }

    void loweringASectionMakesRoom() {
        MultiSectionProgressBar bar;
        bar.setDataSource(&source);
        bar.setProgress(0, 0.9);
        bar.setProgress(0, 0.5);
        bar.setProgress(1, 0.5);
        QCOMPARE(bar.progress(1), 0.5);
        bar.setProgress(7, 0.5); // no such section
        QCOMPARE(bar.totalProgress(), 1.0);
    }

    void sectionsLieSideBySideFromTheLeft() {
        MultiSectionProgressBar bar;
        bar.resize(200, 10);
        bar.show();
        bar.setDataSource(&source);
        bar.setProgress(0, 0.25);
        bar.setProgress(2, 0.5);
        QCOMPARE(bar.section(0)->geometry(), QRect(0, 0, 50, 10));
        QCOMPARE(bar.section(1)->geometry(), QRect(50, 0, 0, 10));
        QCOMPARE(bar.section(2)->geometry(), QRect(50, 0, 100, 10));
        bar.resize(400, 10);
        QCOMPARE(bar.section(2)->geometry(), QRect(100, 0, 200, 10));
    }

    void reloadAsksTheDataSourceAgain() {
        MultiSectionProgressBar bar;
        bar.setDataSource(&source);
        bar.setProgress(0, 0.4);
        source.count = 2;
        bar.reloadData();
        QCOMPARE(bar.sectionCount(), 2);
        QCOMPARE(bar.totalProgress(), 0.0);
        QCOMPARE(bar.findChildren<ProgressBarSection*>().size(), 2);
        source.count = 3;
    }

    void capsAreRound() {
        MultiSectionProgressBar bar;
        bar.resize(200, 10);
        bar.setDataSource(&source);
        bar.setProgress(0, 1.0);
        QImage image(bar.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        bar.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);     // outside the rounded end
        QCOMPARE(image.pixelColor(100, 5).alpha(), 255); // inside the bar
    }
};

QTEST_MAIN(TestMultiSectionProgressBar)
#include "tst_multisectionprogressbar.moc"
