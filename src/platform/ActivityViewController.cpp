#include "platform/ActivityViewController.h"

#include "platform/Application.h"
#include "platform/Localizer.h"
#include "platform/Toast.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QUrl>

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
    QStringList lists;
    for (const QString& dir :
         QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        lists << dir + QStringLiteral("/mimeapps.list");
    for (const QString& dir :
         QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation))
        lists << dir + QStringLiteral("/mimeapps.list") << dir + QStringLiteral("/mimeinfo.cache")
              << dir + QStringLiteral("/defaults.list");
    const QByteArray key = QByteArrayLiteral("x-scheme-handler/mailto=");
    for (const QString& path : lists) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        while (!file.atEnd()) {
            const QByteArray line = file.readLine().trimmed();
            if (line.startsWith(key) && line.size() > key.size())
                return true;
        }
    }
    return false;
#else
    return true; // the other desktops always have a default mail program
#endif
}
