#include "practice/PracticeQuestionViewModel.h"

#include "platform/Localizer.h"
#include "store/AppConstants.h"

bool PracticeQuestionViewModel::isRightAnswer(const PracticeQuestion& question, int number,
                                              const QString& text) {
    int first = 0;
    for (int option = 1; option <= 4 && first == 0; ++option) {
        if (question.option(option) == text)
            first = option;
    }
    return first == number && question.rightOptionNumber() == number;
}

QString PracticeQuestionViewModel::questionText(const PracticeQuestion& question) {
    return QStringLiteral("Q. ") + question.question;
}

QString PracticeQuestionViewModel::counterText(int questionIndex) {
    return QString::number(questionIndex + 1) + QLatin1Char('/') +
           QString::number(questionBankSize);
}

QString PracticeQuestionViewModel::shareText() {
    return L("share_text") + QLatin1Char('\n') + storePageUrl();
}
