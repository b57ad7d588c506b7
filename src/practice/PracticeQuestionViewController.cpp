#include "practice/PracticeQuestionViewController.h"

#include "frame/views/AppColors.h"
#include "frame/views/BackControl.h"
#include "frame/views/PaddingLabel.h"
#include "frame/views/ProgressNotice.h"
#include "frame/views/Style.h"
#include "platform/ActivityViewController.h"
#include "platform/Bundle.h"
#include "platform/Device.h"
#include "platform/ImageView.h"
#include "platform/ImpactFeedback.h"
#include "platform/Localizer.h"
#include "platform/NamedImage.h"
#include "platform/TapGestureRecognizer.h"
#include "platform/sound/SoundPlayer.h"
#include "practice/ScreenParts.h"
#include "store/ExamHolder.h"
#include "store/SettingsKeys.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr int nextQuestionDelayMs = 1000;
constexpr int iconSize = backGlyphSize;
constexpr int barSide = 12;       // the bottom bar's side margins
constexpr int compactBarSide = 8; // ... on a window too narrow for the whole bar
constexpr int barVertical = 8;
constexpr int barSpacing = 4;
constexpr int compactBarSpacing = 0;

QPushButton* iconButton(const QString& image, Role role, QWidget* parent) {
    auto* button = new QPushButton(parent);
    setRole(button, role);
    button->setIcon(NamedImage::get(image, {iconSize, iconSize}, parent->devicePixelRatioF()));
    button->setIconSize({iconSize, iconSize});
    button->setFixedSize(backControlSize, backControlSize);
    button->setCursor(Qt::PointingHandCursor);
    return button;
}
} // namespace

PracticeQuestionViewController::PracticeQuestionViewController(Setup setup, QWidget* parent)
    : ViewController(parent), setup(std::move(setup)) {
    if (!this->setup.progress)
        this->setup.progress = std::make_shared<PracticePageProgress>();
    timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setInterval(nextQuestionDelayMs);
    connect(timer, &QTimer::timeout, this,
            &PracticeQuestionViewController::nextQuestionTimerHandler);
    nameOutlets({{timer, u"timer"_s}});
}

void PracticeQuestionViewController::loadView() {
    QVBoxLayout* root = screenColumn(this);

    // The back control is a button here, not an image.
    backButton = iconButton(QStringLiteral("ic_back"), Role::Back, this);
    const ScreenHeader header = makeScreenHeader(this, L("PracticeTitle"), {.leading = backButton});
    titleLabel = header.title;
    notificationsBtn = iconButton(QStringLiteral("practice_notification"), Role::Icon, header.bar);
    notificationsBtn->hide(); // reminders are not offered; the header stays balanced without it
    header.row->addWidget(notificationsBtn);
    root->addWidget(header.bar);

    body = makeQuestionBody(this, [this](int number) { answerClicked(number); });
    root->addWidget(body.scroll, 1);

    const BottomBar bottomBar =
        makeBottomBar(this, {barSide, barVertical, barSide, barVertical}, barSpacing);
    QWidget* bottom = bottomBar.bar;
    QHBoxLayout* bottomRow = bottomBar.row;
    btPrevious = new QPushButton(bottom);
    setRole(btPrevious, Role::Text);
    QSizePolicy keepPlace = btPrevious->sizePolicy(); // hidden on page one, the bar stays still
    keepPlace.setRetainSizeWhenHidden(true);
    btPrevious->setSizePolicy(keepPlace);
    btNext = new QPushButton(bottom);
    setRole(btNext, Role::Primary);
    questionCounter = new QLabel(bottom);
    setRole(questionCounter, Role::Pill);
    btFavorite = new ImageView(bottom);
    btFavorite->setFixedSize(iconSize, iconSize);
    btFavorite->setCursor(Qt::PointingHandCursor);
    shareBtn = iconButton(QStringLiteral("practice_share"), Role::Icon, bottom);
    bottomRow->addWidget(btPrevious);
    bottomRow->addStretch(1);
    bottomRow->addWidget(questionCounter);
    bottomRow->addWidget(btFavorite);
    bottomRow->addWidget(shareBtn);
    bottomRow->addStretch(1);
    bottomRow->addWidget(btNext);
    root->addWidget(bottom);

    connect(btNext, &QPushButton::clicked, this, &PracticeQuestionViewController::onNextClicked);
    connect(btPrevious, &QPushButton::clicked, this,
            &PracticeQuestionViewController::onPreviousClicked);
    connect(backButton, &QPushButton::clicked, this, &PracticeQuestionViewController::backTapped);
    connect(shareBtn, &QPushButton::clicked, this, &PracticeQuestionViewController::shareTapped);

    nameOutlets({{titleLabel, u"titleLabel"_s},
                 {backButton, u"backButton"_s},
                 {questionCounter, u"questionCounter"_s},
                 {notificationsBtn, u"notificationsBtn"_s},
                 {shareBtn, u"shareBtn"_s},
                 {btNext, u"btNext"_s},
                 {btPrevious, u"btPrevious"_s},
                 {btFavorite, u"btFavorite"_s}});
}

void PracticeQuestionViewController::viewDidLoad() {
    // The chime's multimedia module loads beside the page, not on the tap of the first right
    // answer.
    if (shouldPlayAudioKey().value())
        SoundPlayer::prepare();
    if (setup.questionIndex == 0)
        btPrevious->hide();
    if (setup.type == PracticeMode::Quiz) {
        titleLabel->setText(L("Quiz"));
        questionCounter->hide();
    } else {
        questionCounter->setText(PracticeQuestionViewModel::counterText(setup.questionIndex));
    }
    if (setup.question) {
        body.questionLabel->setText(PracticeQuestionViewModel::questionText(setup.question->q));
        QPalette palette = body.questionLabel->palette();
        palette.setColor(QPalette::WindowText, appColor(AppColor::PracticeQuestionText));
        body.questionLabel->setPalette(palette);
    }
    setupImage();
    setupAnswers();
    if (setup.progress->chosen && setup.question) {
        // Made again after the learner had answered here: judged as then, without the sound,
        // the vibration or the move on.
        disableAnswers();
        showJudged(*setup.progress->chosen);
    }

    auto* favoriteTap = new TapGestureRecognizer(btFavorite);
    btFavorite->setUserInteractionEnabled(true);
    favoriteTap->addTarget(this, [this](GestureRecognizer* g) { favoriteTappedWithGesture(g); });
    updateFavoriteIcon();

    btNext->setText(L("Next"));
    btPrevious->setText(L("Prev"));
    // Each end of the bar as wide as its widest text, the counter as wide as its last value: the
    // bar stands still from page to page. (Ends of one shared width left no room for the Spanish
    // texts on a phone-sized window.)
    btNext->setMinimumWidth(reserveWidthFor(btNext, {L("Next"), L("Finish")}));
    btPrevious->setMinimumWidth(reserveWidthFor(btPrevious, {L("Prev")}));
    if (setup.type != PracticeMode::Quiz && setup.numberOfQuestions > 0)
        reserveWidthFor(questionCounter,
                        {PracticeQuestionViewModel::counterText(setup.numberOfQuestions - 1)});
    if (setup.questionIndex == setup.numberOfQuestions - 1)
        QTimer::singleShot(0, this, [this] { btNext->setText(L("Finish")); });
    textBarMinimum = btNext->parentWidget()->layout()->minimumSize().width();
    fitBottomBar();
}

void PracticeQuestionViewController::resizeEvent(QResizeEvent* event) {
    ViewController::resizeEvent(event);
    fitBottomBar();
}

void PracticeQuestionViewController::fitBottomBar() {
    // On a window too narrow for the whole bar (Spanish at 320 points), the back arrow stands for
    // Prev's text and the bar's sides come in, which leaves Next its room.
    if (textBarMinimum == 0)
        return;
    const bool compact = textBarMinimum > width();
    if (compact == compactBar)
        return;
    compactBar = compact;
    QLayout* row = btNext->parentWidget()->layout();
    if (compact) {
        btPrevious->setText({});
        btPrevious->setIcon(
            NamedImage::get(QStringLiteral("ic_back"), {iconSize, iconSize}, devicePixelRatioF()));
        btPrevious->setIconSize({iconSize, iconSize});
        btPrevious->setMinimumWidth(backControlSize);
        row->setContentsMargins(compactBarSide, barVertical, compactBarSide, barVertical);
        row->setSpacing(compactBarSpacing);
    } else {
        btPrevious->setIcon({});
        btPrevious->setText(L("Prev"));
        btPrevious->setMinimumWidth(reserveWidthFor(btPrevious, {L("Prev")}));
        row->setContentsMargins(barSide, barVertical, barSide, barVertical);
        row->setSpacing(barSpacing);
    }
}

void PracticeQuestionViewController::viewDidAppear(bool) {
    if (setup.question && !ExamHolder::addQuestionToPracticeList(*setup.question))
        tellProgressNotSaved(this, ProgressWrite::Automatic);
}

void PracticeQuestionViewController::viewWillDisappear(bool) {
    btNext->setEnabled(true);
}

QPushButton* PracticeQuestionViewController::answerButton(int number) const {
    return body.answerButton(number);
}

void PracticeQuestionViewController::setupImage() {
    showPicture(body.imageLabel, setup.question ? setup.question->q.image : QString());
}

void PracticeQuestionViewController::setupAnswers() {
    if (setup.question)
        showOptions(body.options, setup.question->q);
}

void PracticeQuestionViewController::answerClicked(int number) {
    checkAnswer(number, setup.question ? setup.question->q.option(number) : QString());
}

void PracticeQuestionViewController::checkAnswer(int number, const QString& text) {
    if (!setup.question)
        return;
    disableAnswers();
    setup.progress->chosen = number;
    const bool right = PracticeQuestionViewModel::isRightAnswer(setup.question->q, number, text);
    if (right) {
        playSuccessSound();
    } else {
        vibrate();
    }
    if (!ExamHolder::recordQuizAnswer(*setup.question, right))
        tellProgressNotSaved(this, ProgressWrite::Automatic);
    markCorrectAnswer();
    if (right) {
        btNext->setEnabled(false);
        timer->start();
    } else {
        markWrongAnswer(number);
    }
}

void PracticeQuestionViewController::showJudged(int number) {
    markCorrectAnswer();
    if (!PracticeQuestionViewModel::isRightAnswer(setup.question->q, number,
                                                  setup.question->q.option(number)))
        markWrongAnswer(number);
}

void PracticeQuestionViewController::playSuccessSound() {
    if (!shouldPlayAudioKey().value())
        return;
    const QString path = Bundle::main().path(QStringLiteral("success"), QStringLiteral("mp3"),
                                             QStringLiteral("sounds"));
    if (path.isEmpty())
        return;
    player = SoundPlayer::shared(path);
    player->play();
}

void PracticeQuestionViewController::holdTimers(bool held) {
    if (held)
        moveOnHold.hold(timer);
    else
        moveOnHold.release(timer);
}

void PracticeQuestionViewController::vibrate() {
    if (shouldVibrateKey().value())
        ImpactFeedback(ImpactFeedback::Style::medium).impactOccurred();
}

void PracticeQuestionViewController::disableAnswers() {
    disableOptions(body.options);
}

void PracticeQuestionViewController::mark(QPushButton* button, AppColor colour, Look look) {
    // The stylesheet paints the option's look in the same named colour.
    button->setProperty("mark", appColor(colour));
    setLook(button, look);
}

QColor PracticeQuestionViewController::markOf(const QPushButton* button) {
    return button->property("mark").value<QColor>();
}

void PracticeQuestionViewController::markCorrectAnswer() {
    if (QPushButton* button = answerButton(setup.question->q.rightOptionNumber()))
        mark(button, AppColor::PracticeCorrect, Look::OptionCorrect);
}

void PracticeQuestionViewController::markWrongAnswer(int number) {
    if (QPushButton* button = answerButton(number))
        mark(button, AppColor::PracticeInCorrect, Look::OptionIncorrect);
}

void PracticeQuestionViewController::nextQuestionTimerHandler() {
    moveToNextQuestion();
}

void PracticeQuestionViewController::moveToNextQuestion() {
    moveToNextPage(btNext, TurnWhen::Later, [this] { emit goToNextPage(); });
    timer->stop();
}

void PracticeQuestionViewController::onNextClicked() {
    goNext();
}

void PracticeQuestionViewController::goNext() {
    if (setup.numberOfQuestions == setup.questionIndex + 1)
        popToMainMenu(this);
    else
        emit goToNextPage();
}

void PracticeQuestionViewController::onPreviousClicked() {
    emit goToPreviousPage();
}

void PracticeQuestionViewController::backTapped() {
    popToMainMenu(this);
}

void PracticeQuestionViewController::favoriteTappedWithGesture(GestureRecognizer* gesture) {
    toggleFavorite(gesture);
}

void PracticeQuestionViewController::toggleFavorite(GestureRecognizer* gesture) {
    if (!tappedOnImage(gesture) || !setup.question)
        return;
    // The heart flips at once; the pager stores the mark (favoriteChanged) with the store's
    // toggle and hands its answer back (showStoredFavorite).
    setup.question->state.favorited = !setup.question->state.favorited;
    updateFavoriteIcon();
    emit favoriteChanged(setup.question->q);
}

void PracticeQuestionViewController::showStoredFavorite(std::optional<bool> stored) {
    if (!setup.question)
        return;
    // The toggle flips what the file holds, which is not always what the heart showed (another
    // file put in place meanwhile): the heart shows the file's answer.
    setup.question->state.favorited = stored ? *stored : !setup.question->state.favorited;
    updateFavoriteIcon();
    if (!stored)
        tellProgressNotSaved(this, ProgressWrite::Asked);
}

void PracticeQuestionViewController::updateFavoriteIcon() {
    const QPixmap heart =
        NamedImage::get(QStringLiteral("practice_fav"), {iconSize, iconSize}, devicePixelRatioF());
    const bool favorited = setup.question && setup.question->state.favorited;
    btFavorite->setImage(
        (favorited ? tinted(heart, appColor(AppColor::AppDanger)) : heart).toImage());
}

void PracticeQuestionViewController::shareTapped() {
    shareApp();
}

void PracticeQuestionViewController::shareApp() {
    auto* sheet = new ActivityViewController(PracticeQuestionViewModel::shareText());
    if (Device::idiom() != Device::Idiom::phone)
        sheet->anchorAtCentre();
    present(sheet, true);
}
