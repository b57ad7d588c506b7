#include "shell/MainMenuViewModel.h"

#include "platform/Localizer.h"

#include <QDebug>

namespace {
struct Entry {
    const char* key;
    const char* titleKey;
    const char* hintKey;
    int icon;
};

// Settings and feedback carry the numbers 9 and 10: the icon goes by the number, not the row.
// QT_TRID_NOOP marks the text ids for the translation tools.
constexpr Entry entries[] = {
    {"practice", QT_TRID_NOOP("practice_title"), QT_TRID_NOOP("practice_hint"), 0},
    {"traffic_signs_title", QT_TRID_NOOP("traffic_signs_title"), QT_TRID_NOOP("traffic_signs_hint"),
     1},
    {"exam_title", QT_TRID_NOOP("exam_title"), QT_TRID_NOOP("exam_hint"), 2},
    {"question_bank_title", QT_TRID_NOOP("question_bank_title"), QT_TRID_NOOP("question_bank_hint"),
     3},
    {"exam_planner_title", QT_TRID_NOOP("exam_planner_title"), QT_TRID_NOOP("exam_planner_hint"),
     4},
    {"wrong_answered_quiz_title", QT_TRID_NOOP("wrong_answered_quiz_title"),
     QT_TRID_NOOP("wrong_answered_quiz_hint"), 5},
    {"favourites_title", QT_TRID_NOOP("favourites_title"), QT_TRID_NOOP("favourites_hint"), 6},
    {"setting_title", QT_TRID_NOOP("setting_title"), QT_TRID_NOOP("setting_hint"), 9},
    {"feedback_title", QT_TRID_NOOP("feedback_title"), QT_TRID_NOOP("feedback_hint"), 10},
};
} // namespace

QList<Section> MainMenuViewModel::buildSections() {
    sections.clear();
    for (const Entry& entry : entries)
        sections.append(
            {QString::fromLatin1(entry.key), L(entry.titleKey), L(entry.hintKey), entry.icon});
    return sections;
}

bool MainMenuViewModel::isMenuKey(const QString& key) {
    for (const Entry& entry : entries)
        if (key == QLatin1String(entry.key))
            return true;
    return false;
}

void MainMenuViewModel::trackMenuClick(const QString& key) const {
    if (!isMenuKey(key))
        qInfo() << QStringLiteral("unknown menu");
}
