#include "ReferenceTesting.h"
#include "Scenario.h"
#include "SignTesting.h"
#include "UnreadableProgress.h"

#include "frame/ScreenRegistry.h"
#include "platform/ImageView.h"
#include "platform/Localizer.h"
#include "reference/SignDetailsViewController.h"
#include "reference/SignListModel.h"
#include "reference/SignsGridViewController.h"
#include "store/ProgressRecords.h"
#include "store/SettingsKeys.h"

#include <QLabel>
#include <QListView>
#include <QtTest>

#include <array>
#include <functional>

using namespace Qt::StringLiterals;

// What the question and sign screens show of the progress file when it cannot be read, and when
// it holds other marks than the screen showed (another file put in its place).
class TestStoredProgress : public SignScreenTest {
    Q_OBJECT

    // One heart on a screen: what it shows, a tap on it, and its question's (sign's) stored mark.
    struct Heart {
        std::function<bool()> shown;
        std::function<void()> tap;
        std::function<bool()> stored;
        std::function<void(bool)> store;
    };

    static const qint64 favoriteQuestion = 505;
    static const int favoriteSign = 1;

    ViewController* open(const QString& screen) {
        ScreenRegistry& registry = ScreenRegistry::shared();
        show(registry.instantiate(ScreenKeys::mainMenu));
        if (screen == "question bank")
            return push(registry.instantiate(ScreenKeys::questionBank));
        if (screen == "sign grid" || screen == "sign details") {
            push(registry.instantiate(ScreenKeys::signCategories));
            return push(registry.instantiate(ScreenKeys::signGrid, u"warning"_s));
        }
        push(registry.instantiate(ScreenKeys::favoritesMenu));
        if (screen == "favourite questions")
            return push(registry.instantiate(ScreenKeys::favoriteQuestions));
        return push(registry.instantiate(ScreenKeys::favoriteSigns));
    }

    static Heart questionHeart(QListView* list, qint64 id) {
        return {[list, id] { return shownFavorite(list, id); }, [list, id] { tapHeart(list, id); },
                [id] { return storedState(questionStateTableName(), id)->favorited; },
                [id](bool mark) {
                    writeQuestionState(id,
                                       [mark](PracticeQuestionState& s) { s.favorited = mark; });
                }};
    }

    static Heart signHeart(std::function<bool()> shown, std::function<void()> tap, int64_t id) {
        return {std::move(shown), std::move(tap),
                [id] {
                    for (const TrafficSignState& s : loadSignStates(signStateTableName()))
                        if (s.signId == id)
                            return s.favorited;
                    return false;
                },
                [id](bool mark) {
                    writeSignState(id, [mark](TrafficSignState& s) { s.favorited = mark; });
                }};
    }

    Heart heartOn(const QString& screen) {
        ViewController* shown = open(screen);
        if (screen == "question bank" || screen == "favourite questions")
            return questionHeart(child<QListView>(shown, "tableView"), favoriteQuestion);
        QListView* grid = gridOf(shown);
        if (screen == "sign details") {
            tapTile(grid, 1); // Curve Ahead, sign 4
            auto* details =
                qobject_cast<SignDetailsViewController*>(shown->presentedViewController());
            auto* heart = child<ImageView>(details, "favoriteImage");
            return signHeart([heart] { return heart->property("favorited").toBool(); },
                             [heart] { ::tap(heart); }, 4);
        }
        const int row = screen == "sign grid" ? 1 : 0;
        const int64_t id = screen == "sign grid" ? 4 : favoriteSign;
        return signHeart(
            [grid, row] {
                return grid->model()->index(row, 0).data(SignListModel::FavoriteRole).toBool();
            },
            [grid, row] { tapHeart(grid, row); }, id);
    }

private slots:
    void init() {
        SignScreenTest::init();
        writeQuestionState(favoriteQuestion, [](PracticeQuestionState& s) { s.favorited = true; });
        writeSignState(favoriteSign, [](TrafficSignState& s) { s.favorited = true; });
    }

    void unreadableProgressShowsTheNoticeAndTheWayBack_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("back");
        QTest::addColumn<QString>("list");
        QTest::addColumn<Unreadable>("unreadable");
        const QList<std::array<QString, 3>> screens{
            {"question bank", "backBtn", "tableView"},
            {"favourite questions", "backBtn", "tableView"},
            {"favourite signs", "backButton", "collectionView"},
            {"sign grid", "backButton", "collectionView"}};
        for (const auto& [screen, back, list] : screens) {
            for (const auto& [name, how] : unreadableWays())
                QTest::newRow(qPrintable(screen + ", " + name)) << screen << back << list << how;
        }
    }
    // The screen keeps its header and its back control and says the progress cannot be read, in
    // place of a list that would show wrong marks (or claim there is no favourite); the file is
    // left as it is, and once it reads again the screen opens whole.
    void unreadableProgressShowsTheNoticeAndTheWayBack() {
        QFETCH(QString, screen);
        QFETCH(QString, back);
        QFETCH(QString, list);
        QFETCH(Unreadable, unreadable);
        UnreadableProgress damaged(env->supportPath(), unreadable);
        ViewController* shown = open(screen);
        verifyUnreadableNotice(shown, qPrintable(back));
        QVERIFY(!child<QListView>(shown, qPrintable(list))->isVisible());
        QVERIFY(damaged.leftAsItWas());
        const int depth = int(navigation()->viewControllers().size());
        tap(child<QWidget>(shown, qPrintable(back)));
        QTRY_COMPARE(int(navigation()->viewControllers().size()), depth - 1);

        damaged.repair();
        shown = open(screen);
        QVERIFY(!shown->findChild<QWidget*>(u"unreadableProgress"_s));
        QListView* rows = child<QListView>(shown, qPrintable(list));
        QVERIFY(rows->isVisible());
        QVERIFY(rows->model()->rowCount() > 0);
    }

    // A Spanish learner reads the notice in Spanish.
    void noticeSpeaksTheLanguageOfTheApp() {
        languageSelectedKey().set(u"es"_s);
        Localizer::setCurrentLanguage(u"es"_s);
        UnreadableProgress damaged(env->supportPath(), Unreadable::RandomBytes);
        ViewController* shown = open(u"question bank"_s);
        verifyUnreadableNotice(shown, "backBtn");
        QCOMPARE(child<QLabel>(shown, "unreadableProgressTitle")->text(),
                 u"Ahora mismo no se puede leer tu progreso"_s);
    }

    void heartShowsTheMarkOfTheFileInPlace_data() {
        QTest::addColumn<QString>("screen");
        for (const char* screen : {"question bank", "favourite questions", "sign grid",
                                   "sign details", "favourite signs"})
            QTest::newRow(screen) << QString::fromLatin1(screen);
    }
    // The file now in place holds the other mark than the heart shows: a tap flips what the file
    // holds, and the heart shows the file's answer after each tap.
    void heartShowsTheMarkOfTheFileInPlace() {
        QFETCH(QString, screen);
        const Heart heart = heartOn(screen);
        const bool before = heart.shown();
        heart.store(!before);
        heart.tap();
        QCOMPARE(heart.stored(), before);
        QCOMPARE(heart.shown(), before);
        heart.tap();
        QCOMPARE(heart.stored(), !before);
        QCOMPARE(heart.shown(), !before);
    }
};

QTEST_MAIN(TestStoredProgress)
#include "tst_stored_progress.moc"
