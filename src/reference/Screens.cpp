#include "reference/Screens.h"

#include "frame/ScreenRegistry.h"
#include "reference/FavQuestionsViewController.h"
#include "reference/FavSignsViewController.h"
#include "reference/FavoritesSelectionViewController.h"
#include "reference/QBListViewController.h"
#include "reference/SignDetailsViewController.h"
#include "reference/SignTypeViewController.h"
#include "reference/SignsGridViewController.h"

void registerReferenceScreens(ScreenRegistry& registry) {
    registry.registerScreen<QBListViewController>(ScreenKeys::questionBank);
    registry.registerScreen<FavoritesSelectionViewController>(ScreenKeys::favoritesMenu);
    registry.registerScreen<FavQuestionsViewController>(ScreenKeys::favoriteQuestions);
    // Traffic signs: the categories, a category's grid, a sign's details, the favourite signs.
    registry.registerScreen<SignTypeViewController>(ScreenKeys::signCategories);
    registry.registerScreen(ScreenKeys::signGrid,
                            ScreenRegistry::FactoryWith<QString>([](const QString& category) {
                                return new SignsGridViewController(category);
                            }));
    registry.registerScreen(
        ScreenKeys::signDetails,
        ScreenRegistry::FactoryWith<SignDetailsSetup>(
            [](const SignDetailsSetup& setup) { return new SignDetailsViewController(setup); }));
    registry.registerScreen<FavSignsViewController>(ScreenKeys::favoriteSigns);
}
