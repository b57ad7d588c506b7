#include "frame/views/RobotoFont.h"

#include <QFontDatabase>
#include <QStringList>

QString fontWeightDescription(FontWeight weight) {
    switch (weight) {
    case FontWeight::light:
        return QStringLiteral("Light");
    case FontWeight::semibold:
        return QStringLiteral("SemiBold");
    case FontWeight::bold:
        return QStringLiteral("Bold");
    case FontWeight::heavy:
        return QStringLiteral("ExtraBold");
    case FontWeight::black:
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
    case FontWeight::ultraLight:
        return QFont::ExtraLight;
    case FontWeight::thin:
        return QFont::Thin;
    case FontWeight::light:
        return QFont::Light;
    case FontWeight::regular:
        return QFont::Normal;
    case FontWeight::medium:
        return QFont::Medium;
    case FontWeight::semibold:
        return QFont::DemiBold;
    case FontWeight::bold:
        return QFont::Bold;
    case FontWeight::heavy:
        return QFont::ExtraBold;
    case FontWeight::black:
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
