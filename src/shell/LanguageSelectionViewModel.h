#pragma once

#include <QString>

// The learner's choice of language: the study content follows it from the stored code on, the
// texts from the localiser's switch on. Texts already on screen keep their language.
class LanguageSelectionViewModel final {
public:
    // `code` is "en" or "es".
    void selectLanguage(const QString& code);
};
