#include "ExamTestSupport.h"
#include "UnreadableProgress.h"
#include "frame/BackRoute.h"
#include "platform/ImageView.h"
#include "platform/Localizer.h"
#include "platform/PanGestureRecognizer.h"
#include "practice/ExamItemCell.h"
#include "practice/ExamSelectionViewController.h"
#include "practice/StartQuizViewController.h"
#include "store/ExamHolder.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

class TestExamDashboard : public PracticeScreenTest {
    Q_OBJECT
private slots:
    void rowsFollowTheProgress_data();
    void rowsFollowTheProgress();
    void cardTapOpensTheIntroduction_data();
    void cardTapOpensTheIntroduction();
    void unknownRowOpensNothing();
    void backAndEdgeSwipeReturnToTheMenu();
    void laterDashboardTakesOverTheDrawnExams();
    void unreadableProgressShowsTheNoticeAndTheWayBack_data();
    void unreadableProgressShowsTheNoticeAndTheWayBack();

private:
    ExamSelectionViewController* openDashboard();
};

ExamSelectionViewController* TestExamDashboard::openDashboard() {
    auto* dashboard = new ExamSelectionViewController;
    navigation()->push(dashboard, false);
    return dashboard;
}

void TestExamDashboard::rowsFollowTheProgress_data() {
    QTest::addColumn<int>("marked"); // questions practised, wrongly answered and favourite
    QTest::addColumn<QList<int>>("indexes");
    QTest::newRow("fresh progress: all questions only") << 0 << QList<int>{2};
    QTest::newRow("below the exam size") << 4 << QList<int>{2};
    QTest::newRow("every pool large enough") << 5 << QList<int>{0, 1, 2, 3};
}

void TestExamDashboard::rowsFollowTheProgress() {
    QFETCH(int, marked);
    QFETCH(QList<int>, indexes);
    // ALASKA (the default state) asks 5 questions.
    markQuestions(QList<int64_t>{501, 502, 503, 504, 505}.mid(0, marked), true, true, true);
    ExamSelectionViewController* dashboard = openDashboard();
    const QList<ExamSmallItemCell*> cells = dashboard->cells();
    QCOMPARE(cells.size(), indexes.size());
    for (qsizetype i = 0; i < cells.size(); ++i) {
        const int index = indexes.at(i);
        QCOMPARE(int(cells.at(i)->section()->index), index);
        auto* big = qobject_cast<ExamItemCell*>(cells.at(i));
        QCOMPARE(big != nullptr, index == 0);
        QCOMPARE(cells.at(i)->height(), index == 0 ? 160 : 120);
        QCOMPARE(child<QLabel>(cells.at(i), "titleLabel")->text(),
                 dashboard->sections().at(i).text);
        QCOMPARE(child<QLabel>(cells.at(i), "subTitleLabel")->text(),
                 dashboard->sections().at(i).subText);
        if (big) {
            auto* button = child<QPushButton>(big, "btn");
            QVERIFY(button->isEnabled()); // the call to action, not a pale label
            QCOMPARE(button->text(), L("Start now").toUpper());
            QCOMPARE(child<QWidget>(big, "container")->property("accent").toString(),
                     QStringLiteral("yellow"));
        }
    }
}

void TestExamDashboard::cardTapOpensTheIntroduction_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("pool");
    QTest::addColumn<bool>("onButton");
    QTest::newRow("all questions") << 2 << 12 << false;
    QTest::newRow("favourite questions") << 3 << 6 << false;
    QTest::newRow("practised questions, card") << 0 << 6 << false;
    QTest::newRow("practised questions, start button") << 0 << 6 << true;
}

void TestExamDashboard::cardTapOpensTheIntroduction() {
    QFETCH(int, index);
    QFETCH(int, pool);
    QFETCH(bool, onButton);
    markQuestions({501, 502, 503, 504, 505, 506}, true, false, true);
    ExamSelectionViewController* dashboard = openDashboard();
    ExamSmallItemCell* card = nullptr;
    for (ExamSmallItemCell* cell : dashboard->cells()) {
        if (cell->section()->index == ExamKind(index))
            card = cell;
    }
    QVERIFY(card);
    auto* big = qobject_cast<ExamItemCell*>(card);
    tap(onButton && big ? child<QWidget>(big, "btn") : child<QWidget>(card, "container"));

    QCOMPARE(ExamHolder::shared().lastSelectedExamIndex(), ExamKind(index));
    QCOMPARE(dashboard->selectedSection()->index, ExamKind(index));
    auto* intro = top<StartQuizViewController>();
    QVERIFY(intro);
    QCOMPARE(intro->section()->index, ExamKind(index));
    QCOMPARE(intro->total(), pool);
    QCOMPARE(intro->features(), ExamHolder::shared().list());
    QCOMPARE(intro->features().size(), 5);
    // The questions come with their text, from the row's pool.
    const QList<int64_t> rowPool = card->section()->questionIds;
    for (const ExamQuestionPtr& entry : intro->features()) {
        const PracticeQuestion& q = entry->question->q;
        QVERIFY(rowPool.contains(q.id));
        QCOMPARE(q.question, fixtureQuestion(q.id).question);
        if (index == 3)
            QVERIFY(entry->question->state.favorited);
    }
}

void TestExamDashboard::unknownRowOpensNothing() {
    ExamSelectionViewController* dashboard = openDashboard();
    QTest::ignoreMessage(QtInfoMsg, "\"unknown menu\"");
    ExamType odd;
    odd.index = ExamKind(4);
    dashboard->examTypeClicked(odd);
    QCOMPARE(navigation()->topViewController(), dashboard);
    QCOMPARE(ExamHolder::shared().lastSelectedExamIndex(), ExamKind::All);
}

void TestExamDashboard::backAndEdgeSwipeReturnToTheMenu() {
    // Back goes to the menu even with screens between.
    navigation()->push(new ViewController, false);
    ExamSelectionViewController* dashboard = openDashboard();
    tap(child<QWidget>(dashboard, "backButton"));
    QCOMPARE(navigation()->viewControllers(), QList<ViewController*>{menu});

    navigation()->push(new ViewController, false);
    dashboard = openDashboard();
    PanGestureRecognizer* edge = navigation()->interactivePopGestureRecognizer();
    QCOMPARE(edge->delegate(), dashboard->findChild<BackRoute*>());
    QVERIFY(edge->isEnabled());
    QVERIFY(!edge->delegate()->gestureRecognizerShouldBegin(edge));
    QCOMPARE(navigation()->viewControllers(), QList<ViewController*>{menu});
}

void TestExamDashboard::laterDashboardTakesOverTheDrawnExams() {
    ExamSelectionViewController* first = openDashboard();
    ExamSelectionViewController* second = openDashboard();
    QCOMPARE(ExamHolder::shared().listener(), static_cast<ExamHolderDelegate*>(second));
    first->examTypeClicked(first->sections().first());
    // The exam drawn from the first dashboard is opened by the second, for its own last row.
    auto* intro = top<StartQuizViewController>();
    QVERIFY(intro);
    QVERIFY(!intro->section().has_value());
    QCOMPARE(navigation()->viewControllers().size(), 4);
}

QTEST_MAIN(TestExamDashboard)
#include "tst_exam_dashboard.moc"

void TestExamDashboard::unreadableProgressShowsTheNoticeAndTheWayBack_data() {
    QTest::addColumn<Unreadable>("unreadable");
    for (const auto& [name, how] : unreadableWays())
        QTest::newRow(qPrintable(name)) << how;
}

// No row can be offered without the progress: the notice stands in their place under the
// header, the back control leads to the menu, and once the file reads again the rows come.
void TestExamDashboard::unreadableProgressShowsTheNoticeAndTheWayBack() {
    QFETCH(Unreadable, unreadable);
    markQuestions({501, 502, 503, 504, 505}, true, false, false);
    UnreadableProgress damaged(env->supportPath(), unreadable);
    ExamSelectionViewController* dashboard = openDashboard();
    verifyUnreadableNotice(dashboard, "backButton");
    QVERIFY(!child<QWidget>(dashboard, "tableView")->isVisible());
    QVERIFY(damaged.leftAsItWas());
    tap(child<QWidget>(dashboard, "backButton"));
    QCOMPARE(navigation()->viewControllers(), QList<ViewController*>{menu});

    damaged.repair();
    dashboard = openDashboard();
    QCOMPARE(dashboard->cells().size(), 2); // practised and all questions
    QVERIFY(!dashboard->findChild<QWidget*>(QStringLiteral("unreadableProgress")));
}
