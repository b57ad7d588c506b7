#pragma once

#include <QString>

// A stylesheet that writes its colours as tokens, `@Name`, each standing for the named colour of
// that name (NamedColor): the palette lives in colors.json alone.
class StyleSheet final {
public:
    // The text of the stylesheet file at `path` with its tokens resolved; empty when the file
    // cannot be read.
    static QString load(const QString& path);
    // `sheet` with every token replaced by its colour (#RRGGBB, or #AARRGGBB when translucent).
    // A token naming no colour stays as written, after one console line naming it.
    static QString resolveColorTokens(const QString& sheet);
};
