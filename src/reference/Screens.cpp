#include "reference/Screens.h"

#include "frame/ScreenRegistry.h"
#include "reference/FavQuestionsViewController.h"
#include "reference/FavoritesSelectionViewController.h"
#include "reference/QBListViewController.h"

void registerReferenceScreens(ScreenRegistry& registry) {
    registry.registerScreen<QBListViewController>(ScreenKeys::questionBank);
    registry.registerScreen<FavoritesSelectionViewController>(ScreenKeys::favoritesMenu);
    registry.registerScreen<FavQuestionsViewController>(ScreenKeys::favoriteQuestions);
}
