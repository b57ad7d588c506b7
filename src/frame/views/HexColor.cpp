#include "frame/views/HexColor.h"

#include <limits>

namespace {
QString trimmedToLettersAndDigits(const QString& text) {
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && !text.at(first).isLetterOrNumber())
        ++first;
    while (last > first && !text.at(last - 1).isLetterOrNumber())
        --last;
    return text.mid(first, last - first);
}

int hexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

// Reads a hexadecimal number from the start, after an optional 0x; too large saturates.
quint64 leadingHexNumber(const QString& text) {
    qsizetype at = 0;
    if (text.size() > 2 && text.at(0) == u'0' && (text.at(1) == u'x' || text.at(1) == u'X') &&
        hexDigit(text.at(2)) >= 0)
        at = 2;
    quint64 value = 0;
    for (; at < text.size(); ++at) {
        const int digit = hexDigit(text.at(at));
        if (digit < 0)
            break;
        if (value > (std::numeric_limits<quint64>::max() - quint64(digit)) / 16)
            return std::numeric_limits<quint64>::max();
        value = value * 16 + quint64(digit);
    }
    return value;
}
} // namespace

QColor colorFromHexString(const QString& hexString) {
    const QString hex = trimmedToLettersAndDigits(hexString);
    const quint64 v = leadingHexNumber(hex);
    quint64 a = 255, r = 0, g = 0, b = 0;
    switch (hex.size()) {
    case 8:
        a = (v >> 24) & 0xFF;
        r = (v >> 16) & 0xFF;
        g = (v >> 8) & 0xFF;
        b = v & 0xFF;
        break;
    case 6:
        r = (v >> 16) & 0xFF;
        g = (v >> 8) & 0xFF;
        b = v & 0xFF;
        break;
    case 3:
        r = ((v >> 8) & 0xF) * 17;
        g = ((v >> 4) & 0xF) * 17;
        b = (v & 0xF) * 17;
        break;
    default:
        break;
    }
    return QColor(int(r), int(g), int(b), int(a));
}
