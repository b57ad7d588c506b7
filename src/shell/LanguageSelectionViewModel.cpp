#include "shell/LanguageSelectionViewModel.h"

#include "platform/Localizer.h"
#include "store/SettingsKeys.h"

void LanguageSelectionViewModel::selectLanguage(const QString& code) {
    if (chooseLanguage(code))
        Localizer::setCurrentLanguage(code);
}
