#pragma once

#include "platform/MultiSectionProgressBar.h"

class QLabel;

// The planner's progress bar over the question bank, with the practised share written on it as
// a whole percent.
class QuestionsProgressView final : public MultiSectionProgressBar {
    Q_OBJECT
public:
    explicit QuestionsProgressView(QWidget* parent = nullptr);

    int language() const { return languageValue; }
    // Any value writes the bank's size into the (hidden) title label.
    void setLanguage(int value);
    int percentage() const { return percentageValue; }
    // Writes the value followed by "%" into the percentage label.
    void setPercentage(int value);

    QLabel* titleLabel() const { return title; }
    QLabel* percentageLabel() const { return percent; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void activateLabelConstraints();

    int languageValue = 0;
    int percentageValue = 0;
    QLabel* title;
    QLabel* percent;
};
