#include "frame/views/SearchFilterModel.h"

#include <QStandardItemModel>
#include <QtTest>

namespace {
constexpr int otherRole = Qt::UserRole + 1;

// Rows of a shown title and a second search text.
QStandardItemModel* makeRows(const QList<QPair<QString, QString>>& rows, QObject* parent) {
    auto* model = new QStandardItemModel(parent);
    for (const auto& [title, other] : rows) {
        auto* item = new QStandardItem(title);
        item->setData(other, otherRole);
        model->appendRow(item);
    }
    return model;
}

QStringList shown(const QAbstractItemModel& model) {
    QStringList titles;
    for (int row = 0; row < model.rowCount(); ++row)
        titles.append(model.index(row, 0).data().toString());
    return titles;
}
} // namespace

class TestSearchFilter : public QObject {
    Q_OBJECT
private slots:
    void findsTypedTextRegardlessOfCaseAndAccents_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("empty lets all through")
            << "" << QStringList{"Señal de ALTO", "Tránsito", "Niño", "Curva"};
        QTest::newRow("plain letters find the tilde") << "senal" << QStringList{"Señal de ALTO"};
        QTest::newRow("plain letters find the acute") << "transito" << QStringList{"Tránsito"};
        QTest::newRow("capitals find accented lower case") << "Nino" << QStringList{"Niño"};
        QTest::newRow("accent typed finds it") << "NIÑO" << QStringList{"Niño"};
        QTest::newRow("accent typed finds plain text") << "cúrva" << QStringList{"Curva"};
        QTest::newRow("several, in order")
            << "a" << QStringList{"Señal de ALTO", "Tránsito", "Curva"};
        QTest::newRow("space counts") << "de a" << QStringList{"Señal de ALTO"};
        QTest::newRow("other search role") << "school" << QStringList{"Niño"};
        QTest::newRow("no role holds it") << "senales" << QStringList{};
    }
    void findsTypedTextRegardlessOfCaseAndAccents() {
        QFETCH(QString, text);
        QFETCH(QStringList, titles);
        SearchFilterModel search({Qt::DisplayRole, otherRole});
        search.setSourceModel(makeRows(
            {{"Señal de ALTO", ""}, {"Tránsito", ""}, {"Niño", "School zone"}, {"Curva", ""}},
            &search));
        search.setSearchText(text);
        QCOMPARE(shown(search), titles);
    }

    void foldsOnceForSearch_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folded");
        QTest::newRow("tilde and capitals") << "SEÑAL"
                                            << "senal";
        QTest::newRow("acute") << "Tránsito"
                               << "transito";
        QTest::newRow("diaeresis") << "Pingüino"
                                   << "pinguino";
        QTest::newRow("already decomposed") << QString::fromUtf16(u"N\u0303") << "n";
        QTest::newRow("no accent kept as is") << "stop sign"
                                              << "stop sign";
    }
    void foldsOnceForSearch() {
        QFETCH(QString, text);
        QFETCH(QString, folded);
        QCOMPARE(foldedForSearch(text), folded);
    }

    // A row added or changed after a search is found by its new text.
    void changedRowsAreSearchedByTheirNewText() {
        SearchFilterModel search({Qt::DisplayRole});
        auto* rows = makeRows({{"Curva", ""}}, &search);
        search.setSourceModel(rows);
        search.setSearchText(QStringLiteral("senal"));
        QCOMPARE(shown(search), QStringList{});
        rows->appendRow(new QStandardItem(QStringLiteral("Señal")));
        QCOMPARE(shown(search), QStringList{"Señal"});
        rows->item(0)->setText(QStringLiteral("Señales"));
        QCOMPARE(shown(search), (QStringList{"Señales", "Señal"}));
        rows->removeRow(1);
        QCOMPARE(shown(search), QStringList{"Señales"});
    }
};

QTEST_GUILESS_MAIN(TestSearchFilter)
#include "tst_searchfilter.moc"
