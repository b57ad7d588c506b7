#pragma once

#include <QPointer>
#include <QWidget>

// The layer a presented screen stands in: it covers its whole window, and while it is shown the
// screens below it hear nothing, as on a phone. Touches start only the recognisers inside the
// topmost layer of a window (platform/GestureRecognizer.cpp), no key reaches a widget outside
// it, and Tab moves the focus only among its own widgets. Shown, it takes the focus; hidden, it
// gives the focus back to the widget that had it before.
class ModalLayer : public QWidget {
    Q_OBJECT
public:
    explicit ModalLayer(QWidget* window);

    // The topmost layer shown in `widget`'s window; nullptr when none is.
    static ModalLayer* topmostOver(const QWidget* widget);
    // Whether a layer shown in `widget`'s window lies above it, so that no input reaches it.
    static bool isCovered(const QWidget* widget);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    QPointer<QWidget> focusBefore; // given the focus back when the layer goes
};
