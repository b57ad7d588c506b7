#include "platform/ActivityViewController.h"

#include "platform/Application.h"
#include "platform/Localizer.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QUrl>

ActivityViewController::ActivityViewController(const QString& text, QWidget* parent)
    : AlertController(QString(), QString(), Style::ActionSheet, parent), shared(text) {
    setObjectName(QStringLiteral("activityViewController"));
    addAction({L("share_copy"), AlertAction::Style::Default,
               [text] { QGuiApplication::clipboard()->setText(text); }});
    addAction({L("share_email"), AlertAction::Style::Default,
               [text] { Application::openURL(mailUrl(text)); }});
    addAction({L("share_cancel"), AlertAction::Style::Cancel, {}});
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
