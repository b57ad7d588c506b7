#include "shell/MainMenuViewModel.h"

#include "platform/Localizer.h"
#include "shell/MainMenuViewController.h"
#include "store/ConsoleTexts.h"

#include <QDebug>

namespace {
using Menu = MainMenuViewController;

// Settings and feedback carry the numbers 9 and 10: the icon goes by the number, not the row.
// QT_TRID_NOOP marks the text ids for the translation tools.
constexpr MenuEntry entries[] = {
    {"practice", QT_TRID_NOOP("practice_title"), QT_TRID_NOOP("practice_hint"), 0,
     &Menu::openPractice},
    {"traffic_signs_title", QT_TRID_NOOP("traffic_signs_title"), QT_TRID_NOOP("traffic_signs_hint"),
     1, &Menu::openTrafficSigns},
    {"exam_title", QT_TRID_NOOP("exam_title"), QT_TRID_NOOP("exam_hint"), 2,
     &Menu::openExamSelection},
    {"question_bank_title", QT_TRID_NOOP("question_bank_title"), QT_TRID_NOOP("question_bank_hint"),
     3, &Menu::openQuestionBank},
    {"exam_planner_title", QT_TRID_NOOP("exam_planner_title"), QT_TRID_NOOP("exam_planner_hint"), 4,
     &Menu::openExamPlanner},
    {"wrong_answered_quiz_title", QT_TRID_NOOP("wrong_answered_quiz_title"),
     QT_TRID_NOOP("wrong_answered_quiz_hint"), 5, &Menu::openWrongAnsweredQuiz},
    {"favourites_title", QT_TRID_NOOP("favourites_title"), QT_TRID_NOOP("favourites_hint"), 6,
     &Menu::openFavorites},
    {"setting_title", QT_TRID_NOOP("setting_title"), QT_TRID_NOOP("setting_hint"), 9,
     &Menu::openSettings},
    {"feedback_title", QT_TRID_NOOP("feedback_title"), QT_TRID_NOOP("feedback_hint"), 10,
     &Menu::openFeedback},
};
} // namespace

QList<Section> MainMenuViewModel::buildSections() {
    built.clear();
    for (const MenuEntry& entry : entries)
        built.append(
            {QString::fromLatin1(entry.key), L(entry.titleKey), L(entry.hintKey), entry.icon});
    return built;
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
