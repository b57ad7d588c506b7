#include "ConsoleCapture.h"
#include "ReferenceTesting.h"
#include "Scenario.h"
#include "ScreenTest.h"
#include "TestFiles.h"

#include "frame/ScreenRegistry.h"
#include "platform/Localizer.h"
#include "reference/QBListItemCell.h"
#include "reference/QBListViewController.h"
#include "reference/QuestionListModel.h"
#include "reference/Screens.h"
#include "store/ConsoleTexts.h"
#include "store/SettingsKeys.h"
#include "store/StateLimits.h"

#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QtTest>

namespace {
QListView* listOf(const QBListViewController* screen) {
    return child<QListView>(screen, "tableView");
}
QLineEdit* searchBarOf(const QBListViewController* screen) {
    return child<QLineEdit>(screen, "searchBar");
}

// The question ids of the current language in content order.
QList<qint64> contentOrder() {
    QList<qint64> ids;
    for (const PracticeQuestion& question : fetchQuestions())
        ids.append(question.id);
    return ids;
}
// The ids of `wanted` in content order.
QList<qint64> inContentOrder(const QList<qint64>& wanted) {
    QList<qint64> ids = contentOrder();
    ids.removeIf([&wanted](qint64 id) { return !wanted.contains(id); });
    return ids;
}
} // namespace

class TestQuestionBank : public ScreenTest {
    Q_OBJECT
private slots:
    void initTestCase() {
        ScreenTest::initTestCase();
        registerReferenceScreens(ScreenRegistry::shared());
        ScreenRegistry::shared().registerStandIn(ScreenKeys::mainMenu);
        setupStateLimits();
    }

    void listsTheWholeBankWithRowsByPicture() {
        auto* screen = open();
        QListView* list = listOf(screen);
        QCOMPARE(shownIds(list), contentOrder());
        QCOMPARE(list->model()->rowCount(), 12);
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            const QModelIndex index = list->model()->index(row, 0);
            const bool picture =
                index.data(QuestionListModel::WrapperRole).value<QuestionWrapperPtr>()->q.id == 506;
            QCOMPARE(list->visualRect(index).height(),
                     picture ? QBListItemCell::rowHeight : QBListItemCell::smallRowHeight);
        }
        const QModelIndex first = list->model()->index(rowOf(list, 501), 0);
        QCOMPARE(first.data().toString(),
                 QStringLiteral("Q: What does a solid yellow line on your side of the center "
                                "line mean?"));
        QCOMPARE(first.data(QuestionListModel::AnswerRole).toString(),
                 QStringLiteral("You may not pass"));
    }

    // Both row kinds show the right option as the practice page shows it: the state's limit
    // for the three limit questions whose answer is option a.
    void answerLineShowsTheRightOption_data() {
        QTest::addColumn<qint64>("id");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("image");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("shown");
        QTest::newRow("option c") << qint64(504) << "3"
                                  << ""
                                  << "ALASKA"
                                  << "c";
        QTest::newRow("option d") << qint64(504) << "4"
                                  << ""
                                  << "ALASKA"
                                  << "d";
        QTest::newRow("no such option") << qint64(504) << "7"
                                        << ""
                                        << "ALASKA"
                                        << "";
        QTest::newRow("limit, state at 0.00") << qint64(502) << "1"
                                              << ""
                                              << "ALASKA"
                                              << "0.00%";
        QTest::newRow("limit, state at 0.01") << qint64(575) << "1"
                                              << ""
                                              << "NEW JERSEY"
                                              << "0.01%";
        QTest::newRow("limit, state not in the table") << qint64(563) << "1"
                                                       << ""
                                                       << "NOWHERE"
                                                       << "0.02%";
        QTest::newRow("limit, row with a picture") << qint64(502) << "1"
                                                   << "pic"
                                                   << "ALASKA"
                                                   << "0.00%";
        QTest::newRow("limit question, answer not a") << qint64(563) << "2"
                                                      << ""
                                                      << "ALASKA"
                                                      << "b";
        QTest::newRow("other question, option a") << qint64(501) << "1"
                                                  << "pic"
                                                  << "ALASKA"
                                                  << "a";
    }
    void answerLineShowsTheRightOption() {
        QFETCH(qint64, id);
        QFETCH(QString, answer);
        QFETCH(QString, image);
        QFETCH(QString, state);
        QFETCH(QString, shown);
        stateSelectedKey().set(state);
        QuestionListModel model;
        model.setQuestions({std::make_shared<QuestionWrapper>(
            QuestionWrapper{PracticeQuestion(id, "q", answer, "a", "b", "c", "d", image),
                            PracticeQuestionState(id, false, false, false, "en")})});
        QCOMPARE(model.index(0, 0).data(QuestionListModel::AnswerRole).toString(), shown);
    }

    void searchFiltersTheQuestionText_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<qint64>>("ids");
        QTest::newRow("small letters") << "en"
                                       << "stop" << QList<qint64>{504, 509, 510};
        QTest::newRow("capitals") << "en"
                                  << "STOP" << QList<qint64>{504, 509, 510};
        QTest::newRow("one space keeps every question with one")
            << "en"
            << " " << QList<qint64>{501, 502, 503, 504, 505, 506, 507, 508, 509, 510, 563, 575};
        QTest::newRow("only in an option") << "en"
                                           << "may not pass" << QList<qint64>{};
        // Letter case only is ignored: accents count, and n is not ñ.
        QTest::newRow("spanish, accent typed") << "es"
                                               << "señal" << QList<qint64>{506, 507, 509};
        QTest::newRow("spanish, capitals with the accent")
            << "es"
            << "SEÑAL" << QList<qint64>{506, 507, 509};
        QTest::newRow("spanish, accent left out") << "es"
                                                  << "senal" << QList<qint64>{};
        QTest::newRow("spanish, capitals") << "es"
                                           << "ALTO" << QList<qint64>{509, 510};
    }
    void searchFiltersTheQuestionText() {
        QFETCH(QString, language);
        QFETCH(QString, typed);
        QFETCH(QList<qint64>, ids);
        languageSelectedKey().set(language);
        auto* screen = open();
        typeInSearch(screen, typed);
        QCOMPARE(shownIds(listOf(screen)), inContentOrder(ids));
    }

    void deletingWidensAndCancelKeepsTheRows() {
        auto* screen = open();
        QLineEdit* searchBar = searchBarOf(screen);
        auto* cancel = child<QPushButton>(screen, "cancelButton");
        typeInSearch(screen, QStringLiteral("stop"));
        QTest::keyClick(searchBar, Qt::Key_Backspace);
        QCOMPARE(shownIds(listOf(screen)), inContentOrder({504, 509, 510})); // "sto"
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(searchBar, Qt::Key_Backspace);
        QCOMPARE(shownIds(listOf(screen)), contentOrder());

        QTest::keyClicks(searchBar, QStringLiteral("freeway"));
        QTRY_VERIFY(cancel->isVisible());
        QTest::mouseClick(cancel, Qt::LeftButton);
        QVERIFY(!cancel->isVisible());
        QVERIFY(!searchBar->hasFocus());
        QCOMPARE(searchBar->text(), QString());
        QCOMPARE(shownIds(listOf(screen)), QList<qint64>{508});

        typeInSearch(screen, QStringLiteral("x"));
        QTest::keyClick(searchBar, Qt::Key_Backspace);
        QCOMPARE(shownIds(listOf(screen)), contentOrder());
    }

    // A new search shows its first rows, however far the list was scrolled before.
    void searchAfterScrollingStartsAtTheTop() {
        auto* screen = open();
        QListView* list = listOf(screen);
        QTRY_VERIFY(list->verticalScrollBar()->maximum() > 0);
        scrollFarDown(list);
        QTRY_VERIFY(list->verticalScrollBar()->value() > 400);
        typeInSearch(screen, QStringLiteral("e"));
        QVERIFY(list->model()->rowCount() > 6); // more rows than the list shows at once
        QTRY_COMPARE(list->verticalScrollBar()->value(), 0);
        QCOMPARE(list->indexAt(QPoint(20, 20)).row(), 0);
    }

    // Qt's own texts follow the language: the field's context menu reads in Spanish.
    void contextMenuInTheLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("undo");
        QTest::newRow("en") << "en"
                            << "&Undo";
        QTest::newRow("es") << "es"
                            << "&Deshacer";
    }
    void contextMenuInTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, undo);
        Localizer::setCurrentLanguage(language);
        auto* screen = open();
        const std::unique_ptr<QMenu> menu(searchBarOf(screen)->createStandardContextMenu());
        Localizer::setCurrentLanguage(QStringLiteral("en"));
        QCOMPARE(menu->actions().first()->text().section(u'\t', 0, 0), undo);
    }

    // A heart tap writes the mark into the table of the current language only, in a new row
    // with the other flags false, and a second tap takes it back.
    void heartMarksAndUnmarksInTheLanguagesTable_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("otherTable");
        QTest::newRow("en") << "en"
                            << "question_en"
                            << "question_es";
        QTest::newRow("es") << "es"
                            << "question_es"
                            << "question_en";
    }
    void heartMarksAndUnmarksInTheLanguagesTable() {
        QFETCH(QString, language);
        QFETCH(QString, table);
        QFETCH(QString, otherTable);
        languageSelectedKey().set(language);
        auto* screen = open();
        QListView* list = listOf(screen);
        typeInSearch(screen, QStringLiteral("?"));
        tapHeart(list, 506);
        QVERIFY(shownFavorite(list, 506));
        std::optional<PracticeQuestionState> stored = storedState(table, 506);
        QVERIFY(stored);
        QVERIFY(stored->favorited);
        QVERIFY(!stored->practiced);
        QVERIFY(!stored->quiz);
        QCOMPARE(stored->locale, language);
        QVERIFY(!storedState(otherTable, 506));

        tapHeart(list, 506);
        QVERIFY(!shownFavorite(list, 506));
        QVERIFY(!storedState(table, 506)->favorited);
    }

    // Two quick taps: the second arrives as a double click and still flips the mark back.
    void quickSecondTapCounts() {
        auto* screen = open();
        QListView* list = listOf(screen);
        typeInSearch(screen, QStringLiteral("?"));
        tapHeart(list, 506);
        const QModelIndex index = list->model()->index(rowOf(list, 506), 0);
        const QPoint heart = qobject_cast<QBListItemCell*>(list->itemDelegate())
                                 ->favIconRect(list->visualRect(index))
                                 .center();
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, heart);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, heart);
        QVERIFY(!shownFavorite(list, 506));
        QVERIFY(!storedState(QStringLiteral("question_en"), 506)->favorited);
    }

    // The write finds the row by the question alone and flips what is stored, whatever the row's
    // language value and whatever the heart shows; the other flags stay.
    void heartFlipsTheStoredRowAndKeepsTheRest() {
        storeState(QStringLiteral("question_en"),
                   PracticeQuestionState(501, false, true, true, QStringLiteral("es")));
        auto* screen = open();
        QListView* list = listOf(screen);
        tapHeart(list, 501);
        auto stored = storedState(QStringLiteral("question_en"), 501);
        QVERIFY(stored->favorited);
        QVERIFY(stored->practiced);
        QVERIFY(stored->quiz);

        // Stored and shown out of step: the tap negates the stored flag, and the heart shows it.
        storeState(QStringLiteral("question_en"),
                   PracticeQuestionState(503, true, false, false, QStringLiteral("en")));
        tapHeart(list, 503);
        QVERIFY(!shownFavorite(list, 503));
        QVERIFY(!storedState(QStringLiteral("question_en"), 503)->favorited);
    }

    void storedMarksShowOnOpening() {
        storeState(QStringLiteral("question_en"),
                   PracticeQuestionState(507, true, false, false, QStringLiteral("en")));
        QListView* list = listOf(open());
        QVERIFY(shownFavorite(list, 507));
        QVERIFY(!shownFavorite(list, 501));
    }

    // Nothing was stored, so the heart shows again what is stored, whichever way the tap went.
    void failedWriteShowsTheStoredHeart() {
        storeState(QStringLiteral("question_en"),
                   PracticeQuestionState(503, true, false, false, QStringLiteral("en")));
        auto* screen = open();
        QListView* list = listOf(screen);
        const QImage before = list->viewport()->grab().toImage();
        const FailingProgressWrites failing(env->progressDatabasePath(), "question_en");
        for (int id : {501, 503}) {
            FailingProgressWrites::expectFailure("QBViewModel:toggleFavorites:Issue with db");
            tapHeart(list, id);
        }
        QVERIFY(!shownFavorite(list, 501));
        QVERIFY(shownFavorite(list, 503));
        QCOMPARE(list->viewport()->grab().toImage(), before);
        QVERIFY(!storedState(QStringLiteral("question_en"), 501));
    }

    // The console gets the error's description first, then the view model's own line.
    void unreadableContentLeavesTheListEmpty() {
        QBListViewController* screen = nullptr;
        QStringList lines;
        {
            const UnreadableContent broken(env->bundlePath());
            const ConsoleCapture console;
            screen = open();
            lines = console.lines();
        }
        QCOMPARE(lines.mid(0, 2), (QStringList{ConsoleText::repositoryErrorDescription,
                                               "QBViewModel:setupData:Issue with db"}));
        QVERIFY(lines.value(2).startsWith(QStringLiteral("  cause: ")));
        QCOMPARE(listOf(screen)->model()->rowCount(), 0);
        typeInSearch(screen, QStringLiteral("a"));
        QCOMPARE(listOf(screen)->model()->rowCount(), 0);
    }

    // Back control and edge swipe return straight to the main menu; a tap on a row opens nothing.
    void waysBack_data() {
        QTest::addColumn<Scenario>("scenario");
        const QStringList here = {"ViewController", "ViewController", "QBListViewController"};
        const QStringList menu = {"ViewController"};
        QTest::newRow("tap on a row") << Scenario{{tapStep("tableView"), here}};
        QTest::newRow("back control") << Scenario{{tapStep("backBtn"), menu}};
        QTest::newRow("edge swipe") << Scenario{{dragStep(QString(), {5, 400}, {280, 0}), menu}};
    }
    void waysBack() {
        QFETCH(Scenario, scenario);
        show(ScreenRegistry::shared().instantiate(ScreenKeys::mainMenu));
        push(new ViewController);
        push(ScreenRegistry::shared().instantiate(ScreenKeys::questionBank));
        playScenario(navigation(), scenario, [this] { return stackClasses(); });
    }

private:
    QBListViewController* open() {
        show(ScreenRegistry::shared().instantiate(ScreenKeys::mainMenu));
        return push(
            ScreenRegistry::shared().instantiate<QBListViewController>(ScreenKeys::questionBank));
    }

    // Taps the search field and types, as a learner does.
    void typeInSearch(QBListViewController* screen, const QString& text) {
        navigation()->activateWindow();
        QTest::mouseClick(searchBarOf(screen), Qt::LeftButton);
        typeText(searchBarOf(screen), text);
    }
};

QTEST_MAIN(TestQuestionBank)
#include "tst_question_bank.moc"
