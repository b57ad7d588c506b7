#include "store/ExamHolder.h"

#include "platform/Localizer.h"
#include "store/ConsoleTexts.h"
#include "store/SettingsKeys.h"

#include <QDebug>
#include <QRandomGenerator>

#include <algorithm>
#include <vector>

ExamHolder& ExamHolder::shared() {
    static ExamHolder holder;
    return holder;
}

void ExamHolder::tryAgain() {
    // New records, so that nothing of the last attempt (answers, positions) counts in the retake.
    for (ExamQuestionPtr& question : list)
        question = std::make_shared<ExamQuestion>(question->question);
    if (listener)
        listener->examPrepared(list, int(totalQuestions.size()));
}

qsizetype ExamHolder::correctCount() const {
    return std::count_if(list.cbegin(), list.cend(), [](const ExamQuestionPtr& e) {
        const std::optional<QString> right = e->question->q.rightOptionText();
        return e->answeredOption && right && *e->answeredOption == *right;
    });
}

bool ExamHolder::isPassed() const {
    return selectedState && correctCount() >= selectedState->correct;
}

void secureShuffle(QList<QuestionWrapperPtr>& pool) {
    const qsizetype n = pool.size();
    if (n < 2)
        return;
    // All the randomness in one call to the system's source: a word per draw and a few spare for
    // rejected draws (refilled in the rare case they run out).
    std::vector<quint32> words(size_t(n) + 16);
    QRandomGenerator::system()->fillRange(words.data(), qsizetype(words.size()));
    size_t next = 0;
    const auto word = [&] {
        if (next == words.size()) {
            QRandomGenerator::system()->fillRange(words.data(), qsizetype(words.size()));
            next = 0;
        }
        return words[next++];
    };
    // A draw below `bound`: words at or above the largest multiple of bound that 32 bits hold are
    // rejected, so every result is equally likely.
    const auto draw = [&](quint64 bound) {
        const quint64 limit = (quint64(1) << 32) - (quint64(1) << 32) % bound;
        quint64 w = word();
        while (w >= limit)
            w = word();
        return qsizetype(w % bound);
    };
    for (qsizetype j = 0; j + 1 < n; ++j) {
        const qsizetype k = draw(quint64(n - j));
        if (k != 0)
            pool.swapItemsAt(j, j + k);
    }
}

void ExamHolder::prepareExam(ExamKind index) {
    if (!selectedState)
        return;
    const auto row = std::find_if(sections.cbegin(), sections.cend(),
                                  [index](const ExamType& s) { return s.index == index; });
    if (row == sections.cend())
        return;
    QList<QuestionWrapperPtr> pool = row->questions;
    secureShuffle(pool);
    // A pool smaller than the state's exam is drawn whole.
    const qsizetype size = std::clamp<qsizetype>(selectedState->total, 0, pool.size());
    list.clear();
    for (qsizetype i = 0; i < size; ++i)
        list.append(std::make_shared<ExamQuestion>(pool.at(i)));
    totalQuestions = pool;
    if (listener)
        listener->examPrepared(list, int(totalQuestions.size()));
}

void ExamHolder::selectState(const QList<State>& read) {
    if (read.isEmpty())
        return;
    const qint64 id = stateSelectedIndexKey().value();
    const auto found =
        std::find_if(read.cbegin(), read.cend(), [id](const State& s) { return s.id == id; });
    selectedState = found != read.cend() ? *found : read.first();
    if (stateChangeDelegate)
        stateChangeDelegate->stateLoaded(*selectedState);
}

void ExamHolder::setupExamDashboardData() {
    try {
        const auto content = openContentDatabase();
        const QList<State> read = content->read([](Database& db) { return fetchStates(db); });
        if (states.isEmpty())
            states = read;
        selectState(read);
        const QList<PracticeQuestion> questions =
            content->read([](Database& db) { return fetchQuestions(db); });
        const QList<QuestionWrapperPtr> all = pairQuestions(questions, loadQuestionStates());

        QList<QuestionWrapperPtr> practiced, wrong, favorites;
        for (const QuestionWrapperPtr& w : all) {
            if (w->state.practiced)
                practiced.append(w);
            if (w->state.quiz)
                wrong.append(w);
            if (w->state.favorited)
                favorites.append(w);
        }
        // Rows other than "all questions" need a pool of at least one exam.
        const auto enough = [this](const QList<QuestionWrapperPtr>& pool) {
            return selectedState && pool.size() >= selectedState->total;
        };
        sections.clear();
        if (enough(practiced))
            sections.append({ExamKind::Practiced, L("practice_exam_title"),
                             L("practice_subtitle") + QString::number(practiced.size()) +
                                 L("practice_subtitle2"),
                             examPicture(ExamKind::Practiced), practiced});
        if (enough(wrong))
            sections.append(
                {ExamKind::WronglyAnswered, L("wrong_quiz_title"),
                 L("wrong_quiz_subtitle") + QString::number(wrong.size()) + QLatin1Char('.'),
                 examPicture(ExamKind::WronglyAnswered), wrong});
        sections.append({ExamKind::All, L("all_questions_title"), L("all_questions_subtitle"),
                         examPicture(ExamKind::All), all});
        if (enough(favorites))
            sections.append({ExamKind::Favorites, L("favorites_title"), L("favorites_subtitle"),
                             examPicture(ExamKind::Favorites), favorites});
        if (listener)
            listener->sectionsLoaded(sections);
    } catch (const DatabaseError&) {
        printLine(ConsoleText::dashboardIssueWithDb);
    }
}

void ExamHolder::loadStates() {
    if (!states.isEmpty())
        return;
    try {
        const QList<State> read = fetchStates();
        states.append(read);
        selectState(read);
    } catch (const DatabaseError&) {
        printLine(ConsoleText::issueWithDb);
    }
}

void ExamHolder::AddToFavorites(const QuestionWrapper& wrapper) {
    try {
        toggleQuestionFavorite(wrapper.q.id);
    } catch (const DatabaseError&) {
        printLine(ConsoleText::addToFavoritesIssueWithDb);
    }
}

void ExamHolder::addQuestionToPracticeList(const QuestionWrapper& wrapper) {
    try {
        writeQuestionState(wrapper.q.id, [](PracticeQuestionState& s) { s.practiced = true; });
    } catch (const DatabaseError&) {
        printLine(ConsoleText::practiceListIssueWithDb);
    }
}

void ExamHolder::recordQuizAnswer(const QuestionWrapper& wrapper, bool isCorrect) {
    try {
        const QString language = languageSelectedKey().value();
        writeQuestionState(wrapper.q.id, [&](PracticeQuestionState& s) {
            s.quiz = !isCorrect;
            s.locale = language;
        });
    } catch (const DatabaseError&) {
        printLine(ConsoleText::addToFavoritesIssueWithDb);
    }
}
