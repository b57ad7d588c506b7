#pragma once

// The looks the stylesheet (resources/style/app.qss) selects on, in one place. A widget takes its
// look from a role (the dynamic property "role"); a few looks change while a screen is shown (an
// answer judged, a card pressed, a verdict shown) and are set as a Look. Code never writes these
// property names or values itself: a look that the stylesheet lacks is caught by a test.

#include <QString>

#include <cstdint>

class QWidget;

enum class Role : std::uint8_t {
    // Surfaces.
    Screen,    // the root of every screen: the app background
    Surface,   // a white full-width panel
    Header,    // the top bar with the back control and the title
    BottomBar, // the Prev/Next bar of the question pages, the scorecard's actions
    Card,      // a white rounded card
    Sheet,     // a popup card
    Scrim,     // the backdrop of a popup
    Divider,   // a 1-point line between rows
    // Text.
    Display,
    Title,
    HeaderTitle,
    Headline,
    Question,
    Subtitle,
    Body,
    Caption,
    Empty,          // the text of an empty state
    Pill,           // small counters and tags
    Figure,         // the exam introduction's figures
    OnGradient,     // white headline on the onboarding gradients
    OnGradientBody, // white paragraph on the onboarding gradients
    FlipDigit,      // a split-flap digit tile of the exam countdown
    // Controls.
    Primary,
    Secondary,
    Onboarding, // the white round button on the onboarding gradients
    Language,   // the language buttons
    Text,       // a flat text button
    Destructive,
    Option, // an answer option
    Icon,   // a 40 × 40 flat icon button
    Back,   // the back (or close) control of a header
    Search,
    Switch,
};

// A look set while the screen is shown, over the widget's role.
enum class Look : std::uint8_t {
    OptionCorrect,     // the right option after a practice answer
    OptionIncorrect,   // the chosen wrong option
    OptionSelected,    // the exam's chosen option
    CardPressed,       // a card while pressed
    CardAccent,        // the exam dashboard's yellow-bordered card
    VerdictCorrect,    // the scorecard's answer line of a right answer
    VerdictIncorrect,  // ... of a wrong answer
    VerdictUnanswered, // ... of a question left unanswered
    Dimmed,            // a popup's backdrop once dimmed
};

// The value of "role" for a role, as the stylesheet's selectors write it.
const char* roleName(Role role);
// The property and value that a look sets.
struct LookProperty {
    const char* name;
    const char* value;
};
LookProperty lookProperty(Look look);

// Gives the widget its role; a widget already shown is re-polished.
void setRole(QWidget* widget, Role role);
// Sets the look on the widget and re-polishes it.
void setLook(QWidget* widget, Look look);
// Whether the widget has the look.
bool hasLook(const QWidget* widget, Look look);
// The selector text a role or a look stands under in the stylesheet: [role="card"],
// [state="pressed"].
QString selectorOf(Role role);
QString selectorOf(Look look);

// Every role and look, for the check that the stylesheet styles each of them.
inline constexpr int roleCount = int(Role::Switch) + 1;
inline constexpr int lookCount = int(Look::Dimmed) + 1;
