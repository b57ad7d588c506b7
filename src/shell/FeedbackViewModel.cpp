#include "shell/FeedbackViewModel.h"

QString FeedbackViewModel::formURL() {
    return QStringLiteral("https://forms.example.invalid/permit-study/feedback");
}
