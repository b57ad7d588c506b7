#include "platform/ActivityViewController.h"

#include "platform/Application.h"
#include "platform/Localizer.h"
#include "platform/Toast.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <QUrl>

namespace {
// The desktop's last answer, and the question under way.
struct MailHandlerQuestion {
    bool found = false;
    QPointer<QProcess> asking;
};

MailHandlerQuestion& mailHandler() {
    static MailHandlerQuestion question;
    return question;
}

// A question that has not been answered by then is given up: no program is offered.
constexpr int answerWithinMs = 15000;
} // namespace

ActivityViewController::ActivityViewController(const QString& text, QWidget* parent)
    : AlertController(QString(), QString(), Style::ActionSheet, parent), shared(text) {
    setObjectName(QStringLiteral("activityViewController"));
    // The sheet is gone when an action runs: the note goes to the window it was shown over.
    addAction({L("share_copy"), AlertAction::Style::Default, [shownOver = shownOver, text] {
                   QGuiApplication::clipboard()->setText(text);
                   Toast::show(*shownOver, L("share_copied"));
               }});
    if (hasMailHandler())
        addAction({L("share_email"), AlertAction::Style::Default,
                   [text] { Application::openURL(mailUrl(text)); }});
    addAction({L("share_cancel"), AlertAction::Style::Cancel, {}});
    askForMailHandler(); // for the next sheet
}

void ActivityViewController::viewDidAppear(bool animated) {
    AlertController::viewDidAppear(animated);
    *shownOver = window();
}

void ActivityViewController::anchorAtCentre() {
    setModalPresentationStyle(ModalPresentationStyle::Popover);
    setModalTransitionStyle(ModalTransitionStyle::CrossDissolve);
}

QUrl ActivityViewController::mailUrl(const QString& text) {
    return QUrl(QStringLiteral("mailto:?body=") +
                    QString::fromLatin1(QUrl::toPercentEncoding(text)),
                QUrl::StrictMode);
}

bool ActivityViewController::hasMailHandler() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return mailHandler().found;
#else
    return true; // the other desktops always have a default mail program
#endif
}

bool ActivityViewController::isAskingForMailHandler() {
    return !mailHandler().asking.isNull();
}

void ActivityViewController::askForMailHandler() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    MailHandlerQuestion& question = mailHandler();
    if (question.asking || !QCoreApplication::instance())
        return;
    auto* process = new QProcess(QCoreApplication::instance());
    question.asking = process;
    process->setProgram(QStringLiteral("xdg-mime"));
    process->setArguments({QStringLiteral("query"), QStringLiteral("default"),
                           QStringLiteral("x-scheme-handler/mailto")});
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    // The answer names the program's desktop entry ("mail.desktop"); nothing when there is none.
    QObject::connect(process, &QProcess::finished, process,
                     [process](int code, QProcess::ExitStatus status) {
                         const QByteArray answer = process->readAllStandardOutput().trimmed();
                         mailHandler().found = status == QProcess::NormalExit && code == 0 &&
                                               answer.endsWith(".desktop");
                         process->deleteLater();
                     });
    // No opener on the desktop (xdg-utils missing): nothing could open the address either.
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return;
                         mailHandler().found = false;
                         process->deleteLater();
                     });
    QTimer::singleShot(answerWithinMs, process, [process] { process->kill(); });
    // A run that ends while the desktop is being asked ends the question too.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, process,
                     [process] {
                         process->kill();
                         process->waitForFinished(1000);
                     });
    process->start();
#endif
}
