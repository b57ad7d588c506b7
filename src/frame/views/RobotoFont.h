#pragma once

#include <QFont>
#include <QString>

enum class FontWeight { UltraLight, Thin, Light, Regular, Medium, Semibold, Bold, Heavy, Black };

// The style part of a Roboto font name: "Regular", "Light", "SemiBold", "Bold", "ExtraBold",
// "Black"; the weights without a name of their own read "Regular".
QString fontWeightDescription(FontWeight weight);
// "Roboto-" followed by the weight's description.
QString robotoFontName(FontWeight weight);
// The Roboto font of that name at the size (in pixels of the window); the system font of that
// size and weight when the app has no such Roboto font.
QFont robotoFont(qreal size, FontWeight weight);
