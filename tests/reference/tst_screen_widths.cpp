#include "ScreenFit.h"
#include "ScreenTest.h"

#include "frame/AppLook.h"
#include "frame/ScreenRegistry.h"
#include "frame/views/MeasuredListView.h"
#include "frame/views/Style.h"
#include "platform/Database.h"
#include "platform/Localizer.h"
#include "reference/QBListItemCell.h"
#include "reference/QuestionListModel.h"
#include "reference/Screens.h"
#include "reference/SignDetailsViewController.h"
#include "reference/SignListModel.h"
#include "reference/SignsGridViewController.h"
#include "store/ContentRecords.h"
#include "store/DatabaseNames.h"
#include "store/ProgressRecords.h"
#include "store/SettingsKeys.h"
#include "store/StateLimits.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QListView>
#include <QtTest>

namespace {
// Marks every question of the current language favourite, in one write.
void markEveryQuestionFavorite() {
    const QList<PracticeQuestion> questions = fetchQuestions();
    DatabaseQueue(progressDatabasePath()).write([&](Database& db) {
        if (!db.tableExists(questionStateTableName()))
            db.create(defineQuestionStateTable(questionStateTableName()));
        for (const PracticeQuestion& question : questions)
            db.execute(QStringLiteral("INSERT OR REPLACE INTO ") + questionTableName() +
                           QStringLiteral(" (questionId, favorited, practiced, quiz, locale) "
                                          "VALUES (?, 1, 0, 0, ?)"),
                       {qint64(question.id), languageSelectedKey().value()});
    });
}

// The longest sign name of the grid's category.
TrafficSignWrapperPtr longestSign(const QListView* grid) {
    TrafficSignWrapperPtr longest;
    for (int row = 0; row < grid->model()->rowCount(); ++row) {
        auto sign = grid->model()
                        ->index(row, 0)
                        .data(SignListModel::WrapperRole)
                        .value<TrafficSignWrapperPtr>();
        if (!longest || sign->sign.details.size() > longest->sign.details.size())
            longest = sign;
    }
    return longest;
}
} // namespace

// The question bank, sign and favourite screens, every one the reference library registers, at
// the narrowest and the widest phone at the shortest phone's height, in both languages, with the
// real content and measured in the app's faces and stylesheet: no text is cut off, nothing reaches
// past the window's sides or lies under a fixed bar, what does not fit scrolls into view by drag
// and by wheel, and every question row shows its whole question and answer.
class TestReferenceScreenWidths : public ScreenTest {
    Q_OBJECT
private slots:
    void initTestCase() {
        ScreenTest::initTestCase();
        env->useBuiltBundle();
        loadFirstFonts();
        applyAppStyle(*qApp);
        ScreenRegistry& registry = ScreenRegistry::shared();
        registerReferenceScreens(registry);
        registry.registerStandIn(ScreenKeys::mainMenu);
        setupStateLimits();
    }
    void cleanup() {
        Localizer::setCurrentLanguage(QStringLiteral("en"));
        ScreenTest::cleanup();
    }

    void fits_data() {
        const QHash<QString, QStringList> looks{
            {"FavQuestionsViewController", {"favourite questions", "no favourite questions"}},
            {"SignsGridViewController", {"sign grid"}},
            {"SignDetailsViewController", {"sign details"}}};
        addFitRows(screenLooks(ScreenRegistry::shared().screens(), looks), shortPhoneSizes());
    }
    void fits() {
        QFETCH(QString, screen);
        QFETCH(QString, language);
        QFETCH(QSize, size);
        ViewController* shown = openIn(language, size, screen);
        QVERIFY2(shown,
                 qPrintable(screen + QStringLiteral(": no way to open it; give it its looks")));
        QVERIFY2(laidOut.isEmpty(), qPrintable(laidOut.join(QStringLiteral("; "))));
        const QStringList stuck = stuckScrollAreas(navigation());
        QVERIFY2(stuck.isEmpty(), qPrintable(stuck.join(QStringLiteral("; "))));
    }

    // Every row of the question bank and of the favourite questions keeps its least height and
    // holds its whole question, picture and answer inside its card, one under the other.
    void questionRowsShowTheirWholeTexts_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("width");
        for (const char* screen : {"question bank", "favourite questions"})
            for (const char* language : {"en", "es"})
                for (int width : {320, 390, 430})
                    QTest::addRow("%s, %s, %d", screen, language, width)
                        << QString::fromLatin1(screen) << QString::fromLatin1(language) << width;
    }
    void questionRowsShowTheirWholeTexts() {
        QFETCH(QString, screen);
        QFETCH(QString, language);
        QFETCH(int, width);
        languageSelectedKey().set(language);
        if (screen == QLatin1String("favourite questions"))
            markEveryQuestionFavorite();
        ViewController* shown = openIn(language, width, screen);
        auto* list = child<QListView>(shown, "tableView");
        auto* cell = qobject_cast<QBListItemCell*>(list->itemDelegate());
        QAbstractItemModel* rows = list->model();
        QCOMPARE(rows->rowCount(), 400);
        // The rows below the first screenful are measured in later turns.
        auto* measured = qobject_cast<MeasuredListView*>(list);
        QVERIFY(measured);
        QTRY_VERIFY(measured->allRowsMeasured());
        for (int row = 0; row < rows->rowCount(); ++row) {
            const QModelIndex index = rows->index(row, 0);
            const QRect rect = list->visualRect(index);
            const QString image = index.data(QuestionListModel::ImageRole).toString();
            const QuestionRowParts parts = cell->rowParts(rect, index);
            const QString at = QStringLiteral("row %1 (%2)").arg(row).arg(index.data().toString());
            QVERIFY2(rect.height() >= QBListItemCell::heightFor(image), qPrintable(at));
            QVERIFY2(rect.contains(parts.card), qPrintable(at));
            for (const QRect& part : {parts.question, parts.answer, parts.picture, parts.heart}) {
                if (part.isEmpty())
                    continue;
                QVERIFY2(parts.card.contains(part), qPrintable(at));
            }
            QVERIFY2(!parts.question.isEmpty() && !parts.answer.isEmpty(), qPrintable(at));
            QVERIFY2(parts.question.bottom() < parts.answer.top(), qPrintable(at));
            if (!image.isEmpty()) {
                QCOMPARE(parts.picture.height(), 120);
                QVERIFY2(parts.question.bottom() < parts.picture.top(), qPrintable(at));
                QVERIFY2(parts.picture.bottom() < parts.answer.top(), qPrintable(at));
            }
        }
    }

    // The longest Spanish question, read at 320 points: its row grows past the least height.
    void longestSpanishQuestionIsReadWhole() {
        languageSelectedKey().set(QStringLiteral("es"));
        ViewController* bank = openIn(QStringLiteral("es"), 320, QStringLiteral("question bank"));
        auto* list = child<QListView>(bank, "tableView");
        QModelIndex longest;
        for (int row = 0; row < list->model()->rowCount(); ++row) {
            const QModelIndex index = list->model()->index(row, 0);
            if (!longest.isValid() ||
                index.data().toString().size() > longest.data().toString().size())
                longest = index;
        }
        list->scrollTo(longest);
        QTRY_VERIFY(list->visualRect(longest).isValid());
        const QRect rect = list->visualRect(longest);
        QVERIFY(rect.height() > QBListItemCell::smallRowHeight);
        const QuestionRowParts parts =
            qobject_cast<QBListItemCell*>(list->itemDelegate())->rowParts(rect, longest);
        QVERIFY(parts.card.contains(parts.question));
        QVERIFY(parts.card.contains(parts.answer));
    }

    // The screens' header titles are drawn in one face and weight.
    void headersShareTheirFace_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << "en";
        QTest::newRow("es") << "es";
    }
    void headersShareTheirFace() {
        QFETCH(QString, language);
        QStringList faces;
        for (const char* screen : {"question bank", "sign categories", "sign grid",
                                   "favourites menu", "favourite questions", "favourite signs"}) {
            ViewController* shown = openIn(language, 390, QString::fromLatin1(screen));
            for (const QLabel* label : shown->findChildren<QLabel*>()) {
                if (label->property("role").toString() ==
                    QLatin1String(roleName(Role::HeaderTitle))) {
                    const QFontInfo face(label->font());
                    faces.append(QStringLiteral("%1 %2 %3")
                                     .arg(face.family(), face.styleName())
                                     .arg(face.weight()));
                }
            }
        }
        QCOMPARE(faces.size(), 6);
        faces.removeDuplicates();
        QCOMPARE(faces.size(), 1);
    }

private:
    // What was cut off on the screen opened last, once laid out.
    QStringList laidOut;

    ViewController* openIn(const QString& language, QSize size, const QString& screen) {
        Localizer::setCurrentLanguage(language);
        languageSelectedKey().set(language);
        show(ScreenRegistry::shared().instantiate(ScreenKeys::mainMenu));
        navigation()->resize(size);
        ViewController* shown = open(screen);
        if (!shown)
            return nullptr;
        if (!QTest::qWaitForWindowExposed(navigation()))
            qWarning("The window did not show");
        laidOut = clippedOnceLaidOut(navigation(), shown, size.width());
        return shown;
    }
    ViewController* openIn(const QString& language, int width, const QString& screen) {
        return openIn(language, QSize(width, 844), screen);
    }

    ViewController* open(const QString& screen) {
        ScreenRegistry& registry = ScreenRegistry::shared();
        if (screen == QLatin1String("question bank"))
            return push(registry.instantiate(ScreenKeys::questionBank));
        if (screen == QLatin1String("sign categories"))
            return push(registry.instantiate(ScreenKeys::signCategories));
        if (screen == QLatin1String("favourites menu"))
            return push(registry.instantiate(ScreenKeys::favoritesMenu));
        if (screen == QLatin1String("favourite signs"))
            return push(registry.instantiate(ScreenKeys::favoriteSigns));
        if (const std::optional<ScreenKey> key = plainScreen(registry.screens(), screen))
            return push(registry.instantiate(*key));
        if (screen.contains(QLatin1String("favourite questions"))) {
            loadQuestionStates(); // makes the table
            if (!screen.startsWith(QLatin1String("no ")))
                writeQuestionState(583,
                                   [](PracticeQuestionState& state) { state.favorited = true; });
            return push(registry.instantiate(ScreenKeys::favoriteQuestions));
        }
        if (screen != QLatin1String("sign grid") && screen != QLatin1String("sign details"))
            return nullptr;
        // The grid of the longest sign names, and the longest of them enlarged.
        auto* grid = qobject_cast<SignsGridViewController*>(
            push(registry.instantiate(ScreenKeys::signGrid, QStringLiteral("warning"))));
        if (screen == QLatin1String("sign details")) {
            auto* tiles = child<QListView>(grid, "collectionView");
            presentSignDetails(grid, grid, longestSign(tiles), tiles->viewport());
        }
        return grid;
    }
};

QTEST_MAIN(TestReferenceScreenWidths)
#include "tst_screen_widths.moc"
