#include "TsFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <map>
#include <set>

// Keeps the ID-based translation files (<area>_<language>.ts) in step with the code:
//   translation-files check|update --lupdate PATH --sources DIR --translations DIR
//                                  --languages en,es
// The code's ids are those lupdate finds: qtTrId, its short form L, and QT_TRID_NOOP.
// check lists every id of the code without a text in a language, every message that is
// unfinished, vanished, empty or no longer used, and every text of the code marked with tr()
// instead of an id, and then fails.
// update adds the code's new ids, unfinished, to the pair of the source folder that first uses
// them, marks the ids the code no longer uses as vanished and those back in use as unfinished,
// and changes nothing else.

namespace {

QTextStream& out() {
    static QTextStream stream(stdout);
    return stream;
}

QTextStream& err() {
    static QTextStream stream(stderr);
    return stream;
}

struct Options {
    QString mode;
    QString lupdate;
    QString sources;
    QString translations;
    QStringList languages;
};

std::optional<Options> parse(const QStringList& args) {
    Options options;
    if (args.isEmpty())
        return std::nullopt;
    options.mode = args.first();
    for (qsizetype i = 1; i + 1 < args.size(); i += 2) {
        const QString& name = args.at(i);
        const QString& value = args.at(i + 1);
        if (name == QLatin1String("--lupdate"))
            options.lupdate = value;
        else if (name == QLatin1String("--sources"))
            options.sources = QDir(value).absolutePath();
        else if (name == QLatin1String("--translations"))
            options.translations = value;
        else if (name == QLatin1String("--languages"))
            options.languages = value.split(QLatin1Char(','), Qt::SkipEmptyParts);
        else
            return std::nullopt;
    }
    const bool modeKnown =
        options.mode == QLatin1String("check") || options.mode == QLatin1String("update");
    if (!modeKnown || args.size() % 2 == 0 || options.lupdate.isEmpty() ||
        options.sources.isEmpty() || options.translations.isEmpty() || options.languages.isEmpty())
        return std::nullopt;
    return options;
}

// An id used in the code: the source folder that first uses it (its area) and where.
struct CodeId {
    QString area;
    QString location;
    QString source; // the English text of a //% comment, if any
};
struct Code {
    std::map<QString, CodeId> ids;
    // Texts marked with tr() and the like: the ID-based translations never reach them.
    QStringList textsWithoutId;
};

std::optional<Code> idsInCode(const Options& options, QString& error) {
    QTemporaryDir dir;
    const QString extracted = dir.filePath(QStringLiteral("code.ts"));
    QProcess lupdate;
    lupdate.setProcessChannelMode(QProcess::MergedChannels);
    lupdate.start(options.lupdate,
                  {QStringLiteral("-locations"), QStringLiteral("absolute"),
                   QStringLiteral("-tr-function-alias"), QStringLiteral("qtTrId+=L"),
                   options.sources, QStringLiteral("-ts"), extracted});
    const bool finished = lupdate.waitForFinished(120000);
    if (!finished || lupdate.exitStatus() != QProcess::NormalExit || lupdate.exitCode() != 0) {
        error = QStringLiteral("lupdate failed: %1 %2")
                    .arg(lupdate.errorString(), QString::fromLocal8Bit(lupdate.readAll()));
        return std::nullopt;
    }
    const std::optional<TsFile> ts = TsFile::read(extracted, error);
    if (!ts)
        return std::nullopt;
    Code code;
    const QDir sources(options.sources);
    for (const TsMessage& message : ts->messages) {
        const QString file = sources.relativeFilePath(
            QDir::cleanPath(QDir(dir.path()).absoluteFilePath(message.location)));
        if (message.id.isEmpty()) {
            code.textsWithoutId << QStringLiteral("%1: \"%2\"").arg(file, message.source);
            continue;
        }
        const qsizetype slash = file.indexOf(QLatin1Char('/'));
        const QString area = slash > 0 ? file.left(slash) : sources.dirName();
        code.ids.emplace(message.id, CodeId{area, file, message.source});
    }
    return code;
}

// The translation files of the listed languages, by file name.
struct TranslationFiles {
    QDir folder;
    std::map<QString, TsFile> files;
    std::map<QString, QString> languageOf;
};

std::optional<TranslationFiles> readTranslations(const Options& options, QString& error) {
    TranslationFiles result{QDir(options.translations), {}, {}};
    const QStringList names =
        result.folder.entryList({QStringLiteral("*_*.ts")}, QDir::Files, QDir::Name);
    for (const QString& name : names) {
        const QString stem = name.chopped(3);
        const QString language = stem.mid(stem.lastIndexOf(QLatin1Char('_')) + 1);
        if (!options.languages.contains(language))
            continue;
        std::optional<TsFile> ts = TsFile::read(result.folder.filePath(name), error);
        if (!ts)
            return std::nullopt;
        for (const TsMessage& message : ts->messages) {
            if (message.id.isEmpty()) {
                error = QStringLiteral("%1: \"%2\" has no id").arg(name, message.source);
                return std::nullopt;
            }
        }
        result.files.emplace(name, std::move(*ts));
        result.languageOf.emplace(name, language);
    }
    return result;
}

bool isVanished(const TsMessage& message) {
    return message.type == QLatin1String("vanished") || message.type == QLatin1String("obsolete");
}

int check(const Code& code, const TranslationFiles& translations, const Options& options) {
    QStringList faults;
    for (const QString& text : code.textsWithoutId)
        faults << text + QStringLiteral(" has no id: the translations never reach it");
    std::map<QString, std::map<QString, QString>> fileOfId; // language -> id -> file
    for (const auto& [name, ts] : translations.files) {
        const QString& language = translations.languageOf.at(name);
        for (const TsMessage& message : ts.messages) {
            const QString id = QLatin1Char('"') + message.id + QLatin1Char('"');
            auto [known, added] = fileOfId[language].emplace(message.id, name);
            if (!added)
                faults << QStringLiteral("%1: %2 is in %3 too").arg(name, id, known->second);
            else if (!code.ids.contains(message.id))
                faults << QStringLiteral("%1: %2 is no longer used in the code").arg(name, id);
            else if (isVanished(message))
                faults << QStringLiteral("%1: %2 is marked vanished").arg(name, id);
            else if (message.type == QLatin1String("unfinished"))
                faults << QStringLiteral("%1: %2 is unfinished").arg(name, id);
            else if (message.translation.trimmed().isEmpty())
                faults << QStringLiteral("%1: %2 has an empty translation").arg(name, id);
        }
    }
    for (const auto& [id, use] : code.ids) {
        for (const QString& language : options.languages) {
            if (!fileOfId[language].contains(id))
                faults << QStringLiteral("\"%1\" (used in %2) has no text in %3")
                              .arg(id, use.location, language);
        }
    }
    for (const QString& fault : faults)
        err() << fault << '\n';
    if (!faults.isEmpty()) {
        err() << faults.size() << " faults in the translations in " << options.translations
              << "; the target update_translations adds new ids and marks unused ones\n";
        return 1;
    }
    out() << "translations complete: " << code.ids.size() << " ids in "
          << options.languages.join(QLatin1String(", ")) << '\n';
    return 0;
}

int update(const Code& code, TranslationFiles& translations, const Options& options) {
    const QString firstLanguage = options.languages.first();
    std::map<QString, QString> firstLanguageText;
    std::map<QString, std::set<QString>> present; // language -> ids
    for (auto& [name, ts] : translations.files) {
        const QString& language = translations.languageOf.at(name);
        for (TsMessage& message : ts.messages) {
            present[language].insert(message.id);
            if (language == firstLanguage)
                firstLanguageText.emplace(message.id, message.translation);
            const bool used = code.ids.contains(message.id);
            if (!used && !isVanished(message))
                message.type = QStringLiteral("vanished");
            else if (used && isVanished(message))
                message.type = QStringLiteral("unfinished"); // back in use: to be looked at
        }
    }
    for (const QString& language : options.languages) {
        for (const auto& [id, use] : code.ids) {
            if (present[language].contains(id))
                continue;
            const QString name = QStringLiteral("%1_%2.ts").arg(use.area, language);
            auto [file, created] = translations.files.try_emplace(name, TsFile::empty(language));
            QString source = use.source;
            if (source.isEmpty() && firstLanguageText.contains(id))
                source = firstLanguageText.at(id);
            file->second.messages.append({id, source, {}, {}, QStringLiteral("unfinished"), {}});
        }
    }
    int written = 0;
    for (const auto& [name, ts] : translations.files) {
        QFile file(translations.folder.filePath(name));
        const QByteArray text = ts.text();
        if (file.open(QIODevice::ReadOnly) && file.readAll() == text)
            continue;
        file.close();
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) < 0) {
            err() << "cannot write " << file.fileName() << ": " << file.errorString() << '\n';
            return 1;
        }
        out() << "updated " << name << '\n';
        ++written;
    }
    if (written == 0)
        out() << "translations up to date\n";
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const std::optional<Options> options = parse(app.arguments().mid(1));
    if (!options) {
        err() << "usage: translation-files check|update --lupdate PATH --sources DIR "
                 "--translations DIR --languages en,es\n";
        return 2;
    }
    QString error;
    const std::optional<Code> code = idsInCode(*options, error);
    std::optional<TranslationFiles> translations;
    if (code)
        translations = readTranslations(*options, error);
    if (!translations) {
        err() << error << '\n';
        return 1;
    }
    return options->mode == QLatin1String("check") ? check(*code, *translations, *options)
                                                   : update(*code, *translations, *options);
}
