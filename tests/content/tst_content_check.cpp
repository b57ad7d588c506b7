#include "allowed_groups.h"
#include "rules.h"

#include <QtTest>

using namespace content_check;

Q_DECLARE_METATYPE(content_check::Question)

namespace {

Question question(qint64 id, const QString& text, const QStringList& options, int answer,
                  const QString& image = {}, const QString& explanation = {}) {
    return {id, text, options, answer, image, explanation};
}

// Questions on topics of their own, so that the words of the questions under test stand out.
QList<Question> background() {
    return {
        question(901, "When may you park on a sidewalk?", {"Never", "At night", "Briefly", ""}, 1,
                 {}, "Sidewalks belong to people on foot."),
        question(902, "Fog is thick. Use:", {"Low beams", "High beams", "No lights", ""}, 1, {},
                 "High beams reflect off fog."),
        question(903, "Tires wear fastest when they are:", {"Underinflated", "New", "Cold", ""}, 1,
                 {}, "Low pressure makes the tread flex and heat up."),
        question(904, "A permit holder may drive:", {"With a licensed adult", "Alone", "", ""}, 1,
                 {}, "A learner needs a licensed driver beside them."),
        question(905, "Before backing up, you should:", {"Look behind you", "Honk", "", ""}, 1, {},
                 "Mirrors do not show everything behind the car."),
        question(906, "Your registration card stays:", {"In the vehicle", "At home", "", ""}, 1, {},
                 "An officer may ask to see it."),
    };
}

// `count` four-option questions whose right option `a` stands at length rank `rank`
// (0 = longest … 3 = shortest) among options 9, 8, 7 and 6 characters long.
QList<Question> atRank(int rank, int count, qint64 firstId) {
    QList<Question> bank;
    for (qint64 id = firstId; id < firstId + count; ++id) {
        QStringList options;
        for (int length = 9; length > 5; --length)
            options << QStringLiteral("W%1").arg(length).leftJustified(length, 'x');
        // A word of its own, so that no two right options repeat each other.
        options[rank] = QStringLiteral("R%1").arg(id).leftJustified(9 - rank, 'x');
        options.move(rank, 0);
        bank.append(question(id, QStringLiteral("Which?"), options, 1));
    }
    return bank;
}

const Limits limitsWithGroups{
    .sameTopic = {{{502, 563, 575}, QStringLiteral("under-21 limit")},
                  {{377, 378}, QStringLiteral("yellow lines")}},
    .samePicture = {{{312, 414}, QStringLiteral("trains in wrong options")}},
};

qsizetype unexplained(const QList<NearDuplicate>& pairs) {
    return std::count_if(pairs.begin(), pairs.end(),
                         [](const NearDuplicate& pair) { return pair.allowedBecause.isEmpty(); });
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

    void stems_data() {
        QTest::addColumn<QStringList>("forms");
        QTest::addColumn<bool>("spanish");
        QTest::addColumn<bool>("same");
        QTest::newRow("merge, merging") << QStringList{"merge", "merging"} << false << true;
        QTest::newRow("stop, stopped") << QStringList{"stop", "stopped"} << false << true;
        QTest::newRow("brakes, braking") << QStringList{"brakes", "braking"} << false << true;
        QTest::newRow("low, lower") << QStringList{"low", "lower"} << false << true;
        QTest::newRow("passing, parked") << QStringList{"passing", "parked"} << false << false;
        QTest::newRow("senal, senales") << QStringList{"senal", "senales"} << true << true;
        QTest::newRow("incorpora, incorporarse")
            << QStringList{"incorpora", "incorporarse"} << true << true;
        QTest::newRow("frenar, freno") << QStringList{"frenar", "freno"} << true << true;
        QTest::newRow("carril, carro") << QStringList{"carril", "carro"} << true << false;
    }
    void stems() {
        QFETCH(QStringList, forms);
        QFETCH(bool, spanish);
        QFETCH(bool, same);
        const Language language = spanish ? Language::Spanish : Language::English;
        QCOMPARE(stem(forms.first(), language) == stem(forms.last(), language), same);
    }

    void wordDuplicates_data() {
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
    void wordDuplicates() {
        QFETCH(Question, first);
        QFETCH(Question, second);
        QFETCH(bool, flagged);
        QFETCH(bool, spanish);
        const Report report = check(
            {first, second}, spanish ? Language::Spanish : Language::English, limitsWithGroups);
        QCOMPARE(unexplained(report.wordDuplicates), flagged ? 1 : 0);
        if (flagged) {
            QCOMPARE(report.wordDuplicates.first().first, first.id);
            QCOMPARE(report.wordDuplicates.first().second, second.id);
            QVERIFY(!report.passes(limitsWithGroups));
        }
    }

    void allowedPairCarriesItsReason() {
        const Report report = check(
            {question(502, "What is the BAC limit for drivers under 21?", {"0.02%", "0.08%"}, 1),
             question(575, "What BAC limit do drivers under 21 have?", {"0.02%", "0.08%"}, 1)},
            Language::English, limitsWithGroups);
        QCOMPARE(report.wordDuplicates.size(), 1);
        QCOMPARE(report.wordDuplicates.first().allowedBecause, QStringLiteral("under-21 limit"));
        QCOMPARE(unexplained(report.wordDuplicates), 0);
    }

    void meaningDuplicates_data() {
        QTest::addColumn<Question>("first");
        QTest::addColumn<Question>("second");
        QTest::addColumn<bool>("flagged");
        const Question whoseLimit = question(
            531, "Zero-tolerance laws mainly apply to:",
            {"drivers under 21", "drivers over 65", "truck drivers", "new residents"}, 1, {},
            "Zero-tolerance laws set a very low blood-alcohol limit for drivers under 21, who may "
            "not legally drink at all.");
        const QString limitText = QStringLiteral(
            "Zero-tolerance laws set a lower blood-alcohol limit for drivers under 21. What is "
            "that limit?");
        const QStringList limitOptions = {"0.02%", "0.08%", "0.10%", "0.05%"};
        const QString limitExplanation = QStringLiteral(
            "Because people under 21 may not legally drink, their limit is set at or very near "
            "zero.");
        // Less than half of their question and answer words in common (the word measure passes
        // them), yet the stem of one answers the other.
        QTest::newRow("one fact in other words")
            << whoseLimit << question(575, limitText, limitOptions, 1, {}, limitExplanation)
            << true;
        QTest::newRow("a picture question meets a text question")
            << whoseLimit
            << question(575, limitText, limitOptions, 1, "bac_chart", limitExplanation) << true;
        QTest::newRow("another fact of the same topic")
            << whoseLimit
            << question(576, "Refusing a breath test when a police officer asks for one leads to:",
                        {"losing your license", "nothing", "a warning", ""}, 1, {},
                        "Implied-consent laws suspend the license of a driver who refuses.")
            << false;
        const Question curve = question(314, "When you see this sign, you should:",
                                        {"Slow down before the curve", "Speed up", "", ""}, 1,
                                        "w1_2_curve", "Slow down before entering the curve.");
        QTest::newRow("different pictures are not compared")
            << curve
            << question(316, curve.text, curve.options, 1, "w1_4_reverse_curve", curve.explanation)
            << false;
    }
    void meaningDuplicates() {
        QFETCH(Question, first);
        QFETCH(Question, second);
        QFETCH(bool, flagged);
        const Report report =
            check(background() << first << second, Language::English, limitsWithGroups);
        QCOMPARE(unexplained(report.meaningDuplicates), flagged ? 1 : 0);
        QCOMPARE(unexplained(report.wordDuplicates), 0);
        if (flagged) {
            QCOMPARE(report.meaningDuplicates.first().first, first.id);
            QCOMPARE(report.meaningDuplicates.first().second, second.id);
            QVERIFY(!report.passes(limitsWithGroups));
        }
    }

    void pictureGiveAways_data() {
        QTest::addColumn<Question>("giver");
        QTest::addColumn<QStringList>("places");
        QTest::addColumn<QString>("reason");
        const QString shield = QStringLiteral("m1_1_interstate_route");
        QTest::newRow("stem names the answer")
            << question(587, "This shield marks Interstate 80. Even-numbered ones run:",
                        {"east and west", "north and south", "in circles", ""}, 1, shield)
            << QStringList{"stem"} << QString();
        QTest::newRow("right option names it")
            << question(588, "What color is this shield?",
                        {"Red, white and blue, like every Interstate shield", "Green", "Brown", ""},
                        1, shield)
            << QStringList{"a"} << QString();
        QTest::newRow("words every option shares tell nothing")
            << question(589, "The colors of this route shield are:",
                        {"Red, white and blue", "Green and white", "", ""}, 1, shield)
            << QStringList{} << QString();
        QTest::newRow("another picture")
            << question(590, "This shield marks Interstate 80. Even-numbered ones run:",
                        {"east and west", "north and south", "in circles", ""}, 1, "m1_4_u_s_route")
            << QStringList{} << QString();
        QTest::newRow("allowed")
            << question(312, "This shield marks Interstate 80. Even-numbered ones run:",
                        {"east and west", "north and south", "in circles", ""}, 1, shield)
            << QStringList{"stem"} << "trains in wrong options";
    }
    void pictureGiveAways() {
        QFETCH(Question, giver);
        QFETCH(QStringList, places);
        QFETCH(QString, reason);
        const Question asker = question(
            414, "This shield marks:", {"An Interstate route", "A U.S. route", "A park", ""}, 1,
            QStringLiteral("m1_1_interstate_route"));
        const Report report =
            check(background() << asker << giver, Language::English, limitsWithGroups);
        QCOMPARE(report.pictureGiveAways.size(), places.isEmpty() ? 0 : 1);
        if (places.isEmpty())
            return;
        const PictureGiveAway found = report.pictureGiveAways.first();
        QCOMPARE(found.giver, giver.id);
        QCOMPARE(found.asker, asker.id);
        QCOMPARE(found.places, places);
        QCOMPARE(found.allowedBecause, reason);
        const QString failures = report.failures(limitsWithGroups).join('\n');
        QCOMPARE(failures.contains("give away"), reason.isEmpty());
    }

    void lengthRank_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QList<double>>("credit");
        QTest::newRow("second-longest")
            << QStringList{"Short", "The longest option", "Medium one", "Tiny"} << 3
            << QList<double>{0, 1, 0, 0};
        QTest::newRow("shortest") << QStringList{"Short", "The longest option", "Medium one",
                                                 "Tiny"}
                                  << 4 << QList<double>{0, 0, 0, 1};
        QTest::newRow("tied for longest shares two ranks")
            << QStringList{"Same size", "Same size", "Short", "Tiny"} << 1
            << QList<double>{0.5, 0.5, 0, 0};
        QTest::newRow("all tied") << QStringList{"aa", "bb", "cc", "dd"} << 2
                                  << QList<double>{0.25, 0.25, 0.25, 0.25};
        QTest::newRow("three options, empty d")
            << QStringList{"Short", "Medium", "The longest", ""} << 2 << QList<double>{0, 1, 0};
        QTest::newRow("spaces and accent forms do not count")
            << QStringList{"Camio\u0301n ", "Camión", "Tren", ""} << 1
            << QList<double>{0.5, 0.5, 0};
    }
    void lengthRank() {
        QFETCH(QStringList, options);
        QFETCH(int, answer);
        QFETCH(QList<double>, credit);
        const LengthRanks ranks = lengthRanks({question(301, "Which?", options, answer)});
        QCOMPARE(ranks.tables.size(), 1);
        QCOMPARE(ranks.tables.first().optionCount, credit.size());
        QCOMPARE(ranks.tables.first().questions, 1);
        QCOMPARE(ranks.tables.first().credit, credit);
    }

    // Twenty four-option questions, `second` of them with the right option second-longest and the
    // rest spread over the other ranks: always picking the second-longest scores second / 20.
    void lengthRankLimit_data() {
        QTest::addColumn<int>("second");
        QTest::addColumn<bool>("passes");
        QTest::newRow("a quarter each") << 5 << true;
        QTest::newRow("five points above guessing") << 6 << true;
        QTest::newRow("ten points above guessing") << 7 << false;
    }
    void lengthRankLimit() {
        QFETCH(int, second);
        QFETCH(bool, passes);
        const int rest = 20 - second;
        const QList<Question> bank = atRank(1, second, 1000) +
                                     atRank(0, rest - 2 * (rest / 3), 2000) +
                                     atRank(2, rest / 3, 3000) + atRank(3, rest / 3, 4000);
        const Report report = check(bank, Language::English, Limits{});
        QCOMPARE(report.lengthRanks.tables.size(), 1);
        QCOMPARE(report.lengthRanks.tables.first().bestScore(), second / 20.0);
        QCOMPARE(report.lengthRanks.guessingScore(), 0.25);
        QCOMPARE(report.passes(Limits{}), passes);
    }

    // The learner picks the best rank for each option count: a cue in the few three-option
    // questions shows in their own table, and counts by their share in the whole bank.
    void lengthRankOverOptionCounts() {
        QList<Question> bank =
            atRank(0, 5, 1000) + atRank(1, 5, 2000) + atRank(2, 5, 3000) + atRank(3, 5, 4000);
        // Right option b: the middle in three of them, the shortest in the others.
        for (int i = 0; i < 6; ++i) {
            const QString right = i < 3 ? QStringLiteral("M%1xxxx").arg(i) : QString::number(i);
            bank.append(question(5000 + i, "Which?", {"Ccccc", right, "Ddddddddd", ""}, 2));
        }
        const LengthRanks ranks = check(bank, Language::English, Limits{}).lengthRanks;
        QCOMPARE(ranks.tables.size(), 2);
        QCOMPARE(ranks.tables.at(0).optionCount, 3);
        QCOMPARE(ranks.tables.at(0).credit, (QList<double>{0, 3, 3}));
        QCOMPARE(rankName(ranks.tables.at(0).bestRank(), 3), QStringLiteral("middle"));
        QCOMPARE(ranks.questions(), 26);
        QCOMPARE(ranks.bestScore(), (5 + 3) / 26.0);
        QCOMPARE(ranks.guessingScore(), (20 * 0.25 + 6 / 3.0) / 26.0);
        const QStringList failures = check(bank, Language::English, Limits{}).failures(Limits{});
        QCOMPARE(failures.size(), 1);
        QVERIFY2(failures.first().contains("3-option"), qPrintable(failures.first()));
    }

    void absoluteWord_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("spanish");
        QTest::addColumn<bool>("absolute");
        QTest::newRow("always") << "Always stop first" << false << true;
        QTest::newRow("only, capitals") << "ONLY at night" << false << true;
        QTest::newRow("inside another word") << "Walk down the hallway" << false << false;
        QTest::newRow("plain") << "Slow down and look" << false << false;
        QTest::newRow("solo with its old accent") << "Sólo de día" << true << true;
        QTest::newRow("nunca") << "No rebase nunca" << true << true;
        QTest::newRow("ningún") << "En ningún caso" << true << true;
        QTest::newRow("Spanish text, English word") << "Siempre" << false << false;
    }
    void absoluteWord() {
        QFETCH(QString, text);
        QFETCH(bool, spanish);
        QFETCH(bool, absolute);
        QCOMPARE(hasAbsoluteWord(text, spanish ? Language::Spanish : Language::English), absolute);
    }

    void cautionAndReasons_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("spanish");
        QTest::addColumn<bool>("cautious");
        QTest::addColumn<bool>("justified");
        QTest::newRow("slow, capitals") << "SLOW down" << false << true << false;
        QTest::newRow("a word form") << "Yielding to the bus" << false << true << false;
        QTest::newRow("inside another word") << "A slowpoke's lookout" << false << false << false;
        QTest::newRow("phrase whole") << "Stay well back" << false << true << false;
        QTest::newRow("phrase broken") << "Stay in the back seat" << false << false << false;
        QTest::newRow("because") << "Go, because it is green" << false << false << true;
        QTest::newRow("so, leading a reason")
            << "Honk so the rider speeds up" << false << false << true;
        QTest::newRow("so, giving none") << "Do so as long as you can" << false << false << false;
        QTest::newRow("so far, then a reason")
            << "Back up so far, so the car can pass" << false << false << true;
        QTest::newRow("both") << "Wait, since the light is red" << false << true << true;
        QTest::newRow("Spanish imperative") << "Reduzca la velocidad" << true << true << false;
        QTest::newRow("Spanish safe") << "Rebase cuando sea seguro" << true << true << false;
        QTest::newRow("Spanish insurance") << "Un seguro de choque" << true << false << false;
        QTest::newRow("Spanish verb with pronouns")
            << "Revisarlas a menudo" << true << true << false;
        QTest::newRow("Spanish phrase with accent")
            << "Pase, ya que tiene el paso" << true << false << true;
        QTest::newRow("para, no reason") << "Para dar vuelta" << true << false << false;
        QTest::newRow("para que") << "Acelere para que no lo rebase" << true << false << true;
        QTest::newRow("Spanish text, English word") << "Wait" << true << false << false;
    }
    void cautionAndReasons() {
        QFETCH(QString, text);
        QFETCH(bool, spanish);
        QFETCH(bool, cautious);
        QFETCH(bool, justified);
        const Language language = spanish ? Language::Spanish : Language::English;
        QCOMPARE(hasCautiousWording(text, language), cautious);
        QCOMPARE(hasJustificationClause(text, language), justified);
    }

    // Four two-option questions whose first `wrongMarked` wrong and first `rightMarked` right
    // options carry `mark`; right and wrong options are of one length.
    void optionMarkLimits_data() {
        QTest::addColumn<QString>("mark");
        QTest::addColumn<int>("wrongMarked");
        QTest::addColumn<int>("rightMarked");
        QTest::addColumn<QString>("failure"); // empty: the bank passes this rule
        QTest::newRow("no absolute word") << "always" << 0 << 0 << "";
        QTest::newRow("absolute words as often right as wrong") << "always" << 2 << 2 << "";
        QTest::newRow("absolute words only in wrong options")
            << "always" << 1 << 0 << "absolute words stand in 25.0 % of wrong and 0.0 %";
        QTest::newRow("cautious words as often right as wrong") << "slowly" << 2 << 2 << "";
        QTest::newRow("cautious words only in right options")
            << "slowly" << 0 << 1 << "cautious words stand in 0.0 % of wrong and 25.0 %";
        QTest::newRow("reasons as often right as wrong") << "since" << 3 << 3 << "";
        QTest::newRow("reasons only in wrong options")
            << "since" << 2 << 0 << "justification clauses stand in 50.0 % of wrong and 0.0 %";
    }
    void optionMarkLimits() {
        QFETCH(QString, mark);
        QFETCH(int, wrongMarked);
        QFETCH(int, rightMarked);
        QFETCH(QString, failure);
        const QStringList topics = {"parking", "fog", "trains", "trucks"};
        QList<Question> bank;
        for (int i = 0; i < 4; ++i) {
            const QString right =
                (i < rightMarked ? mark : QStringLiteral("mostly")) + ' ' + topics.at(i);
            const QString wrong =
                (i < wrongMarked ? mark : QStringLiteral("often")) + ' ' + topics.at(i) + '!';
            bank.append(question(700 + i, topics.at(i) + '?', {right, wrong}, 1));
        }
        const Report report = check(bank, Language::English, Limits{});
        const OptionShares shares = mark == "always"   ? report.absoluteWords
                                    : mark == "slowly" ? report.cautiousWording
                                                       : report.justifications;
        QCOMPARE(shares.wrong, wrongMarked);
        QCOMPARE(shares.right, rightMarked);
        QCOMPARE(shares.wrongOptions, 4);
        const QString failures = report.failures(Limits{}).join('\n');
        if (failure.isEmpty())
            QVERIFY2(!failures.contains(" stand in "), qPrintable(failures));
        else
            QVERIFY2(failures.contains(failure), qPrintable(failures));
    }

    // Which options the learner who reads only the surface keeps, rule after rule.
    void surfaceReaderKeeps_data() {
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<QList<int>>("kept");
        QTest::newRow("the one cautious option")
            << QStringList{"Speed up", "Slow down", "Honk", "Flash your lights"} << QList<int>{1};
        QTest::newRow("no cautious option: all stay")
            << QStringList{"Speed up", "Honk", "Pass", ""} << QList<int>{0, 1, 2};
        QTest::newRow("a reason goes first, though cautious")
            << QStringList{"Wait, because it is red", "Slow down", "Go", ""} << QList<int>{1};
        QTest::newRow("an absolute word goes, then the cautious one stays")
            << QStringList{"Never slow down", "Slow down and look", "Pass", "Honk"}
            << QList<int>{1};
        QTest::newRow("a rule that would leave nothing is passed over")
            << QStringList{"Always stop", "Never stop", "Only at night", ""} << QList<int>{0, 1, 2};
        QTest::newRow("every option cautious")
            << QStringList{"Wait", "Yield", "Slow down", "Look left"} << QList<int>{0, 1, 2, 3};
    }
    void surfaceReaderKeeps() {
        QFETCH(QStringList, options);
        QFETCH(QList<int>, kept);
        QCOMPARE(content_check::surfaceReaderKeeps(question(301, "What now?", options, 1),
                                                   Language::English),
                 kept);
    }

    // Twenty three-option questions: in `cautiousRight` of them the right option is the only
    // cautious one, in `cautiousWrong` a wrong option is; the rest give no cue.
    void surfaceReaderLimit_data() {
        QTest::addColumn<int>("cautiousRight");
        QTest::addColumn<int>("cautiousWrong");
        QTest::addColumn<double>("score");
        QTest::addColumn<bool>("passes");
        QTest::newRow("no cue") << 0 << 0 << 1.0 / 3 << true;
        QTest::newRow("3.3 points over guessing") << 1 << 0 << (1 + 19 / 3.0) / 20 << true;
        QTest::newRow("6.7 points over") << 2 << 0 << (2 + 18 / 3.0) / 20 << false;
        QTest::newRow("5 points over, a wrong cautious option making up for one")
            << 2 << 1 << (2 + 0 + 17 / 3.0) / 20 << true;
    }
    void surfaceReaderLimit() {
        QFETCH(int, cautiousRight);
        QFETCH(int, cautiousWrong);
        QFETCH(double, score);
        QFETCH(bool, passes);
        QList<Question> bank;
        for (int i = 0; i < 20; ++i) {
            QStringList options = {QStringLiteral("Drive on %1").arg(i),
                                   QStringLiteral("Turn at %1").arg(i),
                                   QStringLiteral("Park by %1").arg(i)};
            if (i < cautiousRight)
                options[0] = QStringLiteral("Wait at %1").arg(i);
            else if (i < cautiousRight + cautiousWrong)
                options[1] = QStringLiteral("Wait at %1").arg(i);
            bank.append(question(800 + i, QStringLiteral("Q%1?").arg(i), options, 1));
        }
        const SurfaceReaderScore reader = surfaceReaderScore(bank, Language::English);
        QCOMPARE(reader.questions, 20);
        QVERIFY(qFuzzyCompare(reader.score(), score));
        QVERIFY(qFuzzyCompare(reader.guessingScore(), 1.0 / 3));
        const QString failures =
            check(bank, Language::English, Limits{}).failures(Limits{}).join('\n');
        QVERIFY2(failures.contains("surface") != passes, qPrintable(failures));
    }

    void smallLetterStarts_data() {
        QTest::addColumn<QString>("option");
        QTest::addColumn<bool>("flagged");
        QTest::newRow("capital") << "Slow down" << false;
        QTest::newRow("small") << "slow down" << true;
        QTest::newRow("digit first") << "15 feet" << false;
        QTest::newRow("quoted capital") << "\"STOP\" means stop" << false;
        QTest::newRow("Spanish opening mark, small") << "¿y si llueve?" << true;
        QTest::newRow("accented capital") << "Él cede el paso" << false;
    }
    void smallLetterStarts() {
        QFETCH(QString, option);
        QFETCH(bool, flagged);
        const QList<Question> bank = {
            question(312, "At this sign:", {"Stop", option, "Go", ""}, 1)};
        QCOMPARE(content_check::smallLetterStarts(bank),
                 flagged ? QStringList{"312 b"} : QStringList{});
        const QString failures =
            check(bank, Language::English, Limits{}).failures(Limits{}).join('\n');
        QCOMPARE(failures.contains("options starting with a small letter (1): 312 b"), flagged);
    }

    // A group is kept while it explains a pair in one language or the other.
    void unusedGroups() {
        const Limits limits{
            .sameTopic = {{{502, 575}, QStringLiteral("under-21 limit")},
                          {{377, 378}, QStringLiteral("yellow lines")}},
            .samePicture = {{{312, 414}, QStringLiteral("trains in wrong options")}},
        };
        const QList<Question> english = {
            question(502, "What is the BAC limit for drivers under 21?", {"0.02%", "0.08%"}, 1),
            question(575, "What BAC limit do drivers under 21 have?", {"0.02%", "0.08%"}, 1)};
        const QList<Question> spanish = {question(377,
                                                  "¿Qué significa una línea amarilla continua?",
                                                  {"No rebase", "Rebase"}, 1),
                                         question(378, "¿Qué significa la línea amarilla continua?",
                                                  {"No rebase", "Rebase"}, 1)};
        const Report en = check(english, Language::English, limits);
        const Report es = check(spanish, Language::Spanish, limits);
        QCOMPARE(content_check::unusedGroups(limits, {en, es}),
                 QStringList{"same-picture group 312/414 (\"trains in wrong options\") explains "
                             "no pair any more"});
        QCOMPARE(content_check::unusedGroups(limits, {en}).size(), 2);
    }

    void allowedGroupsFile_data() {
        QTest::addColumn<QByteArray>("text"); // empty: no file
        QTest::addColumn<int>("sameTopic");
        QTest::addColumn<int>("samePicture");
        QTest::addColumn<QString>("problem"); // empty: none
        const QByteArray pictures = R"(, "same_picture": [{"ids": [312, 414], "reason": "r"}]})";
        QTest::newRow("sound") << QByteArray(
                                      R"({"same_topic": [{"ids": [1, 2, 3], "reason": "a"}])") +
                                      pictures
                               << 1 << 1 << "";
        QTest::newRow("no file") << QByteArray() << 0 << 0 << "cannot be read";
        QTest::newRow("not JSON") << QByteArray("{same_topic") << 0 << 0
                                  << "not an object of the arrays";
        QTest::newRow("a list missing")
            << QByteArray(R"({"same_topic": []})") << 0 << 0 << "not an object of the arrays";
        QTest::newRow("one id") << QByteArray(R"({"same_topic": [{"ids": [5], "reason": "a"}])") +
                                       pictures
                                << 0 << 1 << "same_topic entry 1: needs two or more different ids";
        QTest::newRow("an id twice")
            << QByteArray(R"({"same_topic": [{"ids": [5, 5], "reason": "a"}])") + pictures << 0 << 1
            << "needs two or more different ids";
        QTest::newRow("an id as text")
            << QByteArray(R"({"same_topic": [{"ids": [5, "6"], "reason": "a"}])") + pictures << 0
            << 1 << "an id is not a positive integer";
        QTest::newRow("no reason")
            << QByteArray(R"({"same_topic": [{"ids": [5, 6], "reason": " "}])") + pictures << 0 << 1
            << "gives no reason";
        QTest::newRow("an unknown key, the next entry still read")
            << QByteArray(R"({"same_topic": [{"ids": [5, 6], "reason": "a", "note": "b"},)"
                          R"( {"ids": [7, 8], "reason": "c"}])") +
                   pictures
            << 1 << 1 << "same_topic entry 1: must be an object of \"ids\" and \"reason\"";
    }
    void allowedGroupsFile() {
        QFETCH(QByteArray, text);
        QFETCH(int, sameTopic);
        QFETCH(int, samePicture);
        QFETCH(QString, problem);
        QTemporaryDir dir;
        const QString path = dir.filePath("content_check_allowed.json");
        if (!text.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(text);
        }
        Limits limits;
        QStringList problems;
        loadAllowedGroups(path, limits, problems);
        QCOMPARE(limits.sameTopic.size(), sameTopic);
        QCOMPARE(limits.samePicture.size(), samePicture);
        if (problem.isEmpty()) {
            QCOMPARE(problems, QStringList{});
            QCOMPARE(limits.sameTopic.first().ids, (QSet<qint64>{1, 2, 3}));
            QCOMPARE(limits.samePicture.first().reason, QStringLiteral("r"));
        } else {
            QCOMPARE(problems.size(), 1);
            QVERIFY2(problems.first().startsWith(path), qPrintable(problems.first()));
            QVERIFY2(problems.first().contains(problem), qPrintable(problems.first()));
        }
    }
};

QTEST_GUILESS_MAIN(TestContentCheck)
#include "tst_content_check.moc"
