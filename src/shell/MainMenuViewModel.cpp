#include "shell/MainMenuViewModel.h"

#include "platform/Localizer.h"
#include "shell/MainMenuViewController.h"
#include "store/ConsoleTexts.h"

#include <QDebug>

namespace {
using Menu = MainMenuViewController;

// Settings and feedback carry the numbers 9 and 10: the icon goes by the number, not the row.
constexpr MenuEntry entries[] = {
    {"practice", "practice_title", "practice_hint", 0, &Menu::openPractice},
    {"traffic_signs_title", "traffic_signs_title", "traffic_signs_hint", 1,
     &Menu::openTrafficSigns},
    {"exam_title", "exam_title", "exam_hint", 2, &Menu::openExamSelection},
    {"question_bank_title", "question_bank_title", "question_bank_hint", 3,
     &Menu::openQuestionBank},
    {"exam_planner_title", "exam_planner_title", "exam_planner_hint", 4, &Menu::openExamPlanner},
    {"wrong_answered_quiz_title", "wrong_answered_quiz_title", "wrong_answered_quiz_hint", 5,
     &Menu::openWrongAnsweredQuiz},
    {"favourites_title", "favourites_title", "favourites_hint", 6, &Menu::openFavorites},
    {"setting_title", "setting_title", "setting_hint", 9, &Menu::openSettings},
    {"feedback_title", "feedback_title", "feedback_hint", 10, &Menu::openFeedback},
};
} // namespace

QList<Section> MainMenuViewModel::buildSections() {
    sections.clear();
    for (const MenuEntry& entry : entries)
        sections.append(
            {QString::fromLatin1(entry.key), L(entry.titleKey), L(entry.hintKey), entry.icon});
    return sections;
}

const MenuEntry* MainMenuViewModel::entry(const QString& key) {
    for (const MenuEntry& entry : entries)
        if (key == QLatin1String(entry.key))
            return &entry;
    return nullptr;
}

void MainMenuViewModel::trackMenuClick(const QString& key) const {
    if (!entry(key))
        debugPrintLine(ConsoleText::unknownMenu);
}
