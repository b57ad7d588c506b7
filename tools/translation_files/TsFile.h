#pragma once

#include <QList>
#include <QString>
#include <QXmlStreamAttributes>

#include <optional>
#include <utility>

// One ID-based Qt Linguist file, read and written in the layout lupdate uses, so that an
// unchanged file is written back byte for byte. Its messages are written in one context.
struct TsMessage {
    QString id; // empty for a text looked up by its context and source instead
    QString source;
    // Comments for and by the translator (element name, text), kept in their order.
    QList<std::pair<QString, QString>> notes;
    QString translation;
    // Empty for a finished translation; else "unfinished", "vanished" or "obsolete".
    QString type;
    // The file of the first place lupdate found it used, as written in the file; never written.
    QString location;
};

struct TsFile {
    QXmlStreamAttributes attributes; // of the TS element: version, language...
    QList<TsMessage> messages;

    // Reads `path`; on failure returns nothing and sets `error` to a line naming the file.
    static std::optional<TsFile> read(const QString& path, QString& error);
    // An empty file of the given language.
    static TsFile empty(const QString& language);

    QByteArray text() const;
    TsMessage* find(const QString& id);
};
