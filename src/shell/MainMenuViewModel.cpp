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
constexpr Entry entries[] = {
    {"practice", "practice_title", "practice_hint", 0},
    {"traffic_signs_title", "traffic_signs_title", "traffic_signs_hint", 1},
    {"exam_title", "exam_title", "exam_hint", 2},
    {"question_bank_title", "question_bank_title", "question_bank_hint", 3},
    {"exam_planner_title", "exam_planner_title", "exam_planner_hint", 4},
    {"wrong_answered_quiz_title", "wrong_answered_quiz_title", "wrong_answered_quiz_hint", 5},
    {"favourites_title", "favourites_title", "favourites_hint", 6},
    {"setting_title", "setting_title", "setting_hint", 9},
    {"feedback_title", "feedback_title", "feedback_hint", 10},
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
