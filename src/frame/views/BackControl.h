#pragma once

class ImageView;
class QWidget;

// The back (or close) control at the left of every screen header, the same on every screen: a
// 40 × 40 touch target whose 28-point glyph sits centred in it, the header row inset by
// headerSideMargin on both sides (the title stays centred by a backControlSize spacing on the
// right) and 8 above and below, which makes the 56-point header.
inline constexpr int backControlSize = 40;
inline constexpr int backGlyphSize = 28;
inline constexpr int headerSideMargin = 8;
inline constexpr int headerVerticalMargin = 8;

// A tappable image of the back-control size and role; the caller sets its picture.
ImageView* makeBackControl(QWidget* parent);
