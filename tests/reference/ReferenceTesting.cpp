#include "ReferenceTesting.h"

#include "reference/QBListItemCell.h"
#include "reference/QuestionListModel.h"
#include "store/DatabaseNames.h"
#include "store/ProgressSchema.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QListView>
#include <QTest>

QList<qint64> shownIds(const QListView* list) {
    QList<qint64> ids;
    const QAbstractItemModel* model = list->model();
    for (int row = 0; row < model->rowCount(); ++row)
        ids.append(model->index(row, 0)
                       .data(QuestionListModel::WrapperRole)
                       .value<QuestionWrapperPtr>()
                       ->q.id);
    return ids;
}

int rowOf(const QListView* list, qint64 id) {
    return int(shownIds(list).indexOf(id));
}

void tapHeart(QListView* list, qint64 id) {
    const QModelIndex index = list->model()->index(rowOf(list, id), 0);
    QVERIFY(index.isValid());
    list->scrollTo(index);
    const auto* cell = qobject_cast<QBListItemCell*>(list->itemDelegate());
    QVERIFY(cell);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      cell->favIconRect(list->visualRect(index)).center());
}

void typeText(QLineEdit* field, const QString& text) {
    for (const QChar c : text) {
        if (c.unicode() < 128) {
            QTest::keyClick(field, c.toLatin1());
        } else {
            QInputMethodEvent composed;
            composed.setCommitString(c);
            QApplication::sendEvent(field, &composed);
        }
    }
}

bool shownFavorite(const QListView* list, qint64 id) {
    return list->model()->index(rowOf(list, id), 0).data(QuestionListModel::FavoritedRole).toBool();
}

std::optional<PracticeQuestionState> storedState(const QString& table, qint64 id) {
    return DatabaseQueue(progressDatabasePath())
        .read([&](Database& db) -> std::optional<PracticeQuestionState> {
            if (!db.tableExists(table))
                return std::nullopt;
            const QList<PracticeQuestionState> rows = db.fetchAll<PracticeQuestionState>(
                QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE ") +
                    QLatin1String(ProgressSchema::QuestionStates::questionId.name) +
                    QStringLiteral(" = ?"),
                {id});
            if (rows.isEmpty())
                return std::nullopt;
            return rows.first();
        });
}

void storeState(const QString& table, const PracticeQuestionState& state) {
    DatabaseQueue(progressDatabasePath()).write([&](Database& db) {
        if (!db.tableExists(table))
            db.create(defineQuestionStateTable(table));
        QStringList columns;
        for (const ProgressSchema::Column& column : ProgressSchema::QuestionStates::all)
            columns << QLatin1String(column.name);
        db.execute(
            QStringLiteral("INSERT OR REPLACE INTO ") + table + QStringLiteral(" (") +
                columns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (?, ?, ?, ?, ?)"),
            {qint64(state.questionId), state.favorited, state.practiced, state.quiz, state.locale});
    });
}
