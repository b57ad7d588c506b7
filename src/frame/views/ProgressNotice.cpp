#include "frame/views/ProgressNotice.h"

#include "frame/views/MeasuredLabel.h"
#include "frame/views/ScreenLayout.h"
#include "frame/views/Style.h"
#include "platform/Localizer.h"
#include "platform/Toast.h"
#include "store/ProgressRecords.h"

#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
constexpr char noticeProperty[] = "unreadableProgressNotice";
constexpr char toastName[] = "toast";
} // namespace

UnreadableProgressNotice::UnreadableProgressNotice(QWidget* parent) : QWidget(parent) {
    setObjectName(u"unreadableProgress"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(32, 24, 32, 48);
    column->setSpacing(12);
    title = new MeasuredLabel(L("progress_unreadable_title"), this);
    setRole(title, Role::Headline);
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    text = new MeasuredLabel(L("progress_unreadable_text"), this);
    setRole(text, Role::Empty);
    text->setWordWrap(true);
    column->addStretch(1);
    column->addWidget(title);
    column->addWidget(text);
    column->addStretch(2);
    nameOutlets({{title, u"unreadableProgressTitle"_s}, {text, u"unreadableProgressText"_s}});
}

UnreadableProgressNotice* showUnreadableProgress(QWidget* content) {
    auto* shown = content->property(noticeProperty).value<UnreadableProgressNotice*>();
    if (shown)
        return shown;
    QWidget* parent = content->parentWidget();
    if (!parent)
        return nullptr;
    auto* notice = new UnreadableProgressNotice(parent);
    if (QLayout* layout = parent->layout())
        delete layout->replaceWidget(content, notice);
    else
        notice->setGeometry(content->geometry());
    content->hide();
    notice->show();
    content->setProperty(noticeProperty, QVariant::fromValue(notice));
    return notice;
}

void hideUnreadableProgress(QWidget* content) {
    auto* shown = content->property(noticeProperty).value<UnreadableProgressNotice*>();
    if (!shown)
        return;
    if (QLayout* layout = content->parentWidget() ? content->parentWidget()->layout() : nullptr)
        delete layout->replaceWidget(shown, content);
    content->setProperty(noticeProperty, QVariant());
    shown->hide();
    shown->setParent(nullptr);
    shown->deleteLater();
    content->show();
}

void tellProgressNotSaved(QWidget* screen, ProgressWrite write) {
    static int toldRun = 0;
    const int run = progressFailureRun();
    if (write == ProgressWrite::Automatic && (run == 0 || run == toldRun))
        return;
    toldRun = run;
    QWidget* window = screen ? screen->window() : nullptr;
    if (!window)
        return;
    const QString text = L("progress_not_saved");
    for (const QLabel* note :
         window->findChildren<QLabel*>(QLatin1String(toastName), Qt::FindDirectChildrenOnly)) {
        if (note->text() == text)
            return; // the note is still shown
    }
    Toast::show(window, text);
}
