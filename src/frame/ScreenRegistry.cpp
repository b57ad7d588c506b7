#include "frame/ScreenRegistry.h"

#include <QDebug>

#include <algorithm>

namespace {
constexpr char keyProperty[] = "screenKey";

QString idOf(const ScreenKey& key) {
    return key.storyboardName() + QLatin1Char('\n') + key.identifierName();
}
} // namespace

ScreenRegistry& ScreenRegistry::shared() {
    static ScreenRegistry registry;
    return registry;
}

void ScreenRegistry::registerScreen(const ScreenKey& key, Factory factory) {
    insert(
        key, [factory = std::move(factory)](const std::any&) { return factory(); }, false, false);
}

void ScreenRegistry::registerStandIn(const ScreenKey& key, Factory factory) {
    if (!factory)
        factory = [] { return new ViewController; };
    insert(
        key, [factory = std::move(factory)](const std::any&) { return factory(); }, true, false);
}

void ScreenRegistry::insert(const ScreenKey& key, AnyFactory factory, bool standIn,
                            bool takesArgument) {
    const QString id = idOf(key);
    const auto earlier = factories.constFind(id);
    const int order = earlier == factories.constEnd() ? registrations++ : earlier->order;
    factories.insert(id, {std::move(factory), standIn, takesArgument, key.storyboard,
                          key.identifier, key.className, order});
}

QList<ScreenRegistry::Registered> ScreenRegistry::screens() const {
    QList<const Registration*> kept;
    for (const Registration& registration : factories) {
        if (!registration.standIn)
            kept.append(&registration);
    }
    std::sort(kept.begin(), kept.end(),
              [](const Registration* a, const Registration* b) { return a->order < b->order; });
    QList<Registered> list;
    list.reserve(kept.size());
    for (const Registration* registration : std::as_const(kept))
        list.append({{registration->storyboard.constData(), registration->identifier.constData(),
                      registration->className.constData()},
                     registration->takesArgument});
    return list;
}

bool ScreenRegistry::contains(const ScreenKey& key) const {
    return factories.contains(idOf(key));
}

void ScreenRegistry::markAs(ViewController* screen, const ScreenKey& key) {
    screen->setProperty(keyProperty, idOf(key));
}

bool ScreenRegistry::standsFor(const ViewController* screen, const ScreenKey& key) {
    return screen->inherits(key.className) || screen->property(keyProperty).toString() == idOf(key);
}

QString ScreenRegistry::wrongClassMessage(const ScreenKey& key, const char* expectedClass,
                                          const QObject* screen) {
    if (!expectedClass || !screen || screen->inherits(expectedClass))
        return {};
    const QString expected = QString::fromLatin1(expectedClass);
    if (key.identifierName().isEmpty())
        return QStringLiteral("Initial view controller in storyboard ") + key.storyboardName() +
               QStringLiteral(" should be a ") + expected;
    return QStringLiteral("View controller ") + key.identifierName() +
           QStringLiteral(" in storyboard ") + key.storyboardName() +
           QStringLiteral(" should be ") + expected;
}

QString ScreenRegistry::missingScreenMessage(const ScreenKey& key) {
    if (key.identifierName().isEmpty())
        return QStringLiteral("No initial view controller in storyboard ") + key.storyboardName();
    return QStringLiteral("No view controller ") + key.identifierName() +
           QStringLiteral(" in storyboard ") + key.storyboardName();
}

ViewController* ScreenRegistry::instantiate(const ScreenKey& key) const {
    return make(key, {});
}

ViewController* ScreenRegistry::make(const ScreenKey& key, const std::any& argument) const {
    const auto found = factories.constFind(idOf(key));
    if (found == factories.constEnd()) {
        qWarning().noquote() << missingScreenMessage(key);
        return nullptr;
    }
    ViewController* screen = found->make(argument);
    const QString wrong =
        found->standIn ? QString() : wrongClassMessage(key, key.className, screen);
    if (!wrong.isEmpty())
        qFatal("%s", qPrintable(wrong));
    if (screen)
        markAs(screen, key);
    return screen;
}
