#include "PracticeTestSupport.h"
#include "Scenario.h"
#include "ScreenTest.h"
#include "TestFiles.h"
#include "UnreadableProgress.h"
#include "frame/ScreenRegistry.h"
#include "frame/views/AppColors.h"
#include "platform/AlertController.h"
#include "platform/Bundle.h"
#include "platform/ImageView.h"
#include "platform/Localizer.h"
#include "platform/StoreReview.h"
#include "practice/PracticePageViewController.h"
#include "practice/PracticeQuestionViewController.h"
#include "practice/Screens.h"
#include "store/DatabaseNames.h"
#include "store/SettingsKeys.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

#include <cstdio>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {
// An in-memory bank of `size` questions, for positions the fixture bank lacks; it notes each read.
class MemoryBank final : public PracticeBank {
public:
    explicit MemoryBank(int size) : size(size) {}
    QList<int64_t> pageIds(PracticeMode) override {
        QList<int64_t> ids;
        for (int i = 0; i < size; ++i)
            ids.append(1000 + i);
        return ids;
    }
    QList<QuestionWrapperPtr> questions(const QList<int64_t>& ids) override {
        reads.append(ids);
        QList<QuestionWrapperPtr> wrappers;
        for (int64_t id : ids)
            wrappers.append(std::make_shared<QuestionWrapper>(
                QuestionWrapper{PracticeQuestion(id, "Q", "1", "a", "b", "c", "d"),
                                PracticeQuestionState(id, false, false, false, "en")}));
        return wrappers;
    }
    QList<QList<int64_t>> reads;

private:
    int size;
};

// The question pages alive under the pager, by position, once deferred deletions are done.
QList<int> livePagePositions(PracticePageViewController* pager) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<int> positions;
    for (auto* page : pager->findChildren<PracticeQuestionViewController*>())
        positions.append(page->questionIndex());
    std::sort(positions.begin(), positions.end());
    return positions;
}

PracticeQuestionViewController* pageAt(PracticePageViewController* pager, int position) {
    return qobject_cast<PracticeQuestionViewController*>(pager->livePage(position));
}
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
    void resumeAlertKeepsEveryInputFromThePager_data();
    void resumeAlertKeepsEveryInputFromThePager();
    void reviewIsRequestedAt29InPracticeOnly_data();
    void reviewIsRequestedAt29InPracticeOnly();
    void quizShowsTheWronglyAnsweredQuestions();
    void favouriteWritesReachTheProgressDatabase();
    void failedFavouriteWriteShowsTheStoredHeart();
    void quickSecondTapOnTheHeartCounts();
    void swipeOnTheFirstPage_data();
    void swipeOnTheFirstPage();
    void unreadableProgressShowsTheNoticeAndTheWayBack_data();
    void unreadableProgressShowsTheNoticeAndTheWayBack();
    void heartShowsTheMarkOfTheFileInPlace();
    void failedWritesAreToldOncePerRun();
    void dragStartingOnAnOption_data();
    void dragStartingOnAnOption();
    void swipeBackAfterDragPaging();
    void pagesAliveAreTheOneShownAndItsNeighbours_data();
    void pagesAliveAreTheOneShownAndItsNeighbours();
    void openingReadsOnlyTheFirstPages();
    void pageMadeAgainKeepsItsAnswerAndFavourite();
    void timersOfADeletedPageDoNotFire();
    void aPageMadeLaterShowsItsStoredState();

private:
    PracticePageViewController* open(PracticeMode mode,
                                     std::shared_ptr<PracticeBank> bank = nullptr);
    static int shownPosition(PracticePageViewController* pager) { return pager->shownPosition(); }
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
                                                    std::shared_ptr<PracticeBank> bank) {
    auto* pager = new PracticePageViewController(mode, std::move(bank));
    navigation()->push(pager, false);
    return pager;
}

void TestPracticePager::practiceShowsTheWholeBankFromTheStart() {
    PracticePageViewController* pager = open(PracticeMode::Practice);
    QCOMPARE(pager->pageCount(), 12);
    QCOMPARE(shownPosition(pager), 0);
    QVERIFY(!pager->presentedViewController()); // nothing to resume
    pager->showPageAt(11);
    auto* last = pageAt(pager, 11);
    QVERIFY(last);
    QCOMPARE(last->question()->q.id, 575);
    QCOMPARE(last->questionIndex(), 11);
    QCOMPARE(last->numberOfQuestions(), 12);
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
    pager->showPageAt(11);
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

void TestPracticePager::resumeAlertKeepsEveryInputFromThePager_data() {
    addInputRows();
}

void TestPracticePager::resumeAlertKeepsEveryInputFromThePager() {
    // Neither the swipe back nor the page's back button behind the alert reacts; Tab and Space
    // may answer the alert with its own first button (start over).
    QFETCH(QString, input);
    currentPracticeIndexKey().set(5);
    PracticePageViewController* pager = open(PracticeMode::Practice);
    QVERIFY(qobject_cast<AlertController*>(pager->presentedViewController()));
    playInput(navigation(), input);
    QCOMPARE(navigation()->viewControllers(), (QList<ViewController*>{menu, pager}));
    QCOMPARE(shownPosition(pager), 0);
    if (input != QLatin1String("Tab, Space"))
        QVERIFY(pager->presentedViewController());
    QCOMPARE(currentPracticeIndexKey().value(), 5);
}

void TestPracticePager::reviewIsRequestedAt29InPracticeOnly_data() {
    QTest::addColumn<PracticeMode>("mode");
    QTest::newRow("practice") << PracticeMode::Practice;
    QTest::newRow("quiz") << PracticeMode::Quiz;
}

void TestPracticePager::reviewIsRequestedAt29InPracticeOnly() {
    QFETCH(PracticeMode, mode);
    PracticePageViewController* pager = open(mode, std::make_shared<MemoryBank>(40));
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
    QCOMPARE(pager->pageCount(), 2);
    QList<int64_t> ids;
    for (int position = 0; position < 2; ++position) {
        pager->showPageAt(position);
        PracticeQuestionViewController* page = pageAt(pager, position);
        QVERIFY(page);
        QCOMPARE(page->type(), PracticeMode::Quiz);
        QCOMPARE(page->numberOfQuestions(), 2);
        ids.append(page->question()->q.id);
    }
    QCOMPARE(ids, QList<int64_t>({503, 507}));
    QCOMPARE(shownPosition(pager), 1);
    pager->goToPreviousPage();
    pager->goToNextPage();
    QCOMPARE(currentPracticeIndexKey().value(), 3);
}

void TestPracticePager::favouriteWritesReachTheProgressDatabase() {
    PracticePageViewController* pager = open(PracticeMode::Practice);
    PracticeQuestionViewController* page = pageAt(pager, 0);
    QTest::mouseClick(child<ImageView>(page, "btFavorite"), Qt::LeftButton);
    QVERIFY(storedState(501)->favorited);
    QCOMPARE(storedState(501)->locale, QStringLiteral("en"));
    QTest::mouseClick(child<ImageView>(page, "btFavorite"), Qt::LeftButton);
    QVERIFY(!storedState(501)->favorited);
    QVERIFY(storedState(501)->practiced); // the other flags are kept
}

// Nothing was stored: the heart shows the stored mark again, also on the page made again later.
void TestPracticePager::failedFavouriteWriteShowsTheStoredHeart() {
    PracticePageViewController* pager = open(PracticeMode::Practice);
    PracticeQuestionViewController* page = pageAt(pager, 0);
    auto* heart = child<ImageView>(page, "btFavorite");
    const QImage before = heart->image();
    const FailingProgressWrites failing(progressDatabasePath(), questionTableName());
    FailingProgressWrites::expectFailure("Issue with db");
    QTest::mouseClick(heart, Qt::LeftButton);
    QCOMPARE(heart->image(), before);
    QVERIFY(!page->question()->state.favorited);
    QVERIFY(!storedState(501)->favorited);
}

void TestPracticePager::quickSecondTapOnTheHeartCounts() {
    PracticePageViewController* pager = open(PracticeMode::Practice);
    PracticeQuestionViewController* page = pageAt(pager, 0);
    QSignalSpy toggled(page, &PracticeQuestionViewController::favoriteChanged);
    doubleTap(child<ImageView>(page, "btFavorite"));
    QCOMPARE(toggled.count(), 2);
    QVERIFY(!page->question()->state.favorited);
    QVERIFY(!storedState(501)->favorited); // written twice: back where it began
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
    QVERIFY(pager->swipeBackPan());
    swipe(pager->scrollView(), dx);
    if (popped) {
        QTRY_COMPARE(navigation()->viewControllers(), QList<ViewController*>{menu});
    } else {
        QCOMPARE(navigation()->topViewController(), pager.data());
        QTRY_COMPARE(shownPosition(pager), pageAfter);
    }
}

void TestPracticePager::unreadableProgressShowsTheNoticeAndTheWayBack_data() {
    QTest::addColumn<Unreadable>("unreadable");
    QTest::addColumn<PracticeMode>("mode");
    QTest::addColumn<QString>("language");
    for (const auto& [name, how] : unreadableWays())
        QTest::newRow(qPrintable(u"practice, "_s + name)) << how << PracticeMode::Practice << "en";
    QTest::newRow("quiz, random bytes, Spanish")
        << Unreadable::RandomBytes << PracticeMode::Quiz << "es";
}

// The progress cannot be read: the only page says so under the header of the pages, with the
// back control to the menu; the file is left as it is, and once it reads again the pages open.
void TestPracticePager::unreadableProgressShowsTheNoticeAndTheWayBack() {
    QFETCH(Unreadable, unreadable);
    QFETCH(PracticeMode, mode);
    QFETCH(QString, language);
    languageSelectedKey().set(language);
    Localizer::setCurrentLanguage(language);
    writeQuestionState(503, [](PracticeQuestionState& s) { s.quiz = true; });
    currentPracticeIndexKey().set(4);
    UnreadableProgress damaged(env->supportPath(), unreadable);

    PracticePageViewController* pager = open(mode);
    QVERIFY(pager->progressUnreadable());
    QCOMPARE(pager->pageCount(), 1);
    QVERIFY(!pager->presentedViewController()); // no offer to resume over the notice
    ViewController* page = pager->livePage(0);
    verifyUnreadableNotice(page, "backButton");
    QCOMPARE(child<QLabel>(page, "titleLabel")->text(),
             mode == PracticeMode::Quiz ? L("Quiz") : L("PracticeTitle"));
    QVERIFY(damaged.leftAsItWas());

    tap(child<ImageView>(page, "backButton"));
    QTRY_COMPARE(navigation()->topViewController(), menu);

    damaged.repair();
    pager = open(mode);
    QVERIFY(!pager->progressUnreadable());
    PracticeQuestionViewController* first = pageAt(pager, 0);
    QVERIFY(first);
    QCOMPARE(first->question()->q.id, mode == PracticeMode::Quiz ? 503 : 501);
}

// Another learner's file renamed over the progress file while the page is shown: each tap flips
// the mark that file holds, and the heart shows what it holds after each.
void TestPracticePager::heartShowsTheMarkOfTheFileInPlace() {
    PracticePageViewController* pager = open(PracticeMode::Practice);
    PracticeQuestionViewController* page = pageAt(pager, 0);
    auto* heart = child<ImageView>(page, "btFavorite");
    const QImage empty = heart->image();
    const QString file = progressDatabasePath();
    {
        DatabasePool other(file + u".other"_s);
        other.write([](Database& db) {
            db.create(defineQuestionStateTable(u"question_en"_s));
            PracticeQuestionState marked(501, true, false, false, u"en"_s);
            db.insert(marked);
        });
    }
    QVERIFY(::rename(qPrintable(file + u".other"_s), qPrintable(file)) == 0);
    for (bool stored : {false, true, false}) {
        tap(heart);
        QCOMPARE(storedState(501)->favorited, stored);
        QCOMPARE(page->question()->state.favorited, stored);
        QCOMPARE(heart->image() != empty, stored);
    }
}

// A write the page makes by itself (the page shown, an answer judged) that fails is told once in
// a run of failures; a heart the learner taps is told each time; a stored write ends the run.
void TestPracticePager::failedWritesAreToldOncePerRun() {
    const auto notes = [this] {
        return navigation()->window()->findChildren<QLabel*>(u"toast"_s,
                                                             Qt::FindDirectChildrenOnly);
    };
    const auto noteGone = [&notes] {
        qDeleteAll(notes()); // as at the end of its time
    };
    writeQuestionState(501, [](PracticeQuestionState&) {});
    auto failing =
        std::make_unique<FailingProgressWrites>(progressDatabasePath(), questionTableName());
    FailingProgressWrites::expectFailure("addQuestionToPracticeList: Issue with db");
    PracticePageViewController* pager = open(PracticeMode::Practice);
    QTRY_COMPARE(notes().size(), 1);
    QCOMPARE(notes().first()->text(), L("progress_not_saved"));
    QVERIFY(notes().first()->isVisible());
    noteGone();

    FailingProgressWrites::expectFailure("AddToFavorites: Issue with db");
    tap(pageAt(pager, 0)->answerButton(2)); // a wrong answer: the page stays
    QCOMPARE(notes().size(), 0);

    FailingProgressWrites::expectFailure("Issue with db");
    tap(child<ImageView>(pageAt(pager, 0), "btFavorite"));
    QCOMPARE(notes().size(), 1);
    noteGone();

    failing.reset();
    tap(child<ImageView>(pageAt(pager, 0), "btFavorite"));
    QVERIFY(storedState(501)->favorited);
    failing = std::make_unique<FailingProgressWrites>(progressDatabasePath(), questionTableName());
    FailingProgressWrites::expectFailure("addQuestionToPracticeList: Issue with db");
    pager->goToNextPage();
    QTRY_COMPARE(notes().size(), 1);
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

void TestPracticePager::pagesAliveAreTheOneShownAndItsNeighbours_data() {
    // Each row: the drags from the first page of 40, each with the page shown after it, the
    // pages alive once the pager rests and the stored position.
    QTest::addColumn<Scenario>("scenario");
    const auto left = dragStep(u"pageScrollView"_s, {330, 400}, {-280, 0});
    const auto right = dragStep(u"pageScrollView"_s, {40, 400}, {280, 0});
    const auto shortLeft = dragStep(u"pageScrollView"_s, {330, 400}, {-40, 0});
    QTest::newRow("forward across many pages") << Scenario{
        {left, {"shown 1", "alive 0 1 2", "stored 1"}},
        {left, {"shown 2", "alive 1 2 3", "stored 2"}},
        {left, {"shown 3", "alive 2 3 4", "stored 3"}},
        {left, {"shown 4", "alive 3 4 5", "stored 4"}},
        {left, {"shown 5", "alive 4 5 6", "stored 5"}},
        {left, {"shown 6", "alive 5 6 7", "stored 6"}},
    };
    // The page dragged into view and let go has been handed out: its position is stored.
    QTest::newRow("a drag that snaps back, then back again") << Scenario{
        {left, {"shown 1", "alive 0 1 2", "stored 1"}},
        {left, {"shown 2", "alive 1 2 3", "stored 2"}},
        {shortLeft, {"shown 2", "alive 1 2 3", "stored 3"}},
        {right, {"shown 1", "alive 0 1 2", "stored 3"}},
        {right, {"shown 0", "alive 0 1", "stored 3"}},
        {left, {"shown 1", "alive 0 1 2", "stored 1"}},
    };
}

void TestPracticePager::pagesAliveAreTheOneShownAndItsNeighbours() {
    // The neighbours are made while the pages rest, never while a drag holds them.
    QFETCH(Scenario, scenario);
    PracticePageViewController* pager =
        open(PracticeMode::Practice, std::make_shared<MemoryBank>(40));
    QList<int> aliveAtPress;
    QList<QList<int>> madeDuringDrags;
    connect(pager, &PageViewController::draggingChanged, this, [&](bool dragging) {
        if (dragging)
            aliveAtPress = pager->livePositions();
        else if (pager->livePositions() != aliveAtPress)
            madeDuringDrags.append(pager->livePositions());
    });
    QTRY_COMPARE(livePagePositions(pager), (QList<int>{0, 1}));
    playScenario(pager, scenario, [pager] {
        QStringList alive{u"alive"_s};
        for (int position : livePagePositions(pager))
            alive.append(QString::number(position));
        return QStringList{u"shown "_s + QString::number(shownPosition(pager)), alive.join(u' '),
                           u"stored "_s + QString::number(currentPracticeIndexKey().value())};
    });
    QCOMPARE(madeDuringDrags, QList<QList<int>>());
}

void TestPracticePager::openingReadsOnlyTheFirstPages() {
    auto bank = std::make_shared<MemoryBank>(20000);
    PracticePageViewController* pager = open(PracticeMode::Practice, bank);
    QCOMPARE(pager->pageCount(), 20000);
    QCOMPARE(bank->reads, (QList<QList<int64_t>>{{1000, 1001}}));
    currentPracticeIndexKey().set(0);
    pager->jumpToSavedPage(500);
    QCOMPARE(shownPosition(pager), 500);
    QCOMPARE(bank->reads.last(), (QList<int64_t>{1499, 1500, 1501}));
    QCOMPARE(livePagePositions(pager), QList<int>{500});
    QCOMPARE(currentPracticeIndexKey().value(), 500);
}

void TestPracticePager::pageMadeAgainKeepsItsAnswerAndFavourite() {
    PracticePageViewController* pager = open(PracticeMode::Practice);
    QPointer<PracticeQuestionViewController> first = pageAt(pager, 0);
    const int right = first->question()->q.rightOptionNumber();
    const int wrong = right == 1 ? 2 : 1;
    tap(first->answerButton(wrong));
    QTest::mouseClick(child<ImageView>(first, "btFavorite"), Qt::LeftButton);
    for (int i = 0; i < 3; ++i)
        pager->goToNextPage();
    QTRY_VERIFY(!first); // far from the page shown
    QTRY_COMPARE(livePagePositions(pager), (QList<int>{2, 3, 4}));
    for (int i = 0; i < 3; ++i)
        pager->goToPreviousPage();
    PracticeQuestionViewController* again = pageAt(pager, 0);
    QCOMPARE(again->question()->q.id, 501);
    QVERIFY(again->question()->state.favorited);
    for (int number = 1; number <= 4; ++number)
        QVERIFY(!again->answerButton(number)->isEnabled());
    QCOMPARE(PracticeQuestionViewController::markOf(again->answerButton(right)),
             appColor(AppColor::PracticeCorrect));
    QCOMPARE(PracticeQuestionViewController::markOf(again->answerButton(wrong)),
             appColor(AppColor::PracticeInCorrect));
    QVERIFY(storedState(501)->favorited);
    QVERIFY(storedState(501)->quiz);
}

void TestPracticePager::timersOfADeletedPageDoNotFire() {
    PracticePageViewController* pager = open(PracticeMode::Practice);
    PracticeQuestionViewController* first = pageAt(pager, 0);
    tap(first->answerButton(first->question()->q.rightOptionNumber()));
    QPointer<QTimer> moveOn = child<QTimer>(first, "timer");
    QVERIFY(moveOn && moveOn->isActive());
    pager->goToNextPage();
    pager->goToNextPage(); // before the second is up
    QTRY_VERIFY(!moveOn);
    QCOMPARE(shownPosition(pager), 2);
    QCOMPARE(currentPracticeIndexKey().value(), 2);
}

void TestPracticePager::aPageMadeLaterShowsItsStoredState() {
    PracticePageViewController* pager = open(PracticeMode::Practice);
    const int64_t sixth = fetchQuestions().at(5).id;
    writeQuestionState(sixth, [](PracticeQuestionState& s) { s.favorited = true; });
    pager->showPageAt(5);
    PracticeQuestionViewController* page = pageAt(pager, 5);
    QCOMPARE(page->question()->q.id, sixth);
    QVERIFY(page->question()->state.favorited);
    pager->goToPreviousPage();
    QVERIFY(!pageAt(pager, 4)->question()->state.favorited);
}

QTEST_MAIN(TestPracticePager)
#include "tst_practice_pager.moc"
