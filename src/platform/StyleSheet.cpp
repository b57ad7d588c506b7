#include "platform/StyleSheet.h"

#include "platform/NamedColor.h"

#include <QDebug>
#include <QFile>
#include <QRegularExpression>

QString StyleSheet::load(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return resolveColorTokens(QString::fromUtf8(file.readAll()));
}

QString StyleSheet::resolveColorTokens(const QString& sheet) {
    static const QRegularExpression token(QStringLiteral("@([A-Za-z][A-Za-z0-9]*)"));
    QString resolved;
    resolved.reserve(sheet.size());
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : token.globalMatch(sheet)) {
        resolved += QStringView(sheet).mid(copied, match.capturedStart() - copied);
        copied = match.capturedEnd();
        const QColor color = NamedColor::get(match.captured(1));
        if (!color.isValid()) {
            qWarning().noquote() << "StyleSheet: no colour named" << match.captured(1);
            resolved += match.captured();
            continue;
        }
        resolved += color.alpha() == 255 ? color.name(QColor::HexRgb).toUpper()
                                         : color.name(QColor::HexArgb).toUpper();
    }
    resolved += QStringView(sheet).mid(copied);
    return resolved;
}
