/*
 * Exercises the practice question page by building each page through makePage, which wraps a
 * PracticeQuestion in a fresh unpractised state, spies on its next-page and favourite signals and
 * pushes it onto the test navigation without animation. Tests tap buttons with QTest and then
 * check the option marks, which buttons are enabled, the single-shot timer, recorded impact
 * feedback, sound players under the app object and the stored progress row. Before each test, init
 * loads the question states so the page has a progress table to write to, and it clears the
 * feedback record so counts start at zero. Data-driven tests pair a _data function that adds rows
 * with a body that fetches them.
 */
#include "PracticeTestSupport.h"
#include "ScreenTest.h"
#include "frame/views/PaddingLabel.h"
#include "platform/ImageView.h"
#include "platform/ImpactFeedback.h"
#include "platform/Localizer.h"
#include "platform/NamedColor.h"
#include "platform/sound/SoundPlayer.h"
#include "practice/PracticeQuestionViewController.h"
#include "store/SettingsKeys.h"
#include "store/StateLimits.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

namespace {
// The answer is an option number written as text: with answer "2", a tap on option 2 is judged
// right. The question text is always "A question?", options c and d default to "c" and "d", and
// there is no picture unless one is named.
PracticeQuestion question(int64_t id, const QString& answer, const QString& a, const QString& b,
                          const QString& c = QStringLiteral("c"),
                          const QString& d = QStringLiteral("d"), const QString& image = {}) {
    return PracticeQuestion(id, QStringLiteral("A question?"), answer, a, b, c, d, image);
}

// One judging row holds the question, the 1-based option tapped, whether that tap should count as
// right, and the colour name expected on each marked option; an option missing from marks must
// carry an invalid QColor.
struct Judging {
    PracticeQuestion q;
    int tapped;
    bool right;
    QMap<int, QString> marks; // option -> colour name
};
} // namespace
// Registering the struct lets addColumn<Judging> and QFETCH carry it inside a QVariant.
Q_DECLARE_METATYPE(Judging)

class TestPracticeQuestion : public PracticeScreenTest {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void judging_data();
    void judging();
    void onlyTheFirstTapIsJudged();
    void rightAnswerMovesOnAfterTheTimer();
    void feedbackFollowsTheSettings_data();
    void feedbackFollowsTheSettings();
    void headings_data();
    void headings();
    void lastPageFinishesToTheMainMenu();
    void stateLimitOnTheFirstOption_data();
    void stateLimitOnTheFirstOption();
    void threeOptionsAndNoPicture();
    void favouriteTapFlipsAndReports();
    void everyAppearanceMarksPractised();

private:
    // By default the page is the first of twelve in practice mode.
    PracticeQuestionViewController* makePage(const PracticeQuestion& q, int index = 0,
                                             int count = 12,
                                             PracticeMode mode = PracticeMode::Practice);

    // What the page last made asked of its pager.
    std::unique_ptr<QSignalSpy> next;
    std::unique_ptr<QSignalSpy> favorites;
};

void TestPracticeQuestion::initTestCase() {
    PracticeScreenTest::initTestCase();
    // State limits are set up once for the run, because stateLimitOnTheFirstOption expects their
    // percentages on the first option.
    setupStateLimits();
}

void TestPracticeQuestion::init() {
    PracticeScreenTest::init();
    loadQuestionStates(); // the pager's load creates the progress table before any page writes
    // The record is cleared so occurred() counts only the feedback from this test.
    ImpactFeedback::clearRecord();
}

void TestPracticeQuestion::cleanup() {
    // The spies are dropped before the base cleanup, so no spy from one test is carried into the
    // next.
    next.reset();
    favorites.reset();
    PracticeScreenTest::cleanup();
}

PracticeQuestionViewController* TestPracticeQuestion::makePage(const PracticeQuestion& q, int index,
                                                               int count, PracticeMode mode) {
    // Each page gets its own shared wrapper whose state starts with all three flags false in
    // English.
    auto* page = new PracticeQuestionViewController(
        {std::make_shared<QuestionWrapper>(
             QuestionWrapper{q, PracticeQuestionState(q.id, false, false, false, "en")}),
         index, count, mode, nullptr}); // no progress of a pager: the page keeps its own
    // The spies are replaced on every call, so a test that makes several pages only sees the
    // signals of the last page.
    next = std::make_unique<QSignalSpy>(page, &PracticeQuestionViewController::goToNextPage);
    favorites =
        std::make_unique<QSignalSpy>(page, &PracticeQuestionViewController::favoriteChanged);
    navigation()->push(page, false);
    return page;
}

void TestPracticeQuestion::judging_data() {
    QTest::addColumn<Judging>("c");
    const QString right = QStringLiteral("PracticeCorrect");
    const QString wrong = QStringLiteral("PracticeInCorrect");
    // In the "wrong" row, the answer is 2 and the tap is on 3, so option 2 is marked right, option
    // 3 is marked wrong and options 1 and 4 stay unmarked.
    QTest::newRow("right") << Judging{question(501, "2", "x", "y"), 2, true, {{2, right}}};
    QTest::newRow("wrong") << Judging{
        question(501, "2", "x", "y"), 3, false, {{2, right}, {3, wrong}}};
    // The later of two equal texts is never right, even when the answer names it.
    QTest::newRow("equal texts") << Judging{
        question(501, "2", "same", "same"), 2, false, {{2, wrong}}};
    QTest::newRow("equal texts, first named")
        << Judging{question(501, "1", "same", "same"), 1, true, {{1, right}}};
}

void TestPracticeQuestion::judging() {
    QFETCH(Judging, c);
    PracticeQuestionViewController* page = makePage(c.q);
    QTest::mouseClick(page->answerButton(c.tapped), Qt::LeftButton);

    // Whatever the verdict, one tap disables all four options.
    for (int n = 1; n <= 4; ++n) {
        const QColor expected = c.marks.contains(n) ? NamedColor::get(c.marks.value(n)) : QColor();
        QCOMPARE(PracticeQuestionViewController::markOf(page->answerButton(n)), expected);
        QVERIFY(!page->answerButton(n)->isEnabled());
    }
    // Next is enabled only after a wrong answer; a right answer waits for the timer instead, and
    // the timer may not exist before it is needed, hence the null check.
    QCOMPARE(child<QPushButton>(page, "btNext")->isEnabled(), !c.right);
    const auto* timer = page->findChild<QTimer*>(QStringLiteral("timer"));
    QCOMPARE(timer && timer->isActive(), c.right);
    // A wrong answer records exactly one impact and a right answer records none.
    QCOMPARE(ImpactFeedback::occurred().size(), c.right ? 0 : 1);
    const auto stored = storedState(c.q.id);
    QVERIFY(stored);
    // The stored quiz flag is set exactly when the answer was wrong.
    QCOMPARE(stored->quiz, !c.right);
    QCOMPARE(next->count(), 0);
}

void TestPracticeQuestion::onlyTheFirstTapIsJudged() {
    PracticeQuestionViewController* page = makePage(question(501, "1", "x", "y"));
    // The wrong tap comes first; the later tap on the right option lands on a disabled button and
    // changes nothing.
    QTest::mouseClick(child<QPushButton>(page, "btAnswer2"), Qt::LeftButton);
    QTest::mouseClick(child<QPushButton>(page, "btAnswer1"), Qt::LeftButton);
    QCOMPARE(PracticeQuestionViewController::markOf(child<QPushButton>(page, "btAnswer1")),
             NamedColor::get("PracticeCorrect"));
    QCOMPARE(PracticeQuestionViewController::markOf(child<QPushButton>(page, "btAnswer2")),
             NamedColor::get("PracticeInCorrect"));
    // The colour must be valid, or the comparisons above would also pass with no mark at all.
    QVERIFY(NamedColor::get("PracticeCorrect").isValid());
    QCOMPARE(storedState(501)->quiz, true);
    QVERIFY(!child<QTimer>(page, "timer")->isActive()); // a wrong answer does not move on
    QCOMPARE(ImpactFeedback::occurred().size(), 1);
}

void TestPracticeQuestion::rightAnswerMovesOnAfterTheTimer() {
    PracticeQuestionViewController* page = makePage(question(501, "1", "x", "y"));
    QTest::mouseClick(child<QPushButton>(page, "btAnswer1"), Qt::LeftButton);
    QVERIFY(child<QTimer>(page, "timer")->isActive() &&
            child<QTimer>(page, "timer")->isSingleShot());
    QCOMPARE(child<QTimer>(page, "timer")->interval(), 1000);
    QVERIFY(!child<QPushButton>(page, "btNext")->isEnabled());

    // Calling the handler directly stands in for the one-second wait.
    page->nextQuestionTimerHandler(); // what the timer does when it fires
    QVERIFY(!child<QTimer>(page, "timer")->isActive());
    // QTRY keeps the event loop turning until the next-page signal has been counted.
    QTRY_COMPARE(next->count(), 1);
    QVERIFY(child<QPushButton>(page, "btNext")->isEnabled());
}

void TestPracticeQuestion::feedbackFollowsTheSettings_data() {
    QTest::addColumn<bool>("on");
    QTest::newRow("on") << true;
    QTest::newRow("off") << false;
}

void TestPracticeQuestion::feedbackFollowsTheSettings() {
    QFETCH(bool, on);
    // Both settings are written before the page is made and answered.
    shouldPlayAudioKey().set(on);
    shouldVibrateKey().set(on);
    PracticeQuestionViewController* right = makePage(question(501, "1", "x", "y"));
    // Every right answer plays the one chime player of the app, however many pages were answered.
    const auto players = [] {
        return qApp->findChildren<SoundPlayer*>(QString(), Qt::FindDirectChildrenOnly);
    };
    // Players left over from earlier tests are deleted so the count starts at zero.
    qDeleteAll(players());
    QTest::mouseClick(child<QPushButton>(right, "btAnswer1"), Qt::LeftButton);
    QCOMPARE(players().size(), on ? 1 : 0);
    if (on) {
        // Here next is the local page, hiding the spy member of the same name; a second right
        // answer must reuse the single player.
        PracticeQuestionViewController* next = makePage(question(503, "1", "x", "y"), 2);
        QTest::mouseClick(child<QPushButton>(next, "btAnswer1"), Qt::LeftButton);
        QCOMPARE(players().size(), 1);
        players().first()->stop();
    }
    PracticeQuestionViewController* wrong = makePage(question(502, "1", "x", "y"), 1);
    QTest::mouseClick(child<QPushButton>(wrong, "btAnswer2"), Qt::LeftButton);
    // With vibration on, a wrong answer gives one medium impact; with it off, nothing is recorded.
    QCOMPARE(ImpactFeedback::occurred(),
             on ? QList<ImpactFeedback::Style>{ImpactFeedback::Style::medium}
                : QList<ImpactFeedback::Style>{});
}

void TestPracticeQuestion::headings_data() {
    QTest::addColumn<PracticeMode>("mode");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("counter"); // empty: hidden
    QTest::addColumn<bool>("previous");
    // The counter shows index plus one over 400, not over the twelve pages makePage passes: index
    // 9 gives "10/400".
    QTest::newRow("first practice page") << PracticeMode::Practice << 0 << "1/400" << false;
    QTest::newRow("tenth practice page") << PracticeMode::Practice << 9 << "10/400" << true;
    // In quiz mode the counter is hidden, and Previous shows on any page after the first.
    QTest::newRow("quiz page") << PracticeMode::Quiz << 1 << QString() << true;
}

void TestPracticeQuestion::headings() {
    QFETCH(PracticeMode, mode);
    QFETCH(int, index);
    QFETCH(QString, counter);
    QFETCH(bool, previous);
    PracticeQuestionViewController* page = makePage(question(501, "1", "x", "y"), index, 12, mode);
    QCOMPARE(child<QLabel>(page, "questionCounter")->isVisible(), !counter.isEmpty());
    if (!counter.isEmpty())
        QCOMPARE(child<QLabel>(page, "questionCounter")->text(), counter);
    QCOMPARE(child<QLabel>(page, "titleLabel")->text(),
             mode == PracticeMode::Quiz ? L("Quiz") : L("PracticeTitle"));
    QCOMPARE(child<QPushButton>(page, "btPrevious")->isVisible(), previous);
    // The question text is shown with a "Q. " prefix.
    QCOMPARE(child<QLabel>(page, "questionLabel")->text(), QStringLiteral("Q. A question?"));
    QCOMPARE(child<QPushButton>(page, "btNext")->text(), L("Next"));
}

void TestPracticeQuestion::lastPageFinishesToTheMainMenu() {
    // Index 11 of 12 is the last page, so Next turns into Finish.
    PracticeQuestionViewController* page = makePage(question(501, "1", "x", "y"), 11, 12);
    QTRY_COMPARE(child<QPushButton>(page, "btNext")->text(), L("Finish"));
    // This guards against a vacuous comparison: either Finish is really translated or the language
    // is English.
    QVERIFY(L("Finish") != QStringLiteral("Finish") || Localizer::currentLanguage() == "en");
    QTest::mouseClick(child<QPushButton>(page, "btNext"), Qt::LeftButton);
    // Finish emits no next-page signal and leaves only the menu on the navigation stack.
    QCOMPARE(next->count(), 0);
    QCOMPARE(navigation()->viewControllers(), QList<ViewController*>{menu});
}

void TestPracticeQuestion::stateLimitOnTheFirstOption_data() {
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("state"); // empty: never chosen
    QTest::addColumn<QString>("shown");
    // Each row pairs a question id and a selected state with the text btAnswer1 must show; an
    // unknown state for 563 shows the same as no state for 502, and 501 keeps its stored text.
    QTest::newRow("502 unset") << 502 << QString() << "0.02%";
    QTest::newRow("563 NEW JERSEY") << 563 << "NEW JERSEY"
                                    << "0.01%";
    QTest::newRow("575 mixed case") << 575 << "New Jersey"
                                    << "0.02%";
    QTest::newRow("563 OREGON") << 563 << "OREGON"
                                << "0.00%";
    QTest::newRow("563 absent state") << 563 << "ATLANTIS"
                                      << "0.02%";
    QTest::newRow("501 keeps its text") << 501 << "OREGON"
                                        << "stored a";
}

void TestPracticeQuestion::stateLimitOnTheFirstOption() {
    QFETCH(int, id);
    QFETCH(QString, state);
    QFETCH(QString, shown);
    // An empty state leaves the setting untouched.
    if (!state.isEmpty())
        stateSelectedKey().set(state);
    PracticeQuestionViewController* page = makePage(question(id, "2", "stored a", "stored b"));
    QCOMPARE(child<QPushButton>(page, "btAnswer1")->text(), shown);
    QCOMPARE(child<QPushButton>(page, "btAnswer2")->text(), QStringLiteral("stored b"));
    // Judging goes by the stored option, not the text shown.
    QTest::mouseClick(child<QPushButton>(page, "btAnswer2"), Qt::LeftButton);
    // Answer "2" tapped on option 2 is right, so quiz stays false.
    QCOMPARE(storedState(id)->quiz, false);
}

void TestPracticeQuestion::threeOptionsAndNoPicture() {
    // An empty fourth option hides btAnswer4, and no picture hides imageLabel.
    PracticeQuestionViewController* plain = makePage(question(505, "1", "x", "y", "z", {}));
    QVERIFY(!child<QPushButton>(plain, "btAnswer4")->isVisible());
    QVERIFY(child<QPushButton>(plain, "btAnswer3")->isVisible());
    QVERIFY(!child<ImageView>(plain, "imageLabel")->isVisible());
    PracticeQuestionViewController* pictured =
        makePage(question(506, "3", "x", "y", "z", "w", "fixture_sign"), 1);
    QVERIFY(child<QPushButton>(pictured, "btAnswer4")->isVisible());
    QVERIFY(child<ImageView>(pictured, "imageLabel")->isVisible());
}

void TestPracticeQuestion::favouriteTapFlipsAndReports() {
    PracticeQuestionViewController* page = makePage(question(507, "1", "x", "y"));
    // The unmarked icon is kept so the second tap can be checked as restoring it.
    const QImage plain = child<ImageView>(page, "btFavorite")->image();
    QTest::mouseClick(child<ImageView>(page, "btFavorite"), Qt::LeftButton);
    QVERIFY(page->question()->state.favorited);
    QVERIFY(child<ImageView>(page, "btFavorite")->image() != plain);
    QTest::mouseClick(child<ImageView>(page, "btFavorite"), Qt::LeftButton);
    QVERIFY(!page->question()->state.favorited);
    QCOMPARE(child<ImageView>(page, "btFavorite")->image(), plain);
    // Each tap reports once, so two taps give two reports, each carrying question 507.
    QCOMPARE(favorites->count(), 2);
    for (const QList<QVariant>& report : *favorites)
        QCOMPARE(report.at(0).value<PracticeQuestion>().id, 507);
}

void TestPracticeQuestion::everyAppearanceMarksPractised() {
    PracticeQuestionViewController* page = makePage(question(508, "1", "x", "y"));
    // Showing the page is enough to store it as practised.
    QVERIFY(storedState(508)->practiced);
    // Resetting the environment wipes the stored row, which the reload confirms.
    env->reset();
    loadQuestionStates();
    QVERIFY(!storedState(508));
    // Pushing and popping the menu shows the page again, and that appearance writes the practised
    // flag once more.
    navigation()->push(makeMenu(), false);
    navigation()->pop(false);
    QVERIFY(page->isVisible());
    QVERIFY(storedState(508) && storedState(508)->practiced);
}

// The moc include is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestPracticeQuestion)
#include "tst_practice_question.moc"
