#include "BenchContent.h"
#include "BenchMain.h"
#include "frame/ScreenRegistry.h"
#include "platform/Animations.h"
#include "practice/ExamSelectionViewController.h"
#include "practice/PracticePageViewController.h"
#include "practice/Screens.h"
#include "store/ExamHolder.h"

#include <QApplication>
#include <QtTest>

#include <memory>

// Opening screens (instantiate and load the view, offscreen) at growing bank sizes. Screens are
// deleted after the measured loop, so that their teardown is not counted.
class BenchScreens : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        bank = std::make_unique<BenchBank>();
        registerPracticeScreens(ScreenRegistry::shared());
        Animations::setEnabled(false);
    }
    void cleanupTestCase() { bank.reset(); }

    void openPracticePager_data() { addSizeRows(true); }
    void openPracticePager() {
        QFETCH(int, size);
        bank->use(size);
        QList<PracticePageViewController*> opened;
        QBENCHMARK {
            opened.append(open<PracticePageViewController>());
        }
        QVERIFY(!opened.last()->features.isEmpty());
        QCOMPARE(opened.last()->viewControllers().size(), 1);
        qDeleteAll(opened);
    }

    void openExamDashboard_data() { addSizeRows(true); }
    void openExamDashboard() {
        QFETCH(int, size);
        bank->use(size);
        ExamHolder::shared() = ExamHolder();
        QList<ExamSelectionViewController*> opened;
        QBENCHMARK {
            opened.append(open<ExamSelectionViewController>());
        }
        QVERIFY(!opened.last()->sections.isEmpty());
        qDeleteAll(opened);
        ExamHolder::shared() = ExamHolder();
    }

private:
    template <class Screen> static Screen* open() {
        auto* screen = new Screen;
        screen->resize(390, 844);
        screen->loadViewIfNeeded();
        return screen;
    }

    std::unique_ptr<BenchBank> bank;
};

BENCH_MAIN(BenchScreens)
#include "bench_screens.moc"
