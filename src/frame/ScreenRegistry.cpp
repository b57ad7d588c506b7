#include "frame/ScreenRegistry.h"

#include <QDebug>

namespace {
QString key(const QString& storyboard, const QString& identifier) {
    return storyboard + QLatin1Char('\n') + identifier;
}
} // namespace

ScreenRegistry& ScreenRegistry::shared() {
    static ScreenRegistry registry;
    return registry;
}

void ScreenRegistry::registerScreen(const QString& storyboard, const QString& identifier,
                                    Factory factory) {
    factories.insert(key(storyboard, identifier), std::move(factory));
}

bool ScreenRegistry::contains(const QString& storyboard, const QString& identifier) const {
    return factories.contains(key(storyboard, identifier));
}

QString ScreenRegistry::wrongClassMessage(const QString& storyboard, const QString& identifier,
                                          const char* expectedClass, const QObject* screen) {
    if (!expectedClass || !screen || screen->inherits(expectedClass))
        return {};
    const QString expected = QString::fromLatin1(expectedClass);
    if (identifier.isEmpty())
        return QStringLiteral("Initial view controller in storyboard ") + storyboard +
               QStringLiteral(" should be a ") + expected;
    return QStringLiteral("View controller ") + identifier + QStringLiteral(" in storyboard ") +
           storyboard + QStringLiteral(" should be ") + expected;
}

QString ScreenRegistry::missingScreenMessage(const QString& storyboard, const QString& identifier) {
    if (identifier.isEmpty())
        return QStringLiteral("No initial view controller in storyboard ") + storyboard;
    return QStringLiteral("No view controller ") + identifier + QStringLiteral(" in storyboard ") +
           storyboard;
}

ViewController* ScreenRegistry::instantiate(const QString& storyboard, const QString& identifier,
                                            const char* expectedClass) const {
    const auto found = factories.constFind(key(storyboard, identifier));
    if (found == factories.constEnd()) {
        qWarning().noquote() << missingScreenMessage(storyboard, identifier);
        return nullptr;
    }
    ViewController* screen = (*found)();
    const QString wrong = wrongClassMessage(storyboard, identifier, expectedClass, screen);
    if (!wrong.isEmpty())
        qFatal("%s", qPrintable(wrong));
    return screen;
}
