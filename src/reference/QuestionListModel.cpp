#include "reference/QuestionListModel.h"

#include "frame/views/FavoriteRows.h"
#include "store/StateLimits.h"

void QuestionListModel::setQuestions(const QList<QuestionWrapperPtr>& list) {
    beginResetModel();
    rows = list;
    endResetModel();
}

std::function<bool(const QModelIndex&)>
QuestionListModel::isRowOf(const QuestionWrapperPtr& question) {
    return [question](const QModelIndex& index) {
        return index.data(WrapperRole).value<QuestionWrapperPtr>() == question;
    };
}

int QuestionListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(rows.size());
}

QString QuestionListModel::answerText(const PracticeQuestion& question) {
    const QString* option = nullptr;
    if (question.answer == QLatin1String("1"))
        option = &question.a;
    else if (question.answer == QLatin1String("2"))
        option = &question.b;
    else if (question.answer == QLatin1String("3"))
        option = &question.c;
    else if (question.answer == QLatin1String("4"))
        option = &question.d;
    // Both row kinds show the figure the practice page shows for the same question.
    return option ? displayedOptionText(question, *option, LimitPlace::CorrectAnswerRow)
                  : QString();
}

QVariant QuestionListModel::data(const QModelIndex& index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const QuestionWrapperPtr& wrapper = rows.at(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return QStringLiteral("Q: ") + wrapper->q.question;
    case QuestionRole:
        return wrapper->q.question;
    case AnswerRole:
        return answerText(wrapper->q);
    case ImageRole:
        return wrapper->q.image;
    case FavoritedRole:
        return wrapper->state.favorited;
    case WrapperRole:
        return QVariant::fromValue(wrapper);
    case IdRole:
        return qint64(wrapper->q.id);
    default:
        return {};
    }
}

bool QuestionListModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    return setFavoriteMark(*this, index, value, role, FavoritedRole,
                           [this](int row) -> bool& { return rows.at(row)->state.favorited; });
}

Qt::ItemFlags QuestionListModel::flags(const QModelIndex& index) const {
    return QAbstractListModel::flags(index) | Qt::ItemIsEditable;
}
