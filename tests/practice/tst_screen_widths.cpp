#include "ExamTestSupport.h"
#include "ScreenFit.h"
#include "ScreenTest.h"
#include "frame/AppLook.h"
#include "frame/ScreenRegistry.h"
#include "platform/AlertController.h"
#include "platform/Localizer.h"
#include "practice/ExamQuestionViewController.h"
#include "practice/ExamResultViewController.h"
#include "practice/ExamViewController.h"
#include "practice/PracticeBank.h"
#include "practice/PracticePageViewController.h"
#include "practice/PracticeQuestionViewController.h"
#include "practice/ScoreboardViewController.h"
#include "practice/Screens.h"
#include "practice/StartQuizViewController.h"
#include "store/ContentRecords.h"
#include "store/SettingsKeys.h"
#include "store/StateNames.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest>

namespace {
// The bank's longest questions (text and options together) in the current language: the longest
// with a picture, then the longest of all.
class LongestQuestions final : public PracticeBank {
public:
    LongestQuestions() {
        const auto length = [](const PracticeQuestion& q) {
            return q.question.size() + q.a.size() + q.b.size() + q.c.size() + q.d.size();
        };
        std::optional<PracticeQuestion> withPicture;
        std::optional<PracticeQuestion> longest;
        for (const PracticeQuestion& question : fetchQuestions()) {
            if (!question.image.isEmpty() &&
                (!withPicture || length(question) > length(*withPicture)))
                withPicture = question;
            if (!longest || length(question) > length(*longest))
                longest = question;
        }
        ids = {withPicture->id, longest->id};
    }
    QList<int64_t> pageIds(PracticeMode) override { return ids; }
    QList<QuestionWrapperPtr> questions(const QList<int64_t>& wanted) override {
        return databasePracticeBank()->questions(wanted);
    }

    QList<int64_t> ids;
};

// The state whose name runs longest on the screens.
State longestNamedState() {
    std::optional<State> longest;
    for (const State& state : fetchStates()) {
        if (!longest ||
            displayStateName(state.title).size() > displayStateName(longest->title).size())
            longest = state;
    }
    return *longest;
}
} // namespace

// The practice and exam screens, every one the practice library registers, at the narrowest and
// the widest phone at the shortest phone's height, in both languages, with the real content:
// no text is cut off, nothing reaches past the window's sides or lies under a fixed bar, and what
// does not fit scrolls into view by drag and by wheel.
class TestScreenWidths : public PracticeScreenTest {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup();
    void fits_data();
    void fits();
    void practiceBarStandsStill_data();
    void practiceBarStandsStill();
    void narrowPracticeBarShowsTheBackArrow_data();
    void narrowPracticeBarShowsTheBackArrow();

private:
    QWidget* open(const QString& look);
    // A practice page of the longest questions: the one with a picture (0) or the longest (1).
    ViewController* practicePage(int position);
};

void TestScreenWidths::initTestCase() {
    PracticeScreenTest::initTestCase();
    // Measured in the faces and with the stylesheet of the app, as a learner sees the screens.
    loadFirstFonts();
    applyAppStyle(*qApp);
    registerPracticeScreens(ScreenRegistry::shared());
}

void TestScreenWidths::cleanup() {
    Localizer::setCurrentLanguage(QStringLiteral("en"));
    PracticeScreenTest::cleanup();
    env->useFixtureBundle();
}

ViewController* TestScreenWidths::practicePage(int position) {
    auto* pager = new PracticePageViewController(PracticeMode::Practice,
                                                 std::make_shared<LongestQuestions>());
    navigation()->push(pager, false);
    pager->showPageAt(position);
    return pager->viewControllers().first();
}

QWidget* TestScreenWidths::open(const QString& look) {
    const QList<int64_t> longest = LongestQuestions().ids;
    if (look == QLatin1String("practice page, longest with a picture"))
        return practicePage(0);
    if (look == QLatin1String("practice page, longest"))
        return practicePage(1);
    if (look == QLatin1String("practice share sheet")) {
        ViewController* page = practicePage(0);
        tap(child<QPushButton>(page, "shareBtn"));
        return page->presentedViewController();
    }
    if (look == QLatin1String("resume alert")) {
        currentPracticeIndexKey().set(5);
        auto* pager = new PracticePageViewController;
        navigation()->push(pager, false);
        return pager->presentedViewController();
    }
    if (look == QLatin1String("empty quiz alert")) {
        ViewController* notice = push(ScreenRegistry::shared().instantiate(ScreenKeys::emptyQuiz));
        if (!QTest::qWaitFor([notice] { return notice->presentedViewController() != nullptr; }))
            return nullptr;
        return notice->presentedViewController();
    }
    if (look == QLatin1String("exam dashboard, every kind")) {
        // Enough questions practised, answered wrongly and favourite for every card to show.
        QList<int64_t> ids;
        for (const PracticeQuestion& question : fetchQuestions().mid(0, 100))
            ids << question.id;
        markQuestions(ids, true, true, true);
        return push(ScreenRegistry::shared().instantiate(ScreenKeys::examDashboard));
    }
    if (look == QLatin1String("exam introduction")) {
        ExamType all{ExamKind::All, QString(), QString(), QString(), {}};
        auto* intro = new StartQuizViewController({all, examOf(longest), 400});
        navigation()->push(intro, false);
        intro->stateLoaded(longestNamedState());
        return intro;
    }
    if (look == QLatin1String("exam page")) {
        navigation()->push(new ViewController, false);
        auto* pager = new ExamViewController(examOf(longest));
        navigation()->push(pager, false);
        pager->goToNextPage(); // the last page: Finish
        return pager->viewControllers().first();
    }
    if (look == QLatin1String("scorecard")) {
        examOf(longest);
        return push(new ScoreboardViewController);
    }
    if (look.startsWith(QLatin1String("result, "))) {
        auto* result = new ExamResultViewController({look == QLatin1String("result, passed")});
        navigation()->push(result, false);
        return result;
    }
    if (const std::optional<ScreenKey> key = plainScreen(ScreenRegistry::shared().screens(), look))
        return push(ScreenRegistry::shared().instantiate(*key));
    return nullptr;
}

void TestScreenWidths::fits_data() {
    // The question pages are seen in the pagers' looks.
    const QHash<QString, QStringList> looks{
        {"PracticePageViewController",
         {"practice page, longest with a picture", "practice page, longest", "practice share sheet",
          "resume alert"}},
        {"PracticeQuestionViewController", {}},
        {"EmptyQuestionViewController", {"EmptyQuestionViewController", "empty quiz alert"}},
        {"ExamSelectionViewController",
         {"ExamSelectionViewController", "exam dashboard, every kind"}},
        {"StartQuizViewController", {"exam introduction"}},
        {"ExamViewController", {"exam page"}},
        {"ExamQuestionViewController", {}},
        {"ExamResultViewController", {"result, passed", "result, failed"}},
        {"ScoreboardViewController", {"scorecard"}}};
    addFitRows(screenLooks(ScreenRegistry::shared().screens(), looks), shortPhoneSizes());
}

void TestScreenWidths::fits() {
    QFETCH(QString, screen);
    QFETCH(QString, language);
    QFETCH(QSize, size);
    env->useBuiltBundle(); // the real bank, its longest questions
    Localizer::setCurrentLanguage(language);
    languageSelectedKey().set(language);
    navigation()->resize(size);
    QWidget* shown = open(screen);
    QVERIFY2(shown, qPrintable(screen + QStringLiteral(": no way to open it; give it its looks")));
    QVERIFY(QTest::qWaitForWindowExposed(navigation()));
    const QStringList clipped = clippedOnceLaidOut(navigation(), shown, size.width());
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
    const QStringList stuck = stuckScrollAreas(navigation());
    QVERIFY2(stuck.isEmpty(), qPrintable(stuck.join(QStringLiteral("; "))));
}

void TestScreenWidths::practiceBarStandsStill_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << "en";
    QTest::newRow("es") << "es";
}

void TestScreenWidths::practiceBarStandsStill() {
    // The counter widens and Next becomes Finish; the buttons between stay where they are.
    QFETCH(QString, language);
    Localizer::setCurrentLanguage(language);
    auto* pager = new PracticePageViewController;
    navigation()->push(pager, false);
    const auto shareAt = [pager] {
        auto* page =
            qobject_cast<PracticeQuestionViewController*>(pager->viewControllers().first());
        QCoreApplication::processEvents();
        return child<QPushButton>(page, "shareBtn")->mapTo(pager, QPoint());
    };
    const QPoint first = shareAt();
    pager->goToNextPage();
    QCOMPARE(shareAt(), first);
    pager->showPageAt(pager->pageCount() - 1);
    QTRY_COMPARE(shareAt(), first);
}

void TestScreenWidths::narrowPracticeBarShowsTheBackArrow_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("arrow");
    QTest::newRow("es, 320") << "es" << 320 << true;
    QTest::newRow("es, 390") << "es" << 390 << false;
    QTest::newRow("en, 320") << "en" << 320 << false;
}

void TestScreenWidths::narrowPracticeBarShowsTheBackArrow() {
    // Where the whole bar does not fit, Prev shows the back arrow instead of its text, and takes
    // its text back when the window widens.
    QFETCH(QString, language);
    QFETCH(int, width);
    QFETCH(bool, arrow);
    Localizer::setCurrentLanguage(language);
    navigation()->resize(width, 844);
    auto* pager = new PracticePageViewController;
    navigation()->push(pager, false);
    pager->goToNextPage(); // Prev shows from page two on
    auto* page = qobject_cast<PracticeQuestionViewController*>(pager->viewControllers().first());
    QVERIFY(page);
    auto* previous = child<QPushButton>(page, "btPrevious");
    QTRY_COMPARE(previous->text().isEmpty(), arrow);
    QCOMPARE(previous->icon().isNull(), !arrow);
    navigation()->resize(430, 844);
    QTRY_COMPARE(previous->text(), L("Prev"));
    QVERIFY(previous->icon().isNull());
}

QTEST_MAIN(TestScreenWidths)
#include "tst_screen_widths.moc"
