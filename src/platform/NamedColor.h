#pragma once

#include <QColor>
#include <QString>

// Colours by name from <bundle>/colors.json, an object {"Name": "#RRGGBB" or "#AARRGGBB"}.
class NamedColor final {
public:
    // An unknown name gives an invalid colour.
    static QColor get(const QString& name);
    // Forgets the colours read so far, so the next get() reads the file again.
    static void reload();
};
