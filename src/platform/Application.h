#pragma once

#include <QList>
#include <QUrl>

// Hands outside addresses (web pages, mail links) to the desktop. Every address asked for is
// recorded; tests switch the hand-over off and read the record.
class Application final {
public:
    static void openURL(const QUrl& url);
    static QList<QUrl> openedURLs();
    static void setOpensOutside(bool opens);
    static void clearRecord();
};
