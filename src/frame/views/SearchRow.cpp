#include "frame/views/SearchRow.h"

#include "frame/views/SearchFilterModel.h"

#include <QListView>
#include <QResizeEvent>

namespace {
constexpr int firstBatch = 20;

// Rows whose height follows the list's width are measured again when the width changes (the list
// itself does so only for the height).
class RemeasureOnNewWidth final : public QObject {
public:
    explicit RemeasureOnNewWidth(QListView* list) : QObject(list), list(list) {}

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Resize) {
            const auto* resize = static_cast<QResizeEvent*>(event);
            if (resize->size().width() != resize->oldSize().width())
                list->doItemsLayout();
        }
        return false;
    }

private:
    QListView* list;
};
} // namespace

QListView* makeListView(QWidget* parent, bool uniformRows) {
    auto* list = new QListView(parent);
    list->setUniformItemSizes(uniformRows);
    // Rows of different heights are measured one by one: the first screenful at once, the rest
    // in small steps between events, so that a long list opens and filters quickly.
    if (!uniformRows) {
        list->setLayoutMode(QListView::Batched);
        // A first batch that fills a phone's window, where rows are at least 160 high: each row
        // lays its texts out to be measured.
        list->setBatchSize(firstBatch);
        list->viewport()->installEventFilter(new RemeasureOnNewWidth(list));
    }
    list->setSelectionMode(QAbstractItemView::NoSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setFocusPolicy(Qt::NoFocus);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setMouseTracking(true);
    return list;
}

void showSearchesFromTheTop(QAbstractItemView* list, const SearchFilterModel* search) {
    QObject::connect(search, &SearchFilterModel::searchTextChanged, list,
                     &QAbstractItemView::scrollToTop);
}
