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
    for (ExamQuestionPtr& question : data.list)
        question = std::make_shared<ExamQuestion>(question->question);
    if (data.listener)
        data.listener->examPrepared(data.list, int(data.poolSize));
}

qsizetype ExamHolder::correctCount() const {
    return std::count_if(data.list.cbegin(), data.list.cend(), [](const ExamQuestionPtr& e) {
        const std::optional<QString> right = e->question->q.rightOptionText();
        return e->answeredOption && right && *e->answeredOption == *right;
    });
}

bool ExamHolder::isPassed() const {
    return data.selectedState && correctCount() >= data.selectedState->correct;
}

void secureShuffle(QList<int64_t>& pool) {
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

QList<QuestionWrapperPtr> ExamHolder::wrappersOf(const QList<int64_t>& ids) {
    QList<int64_t> unread;
    QList<PracticeQuestionState> stored;
    for (int64_t id : ids) {
        if (data.wrappers.contains(id))
            continue;
        unread.append(id);
        const auto marked = data.marks.constFind(id);
        if (marked != data.marks.cend())
            stored.append(PracticeQuestionState(id, marked->favorited, marked->practiced,
                                                marked->quiz, QString()));
    }
    if (!unread.isEmpty()) {
        const QList<PracticeQuestion> questions = openContentDatabase()->read(
            [&unread](Database& db) { return fetchQuestionsWithIds(db, unread); });
        for (const QuestionWrapperPtr& wrapper : pairQuestions(questions, stored))
            data.wrappers.insert(wrapper->q.id, wrapper);
    }
    QList<QuestionWrapperPtr> wrappers;
    wrappers.reserve(ids.size());
    for (int64_t id : ids) {
        const auto found = data.wrappers.constFind(id);
        if (found != data.wrappers.cend())
            wrappers.append(*found);
    }
    return wrappers;
}

void ExamHolder::prepareExam(ExamKind index) {
    if (!data.selectedState)
        return;
    const auto row = std::find_if(data.sections.cbegin(), data.sections.cend(),
                                  [index](const ExamType& s) { return s.index == index; });
    if (row == data.sections.cend())
        return;
    QList<int64_t> pool = row->questionIds;
    secureShuffle(pool);
    // A pool smaller than the state's exam is drawn whole.
    const qsizetype size = std::clamp<qsizetype>(data.selectedState->total, 0, pool.size());
    QList<QuestionWrapperPtr> drawn;
    try {
        drawn = wrappersOf(pool.first(size));
    } catch (const DatabaseError& error) {
        printDatabaseIssue(ConsoleText::prepareExamIssueWithDb, error);
        return;
    }
    data.list.clear();
    for (const QuestionWrapperPtr& wrapper : drawn)
        data.list.append(std::make_shared<ExamQuestion>(wrapper));
    data.poolSize = pool.size();
    if (data.listener)
        data.listener->examPrepared(data.list, int(data.poolSize));
}

void ExamHolder::selectState(const QList<State>& read) {
    if (read.isEmpty())
        return;
    const qint64 id = stateSelectedIndexKey().value();
    const auto found =
        std::find_if(read.cbegin(), read.cend(), [id](const State& s) { return s.id == id; });
    data.selectedState = found != read.cend() ? *found : read.first();
    if (data.stateChangeDelegate)
        data.stateChangeDelegate->stateLoaded(*data.selectedState);
}

bool ExamHolder::setupExamDashboardData() {
    try {
        const auto content = openContentDatabase();
        const QList<State> read = content->read([](Database& db) { return fetchStates(db); });
        if (data.states.isEmpty())
            data.states = read;
        selectState(read);
        // The rows need counts and pools of ids only: no question's text is read here.
        const QList<int64_t> all = content->read([](Database& db) { return fetchQuestionIds(db); });
        QHash<int64_t, QuestionMarks> marks;
        for (const QuestionMarks& row : loadQuestionMarks()) {
            if (row.favorited || row.practiced || row.quiz)
                marks.insert(row.questionId, row);
        }

        QList<int64_t> practiced, wrong, favorites;
        for (int64_t id : all) {
            const auto found = marks.constFind(id);
            if (found == marks.cend())
                continue;
            if (found->practiced)
                practiced.append(id);
            if (found->quiz)
                wrong.append(id);
            if (found->favorited)
                favorites.append(id);
        }
        data.marks = std::move(marks);
        data.wrappers.clear(); // the next exam pairs its questions with these marks
        // Rows other than "all questions" need a pool of at least one exam.
        const auto enough = [this](const QList<int64_t>& pool) {
            return data.selectedState && pool.size() >= data.selectedState->total;
        };
        QList<ExamType>& sections = data.sections;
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
        if (data.listener)
            data.listener->sectionsLoaded(sections);
        return true;
    } catch (const DatabaseError& error) {
        printDatabaseIssue(ConsoleText::dashboardIssueWithDb, error);
        return false;
    }
}

bool ExamHolder::loadStates() {
    if (!data.states.isEmpty())
        return true;
    try {
        const QList<State> read = fetchStates();
        data.states.append(read);
        selectState(read);
        return true;
    } catch (const DatabaseError& error) {
        printDatabaseIssue(ConsoleText::issueWithDb, error);
        return false;
    }
}

std::optional<bool> ExamHolder::AddToFavorites(const QuestionWrapper& wrapper) {
    return toggleQuestionFavorite(wrapper.q.id, ConsoleText::addToFavoritesIssueWithDb);
}

bool ExamHolder::addQuestionToPracticeList(const QuestionWrapper& wrapper) {
    try {
        writeQuestionState(wrapper.q.id, [](PracticeQuestionState& s) { s.practiced = true; });
        return true;
    } catch (const DatabaseError& error) {
        printDatabaseIssue(ConsoleText::practiceListIssueWithDb, error);
        return false;
    }
}

bool ExamHolder::recordQuizAnswer(const QuestionWrapper& wrapper, bool isCorrect) {
    try {
        const QString language = languageSelectedKey().value();
        writeQuestionState(wrapper.q.id, [&](PracticeQuestionState& s) {
            s.quiz = !isCorrect;
            s.locale = language;
        });
        return true;
    } catch (const DatabaseError& error) {
        printDatabaseIssue(ConsoleText::addToFavoritesIssueWithDb, error);
        return false;
    }
}
