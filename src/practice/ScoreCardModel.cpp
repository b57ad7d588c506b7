#include "practice/ScoreCardModel.h"

#include "frame/views/FavoriteRows.h"
#include "platform/Localizer.h"
#include "store/StateLimits.h"

namespace {
ScoreVerdict verdictOf(const ExamQuestion& entry) {
    const std::optional<QString> right = entry.question->q.rightOptionText();
    if (!right)
        return ScoreVerdict::Unjudged;
    if (!entry.answeredOption)
        return ScoreVerdict::Unanswered;
    return *entry.answeredOption == *right ? ScoreVerdict::Correct : ScoreVerdict::Incorrect;
}

QString verdictImage(const ExamQuestion& entry, ScoreVerdict verdict) {
    switch (verdict) {
    case ScoreVerdict::Correct:
        return QStringLiteral("ic_correct_result");
    case ScoreVerdict::Incorrect:
        return QStringLiteral("ic_incorrect_result");
    case ScoreVerdict::Unanswered:
        return QStringLiteral("ic_unanswered_result");
    case ScoreVerdict::Unjudged:
        break;
    }
    return entry.answeredOption ? QStringLiteral("ic_incorrect_result")
                                : QStringLiteral("ic_unanswered_result");
}

// Rows without a picture show the state's limit in place of option a where it applies.
bool showsLimit(const PracticeQuestion& q) {
    return q.image.isEmpty();
}

QString answerLine(const ExamQuestion& entry) {
    const PracticeQuestion& q = entry.question->q;
    QString answer = entry.answeredOption.value_or(QString());
    if (entry.answeredOption && showsLimit(q) && q.rightOptionText())
        answer = displayedOptionText(q, answer, LimitPlace::UserAnswerRow);
    return L("Your Answer: ") + answer;
}

QString rightAnswerLine(const PracticeQuestion& q) {
    const std::optional<QString> right = q.rightOptionText();
    if (!right)
        return {};
    return showsLimit(q) ? displayedOptionText(q, *right, LimitPlace::CorrectAnswerRow) : *right;
}
} // namespace

void ScoreCardModel::setExam(const QList<ExamQuestionPtr>& exam) {
    beginResetModel();
    rows = exam;
    endResetModel();
}

int ScoreCardModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows.size());
}

QVariant ScoreCardModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const ExamQuestion& entry = *rows.at(index.row());
    const QuestionWrapperPtr& wrapper = entry.question;
    switch (role) {
    case Qt::DisplayRole:
        return QStringLiteral("Q: ") + wrapper->q.question;
    case AnswerRole:
        return answerLine(entry);
    case RightAnswerRole:
        return rightAnswerLine(wrapper->q);
    case VerdictRole:
        return int(verdictOf(entry));
    case VerdictImageRole:
        return verdictImage(entry, verdictOf(entry));
    case ImageRole:
        return wrapper->q.image;
    case FavoritedRole:
        return wrapper->state.favorited;
    case WrapperRole:
        return QVariant::fromValue(wrapper);
    default:
        return {};
    }
}

bool ScoreCardModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    return setFavoriteMark(*this, index, value, role, FavoritedRole, [this](int row) -> bool& {
        return rows.at(row)->question->state.favorited;
    });
}

Qt::ItemFlags ScoreCardModel::flags(const QModelIndex& index) const {
    return QAbstractListModel::flags(index) | Qt::ItemIsEditable;
}
