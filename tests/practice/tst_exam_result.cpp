#include "ExamTestSupport.h"
#include "ScreenTest.h"
#include "frame/BackRoute.h"
#include "platform/ImageView.h"
#include "platform/Localizer.h"
#include "platform/PanGestureRecognizer.h"
#include "practice/ExamQuestionViewController.h"
#include "practice/ExamResultViewController.h"
#include "practice/ExamSelectionViewController.h"
#include "practice/ExamViewController.h"
#include "practice/ScoreboardViewController.h"
#include "practice/StartQuizViewController.h"
#include "store/ExamHolder.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

class TestExamResult : public PracticeScreenTest {
    Q_OBJECT
private slots:
    void passOrFail_data();
    void passOrFail();
    void scoreLine_data();
    void scoreLine();
    void tryAgainClearsTheAnswers();
    void waysOn();

private:
    ExamResultViewController* openResult(bool success);
};

ExamResultViewController* TestExamResult::openResult(bool success) {
    auto* result = new ExamResultViewController({success});
    navigation()->push(result, false);
    return result;
}

void TestExamResult::passOrFail_data() {
    QTest::addColumn<bool>("success");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("subHeader");
    QTest::addColumn<QString>("image");
    QTest::newRow("passed") << true << "exam_result_header_success"
                            << "exam_result_sub_headerr_success"
                            << "ic_card_side_happy";
    QTest::newRow("failed") << false << "exam_result_header_fail"
                            << "exam_result_sub_headerr_fail"
                            << "ic_car_side_sad";
}

void TestExamResult::passOrFail() {
    QFETCH(bool, success);
    QFETCH(QString, header);
    QFETCH(QString, subHeader);
    QFETCH(QString, image);
    ExamResultViewController* result = openResult(success);
    QCOMPARE(labelText(result, "headerText"), Localizer::text(header));
    QVERIFY(labelText(result, "headerText") != header); // the text exists in the translations
    QCOMPARE(labelText(result, "subHeaderText"), Localizer::text(subHeader));
    QCOMPARE(child<ImageView>(result, "resultImage")->property("imageName").toString(), image);
}

void TestExamResult::scoreLine_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("line");
    QTest::newRow("en") << "en"
                        << "2 of 3 correct";
    QTest::newRow("es") << "es"
                        << "2 de 3 correctas";
}

// Counts as the pass mark does: a wrong and an unanswered question do not count.
void TestExamResult::scoreLine() {
    QFETCH(QString, language);
    QFETCH(QString, line);
    Localizer::setCurrentLanguage(language);
    const QList<ExamQuestionPtr> exam = examOf({501, 503, 504}); // three questions asked
    exam.at(0)->answeredOption = exam.at(0)->question->q.rightOptionText().value();
    exam.at(1)->answeredOption = exam.at(1)->question->q.rightOptionText().value();
    exam.at(2)->answeredOption = exam.at(2)->question->q.a; // wrong: the answer is "3"
    QCOMPARE(labelText(openResult(true), "scoreText"), line);
}

// The whole road: dashboard, introduction, exam, result, and the same exam again.
void TestExamResult::tryAgainClearsTheAnswers() {
    selectState(1); // ALASKA: 5 questions, 4 to pass
    auto* dashboard = new ExamSelectionViewController;
    navigation()->push(dashboard, false);
    tap(child<QWidget>(dashboard->cells().first(), "container"));
    auto* intro = top<StartQuizViewController>();
    QVERIFY(intro);
    tap(child<QPushButton>(intro, "btnStart"));
    auto* pager = top<ExamViewController>();
    QVERIFY(pager);
    const QList<ExamQuestionPtr> exam = ExamHolder::shared().list();
    QCOMPARE(pager->entries(), exam);

    // Answer the first four right, pass over the last.
    for (int position = 0; position < 4; ++position) {
        auto* page = qobject_cast<ExamQuestionViewController*>(pager->viewControllers().first());
        tap(page->answerButton(page->question()->question->q.rightOptionNumber()));
        page->answeredTimerHandler();
        QTRY_VERIFY(pager->viewControllers().first() != page);
    }
    tap(child<QPushButton>(
        qobject_cast<ExamQuestionViewController*>(pager->viewControllers().first()), "btNext"));
    auto* result = top<ExamResultViewController>();
    QVERIFY(result && result->success());
    QCOMPARE(labelText(result, "scoreText"), QStringLiteral("4 of 5 correct"));

    tap(child<QPushButton>(result, "btnTryAgain"));
    auto* again = top<StartQuizViewController>();
    QVERIFY(again && again != intro);
    QCOMPARE(again->features().size(), exam.size());
    for (qsizetype i = 0; i < exam.size(); ++i) { // the same questions in the same order
        QCOMPARE(again->features().at(i)->question, exam.at(i)->question);
        QVERIFY(!again->features().at(i)->answeredOption);
    }
    QCOMPARE(again->section()->index, ExamKind::All);
    tap(child<QPushButton>(again, "btnStart"));
    auto* secondPager = top<ExamViewController>();
    // Passing over every question answers nothing: the retake counts alone and fails.
    for (int position = 0; position < 4; ++position)
        tap(child<QPushButton>(secondPager->viewControllers().first(), "btNext"));
    tap(child<QPushButton>(secondPager->viewControllers().first(), "btNext"));
    QVERIFY(!top<ExamResultViewController>()->success());
    QCOMPARE(labelText(top<ExamResultViewController>(), "scoreText"),
             QStringLiteral("0 of 5 correct"));

    // Back from the newest screens removes every attempt at once.
    top<ExamResultViewController>()->findChild<BackRoute*>()->backTappedWithGesture(
        nullptr); // not an image
    tap(child<QWidget>(top<ExamResultViewController>(), "backButton"));
    QCOMPARE(navigation()->topViewController(), dashboard);
    QCOMPARE(navigation()->viewControllers().size(), 2);
}

void TestExamResult::waysOn() {
    auto* dashboard = new ExamSelectionViewController;
    navigation()->push(dashboard, false);
    ExamResultViewController* result = openResult(false);
    PanGestureRecognizer* edge = navigation()->interactivePopGestureRecognizer();
    QCOMPARE(edge->delegate(), result->findChild<BackRoute*>());
    tap(child<QPushButton>(result, "btnStoryboard"));
    QVERIFY(top<ScoreboardViewController>());
    navigation()->pop(false);

    QVERIFY(!result->findChild<BackRoute*>()->gestureRecognizerShouldBegin(edge));
    QCOMPARE(navigation()->topViewController(), dashboard);

    result = openResult(true);
    tap(child<QPushButton>(result, "btnHome"));
    QCOMPARE(navigation()->viewControllers(), QList<ViewController*>{menu});
}

QTEST_MAIN(TestExamResult)
#include "tst_exam_result.moc"
