#include "BenchContent.h"
#include "BenchMain.h"
#include "frame/AppLook.h"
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
#include "store/SettingsKeys.h"

#include <QApplication>
#include <QtTest>

#include <algorithm>
#include <ctime>
#include <functional>
#include <memory>

// Opening screens at growing bank sizes, each row timed as a first run and warm ones (closing a
// screen is not counted), and page turns by drag frame by frame.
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
    // waits for when opening it, the first time and again. The exam screens see a drawn exam,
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
        BenchRuns::measure(
            runs(size),
            [&] {
                window->push(make(), false);
                QCoreApplication::sendPostedEvents(); // layouts
                window->repaint();
            },
            [&] { qDeleteAll(window->popToRoot(false)); }); // closing is not counted
    }

    // Ten practice pages turned by drag, as a learner does: the app's look applied, animations
    // on, a shown window, each drag 20 finger moves of 14 px 8 ms apart (faster than the frames,
    // so that a frame is due at every move), released past a third of the width, the page let to
    // settle and the pager to rest before the next drag. Reported: the intervals between the
    // window's frames from each press to its release, and the stretches in which the event loop
    // was busy (measured by a 1 ms timer) from each press until the page settles, and from then
    // to the frame showing it, with the main thread's CPU time in each: no frame can be drawn
    // during a busy stretch, so one over 16.7 ms is a dropped frame, also while the turn's easing
    // moves the page less than a pixel a frame and nothing is painted.
    void pageTurnByDrag_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("real") << 0;
        QTest::newRow("20000") << 20000;
    }
    void pageTurnByDrag() {
        QFETCH(int, size);
        bank->use(size);
        if (!lookApplied) {
            loadFirstFonts();
            applyAppStyle(*qApp);
            lookApplied = true;
        }
        currentPracticeIndexKey().set(0); // no resume alert
        Animations::setEnabled(true);
        NavigationController window(new ViewController);
        window.resize(390, 844);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        auto* pager =
            qobject_cast<PracticePageViewController*>(ScreenRegistry::shared().instantiate(
                ScreenKeys::practicePager, PracticeMode::Practice));
        window.push(pager, false);
        QTest::qWait(300);
        FrameClock clock(&window);
        QList<double> frames;
        QList<double> busy;
        QList<double> work;
        const QPoint from(330, 420);
        for (int turn = 0; turn < 10; ++turn) {
            clock.restart();
            // Every event goes to the widget pressed, as Qt sends them; the finger's path stays
            // fixed on the screen while the page moves under it.
            QWidget* pressed = window.childAt(from);
            QVERIFY(pressed);
            const QPoint finger = window.mapToGlobal(from);
            QTest::mousePress(pressed, Qt::LeftButton, {}, pressed->mapFromGlobal(finger));
            for (int step = 1; step <= 20; ++step) {
                QTest::qWait(8);
                QTest::mouseMove(pressed, pressed->mapFromGlobal(finger - QPoint(14 * step, 0)), 8);
            }
            QTest::mouseRelease(pressed, Qt::LeftButton, {},
                                pressed->mapFromGlobal(finger - QPoint(280, 0)), 8);
            frames += clock.frameIntervals();
            // Until the frame that shows the page at rest; what the pager does after it (a stored
            // position, the neighbours) no frame waits for.
            FrameClock::Tick settled{};
            const auto settling = connect(pager, &PageViewController::pagesSettled, this,
                                          [&] { settled = clock.now(); });
            QSignalSpy atRest(pager, &PageViewController::pagesAtRest);
            QVERIFY(atRest.wait(4 * Animations::duration));
            disconnect(settling);
            clock.stop();
            const auto [wall, cpu] = clock.busyUntilFrameAfter(settled);
            busy += wall;
            work += cpu;
            QCOMPARE(pager->shownPosition(), turn + 1);
            QTest::qWait(200); // the pager rests before the next drag
        }
        Animations::setEnabled(false);
        qInfo().noquote() << "frame intervals during the drags:" << summary(frames);
        qInfo().noquote() << "busy stretches from press to rest:" << summary(busy);
        qInfo().noquote() << "main thread's CPU time in them:" << summary(work);
    }

    void openPracticePager_data() { addSizeRows(true); }
    void openPracticePager() {
        QFETCH(int, size);
        bank->use(size);
        PracticePageViewController* pager = nullptr;
        qsizetype pages = 0;
        qsizetype shown = 0;
        BenchRuns::measure(
            runs(size), [&] { pager = open<PracticePageViewController>(); },
            [&] {
                pages = pager->pageCount();
                shown = pager->viewControllers().size();
                delete pager;
            });
        QVERIFY(pages > 0);
        QCOMPARE(shown, 1);
    }

    void openExamDashboard_data() { addSizeRows(true); }
    void openExamDashboard() {
        QFETCH(int, size);
        bank->use(size);
        ExamHolder::shared().reset();
        ExamSelectionViewController* dashboard = nullptr;
        bool sections = false;
        BenchRuns::measure(
            runs(size), [&] { dashboard = open<ExamSelectionViewController>(); },
            [&] {
                sections = !dashboard->sections().isEmpty();
                delete dashboard;
            });
        QVERIFY(sections);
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

    // The beats of a 1 ms timer, which come late while the event loop is busy, and the starts of
    // a window's frames (its update requests), each on the wall clock and on the CPU clock of the
    // main thread: a busy stretch of little CPU time is the machine's load, not the app's work.
    class FrameClock final : public QObject {
    public:
        struct Tick {
            double wall = 0; // ms
            double cpu = 0;  // ms
        };

        explicit FrameClock(QWidget* window) : watched(window) {
            window->installEventFilter(this);
            beat.setTimerType(Qt::PreciseTimer);
            beat.setInterval(1);
            connect(&beat, &QTimer::timeout, this, [this] { beats.append(now()); });
        }
        void restart() {
            frames.clear();
            beats.clear();
            clock.start();
            beat.start();
        }
        void stop() { beat.stop(); }
        Tick now() const {
            timespec cpu{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu);
            return {clock.nsecsElapsed() / 1e6, cpu.tv_sec * 1e3 + cpu.tv_nsec / 1e6};
        }
        QList<double> frameIntervals() const {
            QList<double> gaps;
            for (qsizetype i = 1; i < frames.size(); ++i)
                gaps.append(frames.at(i).wall - frames.at(i - 1).wall);
            return gaps;
        }
        // The stretches between the beats until `settled`, then from it to the next frame: how
        // long each lasted (wall) and how much of it the main thread worked (CPU).
        std::pair<QList<double>, QList<double>> busyUntilFrameAfter(Tick settled) const {
            QList<Tick> ticks;
            for (const Tick& tick : beats)
                if (tick.wall < settled.wall)
                    ticks.append(tick);
            ticks.append(settled);
            for (const Tick& frame : frames)
                if (frame.wall >= settled.wall) {
                    ticks.append(frame);
                    break;
                }
            QList<double> wall;
            QList<double> cpu;
            for (qsizetype i = 1; i < ticks.size(); ++i) {
                wall.append(ticks.at(i).wall - ticks.at(i - 1).wall);
                cpu.append(ticks.at(i).cpu - ticks.at(i - 1).cpu);
            }
            return {wall, cpu};
        }

    protected:
        bool eventFilter(QObject* object, QEvent* event) override {
            if (object == watched && event->type() == QEvent::UpdateRequest && clock.isValid())
                frames.append(now());
            return false;
        }

    private:
        QWidget* watched;
        QElapsedTimer clock;
        QTimer beat;
        QList<Tick> frames;
        QList<Tick> beats;
    };

    static QString summary(QList<double> ms) {
        std::sort(ms.begin(), ms.end());
        const auto over = [&ms](double limit) {
            return std::count_if(ms.cbegin(), ms.cend(), [limit](double t) { return t > limit; });
        };
        return QStringLiteral("%1, median %2 ms, longest %3 ms, over 16.7 ms: %4, over 33 ms: %5")
            .arg(ms.size())
            .arg(ms.at(ms.size() / 2), 0, 'f', 1)
            .arg(ms.last(), 0, 'f', 1)
            .arg(over(16.7))
            .arg(over(33.0));
    }

    // A first run and ten warm ones; four warm ones at 20,000 questions.
    static int runs(int size) { return size == 20000 ? 5 : 11; }

    std::unique_ptr<NavigationController> window;
    bool lookApplied = false;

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
