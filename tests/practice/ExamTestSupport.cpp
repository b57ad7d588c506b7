#include "ExamTestSupport.h"

#include "ExamHolderAccess.h"
#include "store/SettingsKeys.h"

#include "ScreenTest.h"

#include <QLabel>
#include <QTest>
#include <QWidget>

void selectState(int id) {
    for (const State& state : fetchStates()) {
        if (state.id == id) {
            ExamHolderAccess::setSelectedState(ExamHolder::shared(), state);
            stateSelectedKey().set(state.title);
            stateSelectedIndexKey().set(id);
        }
    }
}

void markQuestions(const QList<int64_t>& ids, bool practised, bool wrong, bool favourite) {
    loadQuestionStates(); // creates the progress table the single-row writes expect
    for (int64_t id : ids) {
        const QuestionWrapper wrapper{fixtureQuestion(id),
                                      PracticeQuestionState(id, false, false, false, "en")};
        if (practised)
            ExamHolder::addQuestionToPracticeList(wrapper);
        if (wrong)
            ExamHolder::recordQuizAnswer(wrapper, false);
        if (favourite)
            ExamHolder::AddToFavorites(wrapper);
    }
}

PracticeQuestion fixtureQuestion(int64_t id) {
    for (const PracticeQuestion& q : fetchQuestions()) {
        if (q.id == id)
            return q;
    }
    qFatal("no fixture question %lld", static_cast<long long>(id));
}

QList<ExamQuestionPtr> examOf(const QList<int64_t>& ids) {
    QList<ExamQuestionPtr> exam;
    for (int64_t id : ids) {
        auto wrapper = std::make_shared<QuestionWrapper>(
            QuestionWrapper{fixtureQuestion(id),
                            PracticeQuestionState(id, false, false, false, QStringLiteral("en"))});
        exam.append(std::make_shared<ExamQuestion>(wrapper));
    }
    ExamHolderAccess::setList(ExamHolder::shared(), exam);
    return exam;
}

QString labelText(const QObject* screen, const char* name) {
    return child<QLabel>(screen, name)->text();
}
