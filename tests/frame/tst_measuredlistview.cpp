#include "frame/views/MeasuredListView.h"

#include <QScrollBar>
#include <QStringListModel>
#include <QStyledItemDelegate>
#include <QtTest>

namespace {
// Rows of three heights at a width of 300, taller at a narrower width, as texts that wrap; until
// measured a row is its least height, 40. What is painted is recorded.
class Rows final : public QStyledItemDelegate, public RowHeights {
public:
    static int realHeight(int width, int row) { return 40 + (row % 3) * 30 * 300 / width; }

    bool isMeasured(int width, const QModelIndex& index) const override {
        return width == measuredWidth && heights.contains(index.row());
    }
    int heightAt(int width, const QModelIndex& index, bool measure) const override {
        if (width != measuredWidth) {
            heights.clear();
            measuredWidth = width;
        }
        if (const auto found = heights.constFind(index.row()); found != heights.cend())
            return *found;
        if (!measure)
            return 40;
        const int height = realHeight(width, index.row());
        heights.insert(index.row(), height);
        return height;
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const int width = static_cast<const QAbstractItemView*>(option.widget)->viewport()->width();
        return {width, heightAt(width, index, false)};
    }
    void paint(QPainter*, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        painted.append({index.row(), option.rect});
    }

    mutable QList<std::pair<int, QRect>> painted;
    mutable QHash<int, int> heights;
    mutable int measuredWidth = -1;
};

QStringList numbers(int count) {
    QStringList rows;
    for (int i = 0; i < count; ++i)
        rows.append(QString::number(i));
    return rows;
}

// Where a row stands when every row above it has its real height.
int realTop(int width, int row) {
    int top = 0;
    for (int above = 0; above < row; ++above)
        top += Rows::realHeight(width, above);
    return top;
}
} // namespace

// A long list of rows of different heights: the rows it shows are drawn at their measured heights
// from the first frame on, the others are measured later, and measuring never moves what is shown.
class TestMeasuredListView : public QObject {
    Q_OBJECT
private slots:
    void init() {
        model.setStringList(numbers(5000));
        list = std::make_unique<MeasuredListView>();
        list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        list->setFrameShape(QFrame::NoFrame);
        list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        list->setItemDelegate(&rows);
        list->setModel(&model);
        list->resize(300, 400);
        rows.painted.clear();
    }
    void cleanup() { list.reset(); }

    // The frame drawn right after the rows come, the first or new ones, shows each row where the
    // real heights of the rows above put it, at its own real height: the list measures the rows
    // it shows while it lays them out for that frame.
    void shownRowsAreDrawnMeasured_data() {
        QTest::addColumn<bool>("newRows");
        QTest::newRow("first frame") << false;
        QTest::newRow("after the rows change") << true;
    }
    void shownRowsAreDrawnMeasured() {
        QFETCH(bool, newRows);
        list->show();
        if (newRows) {
            QVERIFY(QTest::qWaitForWindowExposed(list.get()));
            QTRY_VERIFY(list->allRowsMeasured());
            rows.heights.clear();
            model.setStringList(numbers(3000));
        }
        drawFrame();
        QVERIFY(!rows.painted.isEmpty());
        for (const auto& [row, rect] : std::as_const(rows.painted)) {
            QCOMPARE(rect.height(), Rows::realHeight(300, row));
            QCOMPARE(rect.top(), realTop(300, row));
        }
        QVERIFY(!list->allRowsMeasured()); // the others later
        QTRY_VERIFY(list->allRowsMeasured());
        QCOMPARE(list->verticalScrollBar()->maximum() + list->viewport()->height(),
                 realTop(300, model.rowCount()));
    }

    // A row scrolled to before the rows above it are measured stays at the top of the list while
    // they are, and again when a new width measures every row anew.
    void theRowAtTheTopStaysPut() {
        const QModelIndex target = model.index(2500, 0);
        forgetAllButTheFirstRows();
        list->scrollTo(target, QAbstractItemView::PositionAtTop);
        QCOMPARE(list->visualRect(target).top(), 0);
        QCOMPARE(list->visualRect(target).height(), Rows::realHeight(300, 2500));
        QTRY_VERIFY(list->allRowsMeasured());
        QCOMPARE(list->visualRect(target).top(), 0);
        QCOMPARE(list->verticalScrollBar()->value(), realTop(300, 2500));

        list->resize(200, 400);
        QTRY_VERIFY(list->allRowsMeasured());
        QCOMPARE(list->visualRect(target).top(), 0);
        QCOMPARE(list->visualRect(target).height(), Rows::realHeight(200, 2500));
        QCOMPARE(list->verticalScrollBar()->value(), realTop(200, 2500));
    }

    // Scrolled by hand onto rows not measured yet, the list draws them measured, one under the
    // other, in the frame after the scroll.
    void rowsScrolledOntoAreDrawnMeasured() {
        forgetAllButTheFirstRows();
        list->verticalScrollBar()->setValue(40 * 1000);
        // What comes before the window's next frame (posted events, no timer).
        QCoreApplication::sendPostedEvents();
        drawFrame();
        QVERIFY(rows.painted.size() > 1);
        for (qsizetype i = 0; i < rows.painted.size(); ++i) {
            const auto& [row, rect] = rows.painted.at(i);
            QCOMPARE(rect.height(), Rows::realHeight(300, row));
            if (i > 0)
                QCOMPARE(rect.top(), rows.painted.at(i - 1).second.bottom() + 1);
        }
    }

private:
    // Draws the list as its window's next frame does, recording the rows painted.
    void drawFrame() {
        rows.painted.clear();
        QImage frame(list->size(), QImage::Format_ARGB32_Premultiplied);
        list->render(&frame);
    }

    // The list shown, then laid out again as if only the rows on it had been measured: the
    // others stand at their least height until measured.
    void forgetAllButTheFirstRows() {
        list->show();
        QVERIFY(QTest::qWaitForWindowExposed(list.get()));
        QTRY_VERIFY(list->allRowsMeasured());
        rows.heights.clear();
        list->doItemsLayout();
        // What the layout posted runs; no timer, so the background measuring waits.
        QCoreApplication::sendPostedEvents();
        QVERIFY(!list->allRowsMeasured());
        QVERIFY(list->visualRect(model.index(1000, 0)).top() < realTop(300, 1000));
    }

private:
    QStringListModel model;
    Rows rows;
    std::unique_ptr<MeasuredListView> list;
};

QTEST_MAIN(TestMeasuredListView)
#include "tst_measuredlistview.moc"
