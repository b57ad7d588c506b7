#include "BenchContent.h"
#include "BenchMain.h"
#include "frame/ScreenRegistry.h"
#include "platform/Animations.h"
#include "reference/QBListViewController.h"

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QtTest>

#include <memory>

namespace {
// Lays the list out as far as it is shown first: the list measures its rows in batches, the
// first at once and the others in later turns of the event loop.
void layOut(QListView* list) {
    if (list->model()->rowCount() > 0)
        list->visualRect(list->model()->index(0, 0));
}

} // namespace

// The question bank at growing bank sizes: opening the list (instantiate, load, lay the rows out,
// offscreen) and one keystroke in its search (filter and lay the rows out again), each row timed
// as a first run and warm ones.
class BenchQuestionBank : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        bank = std::make_unique<BenchBank>();
        Animations::setEnabled(false);
    }
    void cleanupTestCase() { bank.reset(); }

    void openQuestionBank_data() { addSizeRows(true); }
    void openQuestionBank() {
        QFETCH(int, size);
        bank->use(size);
        QBListViewController* screen = nullptr;
        int rows = 0;
        BenchRuns::measure(
            size == 20000 ? 5 : 11,
            [&] {
                screen = new QBListViewController;
                screen->resize(390, 844);
                screen->loadViewIfNeeded();
                layOut(screen->findChild<QListView*>(QStringLiteral("tableView")));
            },
            [&] { // closing the screen is not counted
                rows = screen->findChild<QListView*>()->model()->rowCount();
                delete screen;
            });
        QVERIFY(rows > 0);
    }

    // Typing "1" into the empty field, then deleting it: each run is one keystroke, the two kinds
    // alternating. The first also folds every row's text for the search.
    void searchKeystroke_data() { addSizeRows(false); }
    void searchKeystroke() {
        QFETCH(int, size);
        bank->use(size);
        QBListViewController screen;
        screen.resize(390, 844);
        screen.loadViewIfNeeded();
        auto* list = screen.findChild<QListView*>(QStringLiteral("tableView"));
        layOut(list);
        bool typed = false;
        BenchRuns::measure(41, [&] {
            typed = !typed;
            screen.searchBarTextDidChange(typed ? QStringLiteral("1") : QString());
            layOut(list);
        });
        QVERIFY(list->model()->rowCount() > 0);
    }

private:
    std::unique_ptr<BenchBank> bank;
};

BENCH_MAIN(BenchQuestionBank)
#include "bench_question_bank.moc"
