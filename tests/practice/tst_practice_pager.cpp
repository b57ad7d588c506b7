#include "PracticeTestSupport.h"
#include "Scenario.h"
#include "ScreenTest.h"
#include "frame/ScreenRegistry.h"
#include "platform/AlertController.h"
#include "platform/Bundle.h"
#include "platform/ImageView.h"
#include "platform/Localizer.h"
#include "platform/StoreReview.h"
#include "practice/PracticePageViewController.h"
#include "practice/PracticeQuestionViewController.h"
#include "practice/Screens.h"
#include "store/SettingsKeys.h"

#include <QPushButton>
#include <QtTest>

namespace {
// A pager over an in-memory bank of `size` questions, for positions the fixture bank lacks.
class BankPager : public PracticePageViewController {
public:
    explicit BankPager(int size) : size(size) {}
    void setupData() override {
        for (int i = 0; i < size; ++i) {
            features.append(std::make_shared<QuestionWrapper>(
                QuestionWrapper{PracticeQuestion(1000 + i, "Q", "1", "a", "b", "c", "d"),
                                PracticeQuestionState(1000 + i, false, false, false, "en")}));
        }
        buildPracticePages();
    }
    int size;
};
} // namespace

class TestPracticePager : public PracticeScreenTest {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void practiceShowsTheWholeBankFromTheStart();
    void forwardMovesStoreThePositionBackwardOnesDoNot();
    void nextAtTheEndAndPreviousAtTheStartChangeNothing();
    void resume_data();
    void resume();
    void startOverKeepsTheFirstPage();
    void reviewIsRequestedAt29InPracticeOnly_data();
    void reviewIsRequestedAt29InPracticeOnly();
    void quizShowsTheWronglyAnsweredQuestions();
    void favouriteWritesReachTheProgressDatabase();
    void swipeOnTheFirstPage_data();
    void swipeOnTheFirstPage();
    void databaseFailureShowsNoPage();
    void dragStartingOnAnOption_data();
    void dragStartingOnAnOption();
    void swipeBackAfterDragPaging();

private:
    PracticePageViewController* open(PracticeMode mode,
                                     PracticePageViewController* pager = nullptr);
    int shownPosition(PracticePageViewController* pager) const;
};

void TestPracticePager::initTestCase() {
    PracticeScreenTest::initTestCase();
    registerPracticeScreens(ScreenRegistry::shared());
}

void TestPracticePager::init() {
    PracticeScreenTest::init();
    StoreReview::resetCount();
}

PracticePageViewController* TestPracticePager::open(PracticeMode mode,
                                                    PracticePageViewController* pager) {
    if (!pager)
        pager = new PracticePageViewController;
    pager->type = mode;
    navigation()->push(pager, false);
    return pager;
}

int TestPracticePager::shownPosition(PracticePageViewController* pager) const {
    const QList<ViewController*> shown = pager->viewControllers();
    return shown.isEmpty() ? -1 : int(pager->orderedViewControllers.indexOf(shown.first()));
}

void TestPracticePager::practiceShowsTheWholeBankFromTheStart() {
    PracticePageViewController* pager = open(PracticeMode::Practice);
    QCOMPARE(pager->orderedViewControllers.size(), 12);
    QCOMPARE(shownPosition(pager), 0);
    QVERIFY(!pager->presentedViewController()); // nothing to resume
    auto* last =
        qobject_cast<PracticeQuestionViewController*>(pager->orderedViewControllers.last());
    QCOMPARE(last->question()->q.id, 575);
    QCOMPARE(last->questionIndex(), 11);
    QCOMPARE(last->numberOfQuestions(), 12);
    QVERIFY(last->question() == pager->features.last()); // one wrapper shared by pager and page
}

void TestPracticePager::forwardMovesStoreThePositionBackwardOnesDoNot() {
    PracticePageViewController* pager = open(PracticeMode::Practice);
    for (int i = 0; i < 7; ++i)
        pager->goToNextPage();
    QCOMPARE(shownPosition(pager), 7);
    QCOMPARE(currentPracticeIndexKey().value(), 7);
    pager->goToPreviousPage();
    QCOMPARE(shownPosition(pager), 6);
    QCOMPARE(currentPracticeIndexKey().value(), 7);
}

void TestPracticePager::nextAtTheEndAndPreviousAtTheStartChangeNothing() {
    PracticePageViewController* pager = open(PracticeMode::Practice);
    pager->goToPreviousPage();
    QCOMPARE(shownPosition(pager), 0);
    pager->setViewControllers({pager->orderedViewControllers.last()},
                              PageViewController::NavigationDirection::Forward, false);
    pager->goToNextPage();
    QCOMPARE(shownPosition(pager), 11);
    QCOMPARE(currentPracticeIndexKey().value(), 0);
}

void TestPracticePager::resume_data() {
    QTest::addColumn<int>("stored");
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("storedAfter");
    // The learner comes back to the page reached, not the one before it.
    QTest::newRow("position 1") << 1 << 1 << 1;
    QTest::newRow("position 2") << 2 << 2 << 2;
    QTest::newRow("position 10") << 10 << 10 << 10;
    QTest::newRow("last page") << 11 << 11 << 11;
    QTest::newRow("beyond the bank") << 12 << 0 << 12;
}

void TestPracticePager::resume() {
    QFETCH(int, stored);
    QFETCH(int, shown);
    QFETCH(int, storedAfter);
    currentPracticeIndexKey().set(stored);
    PracticePageViewController* pager = open(PracticeMode::Practice);
    auto* alert = qobject_cast<AlertController*>(pager->presentedViewController());
    QVERIFY(alert);
    QCOMPARE(alert->title(), L("PracticeContinueTitle"));
    QCOMPARE(alert->message(), L("PracticeContinueMessage"));
    QCOMPARE(alert->actions().size(), 2);
    QCOMPARE(alert->actions().at(0).title, L("PracticeContinueOption2"));
    QCOMPARE(alert->actions().at(1).title, L("PracticeContinueOption1"));
    QCOMPARE(shownPosition(pager), 0);

    QTest::mouseClick(alert->buttonForAction(1), Qt::LeftButton);
    QTRY_VERIFY(!pager->presentedViewController());
    QCOMPARE(shownPosition(pager), shown);
    QCOMPARE(currentPracticeIndexKey().value(), storedAfter);
}

void TestPracticePager::startOverKeepsTheFirstPage() {
    currentPracticeIndexKey().set(5);
    PracticePageViewController* pager = open(PracticeMode::Practice);
    auto* alert = qobject_cast<AlertController*>(pager->presentedViewController());
    QVERIFY(alert);
    QTest::mouseClick(alert->buttonForAction(0), Qt::LeftButton);
    QTRY_VERIFY(!pager->presentedViewController());
    QCOMPARE(shownPosition(pager), 0);
    QCOMPARE(currentPracticeIndexKey().value(), 5);
    pager->goToNextPage();
    QCOMPARE(currentPracticeIndexKey().value(), 1);
}

void TestPracticePager::reviewIsRequestedAt29InPracticeOnly_data() {
    QTest::addColumn<PracticeMode>("mode");
    QTest::newRow("practice") << PracticeMode::Practice;
    QTest::newRow("quiz") << PracticeMode::Quiz;
}

void TestPracticePager::reviewIsRequestedAt29InPracticeOnly() {
    QFETCH(PracticeMode, mode);
    PracticePageViewController* pager = open(mode, new BankPager(40));
    for (int i = 0; i < 28; ++i)
        pager->goToNextPage();
    QCOMPARE(StoreReview::requestCount(), 0);
    pager->goToNextPage();
    QCOMPARE(shownPosition(pager), 29);
    const int once = mode == PracticeMode::Practice ? 1 : 0;
    QCOMPARE(StoreReview::requestCount(), once);
    pager->goToPreviousPage();
    pager->goToNextPage();
    QCOMPARE(StoreReview::requestCount(), 2 * once);
    pager->goToNextPage();
    QCOMPARE(StoreReview::requestCount(), 2 * once);
    QCOMPARE(currentPracticeIndexKey().value(), mode == PracticeMode::Practice ? 30 : 0);
}

void TestPracticePager::quizShowsTheWronglyAnsweredQuestions() {
    loadQuestionStates();
    writeQuestionState(507, [](PracticeQuestionState& s) { s.quiz = true; });
    writeQuestionState(503, [](PracticeQuestionState& s) { s.quiz = true; });
    writeQuestionState(504, [](PracticeQuestionState& s) { s.favorited = true; });
    writeQuestionState(9999, [](PracticeQuestionState& s) { s.quiz = true; }); // no such question
    currentPracticeIndexKey().set(3);

    PracticePageViewController* pager = open(PracticeMode::Quiz);
    QVERIFY(!pager->presentedViewController()); // the quiz offers no resumption
    QCOMPARE(pager->orderedViewControllers.size(), 2);
    QList<int64_t> ids;
    for (ViewController* vc : pager->orderedViewControllers) {
        auto* page = qobject_cast<PracticeQuestionViewController*>(vc);
        QCOMPARE(page->type(), PracticeMode::Quiz);
        QCOMPARE(page->numberOfQuestions(), 2);
        ids.append(page->question()->q.id);
    }
    QCOMPARE(ids, QList<int64_t>({503, 507}));
    pager->goToNextPage();
    QCOMPARE(currentPracticeIndexKey().value(), 3);
}

void TestPracticePager::favouriteWritesReachTheProgressDatabase() {
    PracticePageViewController* pager = open(PracticeMode::Practice);
    auto* page =
        qobject_cast<PracticeQuestionViewController*>(pager->orderedViewControllers.first());
    QTest::mouseClick(child<ImageView>(page, "btFavorite"), Qt::LeftButton);
    QVERIFY(storedState(501)->favorited);
    QCOMPARE(storedState(501)->locale, QStringLiteral("en"));
    QTest::mouseClick(child<ImageView>(page, "btFavorite"), Qt::LeftButton);
    QVERIFY(!storedState(501)->favorited);
    QVERIFY(storedState(501)->practiced); // the other flags are kept
}

void TestPracticePager::swipeOnTheFirstPage_data() {
    QTest::addColumn<int>("startPage");
    QTest::addColumn<int>("dx");
    QTest::addColumn<bool>("popped");
    QTest::addColumn<int>("pageAfter");
    QTest::newRow("first page, rightward") << 0 << 300 << true << -1;
    QTest::newRow("first page, leftward") << 0 << -300 << false << 1;
    QTest::newRow("third page, rightward") << 2 << 300 << false << 1;
}

void TestPracticePager::swipeOnTheFirstPage() {
    QFETCH(int, startPage);
    QFETCH(int, dx);
    QFETCH(bool, popped);
    QFETCH(int, pageAfter);
    QPointer<PracticePageViewController> pager = open(PracticeMode::Practice);
    for (int i = 0; i < startPage; ++i)
        pager->goToNextPage();
    QVERIFY(pager->swipeBackPanGestureRecognizer);
    swipe(pager->scrollView(), dx);
    if (popped) {
        QTRY_COMPARE(navigation()->viewControllers(), QList<ViewController*>{menu});
    } else {
        QCOMPARE(navigation()->topViewController(), pager.data());
        QTRY_COMPARE(shownPosition(pager), pageAfter);
    }
}

void TestPracticePager::databaseFailureShowsNoPage() {
    currentPracticeIndexKey().set(4);
    setApplicationSupportDirectory(QStringLiteral("/proc/no-such-folder"));
    QTest::ignoreMessage(QtInfoMsg, "Issue with db");
    PracticePageViewController* pager = open(PracticeMode::Practice);
    setApplicationSupportDirectory(env->supportPath());
    QVERIFY(pager->orderedViewControllers.isEmpty());
    QVERIFY(pager->viewControllers().isEmpty());
    QVERIFY(!pager->presentedViewController());
}

void TestPracticePager::dragStartingOnAnOption_data() {
    QTest::addColumn<int>("startPage");
    QTest::addColumn<bool>("answeredBefore");
    QTest::addColumn<int>("dx");
    QTest::addColumn<bool>("judged");
    QTest::addColumn<int>("pageAfter"); // -1: back on the menu
    QTest::newRow("a few pixels: a tap") << 0 << false << 4 << true << 0;
    QTest::newRow("a page width left: turns, unjudged") << 0 << false << -300 << false << 1;
    QTest::newRow("a short drag: snaps back, unjudged") << 0 << false << -40 << false << 0;
    QTest::newRow("answered option, page width left: turns") << 0 << true << -300 << true << 1;
    QTest::newRow("second page, page width right: turns back") << 1 << false << 300 << false << 0;
    QTest::newRow("first page, page width right: the menu") << 0 << false << 300 << false << -1;
}

void TestPracticePager::dragStartingOnAnOption() {
    // Every event goes to the option pressed, as while a button holds the touch.
    QFETCH(int, startPage);
    QFETCH(bool, answeredBefore);
    QFETCH(int, dx);
    QFETCH(bool, judged);
    QFETCH(int, pageAfter);
    QPointer<PracticePageViewController> pager = open(PracticeMode::Practice);
    for (int i = 0; i < startPage; ++i)
        pager->goToNextPage();
    auto* page = qobject_cast<PracticeQuestionViewController*>(pager->viewControllers().first());
    const int wrong = page->question()->q.answer == QLatin1String("1") ? 2 : 1;
    QPushButton* option = page->answerButton(wrong);
    if (answeredBefore)
        tap(option);
    QCOMPARE(!option->isEnabled(), answeredBefore);
    drag(option, option->rect().center(), QPoint(dx, 0));
    QCOMPARE(!option->isEnabled(), judged);
    if (pageAfter < 0) {
        QTRY_COMPARE(navigation()->viewControllers(), QList<ViewController*>{menu});
        return;
    }
    QCOMPARE(navigation()->topViewController(), pager.data());
    QTRY_COMPARE(shownPosition(pager), pageAfter);
}

void TestPracticePager::swipeBackAfterDragPaging() {
    // Turned away by a drag and back again, the first rightward swipe on the first page returns
    // to the menu.
    QPointer<PracticePageViewController> pager = open(PracticeMode::Practice);
    swipe(pager->scrollView(), -300);
    QTRY_COMPARE(shownPosition(pager), 1);
    swipe(pager->scrollView(), 300);
    QTRY_COMPARE(shownPosition(pager), 0);
    swipe(pager->scrollView(), 300);
    QTRY_COMPARE(navigation()->viewControllers(), QList<ViewController*>{menu});
}

QTEST_MAIN(TestPracticePager)
#include "tst_practice_pager.moc"
