#include "TsFile.h"

#include <QFile>
#include <QXmlStreamReader>

namespace {

QString escaped(QString text, bool attribute) {
    text.replace(QLatin1Char('&'), QLatin1String("&amp;"))
        .replace(QLatin1Char('<'), QLatin1String("&lt;"))
        .replace(QLatin1Char('>'), QLatin1String("&gt;"));
    if (attribute)
        text.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    return text;
}

// Reads one message element; returns an error text, empty when it was read.
QString readMessage(QXmlStreamReader& xml, TsMessage& message) {
    message.id = xml.attributes().value(QLatin1String("id")).toString();
    while (xml.readNextStartElement()) {
        const QString name = xml.name().toString();
        if (name == QLatin1String("source")) {
            message.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            if (xml.attributes().hasAttribute(QLatin1String("numerus")))
                return QStringLiteral("plural forms, which this tool does not handle");
            message.type = xml.attributes().value(QLatin1String("type")).toString();
            message.translation = xml.readElementText();
        } else if (name == QLatin1String("comment") || name == QLatin1String("extracomment") ||
                   name == QLatin1String("translatorcomment")) {
            message.notes.append({name, xml.readElementText()});
        } else if (name == QLatin1String("location")) {
            if (message.location.isEmpty())
                message.location = xml.attributes().value(QLatin1String("filename")).toString();
            xml.skipCurrentElement();
        } else if (name == QLatin1String("oldsource")) {
            xml.skipCurrentElement(); // lupdate's own bookkeeping
        } else {
            return QStringLiteral("an element <%1>, which this tool does not handle").arg(name);
        }
        if (xml.hasError())
            return xml.errorString();
    }
    return {};
}

} // namespace

std::optional<TsFile> TsFile::read(const QString& path, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return std::nullopt;
    }
    TsFile ts;
    QXmlStreamReader xml(&file);
    QString problem;
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("TS"))
        problem = QStringLiteral("no <TS> element");
    else
        ts.attributes = xml.attributes();
    while (problem.isEmpty() && xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("context")) {
            xml.skipCurrentElement();
            continue;
        }
        while (problem.isEmpty() && xml.readNextStartElement()) {
            if (xml.name() == QLatin1String("message")) {
                TsMessage message;
                problem = readMessage(xml, message);
                ts.messages.append(message);
            } else {
                xml.skipCurrentElement(); // the context's name: ids need none
            }
        }
    }
    if (problem.isEmpty() && xml.hasError())
        problem = xml.errorString();
    if (!problem.isEmpty()) {
        error = QStringLiteral("%1:%2: %3").arg(path, QString::number(xml.lineNumber()), problem);
        return std::nullopt;
    }
    return ts;
}

TsFile TsFile::empty(const QString& language) {
    TsFile ts;
    ts.attributes.append(QStringLiteral("version"), QStringLiteral("2.1"));
    ts.attributes.append(QStringLiteral("language"), language);
    return ts;
}

QByteArray TsFile::text() const {
    QString out = QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n<TS");
    for (const QXmlStreamAttribute& attribute : attributes)
        out += QStringLiteral(" %1=\"%2\"")
                   .arg(attribute.qualifiedName(), escaped(attribute.value().toString(), true));
    out += QStringLiteral(">\n<context>\n    <name></name>\n");
    for (const TsMessage& message : messages) {
        out += QStringLiteral("    <message id=\"%1\">\n").arg(escaped(message.id, true));
        out += QStringLiteral("        <source>%1</source>\n").arg(escaped(message.source, false));
        for (const auto& [name, note] : message.notes)
            out += QStringLiteral("        <%1>%2</%1>\n").arg(name, escaped(note, false));
        const QString type =
            message.type.isEmpty() ? QString() : QStringLiteral(" type=\"%1\"").arg(message.type);
        out += QStringLiteral("        <translation%1>%2</translation>\n")
                   .arg(type, escaped(message.translation, false));
        out += QStringLiteral("    </message>\n");
    }
    out += QStringLiteral("</context>\n</TS>\n");
    return out.toUtf8();
}

TsMessage* TsFile::find(const QString& id) {
    for (TsMessage& message : messages) {
        if (message.id == id)
            return &message;
    }
    return nullptr;
}
