#include "TestFiles.h"

#include <QtTest>

namespace {

struct Message {
    const char* id;
    const char* source;
    const char* translation;
    const char* type = ""; // "", "unfinished" or "vanished"
};

// A translation file in the layout lupdate writes.
QByteArray ts(const char* language, std::initializer_list<Message> messages) {
    QByteArray text = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE TS>\n"
                      "<TS version=\"2.1\" language=\"" +
                      QByteArray(language) + "\">\n<context>\n    <name></name>\n";
    for (const Message& message : messages) {
        const QByteArray type = *message.type ? " type=\"" + QByteArray(message.type) + "\"" : "";
        text += "    <message id=\"" + QByteArray(message.id) + "\">\n        <source>" +
                message.source + "</source>\n        <translation" + type + ">" +
                message.translation + "</translation>\n    </message>\n";
    }
    return text + "</context>\n</TS>\n";
}

const Message kept{"kept", "Kept", "Kept"};
const Message keptEs{"kept", "Kept", "Guardado"};
const Message listed{"listed", "Listed", "Listed"};
const Message listedEs{"listed", "Listed", "Listado"};
const Message stored{"stored", "Stored", "Stored"};
const Message storedEs{"stored", "Stored", "Almacenado"};

struct Run {
    int exitCode = -1;
    QString output;
};

} // namespace

// Runs the built translation tool on a small code folder and its translation files.
class TestTranslationFiles : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    QString path(const QString& name) const { return dir.filePath(name); }

    void write(const QString& name, const QByteArray& text) { writeTestFile(path(name), text); }

    QByteArray read(const QString& name) const {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static Run run(const QString& mode, const QString& sources, const QString& translations) {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(QStringLiteral(TRANSLATION_FILES),
                      {mode, "--lupdate", LUPDATE, "--sources", sources, "--translations",
                       translations, "--languages", "en,es"});
        process.waitForFinished();
        return {process.exitCode(), QString::fromUtf8(process.readAll())};
    }

    Run run(const QString& mode) const { return run(mode, path("src"), path("i18n")); }

private slots:
    // Ids used through L and marked with QT_TRID_NOOP, in two source folders, each translated.
    void init() {
        QVERIFY(dir.isValid());
        QDir(path("src")).removeRecursively();
        QDir(path("i18n")).removeRecursively();
        write("src/shell/Menu.cpp", "QString title() { return L(\"kept\"); }\n"
                                    "const char* keys[] = {QT_TRID_NOOP(\"listed\")};\n");
        write("src/store/Holder.cpp", "QString text() { return L(\"stored\"); }\n");
        write("i18n/shell_en.ts", ts("en", {kept, listed}));
        write("i18n/shell_es.ts", ts("es", {keptEs, listedEs}));
        write("i18n/store_en.ts", ts("en", {stored}));
        write("i18n/store_es.ts", ts("es", {storedEs}));
    }

    void acceptsCompleteTranslations() {
        const Run result = run("check");
        QCOMPARE(result.exitCode, 0);
        QVERIFY2(result.output.contains("translations complete: 3 ids in en, es"),
                 qPrintable(result.output));
    }

    void reportsEachFault_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("expected");

        QTest::newRow("unfinished")
            << "i18n/shell_es.ts"
            << ts("es", {{"kept", "Kept", "Guardado", "unfinished"}, listedEs})
            << "shell_es.ts: \"kept\" is unfinished";
        QTest::newRow("empty translation")
            << "i18n/shell_es.ts" << ts("es", {{"kept", "Kept", " "}, listedEs})
            << "shell_es.ts: \"kept\" has an empty translation";
        QTest::newRow("marked vanished")
            << "i18n/shell_es.ts" << ts("es", {{"kept", "Kept", "Guardado", "vanished"}, listedEs})
            << "shell_es.ts: \"kept\" is marked vanished";
        QTest::newRow("no longer used")
            << "i18n/shell_en.ts" << ts("en", {kept, listed, {"old", "Old", "Old"}})
            << "shell_en.ts: \"old\" is no longer used in the code";
        QTest::newRow("missing in Spanish") << "i18n/store_es.ts" << ts("es", {})
                                            << "\"stored\" (used in store/Holder.cpp) has no text "
                                               "in es";
        QTest::newRow("marked id missing in English")
            << "i18n/shell_en.ts" << ts("en", {kept})
            << "\"listed\" (used in shell/Menu.cpp) has no text in en";
        QTest::newRow("in two files") << "i18n/store_es.ts" << ts("es", {storedEs, keptEs})
                                      << "store_es.ts: \"kept\" is in shell_es.ts too";
        QTest::newRow("text without id")
            << "src/shell/Menu.cpp"
            << QByteArray("QString t() { return L(\"kept\") + "
                          "QCoreApplication::translate(\"Menu\", \"Plain\"); }\n"
                          "const char* keys[] = {QT_TRID_NOOP(\"listed\")};\n")
            << "shell/Menu.cpp: \"Plain\" has no id";
        QTest::newRow("malformed file")
            << "i18n/shell_es.ts" << QByteArray("<TS><context><message>") << "shell_es.ts:1:";
    }

    void reportsEachFault() {
        QFETCH(QString, file);
        QFETCH(QByteArray, text);
        QFETCH(QString, expected);
        write(file, text);
        const Run result = run("check");
        QCOMPARE(result.exitCode, 1);
        QVERIFY2(result.output.contains(expected), qPrintable(result.output));
    }

    // New ids go, unfinished, to the pair of the folder using them; unused ids are marked
    // vanished and ids back in use unfinished; every other text is left as it was.
    void updateFollowsTheCode() {
        write("src/reference/Signs.cpp", "//% \"Signs\"\nQString t() { return L(\"signs\"); }\n");
        write("i18n/shell_en.ts", ts("en", {kept, listed, {"old", "Old", "Old"}}));
        write("i18n/store_es.ts", ts("es", {{"stored", "Stored", "Almacenado", "vanished"}}));
        const QByteArray untouched = read("i18n/shell_es.ts");

        Run result = run("update");
        QCOMPARE(result.exitCode, 0);
        QCOMPARE(read("i18n/reference_en.ts"), ts("en", {{"signs", "Signs", "", "unfinished"}}));
        QCOMPARE(read("i18n/reference_es.ts"), ts("es", {{"signs", "Signs", "", "unfinished"}}));
        QCOMPARE(read("i18n/shell_en.ts"),
                 ts("en", {kept, listed, {"old", "Old", "Old", "vanished"}}));
        QCOMPARE(read("i18n/store_es.ts"),
                 ts("es", {{"stored", "Stored", "Almacenado", "unfinished"}}));
        QCOMPARE(read("i18n/shell_es.ts"), untouched);
        QCOMPARE(read("i18n/store_en.ts"), ts("en", {stored}));

        result = run("update");
        QVERIFY2(result.output.contains("translations up to date"), qPrintable(result.output));
    }

    // A new id's Spanish entry shows the English text to translate.
    void newIdTakesTheEnglishText() {
        write("src/store/Holder.cpp", "QString text() { return L(\"stored\") + L(\"more\"); }\n");
        write("i18n/store_en.ts", ts("en", {stored, {"more", "More", "More"}}));
        QCOMPARE(run("update").exitCode, 0);
        QCOMPARE(read("i18n/store_es.ts"),
                 ts("es", {storedEs, {"more", "More", "", "unfinished"}}));
    }

    // The app's own files come back unchanged from a refresh when nothing is missing.
    void appTranslationsRoundTrip() {
        const QDir appTranslations(QStringLiteral(SOURCE_DIR "/resources/i18n"));
        for (const QString& name : appTranslations.entryList({"*.ts"}, QDir::Files)) {
            QFile::remove(path("app-i18n/" + name));
            QDir().mkpath(path("app-i18n"));
            QVERIFY(QFile::copy(appTranslations.filePath(name), path("app-i18n/" + name)));
            QFile::setPermissions(path("app-i18n/" + name), QFile::ReadOwner | QFile::WriteOwner);
        }
        const Run result =
            run("update", QStringLiteral(SOURCE_DIR "/src"), path(QStringLiteral("app-i18n")));
        QCOMPARE(result.exitCode, 0);
        QVERIFY2(result.output.contains("translations up to date"), qPrintable(result.output));
    }
};

QTEST_GUILESS_MAIN(TestTranslationFiles)
#include "tst_translation_files.moc"
