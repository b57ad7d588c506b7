#include "platform/Application.h"

#include <QDesktopServices>

namespace {
QList<QUrl> opened;
bool opensOutside = true;
} // namespace

void Application::openURL(const QUrl& url) {
    opened.append(url);
    if (opensOutside)
        QDesktopServices::openUrl(url);
}

QList<QUrl> Application::openedURLs() {
    return opened;
}

void Application::setOpensOutside(bool opens) {
    opensOutside = opens;
}

void Application::clearRecord() {
    opened.clear();
}
