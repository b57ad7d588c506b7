#pragma once

#include <QImage>
#include <QWidget>
#include <memory>

class QSvgRenderer;

// Shows a picture (a bitmap or an SVG file) scaled to fit inside its contents rectangle (its
// contents margins inset the picture, not the touch area), keeping its proportions, or filling it.
// Like a picture on a phone it lets touches pass to what lies below until user interaction is
// turned on; then its own tap recognisers receive them.
class ImageView : public QWidget {
    Q_OBJECT
public:
    enum class ContentMode { AspectFit, AspectFill };

    explicit ImageView(QWidget* parent = nullptr);
    ~ImageView() override;

    void setImage(const QImage& image);
    // Shows the image of that name (NamedImage) drawn at `size`, drawn only when it is first
    // needed (the view painted, or its picture asked for): a view not on the screen yet, such as a
    // row below the fold, costs no drawing. Until then the view asks for `size`.
    void setNamedImage(const QString& name, QSize size);
    QImage image() const;
    // Draws the SVG at any size; an unreadable file leaves the view empty.
    void setSvg(const QString& path);
    bool hasContent() const;

    ContentMode contentMode() const { return mode; }
    void setContentMode(ContentMode contentMode);

    bool isUserInteractionEnabled() const;
    void setUserInteractionEnabled(bool enabled);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QRectF target(QSizeF content) const;
    // Draws the named image given, if any, now.
    void drawNamedImage() const;

    mutable QImage picture;
    // The named image to draw when first needed, and its size.
    mutable QString pendingName;
    QSize pendingSize;
    std::shared_ptr<QSvgRenderer> svg; // shared by every view of the file
    ContentMode mode = ContentMode::AspectFit;
};
