#include "frame/views/Style.h"

#include <QStyle>
#include <QVariant>
#include <QWidget>

namespace {
constexpr char roleProperty[] = "role";

void repolish(QWidget* widget) {
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}
} // namespace

// A switch, so that the compiler names a role or look left without its name.
const char* roleName(Role role) {
    switch (role) {
    case Role::Screen:
        return "screen";
    case Role::Surface:
        return "surface";
    case Role::Header:
        return "header";
    case Role::BottomBar:
        return "bottomBar";
    case Role::Card:
        return "card";
    case Role::Sheet:
        return "sheet";
    case Role::Scrim:
        return "scrim";
    case Role::Divider:
        return "divider";
    case Role::Display:
        return "display";
    case Role::Title:
        return "title";
    case Role::HeaderTitle:
        return "headerTitle";
    case Role::Headline:
        return "headline";
    case Role::Question:
        return "question";
    case Role::Subtitle:
        return "subtitle";
    case Role::Body:
        return "body";
    case Role::Caption:
        return "caption";
    case Role::Empty:
        return "empty";
    case Role::Pill:
        return "pill";
    case Role::Figure:
        return "figure";
    case Role::OnGradient:
        return "onGradient";
    case Role::OnGradientBody:
        return "onGradientBody";
    case Role::FlipDigit:
        return "flipDigit";
    case Role::Primary:
        return "primary";
    case Role::Secondary:
        return "secondary";
    case Role::Onboarding:
        return "onboarding";
    case Role::Language:
        return "language";
    case Role::Text:
        return "text";
    case Role::Destructive:
        return "destructive";
    case Role::Option:
        return "option";
    case Role::Icon:
        return "icon";
    case Role::Back:
        return "back";
    case Role::Search:
        return "search";
    case Role::Switch:
        return "switch";
    }
    return "";
}

LookProperty lookProperty(Look look) {
    switch (look) {
    case Look::OptionCorrect:
        return {"state", "correct"};
    case Look::OptionIncorrect:
        return {"state", "incorrect"};
    case Look::OptionSelected:
        return {"state", "selected"};
    case Look::CardPressed:
        return {"state", "pressed"};
    case Look::CardAccent:
        return {"accent", "yellow"};
    case Look::VerdictCorrect:
        return {"verdict", "correct"};
    case Look::VerdictIncorrect:
        return {"verdict", "incorrect"};
    case Look::VerdictUnanswered:
        return {"verdict", "unanswered"};
    case Look::Dimmed:
        return {"dimmed", "true"};
    }
    return {"", ""};
}

void setRole(QWidget* widget, Role role) {
    widget->setProperty(roleProperty, QString::fromLatin1(roleName(role)));
    if (widget->testAttribute(Qt::WA_WState_Polished))
        repolish(widget);
}

void setLook(QWidget* widget, Look look) {
    const LookProperty property = lookProperty(look);
    widget->setProperty(property.name, QString::fromLatin1(property.value));
    repolish(widget);
}

bool hasLook(const QWidget* widget, Look look) {
    const LookProperty property = lookProperty(look);
    return widget->property(property.name).toString() == QLatin1String(property.value);
}

QString selectorOf(Role role) {
    return QStringLiteral("[%1=\"%2\"]")
        .arg(QLatin1String(roleProperty), QLatin1String(roleName(role)));
}

QString selectorOf(Look look) {
    const LookProperty property = lookProperty(look);
    return QStringLiteral("[%1=\"%2\"]")
        .arg(QLatin1String(property.name), QLatin1String(property.value));
}
