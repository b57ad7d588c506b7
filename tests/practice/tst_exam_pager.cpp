#include "ExamTestSupport.h"
#include "Scenario.h"
#include "ScreenTest.h"
#include "frame/views/PaddingLabel.h"
#include "platform/ImageView.h"
#include "platform/Localizer.h"
#include "practice/ExamQuestionViewController.h"
#include "practice/ExamResultViewController.h"
#include "practice/ExamViewController.h"
#include "store/ExamHolder.h"
#include "store/SettingsKeys.h"
#include "store/StateLimits.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <algorithm>

using namespace Qt::StringLiterals;

class TestExamPager : public PracticeScreenTest {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void pagesShowTheirQuestions();
    void countdownTicksAndContinuesAfterALeave();
    void timeOutRecordsUnansweredAndMovesOn();
    void answerIsRecordedAndMovesOnAfterHalfASecond();
    void forwardKeepsAnEarlierAnswer();
    void timedOutPageCanStillBeAnswered();
    void lastPage();
    void finishOpensTheResult_data();
    void finishOpensTheResult();
    void limitQuestionShowsTheStateLimitAndStoresOptionA();
    void rightwardSwipeOnTheFirstPageReturns_data();
    void rightwardSwipeOnTheFirstPageReturns();
    void dragStartingOnAnOption_data();
    void dragStartingOnAnOption();
    void clocksStandStillWhileADragHoldsThePage();
    void pageMadeAgainIsAsItWasLeft_data();
    void pageMadeAgainIsAsItWasLeft();
    void timersOfADeletedPageDoNotFire();

private:
    ExamViewController* openExam(const QList<int64_t>& ids);
    ExamQuestionViewController* shownPage() const;
    ExamQuestionViewController* page(int position) const;
    // The question pages alive, by position, once deferred deletions are done.
    QList<int> livePositions() const;

    ExamViewController* pager = nullptr;
};

void TestExamPager::initTestCase() {
    PracticeScreenTest::initTestCase();
    setupStateLimits();
}

void TestExamPager::init() {
    PracticeScreenTest::init();
    selectState(1); // ALASKA: 5 questions, 4 to pass
}

ExamViewController* TestExamPager::openExam(const QList<int64_t>& ids) {
    navigation()->push(new ViewController, false); // stands in for the introduction
    pager = new ExamViewController(examOf(ids));
    navigation()->push(pager, false);
    return pager;
}

ExamQuestionViewController* TestExamPager::shownPage() const {
    const QList<ViewController*> shown = pager->viewControllers();
    return shown.isEmpty() ? nullptr : qobject_cast<ExamQuestionViewController*>(shown.first());
}

ExamQuestionViewController* TestExamPager::page(int position) const {
    return qobject_cast<ExamQuestionViewController*>(pager->livePage(position));
}

QList<int> TestExamPager::livePositions() const {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<int> positions;
    for (auto* live : pager->findChildren<ExamQuestionViewController*>())
        positions.append(live->questionIndex());
    std::sort(positions.begin(), positions.end());
    return positions;
}

void TestExamPager::pagesShowTheirQuestions() {
    openExam({501, 505, 506});
    QCOMPARE(pager->pageCount(), 3);
    ExamQuestionViewController* first = shownPage();
    QCOMPARE(first, page(0));
    QVERIFY(child<QPushButton>(first, "btPrevious")->isHidden());
    QCOMPARE(child<QLabel>(first, "questionCounter")->text(), QStringLiteral("1/3"));
    QCOMPARE(child<QLabel>(first, "questionLabel")->text(), "Q. " + fixtureQuestion(501).question);
    QVERIFY(child<ImageView>(first, "imageLabel")->isHidden());
    QCOMPARE(child<QPushButton>(first, "btNext")->text(), L("Next"));

    pager->goToNextPage();
    ExamQuestionViewController* threeOptions = shownPage();
    QCOMPARE(child<QLabel>(threeOptions, "questionCounter")->text(), QStringLiteral("2/3"));
    QVERIFY(!child<QPushButton>(threeOptions, "btPrevious")->isHidden());
    QVERIFY(child<QPushButton>(threeOptions, "btAnswer4")->isHidden());
    QVERIFY(!child<QPushButton>(threeOptions, "btAnswer3")->isHidden());

    pager->goToNextPage();
    ExamQuestionViewController* withPicture = shownPage();
    QVERIFY(!child<ImageView>(withPicture, "imageLabel")->isHidden());
    QCOMPARE(child<QPushButton>(withPicture, "btNext")->text(), L("Finish"));
}

void TestExamPager::countdownTicksAndContinuesAfterALeave() {
    openExam({501, 502, 503});
    ExamQuestionViewController* first = shownPage();
    QVERIFY(child<QTimer>(first, "questionTimer")->isActive());
    QCOMPARE(child<QTimer>(first, "questionTimer")->interval(), 1000);
    QVERIFY(!child<QTimer>(first, "questionTimer")->isSingleShot());
    for (int tick = 0; tick < 18; ++tick)
        first->nextQuestionTimerHandler();
    QCOMPARE(child<QPushButton>(first, "timerLabel")->text(), QStringLiteral("42"));

    tap(child<QPushButton>(
        first, "btNext")); // forward without an answer: the clock stops, the count is kept
    QCOMPARE(shownPage(), page(1));
    QVERIFY(!child<QTimer>(first, "questionTimer")->isActive());
    tap(child<QPushButton>(page(1), "btPrevious"));
    QCOMPARE(shownPage(), first);
    QVERIFY(child<QTimer>(first, "questionTimer")->isActive());
    first->nextQuestionTimerHandler();
    QCOMPARE(child<QPushButton>(first, "timerLabel")->text(), QStringLiteral("41"));
    QVERIFY(!first->question()->answeredIndex);
}

void TestExamPager::timeOutRecordsUnansweredAndMovesOn() {
    const QList<ExamQuestionPtr> exam = openExam({501, 502, 503})->entries();
    exam.first()->answeredOption = QStringLiteral("from the attempt before");
    ExamQuestionViewController* first = shownPage();
    for (int tick = 0; tick < 60; ++tick)
        first->nextQuestionTimerHandler();
    QCOMPARE(child<QPushButton>(first, "timerLabel")->text(), QStringLiteral("1"));
    QVERIFY(first->isMarkedAsAnswered());
    QVERIFY(!child<QTimer>(first, "questionTimer")->isActive());
    QVERIFY(!exam.first()->answeredOption);
    QCOMPARE(exam.first()->answeredIndex, 0);
    QVERIFY(child<QPushButton>(first, "btAnswer1")->isEnabled());
    QCOMPARE(shownPage(), first); // the move waits for the next turn of the run loop
    QTRY_COMPARE(shownPage(), page(1));

    // No clock runs again on a timed-out page.
    tap(child<QPushButton>(page(1), "btPrevious"));
    QCOMPARE(shownPage(), first);
    QVERIFY(!child<QTimer>(first, "questionTimer")->isActive());
}

void TestExamPager::answerIsRecordedAndMovesOnAfterHalfASecond() {
    const QList<ExamQuestionPtr> exam = openExam({501, 502, 503})->entries();
    ExamQuestionViewController* first = shownPage();
    tap(child<QPushButton>(first, "btAnswer3"));
    QCOMPARE(exam.first()->answeredOption, fixtureQuestion(501).c);
    QCOMPARE(exam.first()->answeredIndex, 0);
    QVERIFY(first->isMarkedAsAnswered());
    QVERIFY(!child<QTimer>(first, "questionTimer")->isActive());
    for (int number = 1; number <= 4; ++number)
        QVERIFY(!first->answerButton(number)->isEnabled());
    QCOMPARE(child<QPushButton>(first, "btAnswer3")->property("state").toString(),
             QStringLiteral("selected"));
    QVERIFY(!child<QPushButton>(first, "btAnswer1")->property("state").isValid());
    QVERIFY(!child<QPushButton>(first, "btNext")->isEnabled());
    QVERIFY(child<QTimer>(first, "timer")->isActive() &&
            child<QTimer>(first, "timer")->isSingleShot());
    QCOMPARE(child<QTimer>(first, "timer")->interval(), 500);

    first->answeredTimerHandler(); // the half second is up
    QVERIFY(!child<QTimer>(first, "timer")->isActive());
    QTRY_COMPARE(shownPage(), page(1));
    QVERIFY(child<QPushButton>(first, "btNext")->isEnabled());
}

void TestExamPager::forwardKeepsAnEarlierAnswer() {
    const QList<ExamQuestionPtr> exam = openExam({501, 502, 503})->entries();
    exam.first()->answeredOption = fixtureQuestion(501).b;
    exam.first()->answeredIndex = 0;
    tap(child<QPushButton>(shownPage(), "btNext"));
    QCOMPARE(shownPage(), page(1));
    QCOMPARE(exam.first()->answeredOption, fixtureQuestion(501).b);
    QTRY_VERIFY(child<QPushButton>(page(0), "btNext")->isEnabled());
}

void TestExamPager::timedOutPageCanStillBeAnswered() {
    const QList<ExamQuestionPtr> exam = openExam({501, 502})->entries();
    ExamQuestionViewController* first = shownPage();
    for (int tick = 0; tick < 60; ++tick)
        first->nextQuestionTimerHandler();
    QTRY_COMPARE(shownPage(), page(1));
    tap(child<QPushButton>(page(1), "btPrevious"));
    tap(child<QPushButton>(first, "btAnswer2"));
    QCOMPARE(exam.first()->answeredOption, fixtureQuestion(501).b);
}

void TestExamPager::lastPage() {
    const QList<ExamQuestionPtr> exam = openExam({501})->entries();
    ExamQuestionViewController* only = shownPage();
    QVERIFY(child<QPushButton>(only, "btPrevious")->isHidden());
    QCOMPARE(child<QPushButton>(only, "btNext")->text(), L("Finish"));

    // Answering the last question moves nothing; Next comes back for the learner to finish.
    tap(child<QPushButton>(only, "btAnswer1"));
    only->answeredTimerHandler();
    QTRY_VERIFY(child<QPushButton>(only, "btNext")->isEnabled());
    QCOMPARE(shownPage(), only);
    QCOMPARE(navigation()->topViewController(), pager);
}

void TestExamPager::finishOpensTheResult_data() {
    QTest::addColumn<int>("right"); // questions answered right out of 5; 4 pass
    QTest::addColumn<bool>("passed");
    QTest::newRow("4 right, the last wrong") << 4 << true;
    QTest::newRow("3 right, one passed over") << 3 << false;
    QTest::newRow("only the last answered, wrongly") << 0 << false;
}

void TestExamPager::finishOpensTheResult() {
    QFETCH(int, right);
    QFETCH(bool, passed);
    openExam({501, 502, 503, 504, 507});
    for (int position = 0; position < 5; ++position) {
        ExamQuestionViewController* shown = shownPage();
        QCOMPARE(shown, page(position));
        const int number = fixtureQuestion(shown->question()->question->q.id).rightOptionNumber();
        if (position < right || position == 4) {
            tap(shown->answerButton(position < right ? number : (number == 1 ? 2 : 1)));
            shown->answeredTimerHandler();
            QTRY_VERIFY(child<QPushButton>(shown, "btNext")->isEnabled());
        } else {
            tap(child<QPushButton>(shown, "btNext")); // passed over without an answer
        }
    }
    tap(child<QPushButton>(shownPage(), "btNext"));
    auto* result = top<ExamResultViewController>();
    QVERIFY(result);
    QCOMPARE(result->success(), passed);
}

void TestExamPager::limitQuestionShowsTheStateLimitAndStoresOptionA() {
    selectState(2); // NEW JERSEY
    const QList<ExamQuestionPtr> exam = openExam({563})->entries();
    ExamQuestionViewController* only = shownPage();
    QCOMPARE(child<QPushButton>(only, "btAnswer1")->text(), QStringLiteral("0.01%"));
    QCOMPARE(child<QPushButton>(only, "btAnswer2")->text(), fixtureQuestion(563).b);
    tap(child<QPushButton>(only, "btAnswer1"));
    QCOMPARE(exam.first()->answeredOption, fixtureQuestion(563).a);
}

void TestExamPager::rightwardSwipeOnTheFirstPageReturns_data() {
    QTest::addColumn<int>("startPage");
    QTest::addColumn<int>("dx");
    QTest::addColumn<bool>("popped");
    QTest::newRow("rightward on the first page") << 0 << 250 << true;
    QTest::newRow("leftward on the first page") << 0 << -250 << false;
    QTest::newRow("rightward on a later page") << 1 << 250 << false;
}

void TestExamPager::rightwardSwipeOnTheFirstPageReturns() {
    QFETCH(int, startPage);
    QFETCH(int, dx);
    QFETCH(bool, popped);
    openExam({501, 502, 503});
    for (int i = 0; i < startPage; ++i)
        pager->goToNextPage();
    QVERIFY(pager->swipeBackPan());
    swipe(pager->scrollView(), dx);
    if (popped) {
        QTRY_COMPARE(navigation()->viewControllers().size(), 2);
    } else {
        QCOMPARE(navigation()->topViewController(), pager);
        QVERIFY(shownPage() != page(startPage)); // the drag turned a page instead
    }
}

void TestExamPager::dragStartingOnAnOption_data() {
    QTest::addColumn<int>("dx");
    QTest::addColumn<bool>("recorded");
    QTest::addColumn<int>("pageAfter");
    QTest::newRow("a few pixels: a tap records") << -4 << true << 0;
    QTest::newRow("a page width: turns, records nothing") << -300 << false << 1;
    QTest::newRow("a short drag: snaps back, records nothing") << -40 << false << 0;
}

void TestExamPager::dragStartingOnAnOption() {
    QFETCH(int, dx);
    QFETCH(bool, recorded);
    QFETCH(int, pageAfter);
    openExam({501, 502, 503});
    ExamQuestionViewController* first = shownPage();
    QPushButton* option = child<QPushButton>(first, "btAnswer2");
    drag(option, option->rect().center(), QPoint(dx, 0));
    QCOMPARE(bool(pager->entries().first()->answeredOption), recorded);
    QCOMPARE(option->isEnabled(), !recorded);
    QTRY_COMPARE(shownPage(), page(pageAfter));
}

void TestExamPager::clocksStandStillWhileADragHoldsThePage() {
    openExam({501, 502, 503});
    ExamQuestionViewController* first = shownPage();
    // The finger's path is fixed on the screen while the page follows it.
    const auto hold = [](QPushButton* option, int dx) {
        const QPoint start = option->mapToGlobal(option->rect().center());
        QTest::mousePress(option, Qt::LeftButton, {}, option->mapFromGlobal(start));
        for (int step = 1; step <= 5; ++step)
            QTest::mouseMove(option, option->mapFromGlobal(start + QPoint(dx * step / 5, 0)), 16);
        return start + QPoint(dx, 0);
    };
    const auto letGo = [](QPushButton* option, QPoint at) {
        QTest::mouseRelease(option, Qt::LeftButton, {}, option->mapFromGlobal(at), 400);
    };
    const QString shownBefore = child<QPushButton>(first, "timerLabel")->text();
    QPoint at = hold(child<QPushButton>(first, "btAnswer2"), -60);
    QVERIFY(!child<QTimer>(first, "questionTimer")->isActive()); // held mid-drag
    letGo(child<QPushButton>(first, "btAnswer2"), at);
    QVERIFY(child<QTimer>(first, "questionTimer")->isActive()); // going on from where it stood
    QCOMPARE(child<QPushButton>(first, "timerLabel")->text(), shownBefore);
    QTRY_COMPARE(shownPage(), first); // snapped back
    QVERIFY(!pager->entries().first()->answeredOption);

    // An answer's move on waits for the finger as well.
    tap(child<QPushButton>(first, "btAnswer1"));
    QVERIFY(child<QTimer>(first, "timer")->isActive());
    at = hold(child<QPushButton>(first, "btAnswer3"), -30);
    QVERIFY(!child<QTimer>(first, "timer")->isActive());
    letGo(child<QPushButton>(first, "btAnswer3"), at);
    QVERIFY(child<QTimer>(first, "timer")->isActive());
}

void TestExamPager::pageMadeAgainIsAsItWasLeft_data() {
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("tapped"); // 0: no option
    QTest::addColumn<bool>("marked");
    QTest::addColumn<QString>("clock");
    QTest::addColumn<bool>("optionsEnabled");
    QTest::newRow("left with 42 seconds") << 18 << 0 << false << "42" << true;
    QTest::newRow("answered") << 0 << 3 << true << "60" << false;
    QTest::newRow("timed out") << 60 << 0 << true << "1" << true;
    QTest::newRow("timed out, then answered") << 60 << 2 << true << "1" << false;
}

void TestExamPager::pageMadeAgainIsAsItWasLeft() {
    QFETCH(int, ticks);
    QFETCH(int, tapped);
    QFETCH(bool, marked);
    QFETCH(QString, clock);
    QFETCH(bool, optionsEnabled);
    const QList<ExamQuestionPtr> exam = openExam({501, 502, 503, 504, 507})->entries();
    QPointer<ExamQuestionViewController> first = shownPage();
    for (int tick = 0; tick < ticks; ++tick)
        first->nextQuestionTimerHandler();
    if (ticks >= 60) { // the time-out moves on by itself; back to answer late
        QTRY_COMPARE(pager->shownPosition(), 1);
        pager->goToPreviousPage();
    }
    if (tapped)
        tap(first->answerButton(tapped));

    // Away by drags, never more than the page shown and its neighbours alive.
    while (pager->shownPosition() < 3) {
        const int from = pager->shownPosition();
        swipe(pager->scrollView(), -300);
        QTRY_COMPARE(pager->shownPosition(), from + 1);
        QVERIFY(livePositions().size() <= 3);
    }
    QTRY_VERIFY(!first);
    QCOMPARE(livePositions(), (QList<int>{2, 3}));
    while (pager->shownPosition() > 0) {
        const int from = pager->shownPosition();
        swipe(pager->scrollView(), 300);
        QTRY_COMPARE(pager->shownPosition(), from - 1);
        QVERIFY(livePositions().size() <= 3);
    }

    ExamQuestionViewController* again = shownPage();
    QCOMPARE(again->isMarkedAsAnswered(), marked);
    QCOMPARE(child<QTimer>(again, "questionTimer")->isActive(), !marked);
    QCOMPARE(child<QPushButton>(again, "timerLabel")->text(), clock);
    for (int number = 1; number <= 4; ++number)
        QCOMPARE(again->answerButton(number)->isEnabled(), optionsEnabled);
    if (tapped) {
        QCOMPARE(again->answerButton(tapped)->property("state").toString(), u"selected"_s);
        QCOMPARE(exam.first()->answeredOption, fixtureQuestion(501).option(tapped));
    }
    if (!marked) { // the clock goes on from where it stood
        again->nextQuestionTimerHandler();
        QCOMPARE(child<QPushButton>(again, "timerLabel")->text(),
                 QString::number(clock.toInt() - 1));
    }
}

void TestExamPager::timersOfADeletedPageDoNotFire() {
    openExam({501, 502, 503, 504});
    ExamQuestionViewController* first = shownPage();
    tap(first->answerButton(1));
    QPointer<QTimer> moveOn = child<QTimer>(first, "timer");
    QVERIFY(moveOn && moveOn->isActive());
    tap(child<QPushButton>(first, "btPrevious")); // hidden: nothing
    pager->goToNextPage();
    pager->goToNextPage(); // before the half second is up
    QTRY_VERIFY(!moveOn);
    QCOMPARE(pager->shownPosition(), 2);
    QVERIFY(child<QTimer>(page(1), "questionTimer") &&
            !child<QTimer>(page(1), "questionTimer")->isActive());
}

QTEST_MAIN(TestExamPager)
#include "tst_exam_pager.moc"
