#include "shell/LanguageSelectionViewModel.h"

#include "platform/Localizer.h"
#include "store/SettingsKeys.h"

void LanguageSelectionViewModel::selectLanguage(const QString& code) {
    languageSelectedKey().set(code);
    languageSelectedFlagKey().set(true);
    Localizer::setCurrentLanguage(code);
}
