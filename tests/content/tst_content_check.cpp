#include "rules.h"

#include <QtTest>

using namespace content_check;

Q_DECLARE_METATYPE(content_check::Question)

namespace {

Question question(qint64 id, const QString& text, const QStringList& options, int answer,
                  const QString& image = {}) {
    return {id, text, options, answer, image};
}

// Ten questions on different topics whose right option `a` is strictly the longest in the first
// `longest`.
QList<Question> bankWithLongestRight(int longest) {
    const QStringList topics = {"parking", "fog",   "trains", "trucks",  "mirrors",
                                "tires",   "ramps", "horns",  "bridges", "permits"};
    QList<Question> bank;
    for (int i = 0; i < topics.size(); ++i) {
        const QString right = i < longest ? QString(20, '*') : QStringLiteral("*");
        bank.append(question(301 + i, topics.at(i) + '?', {right, "wrong", "other", ""}, 1));
    }
    return bank;
}

} // namespace

// The rules of the content check, on tiny question sets.
class TestContentCheck : public QObject {
    Q_OBJECT

private slots:
    void contentWords_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("spanish");
        QTest::addColumn<QStringList>("words");
        QTest::newRow("little words go")
            << "The car is at the curb" << false << QStringList{"car", "curb"};
        QTest::newRow("negation stays")
            << "You may not pass" << false << QStringList{"not", "pass"};
        QTest::newRow("case, accents and punctuation")
            << "¿Cuándo da vuelta el CAMIÓN?" << true << QStringList{"da", "vuelta", "camion"};
        QTest::newRow("numbers are words") << "0.08% BAC" << false << QStringList{"0", "08", "bac"};
    }
    void contentWords() {
        QFETCH(QString, text);
        QFETCH(bool, spanish);
        QFETCH(QStringList, words);
        QCOMPARE(content_check::contentWords(text, spanish ? Language::Spanish : Language::English),
                 QSet<QString>(words.begin(), words.end()));
    }

    void nearDuplicates_data() {
        QTest::addColumn<Question>("first");
        QTest::addColumn<Question>("second");
        QTest::addColumn<bool>("flagged");
        QTest::addColumn<bool>("spanish");
        const QStringList exitOptions = {"Back up", "Go on to the next exit", "Stop", ""};
        const Question missedExit =
            question(447, "If you miss your exit on a freeway, you should:", exitOptions, 2);
        QTest::newRow("word for word")
            << missedExit
            << question(579, "If you miss your exit on a freeway, you should:", exitOptions, 2)
            << true << false;
        QTest::newRow("lightly reworded")
            << missedExit
            << question(580, "You missed your freeway exit. You should:",
                        {"Go on to the next exit", "Back up", "Turn around", ""}, 1)
            << true << false;
        QTest::newRow("asked the other way round")
            << question(438, "The hand signal for a left turn is:",
                        {"Left arm held straight out", "Left arm bent up", "", ""}, 1)
            << question(553, "A left arm held straight out is the hand signal for:",
                        {"A left turn", "A right turn", "Stopping", ""}, 1)
            << true << false;
        QTest::newRow("another fact")
            << missedExit
            << question(581, "Before changing lanes on a freeway, you should:",
                        {"Check your blind spot", "Honk", "Brake", ""}, 1)
            << false << false;
        QTest::newRow("same words, different pictures")
            << question(324, "This sign means:", {"Stop ahead", "Yield ahead", "", ""}, 1,
                        "w3_1_stop_ahead")
            << question(325, "This sign means:", {"Stop ahead", "Yield ahead", "", ""}, 1,
                        "w3_2_yield_ahead")
            << false << false;
        QTest::newRow("same picture asked twice")
            << question(309, "This sign means:", {"No trucks", "Truck stop", "", ""}, 1,
                        "r5_2_no_trucks")
            << question(564, "What does this sign mean?", {"Truck stop", "No trucks", "", ""}, 2,
                        "r5_2_no_trucks")
            << true << false;
        QTest::newRow("allowed twins")
            << question(502, "What is the BAC limit for drivers under 21?", {"0.02%", "0.08%"}, 1)
            << question(575, "What BAC limit do drivers under 21 have?", {"0.02%", "0.08%"}, 1)
            << false << false;
        QTest::newRow("one allowed id is not enough")
            << question(502, "What is the BAC limit for drivers under 21?", {"0.02%", "0.08%"}, 1)
            << question(600, "What BAC limit do drivers under 21 have?", {"0.02%", "0.08%"}, 1)
            << true << false;
        QTest::newRow("ids from two groups")
            << question(377, "What is the BAC limit for drivers under 21?", {"0.02%", "0.08%"}, 1)
            << question(502, "What BAC limit do drivers under 21 have?", {"0.02%", "0.08%"}, 1)
            << true << false;
        QTest::newRow("Spanish accents do not hide a copy")
            << question(610, "¿Qué significa esta señal?", {"Camión prohibido", "Curva"}, 1,
                        "r5_2_no_trucks")
            << question(611, "¿Que significa esta senal?", {"Camion prohibido", "Curva"}, 1,
                        "r5_2_no_trucks")
            << true << true;
    }
    void nearDuplicates() {
        QFETCH(Question, first);
        QFETCH(Question, second);
        QFETCH(bool, flagged);
        QFETCH(bool, spanish);
        const Limits limits{.allowedGroups = {{502, 563, 575}, {377, 378}}};
        const Report report =
            check({first, second}, spanish ? Language::Spanish : Language::English, limits);
        QCOMPARE(report.nearDuplicates.size(), flagged ? 1 : 0);
        if (flagged) {
            QCOMPARE(report.nearDuplicates.first().first, first.id);
            QCOMPARE(report.nearDuplicates.first().second, second.id);
        }
    }

    void strictlyLongest_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("longest");
        QTest::newRow("longest") << QStringList{"Short", "The longest option", "Medium one", "Tiny"}
                                 << 2 << true;
        QTest::newRow("tied") << QStringList{"Same size", "Same size", "Short", ""} << 1 << false;
        QTest::newRow("shorter") << QStringList{"Short", "A longer option", "", ""} << 1 << false;
        QTest::newRow("three options, empty d")
            << QStringList{"Short", "Medium", "The longest", ""} << 3 << true;
    }
    void strictlyLongest() {
        QFETCH(QStringList, options);
        QFETCH(int, answer);
        QFETCH(bool, longest);
        QCOMPARE(rightOptionStrictlyLongest(question(301, "Which?", options, answer)), longest);
    }

    void longestShareLimit_data() {
        QTest::addColumn<int>("longest");
        QTest::addColumn<bool>("passes");
        QTest::newRow("under the limit") << 2 << true;
        QTest::newRow("at the limit") << 3 << true;
        QTest::newRow("over the limit") << 4 << false;
    }
    void longestShareLimit() {
        QFETCH(int, longest);
        QFETCH(bool, passes);
        const Report report = check(bankWithLongestRight(longest), Language::English, Limits{});
        QVERIFY(report.nearDuplicates.isEmpty());
        QCOMPARE(report.strictlyLongest, longest);
        QCOMPARE(report.passes(Limits{}), passes);
    }

    void duplicateFailsTheCheck() {
        QList<Question> bank = bankWithLongestRight(0);
        bank.append(bank.first());
        bank.last().id = 400;
        QVERIFY(!check(bank, Language::English, Limits{}).passes(Limits{}));
    }
};

QTEST_GUILESS_MAIN(TestContentCheck)
#include "tst_content_check.moc"
