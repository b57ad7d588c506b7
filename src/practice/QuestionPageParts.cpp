#include "practice/QuestionPageParts.h"

#include "frame/views/PaddingLabel.h"
#include "frame/views/Style.h"
#include "platform/ImageView.h"
#include "practice/OptionButton.h"
#include "practice/ScreenParts.h"
#include "store/StateLimits.h"

#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int pictureHeight = 160;
} // namespace

QuestionBody makeQuestionBody(QWidget* page, const std::function<void(int)>& tapped) {
    QuestionBody body;
    const ScrollingColumn scrolling = makeScrollingColumn(page, {16, 12, 16, 16}, 12);
    QWidget* content = scrolling.content;
    QVBoxLayout* column = scrolling.column;

    auto* card = new QFrame(content);
    setRole(card, Role::Card);
    auto* cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(4, 12, 4, 12);
    cardColumn->setSpacing(12);
    auto* question = new PaddingLabel(card);
    setRole(question, Role::Question);
    question->setWordWrap(true);
    auto* picture = new ImageView(card);
    picture->setFixedHeight(pictureHeight);
    cardColumn->addWidget(question);
    cardColumn->addWidget(picture);
    column->addWidget(card);

    for (int number = 1; number <= 4; ++number) {
        auto* option = new OptionButton(content);
        setRole(option, Role::Option);
        column->addWidget(option);
        QObject::connect(option, &QPushButton::clicked, page, [tapped, number] { tapped(number); });
        body.options[number - 1] = option;
    }
    column->addStretch();
    body.scroll = scrolling.scroll;
    body.questionLabel = question;
    body.imageLabel = picture;
    nameOutlets({{question, u"questionLabel"_s},
                 {picture, u"imageLabel"_s},
                 {body.options[0], u"btAnswer1"_s},
                 {body.options[1], u"btAnswer2"_s},
                 {body.options[2], u"btAnswer3"_s},
                 {body.options[3], u"btAnswer4"_s}});
    return body;
}

QPushButton* QuestionBody::answerButton(int number) const {
    return number >= 1 && number <= 4 ? options[number - 1] : nullptr;
}

void showOptions(const OptionButtonList& options, const PracticeQuestion& question) {
    options[0]->setText(displayedOptionText(question, question.a, LimitPlace::FirstOptionButton));
    for (int number = 2; number <= 4; ++number)
        options[number - 1]->setText(question.option(number));
    options[3]->setVisible(!question.d.isEmpty());
}

void disableOptions(const OptionButtonList& options) {
    for (QPushButton* option : options)
        option->setEnabled(false);
}

void moveToNextPage(QPushButton* next, TurnWhen when, const std::function<void()>& turn) {
    const auto moveOn = [next, turn] {
        turn();
        next->setEnabled(true);
    };
    if (when == TurnWhen::Now)
        moveOn();
    else
        QTimer::singleShot(0, next, moveOn); // a page gone by then moves nothing
}

void showPicture(ImageView* view, const QString& image) {
    view->setVisible(!image.isEmpty());
    if (!image.isEmpty())
        setNamedImage(view, image);
}

void TimerHold::hold(QTimer* timer) {
    if (!timer || !timer->isActive() || left >= 0)
        return;
    left = qMax(0, timer->remainingTime());
    timer->stop();
}

void TimerHold::release(QTimer* timer) {
    const int held = left;
    left = -1;
    if (!timer || held < 0 || timer->isActive())
        return;
    if (!timer->isSingleShot()) {
        const int interval = timer->interval();
        QObject::connect(
            timer, &QTimer::timeout, timer, [timer, interval] { timer->setInterval(interval); },
            Qt::SingleShotConnection);
    }
    timer->start(held);
}
