#include "frame/views/RobotoFont.h"

#include <QFontDatabase>
#include <QStringList>

QString fontWeightDescription(FontWeight weight) {
    switch (weight) {
    case FontWeight::Light:
        return QStringLiteral("Light");
    case FontWeight::Semibold:
        return QStringLiteral("SemiBold");
    case FontWeight::Bold:
        return QStringLiteral("Bold");
    case FontWeight::Heavy:
        return QStringLiteral("ExtraBold");
    case FontWeight::Black:
        return QStringLiteral("Black");
    default:
        return QStringLiteral("Regular");
    }
}

QString robotoFontName(FontWeight weight) {
    return QStringLiteral("Roboto-") + fontWeightDescription(weight);
}

namespace {
QFont::Weight qtWeight(FontWeight weight) {
    switch (weight) {
    case FontWeight::UltraLight:
        return QFont::ExtraLight;
    case FontWeight::Thin:
        return QFont::Thin;
    case FontWeight::Light:
        return QFont::Light;
    case FontWeight::Regular:
        return QFont::Normal;
    case FontWeight::Medium:
        return QFont::Medium;
    case FontWeight::Semibold:
        return QFont::DemiBold;
    case FontWeight::Bold:
        return QFont::Bold;
    case FontWeight::Heavy:
        return QFont::ExtraBold;
    case FontWeight::Black:
        return QFont::Black;
    }
    return QFont::Normal;
}
} // namespace

QFont robotoFont(qreal size, FontWeight weight) {
    const QString family = QStringLiteral("Roboto");
    const QString style = fontWeightDescription(weight);
    const bool found = QFontDatabase::styles(family).contains(style);
    QFont font = found ? QFontDatabase::font(family, style, 12)
                       : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    if (!found)
        font.setWeight(qtWeight(weight));
    font.setPixelSize(qMax(1, qRound(size)));
    return font;
}
