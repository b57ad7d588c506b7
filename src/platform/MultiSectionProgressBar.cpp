#include "platform/MultiSectionProgressBar.h"

#include <QPainter>

ProgressBarSection::ProgressBarSection(const QColor& color, QWidget* parent)
    : QWidget(parent), fill(color) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ProgressBarSection::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRect(QRectF(rect()));
    if (auto* bar = qobject_cast<MultiSectionProgressBar*>(parentWidget()))
        shape = shape.intersected(bar->trackPath().translated(-QPointF(pos())));
    painter.fillPath(shape, fill);
}

MultiSectionProgressBar::MultiSectionProgressBar(QWidget* parent) : QWidget(parent) {}

void MultiSectionProgressBar::setDataSource(MultiSectionProgressBarDataSource* source) {
    dataSource.set(source);
    reloadData();
}

void MultiSectionProgressBar::reloadData() {
    qDeleteAll(sections);
    sections.clear();
    fractions.clear();
    const int count = dataSource ? dataSource->numberOfSections(this) : 0;
    for (int index = 0; index < count; ++index) {
        ProgressBarSection* view = dataSource->sectionView(this, index);
        if (!view)
            view = new ProgressBarSection;
        view->setParent(this);
        view->show();
        sections.append(view);
        fractions.append(0.0);
    }
    layoutSections();
}

ProgressBarSection* MultiSectionProgressBar::section(int index) const {
    return sections.value(index);
}

void MultiSectionProgressBar::setProgress(int section, double progress) {
    if (section < 0 || section >= fractions.size())
        return;
    const double others = totalProgress() - fractions[section];
    fractions[section] = qBound(0.0, progress, 1.0 - others);
    layoutSections();
}

double MultiSectionProgressBar::progress(int section) const {
    return fractions.value(section);
}

double MultiSectionProgressBar::totalProgress() const {
    double total = 0;
    for (double fraction : fractions)
        total += fraction;
    return total;
}

QPainterPath MultiSectionProgressBar::trackPath() const {
    QPainterPath path;
    const qreal radius = height() / 2.0;
    path.addRoundedRect(QRectF(rect()), radius, radius);
    return path;
}

void MultiSectionProgressBar::resizeEvent(QResizeEvent*) {
    layoutSections();
}

void MultiSectionProgressBar::layoutSections() {
    qreal x = 0;
    for (int index = 0; index < sections.size(); ++index) {
        const qreal right = x + fractions[index] * width();
        sections[index]->setGeometry(qRound(x), 0, qRound(right) - qRound(x), height());
        x = right;
    }
}
