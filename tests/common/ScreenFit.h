#pragma once

#include "frame/ScreenRegistry.h"

#include <QHash>
#include <QList>
#include <QSize>
#include <QStringList>

#include <optional>

class QAbstractScrollArea;
class QWidget;

// What inside `root` is cut off or covered, one entry each naming the widget, its text and the
// sizes; none when everything shows. Looked at: the visible labels (painted ones too), buttons and
// pictures.
// - A label or button narrower than its text needs (one that wraps its text may be narrower),
//   and a label lower than its text needs at its width (wrapped lines or descenders cut).
// - One reaching past an edge of `root`, or of any widget around it (a card, a scroll area's
//   view): the part beyond is not drawn. In a scroll area's view only what scrolling cannot bring
//   into it counts, below or above; sideways nothing scrolls. So may no other widget (a card, a
//   list's content) reach past the one around it, or the margins beyond it are lost.
// - Any of them, or a widget with a look of its own (a card), whose drawn part meets a fixed bar
//   of its screen (a header or a bottom bar) that it does not lie in.
// - Two of them of one screen, neither inside the other, drawn over each other.
QStringList clippedTexts(const QWidget* root);

// The looks a fit test takes at the screens registered in `screens` (a library's registration,
// ScreenRegistry::screens()), in their order: for a screen whose class name `looks` holds, the
// looks listed there (none: the screen is seen in another's look); for any other, one look named
// by its class, in which the test opens it plainly by its key (plainScreen). So a screen added to
// the registry is measured without a word here, and one whose opener hands it a value fails
// until it is given its looks.
QStringList screenLooks(const QList<ScreenRegistry::Registered>& screens,
                        const QHash<QString, QStringList>& looks);
// The key of the look named by a class name, for a screen made from its key alone; none when no
// screen of `screens` has that class or its opener must hand it a value.
std::optional<ScreenKey> plainScreen(const QList<ScreenRegistry::Registered>& screens,
                                     const QString& className);

// The rows of a fit test: every look in English ("en") and Spanish ("es") at every window size,
// in the columns "screen", "language" and "size".
void addFitRows(const QStringList& looks, const QList<QSize>& sizes);
// The window sizes a fit test measures a screen at: the narrowest and the widest phone, both at
// the shortest phone's height (320 x 568, 430 x 568).
QList<QSize> shortPhoneSizes();
// What is cut off or covered inside `root` once `shown` has taken its width and the layouts have
// settled.
QStringList clippedOnceLaidOut(const QWidget* root, const QWidget* shown, int width);

// What of the scroll areas shown inside `root` does not scroll as a finger and a wheel ask: every
// one whose content is taller than its view must move down by a drag up its view and by a turn of
// the wheel, each from the top; they are left at the top again. Empty when all do.
QStringList stuckScrollAreas(const QWidget* root);
