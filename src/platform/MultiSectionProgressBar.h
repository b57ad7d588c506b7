#pragma once

#include "platform/Listener.h"

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QWidget>

class MultiSectionProgressBar;

// One coloured stretch of a multi-section progress bar.
class ProgressBarSection final : public QWidget {
    Q_OBJECT
public:
    explicit ProgressBarSection(const QColor& color = {}, QWidget* parent = nullptr);
    QColor color() const { return fill; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill;
};

// Supplies the sections of a bar.
class MultiSectionProgressBarDataSource {
public:
    virtual ~MultiSectionProgressBarDataSource() = default;
    virtual int numberOfSections(MultiSectionProgressBar* bar) = 0;
    // A new section view; the bar takes it over.
    virtual ProgressBarSection* sectionView(MultiSectionProgressBar* bar, int section) = 0;
};

// A progress bar of several sections side by side from the left, each showing a fraction of
// the whole; together they never pass 1. The track has rounded caps. A subclass may lay labels
// over it.
class MultiSectionProgressBar : public QWidget {
    Q_OBJECT
public:
    explicit MultiSectionProgressBar(QWidget* parent = nullptr);

    // Setting a data source loads its sections.
    void setDataSource(MultiSectionProgressBarDataSource* source);
    // Asks the data source again for its sections; every section starts at 0.
    void reloadData();

    int sectionCount() const { return int(sections.size()); }
    ProgressBarSection* section(int index) const;
    // The fraction is cut so that all sections together stay within 1.
    void setProgress(int section, double progress);
    double progress(int section) const;
    double totalProgress() const;

    // The outline the sections are drawn within, in the bar's coordinates.
    QPainterPath trackPath() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutSections();

    Listener<MultiSectionProgressBarDataSource> dataSource;
    QList<ProgressBarSection*> sections;
    QList<double> fractions;
};
