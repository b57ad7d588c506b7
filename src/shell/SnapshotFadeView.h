#pragma once

#include <QPixmap>
#include <QWidget>

class QVariantAnimation;

// A picture of the interface as it was, laid over the whole window above the new one: it grows
// about its centre to 1.5 times its size and fades out over half a second, then removes itself.
// With the platform's animations off it goes at once. Object name "snapshotFade".
class SnapshotFadeView final : public QWidget {
    Q_OBJECT
public:
    SnapshotFadeView(const QPixmap& snapshot, QWidget* window);

    static constexpr int duration = 500;
    static constexpr qreal endScale = 1.5;

    qreal scale() const { return 1 + (endScale - 1) * progress; }
    qreal opacity() const { return 1 - progress; }
    // The clock of the fade (tests move it on with setCurrentTime).
    QVariantAnimation* animation() const { return fade; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap picture;
    QVariantAnimation* fade;
    qreal progress = 0;
};
