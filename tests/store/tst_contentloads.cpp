#include "store/ContentRecords.h"
#include "store/ContentSchema.h"
#include "store/DatabaseNames.h"
#include "store/SettingsKeys.h"

#include "TestEnvironment.h"

#include <QtTest>

class TestContentLoads : public QObject {
    Q_OBJECT
    std::unique_ptr<TestEnvironment> environment;

private slots:
    void init() { environment = std::make_unique<TestEnvironment>(); }
    void cleanup() { environment.reset(); }

    void tablesFollowTheLanguage_data() {
        QTest::addColumn<QString>("language"); // empty: never set
        QTest::addColumn<QString>("questions");
        QTest::addColumn<QString>("signs");
        QTest::newRow("unset") << QString() << "question_en"
                               << "traffic_sign";
        QTest::newRow("en") << "en"
                            << "question_en"
                            << "traffic_sign";
        QTest::newRow("es") << "es"
                            << "question_es"
                            << "traffic_sign_es";
        QTest::newRow("ES") << "ES"
                            << "question_en"
                            << "traffic_sign";
    }
    void tablesFollowTheLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, questions);
        QFETCH(QString, signs);
        if (!language.isNull())
            languageSelectedKey().set(language);
        QCOMPARE(questionTableName(), questions);
        QCOMPARE(trafficSignTableName(), signs);
        QCOMPARE(PracticeQuestion::tableName(), questions);
        QCOMPARE(TrafficSign::tableName(), signs);
    }

    // Each record encodes the columns the schema names, in its order: a field added to the
    // schema and not to its record fails here.
    void recordsEncodeTheSchemasColumns() {
        const auto encoded = [](const Record& record) {
            ColumnValues values;
            record.encode(values);
            QStringList names;
            for (const auto& [name, value] : values.all())
                names << name;
            return names;
        };
        const auto schema = [](ContentSchema::Fields fields) {
            QStringList names;
            for (const ContentSchema::Field& field : fields)
                names << QLatin1String(field.column);
            return names;
        };
        QCOMPARE(encoded(State(1, "ALASKA", 5, 4)), schema(ContentSchema::StateFields::all));
        QCOMPARE(encoded(PracticeQuestion(1, "Q?", "1", "a", "b", "c", "d")),
                 schema(ContentSchema::QuestionFields::all));
        QCOMPARE(encoded(TrafficSign(1, "image", "Stop", "regulation")),
                 schema(ContentSchema::SignFields::all));
    }

    void loadsStates() {
        const QList<State> states = fetchStates();
        QCOMPARE(states.size(), 3);
        QCOMPARE(states.at(1).id, 2);
        QCOMPARE(states.at(1).title, QStringLiteral("NEW JERSEY"));
        QCOMPARE(states.at(1).total, 10);
        QCOMPARE(states.at(1).correct, 8);
    }

    void loadsQuestionsOfTheLanguageAtEachLoad() {
        const QList<PracticeQuestion> english = fetchQuestions();
        languageSelectedKey().set(QStringLiteral("es"));
        const QList<PracticeQuestion> spanish = fetchQuestions();
        QCOMPARE(english.size(), 12);
        QCOMPARE(spanish.size(), 12);
        QCOMPARE(english.first().id, spanish.first().id);
        QVERIFY(english.first().question != spanish.first().question);
        const auto byId = [&english](int64_t id) {
            return *std::find_if(english.cbegin(), english.cend(),
                                 [id](const PracticeQuestion& q) { return q.id == id; });
        };
        QVERIFY(byId(505).d.isEmpty());
        QCOMPARE(byId(506).image, QStringLiteral("fixture_sign"));
        QCOMPARE(byId(563).answer, QStringLiteral("2"));
    }

    void readsQuestionsByIdInTheOrderAsked_data() {
        QTest::addColumn<QList<int64_t>>("ids");
        QTest::newRow("none") << QList<int64_t>{};
        QTest::newRow("reversed") << QList<int64_t>{510, 503, 501};
        QTest::newRow("unknown left out") << QList<int64_t>{502, 999999, 501};
        QTest::newRow("repeated") << QList<int64_t>{501, 501};
    }
    void readsQuestionsByIdInTheOrderAsked() {
        QFETCH(QList<int64_t>, ids);
        const QList<PracticeQuestion> all = fetchQuestions();
        const auto queue = openContentDatabase();
        QCOMPARE(queue->read([](Database& db) { return fetchQuestionIds(db); }).size(), all.size());
        const QList<PracticeQuestion> read =
            queue->read([&ids](Database& db) { return fetchQuestionsWithIds(db, ids); });
        QList<int64_t> expected;
        for (int64_t id : ids) {
            const auto found = std::find_if(all.cbegin(), all.cend(),
                                            [id](const PracticeQuestion& q) { return q.id == id; });
            if (found != all.cend())
                expected.append(id);
        }
        QList<int64_t> readIds;
        for (const PracticeQuestion& question : read) {
            readIds.append(question.id);
            QVERIFY(!question.question.isEmpty());
        }
        QCOMPARE(readIds, expected);
    }
    void questionIdsFollowTheLoadOrder() {
        QList<int64_t> loaded;
        for (const PracticeQuestion& question : fetchQuestions())
            loaded.append(question.id);
        QCOMPARE(openContentDatabase()->read([](Database& db) { return fetchQuestionIds(db); }),
                 loaded);
    }
    void loadsSignsByCategory_data() {
        QTest::addColumn<QString>("category");
        QTest::addColumn<int>("count");
        QTest::newRow("warning") << "warning" << 3;
        QTest::newRow("school") << "school" << 1;
        QTest::newRow("no such category") << "nothing" << 0;
        QTest::newRow("quote in key") << "it's" << 0;
    }
    void loadsSignsByCategory() {
        QFETCH(QString, category);
        QFETCH(int, count);
        QCOMPARE(fetchSignsOfCategory(category).size(), count);
    }

    void loadsAllSigns() {
        languageSelectedKey().set(QStringLiteral("es"));
        const QList<TrafficSign> signs = fetchSigns();
        QCOMPARE(signs.size(), 6);
        QCOMPARE(signs.first().category, QStringLiteral("regulation"));
    }

    void contentDatabaseIsOpenedReadOnly() {
        const auto content = openContentDatabase();
        QVERIFY_THROWS_EXCEPTION(DatabaseError, content->write([](Database& db) {
            db.execute(QStringLiteral("DELETE FROM exam"));
        }));
    }

    // The answer names an option by exactly one digit, "1" to "4"; anything else names none.
    void answerNamesTheRightOption_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("d");
        QTest::addColumn<int>("number");
        QTest::addColumn<std::optional<QString>>("text");
        QTest::newRow("a") << "1"
                           << "D" << 1 << std::optional<QString>("A");
        QTest::newRow("c") << "3"
                           << "D" << 3 << std::optional<QString>("C");
        QTest::newRow("d") << "4"
                           << "D" << 4 << std::optional<QString>("D");
        QTest::newRow("d of three options") << "4"
                                            << "" << 4 << std::optional<QString>("");
        QTest::newRow("zero") << "0"
                              << "D" << 0 << std::optional<QString>();
        QTest::newRow("five") << "5"
                              << "D" << 0 << std::optional<QString>();
        QTest::newRow("empty") << ""
                               << "D" << 0 << std::optional<QString>();
        QTest::newRow("leading zero") << "01"
                                      << "D" << 0 << std::optional<QString>();
        QTest::newRow("space") << " 2"
                               << "D" << 0 << std::optional<QString>();
        QTest::newRow("letter") << "b"
                                << "D" << 0 << std::optional<QString>();
    }
    void answerNamesTheRightOption() {
        QFETCH(QString, answer);
        QFETCH(QString, d);
        QFETCH(int, number);
        QFETCH(std::optional<QString>, text);
        const PracticeQuestion q(1, "q", answer, "A", "B", "C", d);
        QCOMPARE(q.rightOptionNumber(), number);
        QCOMPARE(q.rightOptionText(), text);
        const QStringList options = {q.option(0), q.option(1), q.option(2),
                                     q.option(3), q.option(4), q.option(5)};
        QCOMPARE(options, QStringList({"", "A", "B", "C", d, ""}));
    }
};

QTEST_GUILESS_MAIN(TestContentLoads)
#include "tst_contentloads.moc"
