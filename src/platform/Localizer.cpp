#include "platform/Localizer.h"

#include "platform/Bundle.h"
#include "platform/DefaultsKey.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <memory>
#include <vector>

namespace {

bool isTranslated(const QString& code) {
    return code == QLatin1String("en") || code == QLatin1String("es");
}

// A stored language without translations reads as no choice, so the default applies.
const DefaultsKey<std::optional<QString>> languageKey(QStringLiteral("localizer_language"),
                                                      isTranslated);

// Qt's own catalogues: its widgets' texts (a text field's context menu, ...) and the web engine's
// (the web view's context menu).
constexpr const char* platformCatalogues[] = {"qtbase_", "qtwebengine_"};

struct Texts {
    bool loaded = false;
    std::vector<std::unique_ptr<QTranslator>> translators;
    // Qt's own texts in the language; none for English.
    std::vector<std::unique_ptr<QTranslator>> platformTexts;
};

Texts& texts() {
    static Texts instance;
    return instance;
}

void load(const QString& language) {
    Texts& all = texts();
    for (const auto& translator : all.translators)
        QCoreApplication::removeTranslator(translator.get());
    all.translators.clear();
    for (const auto& translator : all.platformTexts)
        QCoreApplication::removeTranslator(translator.get());
    all.platformTexts.clear();
    for (const char* catalogue : platformCatalogues) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(QLatin1String(catalogue) + language,
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(translator.get());
            all.platformTexts.push_back(std::move(translator));
        }
    }
    const QDir folder(Bundle::main().resourcePath() + QStringLiteral("/i18n"));
    const QStringList files =
        folder.entryList({QStringLiteral("*_") + language + QStringLiteral(".qm")}, QDir::Files);
    for (const QString& file : files) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(folder.filePath(file))) {
            QCoreApplication::installTranslator(translator.get());
            all.translators.push_back(std::move(translator));
        }
    }
    all.loaded = true;
}

} // namespace

QString Localizer::text(const QString& key) {
    return text(key.toUtf8().constData());
}

QString Localizer::text(const char* key) {
    if (!texts().loaded)
        load(currentLanguage());
    for (const auto& translator : texts().translators) {
        const QString found = translator->translate(nullptr, key);
        if (!found.isEmpty())
            return found;
    }
    return QString::fromUtf8(key);
}

QString Localizer::currentLanguage() {
    if (const std::optional<QString> stored = languageKey.value())
        return *stored;
    const QString system = QLocale::system().name().left(2);
    return isTranslated(system) ? system : QStringLiteral("en");
}

void Localizer::setCurrentLanguage(const QString& code) {
    languageKey.set(code);
    load(code);
}

void Localizer::reload() {
    load(currentLanguage());
}
