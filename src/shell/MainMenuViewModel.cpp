#include "shell/MainMenuViewModel.h"

#include "platform/Localizer.h"
#include "store/ConsoleTexts.h"

#include <QDebug>

namespace {
using Model = MainMenuViewModel;

// Settings and feedback carry the numbers 9 and 10: the icon goes by the number, not the row.
// QT_TRID_NOOP marks the text ids for the translation tools.
constexpr MenuEntry entries[] = {
    {Model::PracticeRow, "practice", QT_TRID_NOOP("practice_title"), QT_TRID_NOOP("practice_hint"),
     0, "menu_practice"},
    {Model::TrafficSignsRow, "traffic_signs_title", QT_TRID_NOOP("traffic_signs_title"),
     QT_TRID_NOOP("traffic_signs_hint"), 1, "menu_traffic_signs"},
    {Model::ExamRow, "exam_title", QT_TRID_NOOP("exam_title"), QT_TRID_NOOP("exam_hint"), 2,
     "menu_exam"},
    {Model::QuestionBankRow, "question_bank_title", QT_TRID_NOOP("question_bank_title"),
     QT_TRID_NOOP("question_bank_hint"), 3, "menu_qb"},
    {Model::PlannerRow, "exam_planner_title", QT_TRID_NOOP("exam_planner_title"),
     QT_TRID_NOOP("exam_planner_hint"), 4, "menu_planner"},
    {Model::WrongAnsweredQuizRow, "wrong_answered_quiz_title",
     QT_TRID_NOOP("wrong_answered_quiz_title"), QT_TRID_NOOP("wrong_answered_quiz_hint"), 5,
     "menu_wrong_quiz"},
    {Model::FavoritesRow, "favourites_title", QT_TRID_NOOP("favourites_title"),
     QT_TRID_NOOP("favourites_hint"), 6, "menu_favorites"},
    {Model::SettingsRow, "setting_title", QT_TRID_NOOP("setting_title"),
     QT_TRID_NOOP("setting_hint"), 9, "menu_settings"},
    {Model::FeedbackRow, "feedback_title", QT_TRID_NOOP("feedback_title"),
     QT_TRID_NOOP("feedback_hint"), 10, "menu_feedback"},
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

QString MainMenuViewModel::iconImage(int icon) {
    for (const MenuEntry& entry : entries)
        if (entry.icon == icon)
            return QString::fromLatin1(entry.image);
    return QString::fromLatin1(entries[0].image);
}

void MainMenuViewModel::trackMenuClick(const QString& key) const {
    if (!entry(key))
        debugPrintLine(ConsoleText::unknownMenu);
}
