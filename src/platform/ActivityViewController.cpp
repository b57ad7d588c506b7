#include "platform/ActivityViewController.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

ActivityViewController::ActivityViewController(const QString& text, QWidget* parent)
    : AlertController(QString(), QString(), Style::ActionSheet, parent), shared(text) {
    setObjectName(QStringLiteral("activityViewController"));
    addAction({tr("Copy"), AlertAction::Style::Default,
               [text] { QGuiApplication::clipboard()->setText(text); }});
    addAction({tr("E-mail"), AlertAction::Style::Default,
               [text] { QDesktopServices::openUrl(mailUrl(text)); }});
    addAction({tr("Cancel"), AlertAction::Style::Cancel, {}});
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
