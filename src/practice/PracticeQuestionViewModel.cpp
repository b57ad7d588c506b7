#include "practice/PracticeQuestionViewModel.h"

#include "platform/Localizer.h"
#include "practice/QuestionPageParts.h"
#include "store/AppConstants.h"

int PracticeQuestionViewModel::correctOption(const PracticeQuestion& question) {
    bool ok = false;
    const int number = question.answer.toInt(&ok);
    return ok && number >= 1 && number <= 4 && question.answer.size() == 1 ? number : 0;
}

bool PracticeQuestionViewModel::isRightAnswer(const PracticeQuestion& question, int number,
                                              const QString& text) {
    int first = 0;
    for (int option = 1; option <= 4 && first == 0; ++option) {
        if (optionText(question, option) == text)
            first = option;
    }
    return first == number && correctOption(question) == number;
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
