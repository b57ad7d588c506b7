#include "store/Wrappers.h"

#include "store/SettingsKeys.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

// Items in order, each with the last stored state of its id (ids are unique per table).
template <class Wrapper, class Item, class Progress, class Key, class Fresh>
QList<std::shared_ptr<Wrapper>> pair(const QList<Item>& items, const QList<Progress>& states,
                                     Key stateKey, Fresh fresh) {
    const QString locale = languageSelectedKey().value();
    QHash<int64_t, const Progress*> byId;
    byId.reserve(states.size());
    for (const Progress& state : states)
        byId.insert(stateKey(state), &state);
    QList<std::shared_ptr<Wrapper>> wrappers;
    wrappers.reserve(items.size());
    for (const Item& item : items) {
        Progress state = fresh(item.id, locale);
        if (const Progress* stored = byId.value(item.id)) {
            state = *stored;
            state.locale = locale;
        }
        wrappers.append(std::make_shared<Wrapper>(Wrapper{item, state}));
    }
    return wrappers;
}

} // namespace

bool isExamKind(ExamKind kind) {
    return kind >= ExamKind::Practiced && kind <= ExamKind::Favorites;
}

QString examPicture(ExamKind kind) {
    switch (kind) {
    case ExamKind::Practiced:
        return QStringLiteral("practice_questions");
    case ExamKind::WronglyAnswered:
        return QStringLiteral("wrong_answered_quiz");
    case ExamKind::All:
        return QStringLiteral("all_questions");
    case ExamKind::Favorites:
        return QStringLiteral("favorites_questions");
    }
    return {};
}

QList<QuestionWrapperPtr> pairQuestions(const QList<PracticeQuestion>& questions,
                                        const QList<PracticeQuestionState>& states) {
    return pair<QuestionWrapper>(
        questions, states, [](const PracticeQuestionState& s) { return s.questionId; },
        [](int64_t id, const QString& locale) {
            return PracticeQuestionState(id, false, false, false, locale);
        });
}

QList<TrafficSignWrapperPtr> pairSigns(const QList<TrafficSign>& signs,
                                       const QList<TrafficSignState>& states) {
    return pair<TrafficSignWrapper>(
        signs, states, [](const TrafficSignState& s) { return s.signId; },
        [](int64_t id, const QString& locale) { return TrafficSignState(id, false, locale); });
}

QList<QuestionWrapperPtr> loadQuestionWrappers() {
    const QList<PracticeQuestion> questions = fetchQuestions();
    return pairQuestions(questions, loadQuestionStates());
}

int countPracticedQuestions() {
    QSet<int64_t> practiced;
    for (const QuestionMarks& row : loadQuestionMarks()) {
        if (row.practiced)
            practiced.insert(row.questionId);
    }
    if (practiced.isEmpty())
        return 0;
    // A stored row of a question the content no longer has does not count.
    const QList<int64_t> ids =
        openContentDatabase()->read([](Database& db) { return fetchQuestionIds(db); });
    return int(std::count_if(ids.cbegin(), ids.cend(),
                             [&practiced](int64_t id) { return practiced.contains(id); }));
}
