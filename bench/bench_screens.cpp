#include "BenchContent.h"
#include "BenchMain.h"
#include "frame/ScreenRegistry.h"
#include "platform/Animations.h"
#include "platform/NavigationController.h"
#include "practice/ExamSelectionViewController.h"
#include "practice/ExamViewController.h"
#include "practice/PracticePageViewController.h"
#include "practice/Screens.h"
#include "reference/Screens.h"
#include "shell/Screens.h"
#include "store/ExamHolder.h"

#include <QApplication>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

// Opening screens (instantiate and load the view, offscreen) at growing bank sizes. Screens are
// deleted after the measured loop, so that their teardown is not counted.
class BenchScreens : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        bank = std::make_unique<BenchBank>();
        registerShellScreens(ScreenRegistry::shared());
        registerPracticeScreens(ScreenRegistry::shared());
        registerReferenceScreens(ScreenRegistry::shared());
        Animations::setEnabled(false);
    }
    void cleanupTestCase() {
        window.reset();
        bank.reset();
    }

    // Every built screen pushed onto a shown phone-sized window and painted once: what a learner
    // waits for when opening it (median of the runs, in ms). The exam screens see a drawn exam,
    // every question answered.
    void openAndPaint_data() {
        QTest::addColumn<QByteArray>("screen");
        QTest::addColumn<int>("size");
        const std::pair<const char*, int> sizes[] = {{"real", 0}, {"400", 400}, {"20000", 20000}};
        ScreenRegistry& registry = ScreenRegistry::shared();
        QList<QByteArray> names{"quiz pager"};
        for (const auto& [name, key] : screens()) {
            if (registry.contains(key))
                names.append(name);
        }
        for (const QByteArray& name : names) {
            for (const auto& [label, size] : sizes)
                QTest::newRow((name + ":" + label).constData()) << name << size;
        }
    }
    void openAndPaint() {
        QFETCH(QByteArray, screen);
        QFETCH(int, size);
        bank->use(size);
        drawAnsweredExam();
        if (!window) {
            window = std::make_unique<NavigationController>(new ViewController);
            window->resize(390, 844);
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        }
        const std::function<ViewController*()> make = factory(screen);
        // Timed by hand, so that closing the screen after each run is not counted.
        QList<double> times;
        for (int run = 0; run < (size == 20000 ? 3 : 11); ++run) {
            QElapsedTimer clock;
            clock.start();
            window->push(make(), false);
            QCoreApplication::sendPostedEvents(); // layouts
            window->repaint();
            times.append(clock.nsecsElapsed() / 1e6);
            qDeleteAll(window->popToRoot(false));
        }
        std::sort(times.begin(), times.end());
        QTest::setBenchmarkResult(times.at(times.size() / 2), QTest::WalltimeMilliseconds);
    }

    void openPracticePager_data() { addSizeRows(true); }
    void openPracticePager() {
        QFETCH(int, size);
        bank->use(size);
        QList<PracticePageViewController*> opened;
        QBENCHMARK {
            opened.append(open<PracticePageViewController>());
        }
        QVERIFY(opened.last()->pageCount() > 0);
        QCOMPARE(opened.last()->viewControllers().size(), 1);
        qDeleteAll(opened);
    }

    void openExamDashboard_data() { addSizeRows(true); }
    void openExamDashboard() {
        QFETCH(int, size);
        bank->use(size);
        ExamHolder::shared().reset();
        QList<ExamSelectionViewController*> opened;
        QBENCHMARK {
            opened.append(open<ExamSelectionViewController>());
        }
        QVERIFY(!opened.last()->sections().isEmpty());
        qDeleteAll(opened);
        ExamHolder::shared().reset();
    }

private:
    static QList<std::pair<QByteArray, ScreenKey>> screens() {
        using namespace ScreenKeys;
        return {{"onboarding 1", onboarding1},
                {"onboarding 2", onboarding2},
                {"onboarding 3", onboarding3},
                {"state list", stateList},
                {"language choice", languageChoice},
                {"main menu", mainMenu},
                {"practice pager", practicePager.key},
                {"empty quiz", emptyQuiz},
                {"exam dashboard", examDashboard},
                {"exam intro", examIntro.key},
                {"exam pager", examPager},
                {"exam result", examResult.key},
                {"scorecard", scorecard},
                {"question bank", questionBank},
                {"favorites menu", favoritesMenu},
                {"favorite questions", favoriteQuestions},
                {"favorite signs", favoriteSigns},
                {"sign categories", signCategories},
                {"sign grid", signGrid.key},
                {"settings", settings},
                {"planner setup", plannerSetup},
                {"planner countdown", plannerCountdown}};
    }

    static std::function<ViewController*()> factory(const QByteArray& screen) {
        ScreenRegistry& registry = ScreenRegistry::shared();
        if (screen == "practice pager")
            return [&registry] {
                return registry.instantiate(ScreenKeys::practicePager, PracticeMode::Practice);
            };
        if (screen == "quiz pager")
            return [&registry] {
                return registry.instantiate(ScreenKeys::practicePager, PracticeMode::Quiz);
            };
        if (screen == "sign grid")
            return [&registry] {
                return registry.instantiate(ScreenKeys::signGrid, QStringLiteral("regulation"));
            };
        if (screen == "exam pager") // opened by the exam intro with the drawn exam
            return [] {
                auto* pager = new ExamViewController(ExamHolder::shared().list());
                ScreenRegistry::markAs(pager, ScreenKeys::examPager);
                return pager;
            };
        for (const auto& [name, key] : screens()) {
            if (name == screen)
                return [&registry, key = key] { return registry.instantiate(key); };
        }
        return {};
    }

    // An exam of the "all questions" row, every question answered with its first option.
    static void drawAnsweredExam() {
        ExamHolder& holder = ExamHolder::shared();
        holder.reset();
        holder.setupExamDashboardData();
        holder.prepareExam(ExamKind::All);
        int position = 0;
        for (const ExamQuestionPtr& question : holder.list()) {
            question->answeredOption = question->question->q.a;
            question->answeredIndex = position++;
        }
    }

    std::unique_ptr<NavigationController> window;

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
