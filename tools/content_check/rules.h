#pragma once

#include "duplicates.h"
#include "length_ranks.h"
#include "pictures.h"
#include "question.h"
#include "text.h"
#include "wording.h"

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cmath>

// The rules that keep the question bank teaching: no question may repeat another's fact or give
// away another's answer, and no cue but the knowledge asked for may point to the right option.
namespace content_check {

// Ids that were read together and found to ask different facts, or the same fact on purpose.
struct AllowedGroup {
    QSet<qint64> ids;
    QString reason;
};

struct Limits {
    // Word-set similarity at or above which two questions count as asking the same thing. In the
    // bank as first written, every pair at 0.5 or more was a copy or a close rewording, apart
    // from a few pairs where one changed word changes the fact (uphill or downhill); below 0.5
    // lie neighbouring facts such as the left-turn and right-turn hand signals.
    double wordOverlap = 0.5;
    // Meaning similarity at or above which two questions count as teaching one fact. At 0.6 the
    // reworded copies of the bank stand out among neighbouring facts that share a topic's words.
    double meaningSimilarity = 0.6;
    // How far the best length-rank strategy may score above guessing, per option count and over
    // the bank.
    double lengthRankLead = 0.05;
    // How far apart the shares of wrong and of right options holding an absolute word may lie.
    double absoluteWordGap = 0.05;
    // How far apart the shares of wrong and of right options with cautious wording may lie.
    double cautiousWordingGap = 0.05;
    // How far apart the shares of wrong and of right options with a justification clause may lie.
    double justificationGap = 0.05;
    // How far the learner who reads only the options' surface may score above guessing.
    double surfaceReaderLead = 0.05;
    // The part of a right option's telling words that, found in another question on the same
    // picture, gives the answer away.
    double pictureShare = 0.4;
    // Pairs that share words or meaning on purpose, for both near-duplicate measures.
    QList<AllowedGroup> sameTopic;
    // Questions on one picture whose shared words give nothing away.
    QList<AllowedGroup> samePicture;
};

// The place in `groups` of the first group holding both ids, or -1.
qsizetype allowedGroup(const QList<AllowedGroup>& groups, qint64 first, qint64 second);

// The reason of the first group holding both ids, or an empty string.
QString allowedBecause(const QList<AllowedGroup>& groups, qint64 first, qint64 second);

struct Report {
    int total = 0;
    QList<NearDuplicate> wordDuplicates;
    QList<NearDuplicate> meaningDuplicates;
    LengthRanks lengthRanks;
    OptionShares absoluteWords;
    OptionShares cautiousWording;
    OptionShares justifications;
    SurfaceReaderScore surfaceReader;
    QStringList smallLetterStarts; // "312 b": options whose first letter is a small one
    QList<PictureGiveAway> pictureGiveAways;
    // The allowed groups (their places in `Limits::sameTopic` and `samePicture`) that explain at
    // least one pair or picture case of this language.
    QSet<qsizetype> sameTopicUsed;
    QSet<qsizetype> samePictureUsed;

    // One line for each rule the bank breaks; empty when it keeps them all.
    QStringList failures(const Limits& limits) const;
    bool passes(const Limits& limits) const { return failures(limits).isEmpty(); }
};

// Runs every measure over one language's questions; pairs and picture cases in an allowed group
// carry the group's reason.
Report check(const QList<Question>& questions, Language language, const Limits& limits);

// The allowed groups that explain nothing in any of `reports`, one line each: a group whose
// questions were rewritten apart, or whose ids are gone, no longer belongs on the list.
QStringList unusedGroups(const Limits& limits, const QList<Report>& reports);

} // namespace content_check
