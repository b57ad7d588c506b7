#include "TestFiles.h"

#include <QtTest>

#include <SQLiteCpp/SQLiteCpp.h>

namespace {

QJsonObject question(int id) {
    return {{"id", id},          {"question", QStringLiteral("Question %1?").arg(id)},
            {"answer", "2"},     {"a", "First"},
            {"b", "Second"},     {"c", "Third"},
            {"d", "Fourth"},     {"image", ""},
            {"exp", "Because."}, {"category", "rules"}};
}

QJsonObject sign(int id) {
    return {{"id", id}, {"image", "pic"}, {"details", "Stop"}, {"category", "regulation"}};
}

QJsonObject state(int id, int total, int correct) {
    const QString title = id == 1 ? QStringLiteral("ALASKA") : QStringLiteral("STATE %1").arg(id);
    return {{"id", id}, {"title", title}, {"total", total}, {"correct", correct}};
}

// `object` with `key` set to `value`, or removed when `value` is undefined.
QJsonObject with(QJsonObject object, const QString& key, const QJsonValue& value) {
    if (value.isUndefined())
        object.remove(key);
    else
        object.insert(key, value);
    return object;
}

QByteArray array(const QList<QJsonObject>& objects) {
    QJsonArray items;
    for (const QJsonObject& object : objects)
        items.append(object);
    return QJsonDocument(items).toJson();
}

// Questions 1 and 2 with the "exp" of question 2 written as `member`: raw JSON text in place of
// `"exp": …`, for what a JSON writer cannot produce (repeated keys, bad escapes, bad bytes).
QByteArray withRawExp(const QByteArray& member) {
    QByteArray text = array({question(1), with(question(2), "exp", "@@")});
    return text.replace("\"exp\": \"@@\"", member);
}

// An SVG document of a 10 by 10 picture area, `rest` its contents and closing tag.
QByteArray svg(const QByteArray& rest) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10">)" + rest;
}

QString text(SQLite::Database& db, const std::string& sql) {
    return QString::fromStdString(db.execAndGet(sql).getString());
}

struct Run {
    int exitCode = -1;
    QString errors;
};

} // namespace

// Runs the built content builder on small content sets written into a temporary directory.
class TestBuilder : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    QString path(const QString& name) const { return dir.filePath(name); }

    void write(const QString& name, const QByteArray& text) { writeTestFile(path(name), text); }

    Run build() const {
        QProcess process;
        process.start(QStringLiteral(CONTENT_BUILDER),
                      {"--content", path("content"), "--out", path("out/rok_exam.db"), "--art",
                       path("empty-art"), "--art", path("art")});
        process.waitForFinished();
        return {process.exitCode(), QString::fromUtf8(process.readAllStandardError())};
    }

private slots:
    // Two states, two questions and one sign per language, one artwork: a set the builder takes.
    void init() {
        QVERIFY(dir.isValid());
        QDir(path("content")).removeRecursively();
        QDir(path("out")).removeRecursively();
        write("content/states.json", array({state(1, 2, 1), state(2, 1, 1)}));
        write("content/questions/en/q.json", array({question(1), question(2)}));
        write("content/questions/es/q.json", array({question(1), question(2)}));
        write("content/signs/en.json", array({sign(1)}));
        write("content/signs/es.json", array({sign(1)}));
        write("art/pic.svg", svg(R"(<rect width="10" height="10"/></svg>)"));
        QFile blank(path("art/blank.svg"));
        QVERIFY(blank.open(QIODevice::WriteOnly));
    }

    void refusesBadContent_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("text"); // empty: the file is removed
        QTest::addColumn<QStringList>("expected");

        const QString en = QStringLiteral("content/questions/en/q.json");
        const QString es = QStringLiteral("content/questions/es/q.json");
        const QString states = QStringLiteral("content/states.json");
        const auto questions = [](const QJsonObject& second) {
            return array({question(1), second});
        };
        const QJsonObject q2 = question(2);

        QTest::newRow("malformed JSON") << en << QByteArray("[{\"id\": 1,")
                                        << QStringList{"questions/en/q.json", "malformed JSON"};
        QTest::newRow("not an array")
            << en << QByteArray("{}") << QStringList{"questions/en/q.json", "array"};
        QTest::newRow("missing file") << "content/signs/es.json" << QByteArray()
                                      << QStringList{"signs/es.json", "cannot be read"};
        QTest::newRow("no question files")
            << es << QByteArray() << QStringList{"questions/es: no question files"};
        QTest::newRow("missing field") << en << questions(with(q2, "exp", QJsonValue::Undefined))
                                       << QStringList{"q.json: item 2:", "missing field \"exp\""};
        QTest::newRow("null field") << en << questions(with(q2, "exp", QJsonValue()))
                                    << QStringList{"q.json: item 2:", "\"exp\" must be a string"};
        QTest::newRow("text as number")
            << en << questions(with(q2, "answer", 2))
            << QStringList{"q.json: item 2:", "\"answer\" must be a string"};
        QTest::newRow("id as text") << en << questions(with(q2, "id", "2"))
                                    << QStringList{"q.json: item #2:", "\"id\" must be an integer"};
        QTest::newRow("fractional number")
            << states << array({state(1, 2, 1), with(state(2, 1, 1), "total", 1.5)})
            << QStringList{"states.json: item 2:", "\"total\" must be an integer"};
        QTest::newRow("unknown field") << en << questions(with(q2, "hint", "x"))
                                       << QStringList{"q.json: item 2:", "unknown field \"hint\""};
        QTest::newRow("duplicate question id")
            << en << questions(question(1)) << QStringList{"q.json: item 1:", "duplicate id"};
        QTest::newRow("question only in English")
            << es << array({question(1)})
            << QStringList{"questions/en/q.json: item 2:", "no Spanish counterpart"};
        QTest::newRow("question only in Spanish")
            << es << array({question(1), question(2), question(3)})
            << QStringList{"questions/es/q.json: item 3:", "no English counterpart"};
        QTest::newRow("answers differ between languages")
            << es << questions(with(q2, "answer", "3"))
            << QStringList{"questions/es/q.json: item 2:", "answer \"3\" differs"};
        QTest::newRow("answer out of range") << en << questions(with(q2, "answer", "5"))
                                             << QStringList{"q.json: item 2:", "answer \"5\""};
        QTest::newRow("answer as letter") << en << questions(with(q2, "answer", "b"))
                                          << QStringList{"q.json: item 2:", "answer \"b\""};
        QTest::newRow("empty option") << en << questions(with(q2, "b", " "))
                                      << QStringList{"q.json: item 2:", "empty option \"b\""};
        QTest::newRow("answer at empty d")
            << en << questions(with(with(q2, "d", ""), "answer", "4"))
            << QStringList{"q.json: item 2:", "empty option \"d\""};
        QTest::newRow("same option twice") << en << questions(with(q2, "d", "first "))
                                           << QStringList{"q.json: item 2:", "\"a\" and \"d\""};
        QTest::newRow("question image without artwork")
            << en << questions(with(q2, "image", "nowhere"))
            << QStringList{"q.json: item 2:", "no artwork for image \"nowhere\""};
        QTest::newRow("sign category unknown")
            << "content/signs/en.json" << array({with(sign(1), "category", "signs_regulatory")})
            << QStringList{"signs/en.json: item 1:", "unknown category \"signs_regulatory\""};
        QTest::newRow("sign image without artwork")
            << "content/signs/es.json" << array({with(sign(1), "image", "missing")})
            << QStringList{"signs/es.json: item 1:", "no artwork for image \"missing\""};
        QTest::newRow("sign ids differ")
            << "content/signs/es.json" << array({sign(2)})
            << QStringList{"signs/en.json: item 1:", "signs/es.json: item 2:"};
        QTest::newRow("exam larger than the bank")
            << states << array({state(1, 3, 1)})
            << QStringList{"states.json: item 1:", "exam size 3 exceeds the 2 questions"};
        QTest::newRow("pass mark above exam size")
            << states << array({state(1, 1, 2)})
            << QStringList{"states.json: item 1:", "pass mark 2"};
        QTest::newRow("pass mark zero") << states << array({state(1, 2, 0)})
                                        << QStringList{"states.json: item 1:", "pass mark 0"};
        QTest::newRow("duplicate state id") << states << array({state(1, 2, 1), state(1, 1, 1)})
                                            << QStringList{"states.json: item 1:", "duplicate id"};
        QTest::newRow("two states of one title")
            << states << array({state(1, 2, 1), with(state(2, 1, 1), "title", " Alaska")})
            << QStringList{"states.json: item 2:", "\" Alaska\" is also the title of item 1"};
        QTest::newRow("empty sign artwork")
            << "content/signs/en.json" << array({with(sign(1), "image", "blank")})
            << QStringList{"signs/en.json: item 1:", "blank.svg of image \"blank\" is empty"};

        // An empty list would ship an app with no states to choose or no signs to show.
        QTest::newRow("no states")
            << states << QByteArray("[]") << QStringList{"states.json: holds no items"};
        QTest::newRow("no English signs") << "content/signs/en.json" << QByteArray(" [ ] ")
                                          << QStringList{"signs/en.json: holds no items"};
        QTest::newRow("no Spanish signs") << "content/signs/es.json" << QByteArray("[]")
                                          << QStringList{"signs/es.json: holds no items"};
        QTest::newRow("empty question file")
            << es << QByteArray("[]") << QStringList{"questions/es/q.json: holds no items"};

        // A repeated key would silently keep its last value.
        QTest::newRow("repeated key") << en << withRawExp(R"("exp": "First.", "exp": "Second.")")
                                      << QStringList{"q.json: item 2:", "repeated key \"exp\""};
        QTest::newRow("repeated key spelled with an escape")
            << en << withRawExp(R"("exp": "First.", "\u0065xp": "Second.")")
            << QStringList{"q.json: item 2:", "repeated key \"exp\""};
        QTest::newRow("repeated key in a state")
            << states
            << QByteArray(R"([{"id": 1, "title": "A", "title": "B", "total": 1, "correct": 1}])")
            << QStringList{"states.json: item 1:", "repeated key \"title\""};
        QTest::newRow("repeated key before the id")
            << "content/signs/en.json"
            << QByteArray(R"([{"image": "pic", "image": "pic", "id": 1, "details": "Stop",)"
                          R"( "category": "regulation"}])")
            << QStringList{"signs/en.json: item 1:", "repeated key \"image\""};

        // Text the database must not hold: a NUL, half a surrogate pair, bytes that are no UTF-8.
        QTest::newRow("NUL escape") << en << withRawExp(R"("exp": "Be\u0000cause.")")
                                    << QStringList{"q.json: item 2:", "\"exp\"", "NUL"};
        QTest::newRow("lone high surrogate")
            << en << withRawExp(R"("exp": "Be\ud83dcause.")")
            << QStringList{"q.json: item 2:", "\"exp\"", "lone surrogate"};
        QTest::newRow("high surrogate at the end")
            << en << withRawExp(R"("exp": "Because\uD83D")")
            << QStringList{"q.json: item 2:", "\"exp\"", "lone surrogate"};
        QTest::newRow("lone low surrogate")
            << en << withRawExp(R"("exp": "\ude97Because.")")
            << QStringList{"q.json: item 2:", "\"exp\"", "lone surrogate"};
        QTest::newRow("two high surrogates")
            << en << withRawExp(R"("exp": "\ud83d\ud83d")")
            << QStringList{"q.json: item 2:", "\"exp\"", "lone surrogate"};
        QTest::newRow("byte that is no UTF-8")
            << en
            << withRawExp("\"exp\": \"Be\xff"
                          "cause.\"")
            << QStringList{"q.json: item 2:", "\"exp\"", "not valid UTF-8"};
        QTest::newRow("encoded surrogate") << en
                                           << withRawExp("\"exp\": \"Be\xed\xa0\x80"
                                                         "cause.\"")
                                           << QStringList{"q.json: item 2:", "not valid UTF-8"};
        QTest::newRow("overlong encoding") << en
                                           << withRawExp("\"exp\": \"Be\xc0\xaf"
                                                         "cause.\"")
                                           << QStringList{"q.json: item 2:", "not valid UTF-8"};
        QTest::newRow("raw tab") << en << withRawExp("\"exp\": \"Be\tcause.\"")
                                 << QStringList{"q.json: item 2:",
                                                "\"exp\" holds the control "
                                                "character U+0009 as a raw byte"};
        QTest::newRow("bell") << en << withRawExp(R"("exp": "Be\u0007cause.")")
                              << QStringList{"q.json: item 2:", "\"exp\" holds the control "
                                                                "character U+0007"};
        QTest::newRow("escape in a sign name")
            << "content/signs/es.json" << array({with(sign(1), "details", "Stop\x1b[0m")})
            << QStringList{"signs/es.json: item 1:", "\"details\" holds the control "
                                                     "character U+001B"};
        // Invisible characters that break or split a line where a newline is refused.
        QTest::newRow("line separator")
            << en << withRawExp(R"("exp": "Be\u2028cause.")")
            << QStringList{"q.json: item 2:", "\"exp\" holds the invisible character U+2028"};
        QTest::newRow("paragraph separator")
            << en << questions(with(q2, "question", QString::fromUtf8("Why?\u2029Because")))
            << QStringList{"q.json: item 2:", "\"question\" holds the invisible character U+2029"};
        QTest::newRow("zero-width space in a sign name")
            << "content/signs/en.json"
            << array({with(sign(1), "details", QString::fromUtf8("Sto\u200Bp"))})
            << QStringList{"signs/en.json: item 1:",
                           "\"details\" holds the invisible character U+200B"};
        QTest::newRow("key that is no UTF-8")
            << en << withRawExp("\"e\xe2\x82xp\": \"Because.\"")
            << QStringList{"q.json: item 2:", "a key is not valid UTF-8"};

        // Field lengths have limits well above the longest real entry.
        QTest::newRow("overlong explanation")
            << en << questions(with(q2, "exp", QString(100000, QLatin1Char('x'))))
            << QStringList{"q.json: item 2:", "\"exp\" is 100000 characters long"};
        QTest::newRow("overlong sign name")
            << "content/signs/es.json"
            << array({with(sign(1), "details", QString(5000, QLatin1Char('x')))})
            << QStringList{"signs/es.json: item 1:", "\"details\" is 5000 characters long"};
        QTest::newRow("overlong state title")
            << states << array({with(state(1, 2, 1), "title", QString(500, QLatin1Char('X')))})
            << QStringList{"states.json: item 1:", "\"title\" is 500 characters long"};
    }

    void refusesBadContent() {
        QFETCH(QString, file);
        QFETCH(QByteArray, text);
        QFETCH(QStringList, expected);
        if (text.isEmpty())
            QVERIFY(QFile::remove(path(file)));
        else
            write(file, text);

        const Run run = build();
        QCOMPARE(run.exitCode, 1);
        for (const QString& fragment : expected)
            QVERIFY2(run.errors.contains(fragment), qPrintable(run.errors));
        QVERIFY(!QFile::exists(path("out/rok_exam.db")));
        QVERIFY(!QFile::exists(path("out/rok_exam.db.part")));
    }

    // An artwork file must be a picture: it parses as SVG, has a picture area and draws something
    // in it. Named by every item that uses it, a sign and a question alike.
    void refusesArtworkThatShowsNothing_data() {
        QTest::addColumn<QByteArray>("artwork");
        QTest::addColumn<QString>("problem");
        QTest::newRow("one space") << QByteArray(" ") << "is not a readable SVG picture";
        QTest::newRow("plain text") << QByteArray("Stop sign\n") << "is not a readable SVG picture";
        QTest::newRow("truncated")
            << svg(R"(<rect width="10" height=)") << "is not a readable SVG picture";
        QTest::newRow("empty picture area")
            << QByteArray(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 0">)"
                          R"(<rect width="10" height="10"/></svg>)")
            << "has an empty picture area";
        QTest::newRow("nothing inside") << svg("</svg>") << "draws nothing";
        QTest::newRow("only outside the picture area")
            << svg(R"(<rect x="20" y="20" width="5" height="5"/></svg>)") << "draws nothing";
        QTest::newRow("only unpainted shapes")
            << svg(R"(<rect width="10" height="10" fill="none"/></svg>)") << "draws nothing";
    }
    void refusesArtworkThatShowsNothing() {
        QFETCH(QByteArray, artwork);
        QFETCH(QString, problem);
        write("art/bad.svg", artwork);
        for (const QString language : {"en", "es"}) {
            write("content/signs/" + language + ".json", array({with(sign(1), "image", "bad")}));
            write("content/questions/" + language + "/q.json",
                  array({question(1), with(question(2), "image", "bad")}));
        }
        const Run run = build();
        QCOMPARE(run.exitCode, 1);
        const QString what = "the artwork " + path("art/bad.svg") + " of image \"bad\" " + problem;
        for (const QString item : {"signs/en.json: item 1: ", "questions/es/q.json: item 2: "})
            QVERIFY2(run.errors.contains(item + what), qPrintable(run.errors));
        QVERIFY(!QFile::exists(path("out/rok_exam.db")));
    }

    // Limits count characters: an emoji is one, although UTF-16 writes it in two units.
    void lengthLimitsCountCharacters_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("at the limit") << 600 << 0;
        QTest::newRow("one above") << 601 << 1;
    }
    void lengthLimitsCountCharacters() {
        QFETCH(int, count);
        QFETCH(int, exitCode);
        const QString emoji = QString::fromUtf8("\U0001F697").repeated(count);
        write("content/questions/en/q.json",
              array({question(1), with(question(2), "question", emoji)}));
        const Run run = build();
        QCOMPARE(run.exitCode, exitCode);
        if (exitCode != 0)
            QVERIFY2(
                run.errors.contains(
                    QStringLiteral("\"question\" is %1 characters long; at most 600").arg(count)),
                qPrintable(run.errors));
    }

    // Empty in both languages, the lists agree with each other, yet the app would show no signs.
    void refusesAnEmptyCatalogue() {
        write("content/signs/en.json", "[]");
        write("content/signs/es.json", "[]");
        const Run run = build();
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.errors.contains("signs/en.json: holds no items"), qPrintable(run.errors));
        QVERIFY2(run.errors.contains("signs/es.json: holds no items"), qPrintable(run.errors));
    }

    // Escapes, brackets and key-like text inside strings, a surrogate pair and multi-byte
    // characters are content, not structure: the build takes them and stores them as written.
    // (A plain literal: the meta-object compiler misreads a raw one that holds \\".)
    void keepsTextThatLooksLikeStructure() {
        write("content/questions/en/q.json",
              withRawExp("\"exp\": \"Say \\\"exp\\\": {\\\"a\\\": [1, 2]}, \\ud83d\\ude97 "
                         "ñ\\u00e9 \\\\\""));
        const Run run = build();
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
        SQLite::Database db(path("out/rok_exam.db").toStdString());
        QCOMPARE(text(db, "SELECT exp FROM question_en WHERE id = 2"),
                 QString::fromUtf8("Say \"exp\": {\"a\": [1, 2]}, \U0001F697 ñé \\"));
    }

    void writesTablesColumnsAndStorageClasses() {
        const Run run = build();
        QVERIFY2(run.exitCode == 0, qPrintable(run.errors));
        QCOMPARE(QDir(path("out")).entryList(QDir::Files), QStringList{"rok_exam.db"});

        SQLite::Database db(path("out/rok_exam.db").toStdString());
        QCOMPARE(text(db, "PRAGMA journal_mode"), QStringLiteral("delete"));
        QStringList tables;
        SQLite::Statement names(
            db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
        while (names.executeStep())
            tables << QString::fromStdString(names.getColumn(0).getString());
        QCOMPARE(tables, (QStringList{"exam", "question_en", "question_es", "traffic_sign",
                                      "traffic_sign_es"}));

        const QString question = "id:integer question:text answer:text a:text b:text c:text d:text "
                                 "image:text exp:text category:text";
        const QString sign = "id:integer image:text details:text category:text";
        const QMap<QString, QString> expected{
            {"exam", "id:integer category:text image:integer details:integer"},
            {"question_en", question},
            {"question_es", question},
            {"traffic_sign", sign},
            {"traffic_sign_es", sign}};
        for (const QString& table : tables) {
            QStringList found;
            SQLite::Statement columns(db, "SELECT name FROM pragma_table_info(?) ORDER BY cid");
            columns.bind(1, table.toStdString());
            while (columns.executeStep()) {
                const QString column = QString::fromStdString(columns.getColumn(0).getString());
                // Every row holds the one storage class of its column, never NULL.
                SQLite::Statement types(db,
                                        QStringLiteral("SELECT DISTINCT typeof(\"%1\") FROM \"%2\"")
                                            .arg(column, table)
                                            .toStdString());
                QStringList classes;
                while (types.executeStep())
                    classes << QString::fromStdString(types.getColumn(0).getString());
                found << column + ":" + classes.join("|");
            }
            QCOMPARE(found.join(' '), expected.value(table));
        }
        QCOMPARE(text(db, "SELECT answer || '/' || d FROM question_en WHERE id = 2"),
                 QStringLiteral("2/Fourth"));
        QCOMPARE(
            text(db, "SELECT category || '/' || image || '/' || details FROM exam WHERE id = 1"),
            QStringLiteral("ALASKA/2/1"));
    }

    // A second build over an earlier database replaces it when it succeeds, else leaves it be.
    void secondBuild_data() {
        QTest::addColumn<int>("correct");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("ids");
        QTest::newRow("accepted") << 2 << 0 << "7";
        QTest::newRow("refused") << 3 << 1 << "1,2";
    }

    void secondBuild() {
        QFETCH(int, correct);
        QFETCH(int, exitCode);
        QFETCH(QString, ids);
        QCOMPARE(build().exitCode, 0);
        write("content/states.json", array({state(7, 2, correct)}));
        QCOMPARE(build().exitCode, exitCode);
        SQLite::Database db(path("out/rok_exam.db").toStdString());
        QCOMPARE(text(db, "SELECT group_concat(id) FROM exam"), ids);
    }

    void fixtureHasTheAgreedContent() {
        SQLite::Database db(FIXTURE_DB);
        QCOMPARE(text(db, "SELECT group_concat(category || ' ' || image || ' ' || details, ', ') "
                          "FROM exam"),
                 QStringLiteral("ALASKA 5 4, NEW JERSEY 10 8, OREGON 12 9"));
        for (const std::string table : {"question_en", "question_es"}) {
            const std::string ids = "SELECT group_concat(id) FROM " + table;
            QCOMPARE(text(db, ids),
                     QStringLiteral("501,502,503,504,505,506,507,508,509,510,563,575"));
            QCOMPARE(text(db, ids + " WHERE id IN (502, 563, 575) AND answer = '1'"),
                     QStringLiteral("502,575"));
            QCOMPARE(text(db, ids + " WHERE d = ''"), QStringLiteral("505"));
            QCOMPARE(text(db, ids + " WHERE image <> ''"), QStringLiteral("506"));
        }
        for (const std::string table : {"traffic_sign", "traffic_sign_es"})
            QCOMPARE(text(db, "SELECT group_concat(category || ':' || n) FROM (SELECT category, "
                              "count(*) AS n FROM " +
                                  table + " GROUP BY category ORDER BY category)"),
                     QStringLiteral("regulation:2,school:1,warning:3"));
    }
};

QTEST_GUILESS_MAIN(TestBuilder)
#include "tst_builder.moc"
