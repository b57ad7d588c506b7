#pragma once

#include <QColor>
#include <QString>

// A colour from hexadecimal text such as "#FFDA44", "80FF0000" or "#abc". Eight characters read
// as alpha, red, green, blue; six as red, green, blue; three as one digit per channel. Any other
// length is opaque black. Marks around the digits are ignored; reading stops at the first
// character that is not a hexadecimal digit.
QColor colorFromHexString(const QString& hexString);
