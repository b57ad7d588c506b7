#include "platform/Bundle.h"
#include "store/DatabaseNames.h"
#include "store/ExamHolder.h"
#include "store/FavoritesHolder.h"
#include "store/SettingsKeys.h"

#include "TestEnvironment.h"

#include <QtTest>

namespace {

QuestionWrapper question(int64_t id) {
    return {PracticeQuestion(id, "q", "1", "a", "b", "c", "d"),
            PracticeQuestionState(id, false, false, false, "en")};
}

std::optional<PracticeQuestionState> storedQuestion(int64_t id) {
    for (const PracticeQuestionState& state : loadQuestionStates()) {
        if (state.questionId == id)
            return state;
    }
    return std::nullopt;
}

} // namespace

// Progress loads and the single-row writes of questions and signs.
class TestProgress : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> environment;

private slots:
    void init() { environment = std::make_unique<TestEnvironment>(); }
    void cleanup() { environment.reset(); }

    void loadCreatesTheTableOfTheLanguage() {
        QVERIFY(loadQuestionStates().isEmpty());
        languageSelectedKey().set(QStringLiteral("es"));
        QVERIFY(loadQuestionStates().isEmpty());
        QVERIFY(loadSignStates(trafficSignTableName()).isEmpty());
        DatabaseQueue progress(environment->progressDatabasePath());
        progress.read([](Database& db) {
            QVERIFY(db.tableExists(QStringLiteral("question_en")));
            QVERIFY(db.tableExists(QStringLiteral("question_es")));
            QVERIFY(db.tableExists(QStringLiteral("traffic_sign_es")));
            QVERIFY(!db.tableExists(QStringLiteral("traffic_sign")));
            QStringList columns;
            for (const ColumnInfo& c : db.columns(QStringLiteral("question_es")))
                columns << c.name + ":" + c.type + ":" + QString::number(c.primaryKeyIndex);
            QCOMPARE(columns,
                     QStringList({"questionId::1", "favorited:BOOLEAN:0", "practiced:BOOLEAN:0",
                                  "quiz:BOOLEAN:0", "locale:TEXT:0"}));
        });
    }

    void favouriteTogglesAndKeepsOtherFlags() {
        loadQuestionStates();
        ExamHolder::addQuestionToPracticeList(question(501));
        ExamHolder::AddToFavorites(question(501));
        auto stored = storedQuestion(501);
        QVERIFY(stored && stored->favorited && stored->practiced && !stored->quiz);
        ExamHolder::AddToFavorites(question(501));
        stored = storedQuestion(501);
        QVERIFY(stored && !stored->favorited && stored->practiced);

        ExamHolder::AddToFavorites(question(502));
        stored = storedQuestion(502);
        QVERIFY(stored && stored->favorited && !stored->practiced && !stored->quiz);
        QCOMPARE(stored->locale, QStringLiteral("en"));
    }

    // The progress connection stays open between writes; when the file it has open is removed, or
    // the folder changes, the next write goes to the file now at the path, not to the old one.
    void writesFollowTheProgressFile_data() {
        QTest::addColumn<bool>("otherFolder");
        QTest::newRow("file removed") << false;
        QTest::newRow("other folder") << true;
    }
    void writesFollowTheProgressFile() {
        QFETCH(bool, otherFolder);
        loadQuestionStates();
        ExamHolder::AddToFavorites(question(501));
        QTemporaryDir other;
        if (otherFolder) {
            setApplicationSupportDirectory(other.path());
        } else {
            for (const char* suffix : {"", "-wal", "-shm"})
                QFile::remove(environment->progressDatabasePath() + suffix);
        }
        loadQuestionStates();
        ExamHolder::AddToFavorites(question(502));
        const QList<PracticeQuestionState> states = loadQuestionStates();
        QCOMPARE(states.size(), 1);
        QCOMPARE(states.first().questionId, 502);
        DatabaseQueue file(progressDatabasePath());
        QCOMPARE(file.read([](Database& db) {
                         return db.fetchAll<PracticeQuestionState>(
                             QStringLiteral("SELECT * FROM question_en"));
                     })
                     .size(),
                 1);
    }

    void quizAnswerRecordsTheLastResult() {
        loadQuestionStates();
        ExamHolder::recordQuizAnswer(question(503), false);
        QVERIFY(storedQuestion(503)->quiz);
        QVERIFY(!storedQuestion(503)->practiced);
        ExamHolder::recordQuizAnswer(question(503), true);
        QVERIFY(!storedQuestion(503)->quiz);
    }

    // A row written under another language code is found by id: only the writer's flag
    // changes, and the row takes the current language.
    void writesFindRowsOfAnotherLocaleById() {
        loadQuestionStates();
        openProgressQueue()->write([](Database& db) {
            PracticeQuestionState row(504, true, true, false, QStringLiteral("fr"));
            db.insert(row);
        });
        ExamHolder::recordQuizAnswer(question(504), false);
        auto stored = storedQuestion(504);
        QVERIFY(stored->favorited && stored->practiced && stored->quiz);
        QCOMPARE(stored->locale, QStringLiteral("en"));
        ExamHolder::AddToFavorites(question(504));
        QVERIFY(!storedQuestion(504)->favorited);
        QVERIFY(storedQuestion(504)->quiz);
        QCOMPARE(loadQuestionStates().size(), 1);
    }

    void signFavouriteTogglesPerLanguage() {
        const TrafficSign sign(3, "fixture_sign", "Slippery Road", "warning");
        loadSignStates(trafficSignTableName());
        FavoritesHolder::insertOrUpdateQuestion(sign);
        QCOMPARE(loadSignStates(trafficSignTableName()).first().favorited, true);
        FavoritesHolder::insertOrUpdateQuestion(sign);
        const QList<TrafficSignState> rows = loadSignStates(trafficSignTableName());
        QCOMPARE(rows.size(), 1);
        QVERIFY(!rows.first().favorited);
        languageSelectedKey().set(QStringLiteral("es"));
        QVERIFY(loadSignStates(trafficSignTableName()).isEmpty());
    }

    // Both favourite toggles flip what the database holds and give the row the current language.
    void favouriteToggleFlipsTheStoredMark_data() {
        QTest::addColumn<bool>("sign");
        QTest::newRow("question") << false;
        QTest::newRow("sign") << true;
    }
    void favouriteToggleFlipsTheStoredMark() {
        QFETCH(bool, sign);
        using Toggle = void (*)(int64_t);
        const Toggle toggle = sign ? Toggle(toggleSignFavorite) : Toggle(toggleQuestionFavorite);
        // The one stored row as "favourite locale", or every row's mark when there are more.
        const auto stored = [sign] {
            QStringList rows;
            if (sign) {
                for (const TrafficSignState& s : loadSignStates(trafficSignTableName()))
                    rows << QString::number(s.favorited) + " " + s.locale;
            } else {
                for (const PracticeQuestionState& s : loadQuestionStates())
                    rows << QString::number(s.favorited) + " " + s.locale;
            }
            return rows;
        };
        loadQuestionStates();
        loadSignStates(trafficSignTableName());
        toggle(7);
        QCOMPARE(stored(), QStringList{"1 en"});
        languageSelectedKey().set(QStringLiteral("es"));
        loadQuestionStates();
        loadSignStates(trafficSignTableName());
        toggle(7);
        QCOMPARE(stored(), QStringList{"1 es"});
        toggle(7);
        QCOMPARE(stored(), QStringList{"0 es"});
        languageSelectedKey().set(QStringLiteral("en"));
        QCOMPARE(stored(), QStringList{"1 en"});
    }

    void failedWritesPrintTheirText_data() {
        QTest::addColumn<int>("writer");
        QTest::addColumn<QString>("text");
        QTest::newRow("favourite") << 0 << "AddToFavorites: Issue with db";
        QTest::newRow("practised") << 1 << "addQuestionToPracticeList: Issue with db";
        QTest::newRow("quiz") << 2 << "AddToFavorites: Issue with db";
        QTest::newRow("sign") << 3 << "FavoritesHolder:insertOrUpdateQuestion: Issue with db";
    }
    void failedWritesPrintTheirText() {
        QFETCH(int, writer);
        QFETCH(QString, text);
        // The tables were never created: every write fails.
        QTest::ignoreMessage(QtInfoMsg, qPrintable(text));
        switch (writer) {
        case 0:
            ExamHolder::AddToFavorites(question(501));
            break;
        case 1:
            ExamHolder::addQuestionToPracticeList(question(501));
            break;
        case 2:
            ExamHolder::recordQuizAnswer(question(501), true);
            break;
        default:
            FavoritesHolder::insertOrUpdateQuestion(TrafficSign(1, "", "", ""));
        }
    }
};

QTEST_GUILESS_MAIN(TestProgress)
#include "tst_progress.moc"
