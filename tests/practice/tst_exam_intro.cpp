#include "ExamTestSupport.h"
#include "frame/BackRoute.h"
#include "frame/views/PaddingLabel.h"
#include "platform/ImageView.h"
#include "platform/Localizer.h"
#include "platform/PanGestureRecognizer.h"
#include "practice/ExamSelectionViewController.h"
#include "practice/ExamViewController.h"
#include "practice/StartQuizViewController.h"
#include "store/ExamHolder.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

class TestExamIntro : public PracticeScreenTest {
    Q_OBJECT
private slots:
    void cleanup();
    void textsOfTheState();
    void pictureOfTheKindOfExam_data();
    void pictureOfTheKindOfExam();
    void textsReadWellInBothLanguages_data();
    void textsReadWellInBothLanguages();
    void withoutStateTheStartStillWorks();
    void backAndEdgeSwipeReturnToTheDashboard();

private:
    StartQuizViewController* openIntro(std::optional<int> index, int total);
};

void TestExamIntro::cleanup() {
    Localizer::setCurrentLanguage(QStringLiteral("en"));
    PracticeScreenTest::cleanup();
}

StartQuizViewController* TestExamIntro::openIntro(std::optional<int> index, int total) {
    std::optional<ExamType> section;
    if (index) {
        section.emplace();
        section->index = ExamKind(*index);
    }
    auto* intro = new StartQuizViewController({section, examOf({501, 502}), total});
    navigation()->push(intro, false);
    return intro;
}

void TestExamIntro::textsOfTheState() {
    selectState(3); // OREGON: 12 questions, 9 to pass
    StartQuizViewController* intro = openIntro(2, 120);
    QVERIFY(child<QPushButton>(intro, "btnSubStart")->isHidden());
    QCOMPARE(labelText(intro, "headerText"), "Oregon" + L("test_placeholder"));
    QCOMPARE(labelText(intro, "subHeaderText"), L("questions_placeholder") + "120" +
                                                    L("questions_placeholder2") + "12" +
                                                    L("questions_placeholder3"));
    QCOMPARE(labelText(intro, "questionsLabel"), QStringLiteral("12"));
    QCOMPARE(labelText(intro, "passingLabel"), QStringLiteral("9"));
    QCOMPARE(labelText(intro, "timeLabel"), QStringLiteral("12 min"));
    // A later state report sets every text again.
    intro->stateLoaded(State(1, "ALASKA", 5, 4));
    QCOMPARE(labelText(intro, "headerText"), "Alaska" + L("test_placeholder"));
    QCOMPARE(labelText(intro, "timeLabel"), QStringLiteral("5 min"));
}

void TestExamIntro::pictureOfTheKindOfExam_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("image");
    QTest::newRow("practised") << 0 << "practice_questions";
    QTest::newRow("wrongly answered") << 1 << "wrong_answered_quiz";
    QTest::newRow("all") << 2 << "all_questions";
    QTest::newRow("favourites") << 3 << "favorites_questions";
    QTest::newRow("unknown kind") << 7 << "";
}

void TestExamIntro::pictureOfTheKindOfExam() {
    QFETCH(int, index);
    QFETCH(QString, image);
    selectState(1);
    QCOMPARE(child<ImageView>(openIntro(index, 12), "imageView")->property("imageName").toString(),
             image);
}

void TestExamIntro::textsReadWellInBothLanguages_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("header");
    QTest::addColumn<QString>("sentence");
    QTest::newRow("en") << "en"
                        << "Oregon Knowledge Test"
                        << "From a pool of 120 questions, you will be asked 12 at random. You "
                           "have one minute for each.";
    QTest::newRow("es") << "es"
                        << "Oregon: examen de conocimientos"
                        << "De un banco de 120 preguntas, se te harán 12 al azar. Tienes un "
                           "minuto para cada una.";
}

void TestExamIntro::textsReadWellInBothLanguages() {
    QFETCH(QString, language);
    QFETCH(QString, header);
    QFETCH(QString, sentence);
    Localizer::setCurrentLanguage(language);
    selectState(3);
    StartQuizViewController* intro = openIntro(2, 120);
    QCOMPARE(labelText(intro, "headerText"), header);
    QCOMPARE(labelText(intro, "subHeaderText"), sentence);
}

void TestExamIntro::withoutStateTheStartStillWorks() {
    StartQuizViewController* intro = openIntro(2, 12);
    QCOMPARE(labelText(intro, "timeLabel"), QStringLiteral("–"));
    intro->startQuiz(); // the hidden button's action changes nothing
    QCOMPARE(navigation()->topViewController(), intro);
    tap(child<QPushButton>(intro, "btnStart"));
    auto* pager = top<ExamViewController>();
    QVERIFY(pager);
    QCOMPARE(pager->entries(), intro->features());
}

void TestExamIntro::backAndEdgeSwipeReturnToTheDashboard() {
    selectState(1);
    auto* lower = new ExamSelectionViewController;
    navigation()->push(lower, false);
    auto* upper = new ExamSelectionViewController;
    navigation()->push(upper, false);
    StartQuizViewController* intro = openIntro(2, 12);
    tap(child<QWidget>(intro, "btnCLose"));
    QCOMPARE(navigation()->topViewController(), upper);

    intro = openIntro(2, 12);
    tap(child<QPushButton>(intro, "btnStart")); // the pager leaves the edge swipe to the intro
    PanGestureRecognizer* edge = navigation()->interactivePopGestureRecognizer();
    QCOMPARE(edge->delegate(), intro->findChild<BackRoute*>());
    QVERIFY(!edge->delegate()->gestureRecognizerShouldBegin(edge));
    QCOMPARE(navigation()->topViewController(), upper);
}

QTEST_MAIN(TestExamIntro)
#include "tst_exam_intro.moc"
