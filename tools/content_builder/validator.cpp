#include "validator.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <algorithm>

using namespace ContentSchema;

namespace {

const QStringList signCategories{
    QStringLiteral("regulation"), QStringLiteral("non_compliant_mutcd"),
    QStringLiteral("recreation"), QStringLiteral("guide"),
    QStringLiteral("toll_road"),  QStringLiteral("school"),
    QStringLiteral("warning"),    QStringLiteral("old_signs"),
    QStringLiteral("shapes")};
const Field options[] = {QuestionFields::a, QuestionFields::b, QuestionFields::c,
                         QuestionFields::d};

// The artwork file of `image`, the first found in `artDirs`; empty when there is none.
QString artworkFile(const QString& image, const QStringList& artDirs) {
    if (image.isEmpty() || image.contains(QLatin1Char('/')) || image.contains(QLatin1Char('\\')))
        return {};
    for (const QString& dir : artDirs) {
        const QString file = QDir(dir).filePath(image + QStringLiteral(".svg"));
        if (QFileInfo(file).isFile())
            return file;
    }
    return {};
}

// What keeps an SVG file from standing as a picture, or an empty string: it must parse as SVG,
// have a picture area and draw something in it, or the sign's tile would stand blank.
QString svgProblem(const QString& file) {
    if (QFileInfo(file).size() == 0)
        return QStringLiteral("is empty");
    QSvgRenderer renderer(file);
    if (!renderer.isValid())
        return QStringLiteral("is not a readable SVG picture");
    if (renderer.viewBoxF().isEmpty())
        return QStringLiteral("has an empty picture area");
    QImage canvas(128, 128, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    renderer.render(&painter);
    painter.end();
    for (int y = 0; y < canvas.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        if (std::any_of(line, line + canvas.width(), [](QRgb pixel) { return qAlpha(pixel); }))
            return {};
    }
    return QStringLiteral("draws nothing");
}

QString artworkProblem(const Item& item, const Field& imageField, const QStringList& artDirs) {
    const QString image = item.text(imageField);
    const QString file = artworkFile(image, artDirs);
    if (file.isEmpty())
        return item.where() +
               QStringLiteral("no artwork for image \"%1\" (no %1.svg in the art dirs)").arg(image);
    const QString problem = svgProblem(file);
    if (!problem.isEmpty())
        return item.where() +
               QStringLiteral("the artwork %1 of image \"%2\" %3").arg(file, image, problem);
    return {};
}

// Ids must be positive and unique across all files of one list.
void checkIds(const QList<Item>& items, Problems& problems) {
    QHash<qint64, const Item*> seen;
    for (const Item& item : items) {
        if (item.id() < 1)
            problems << item.where() + QStringLiteral("id must be positive");
        else if (const Item* first = seen.value(item.id()))
            problems << item.where() +
                            QStringLiteral("duplicate id (first in %1)").arg(first->file);
        else
            seen.insert(item.id(), &item);
    }
}

// Both languages hold the same ids, and an item agrees with its counterpart on `sameFields`.
void checkCounterparts(const QList<Item>& en, const QList<Item>& es,
                       std::initializer_list<Field> sameFields, Problems& problems) {
    QHash<qint64, const Item*> esById;
    for (const Item& item : es)
        esById.insert(item.id(), &item);
    QHash<qint64, const Item*> enById;
    for (const Item& item : en) {
        enById.insert(item.id(), &item);
        const Item* other = esById.value(item.id());
        if (!other) {
            problems << item.where() + QStringLiteral("has no Spanish counterpart");
            continue;
        }
        for (const Field& field : sameFields) {
            const QString mine = item.text(field);
            const QString theirs = other->text(field);
            if (mine != theirs)
                problems << other->where() +
                                QStringLiteral("%1 \"%2\" differs from \"%3\" in %4")
                                    .arg(QLatin1String(field.key), theirs, mine, item.file);
        }
    }
    for (const Item& item : es)
        if (!enById.contains(item.id()))
            problems << item.where() + QStringLiteral("has no English counterpart");
}

void checkQuestion(const Item& item, const QStringList& artDirs, Problems& problems) {
    const QString where = item.where();
    if (item.text(QuestionFields::question).trimmed().isEmpty())
        problems << where + QStringLiteral("empty question");
    const QString answer = item.text(QuestionFields::answer);
    const int answerIndex = QStringList{"1", "2", "3", "4"}.indexOf(answer);
    if (answerIndex < 0)
        problems << where + QStringLiteral("answer \"%1\" must be \"1\" to \"4\"").arg(answer);
    for (int i = 0; i < 3; ++i)
        if (item.text(options[i]).trimmed().isEmpty())
            problems << where + QStringLiteral("empty option \"%1\"").arg(options[i].key);
    if (answerIndex == 3 && item.text(QuestionFields::d).trimmed().isEmpty())
        problems << where + QStringLiteral("answer \"4\" points at the empty option \"d\"");
    // The exam judges an answer by its text, so no two options may read alike.
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j) {
            const QString first = item.text(options[i]).simplified();
            if (!first.isEmpty() &&
                first.compare(item.text(options[j]).simplified(), Qt::CaseInsensitive) == 0)
                problems << where + QStringLiteral("options \"%1\" and \"%2\" have the same text")
                                        .arg(options[i].key, options[j].key);
        }
    if (!item.text(QuestionFields::image).isEmpty())
        problems << artworkProblem(item, QuestionFields::image, artDirs);
}

void checkSign(const Item& item, const QStringList& artDirs, Problems& problems) {
    if (!signCategories.contains(item.text(SignFields::category)))
        problems << item.where() + QStringLiteral("unknown category \"%1\"")
                                       .arg(item.text(SignFields::category));
    if (item.text(SignFields::details).trimmed().isEmpty())
        problems << item.where() + QStringLiteral("empty details");
    problems << artworkProblem(item, SignFields::image, artDirs);
}

// Two states of one name could not be told apart in the state list, and the name picks the
// state's limits.
void checkStateTitles(const QList<Item>& states, Problems& problems) {
    QHash<QString, const Item*> seen;
    for (const Item& item : states) {
        const QString title = item.text(StateFields::title).simplified().toUpper();
        if (title.isEmpty())
            continue; // reported as empty
        if (const Item* first = seen.value(title))
            problems << item.where() + QStringLiteral("title \"%1\" is also the title of item %2")
                                           .arg(item.text(StateFields::title))
                                           .arg(first->id());
        else
            seen.insert(title, &item);
    }
}

void checkState(const Item& item, qsizetype bankSize, Problems& problems) {
    const qint64 total = item.number(StateFields::total);
    const qint64 correct = item.number(StateFields::correct);
    if (item.text(StateFields::title).trimmed().isEmpty())
        problems << item.where() + QStringLiteral("empty title");
    if (total > bankSize)
        problems << item.where() +
                        QStringLiteral("exam size %1 exceeds the %2 questions of the bank")
                            .arg(total)
                            .arg(bankSize);
    if (correct < 1 || correct > total)
        problems << item.where() + QStringLiteral("pass mark %1 must be from 1 to the exam size %2")
                                       .arg(correct)
                                       .arg(total);
}

} // namespace

Problems validate(const Content& content, const QStringList& artDirs) {
    Problems problems;
    for (const QList<Item>* list : {&content.states, &content.questionsEn, &content.questionsEs,
                                    &content.signsEn, &content.signsEs})
        checkIds(*list, problems);
    checkCounterparts(content.questionsEn, content.questionsEs,
                      {QuestionFields::answer, QuestionFields::image}, problems);
    checkCounterparts(content.signsEn, content.signsEs, {SignFields::image, SignFields::category},
                      problems);
    for (const QList<Item>* list : {&content.questionsEn, &content.questionsEs})
        for (const Item& item : *list)
            checkQuestion(item, artDirs, problems);
    for (const QList<Item>* list : {&content.signsEn, &content.signsEs})
        for (const Item& item : *list)
            checkSign(item, artDirs, problems);
    for (const Item& item : content.states)
        checkState(item, content.questionsEn.size(), problems);
    checkStateTitles(content.states, problems);
    problems.removeAll(QString());
    return problems;
}
