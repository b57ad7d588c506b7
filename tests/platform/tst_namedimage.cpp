#include "platform/Bundle.h"
#include "platform/ImageView.h"
#include "platform/NamedImage.h"

#include <QtTest>

class TestNamedImage : public QObject {
    Q_OBJECT
    QTemporaryDir bundle;

private slots:
    void initTestCase() {
        QDir(bundle.path()).mkpath(QStringLiteral("images"));
        QFile svg(bundle.filePath(QStringLiteral("images/dot.svg")));
        QVERIFY(svg.open(QIODevice::WriteOnly));
        // A black square on the left half, transparent on the right.
        svg.write("<svg xmlns='http://www.w3.org/2000/svg' width='10' height='20'>"
                  "<rect x='0' y='0' width='5' height='20' fill='#000'/></svg>");
        svg.close();
        Bundle::main().setResourcePath(bundle.path());
    }

    void drawsAtTheAskedSizeAndRatio() {
        const QPixmap image = NamedImage::get(QStringLiteral("dot"), QSize(24, 48), 2.0);
        QCOMPARE(image.size(), QSize(48, 96));
        QCOMPARE(image.devicePixelRatio(), 2.0);
        const QImage pixels = image.toImage();
        QCOMPARE(pixels.pixelColor(4, 50).alpha(), 255);
        QCOMPARE(pixels.pixelColor(40, 50).alpha(), 0);
    }

    void keepsItsProportionsInABoxOfAnotherShape() {
        const QImage pixels = NamedImage::get(QStringLiteral("dot"), QSize(40, 40)).toImage();
        QCOMPARE(pixels.size(), QSize(40, 40));
        // Drawn 20 wide and 40 high in the middle: its black half is x 10 to 20.
        QCOMPARE(pixels.pixelColor(5, 20).alpha(), 0);
        QCOMPARE(pixels.pixelColor(15, 20).alpha(), 255);
        QCOMPARE(pixels.pixelColor(25, 20).alpha(), 0);
    }

    void drawsAtItsOwnSizeWithoutOne() {
        QCOMPARE(NamedImage::get(QStringLiteral("dot")).size(), QSize(10, 20));
    }

    void missingImageIsEmpty() {
        QVERIFY(NamedImage::get(QStringLiteral("nowhere"), QSize(10, 10)).isNull());
        QVERIFY(NamedImage::get(QString(), QSize(10, 10)).isNull());
    }

    void tintKeepsTheShape() {
        const QPixmap image = NamedImage::get(QStringLiteral("dot"), QSize(10, 20));
        const QImage pixels = tinted(image, Qt::red).toImage();
        QCOMPARE(pixels.size(), QSize(10, 20));
        QCOMPARE(pixels.pixelColor(2, 10), QColor(Qt::red));
        QCOMPARE(pixels.pixelColor(8, 10).alpha(), 0);
        QVERIFY(tinted(QPixmap(), Qt::red).isNull());
    }

    // A view given an image by name draws it when first needed, the same as the image drawn ahead;
    // a missing one leaves it empty, and a picture set later replaces it.
    void imageViewDrawsANamedImageWhenNeeded() {
        const QImage ahead = NamedImage::get(QStringLiteral("dot"), QSize(24, 24)).toImage();
        ImageView view;
        view.setNamedImage(QStringLiteral("dot"), QSize(24, 24));
        QCOMPARE(view.sizeHint(), QSize(24, 24));
        view.resize(24, 24);
        QCOMPARE(view.grab().toImage(), [&] {
            ImageView drawnAhead;
            drawnAhead.setImage(ahead);
            drawnAhead.resize(24, 24);
            return drawnAhead.grab().toImage();
        }());
        QCOMPARE(view.image(), ahead);

        ImageView missing;
        missing.setNamedImage(QStringLiteral("nowhere"), QSize(24, 24));
        QVERIFY(!missing.hasContent());

        ImageView replaced;
        replaced.setNamedImage(QStringLiteral("dot"), QSize(24, 24));
        QImage square(10, 10, QImage::Format_ARGB32);
        square.fill(Qt::red);
        replaced.setImage(square);
        QCOMPARE(replaced.image(), square);
        replaced.setNamedImage(QStringLiteral("dot"), QSize(24, 24));
        QCOMPARE(replaced.image(), ahead);
    }

    // Header controls keep a 40-point touch area around a smaller glyph through the margins.
    void imageViewDrawsInsideItsContentsMargins() {
        QImage square(10, 10, QImage::Format_ARGB32);
        square.fill(Qt::black);
        ImageView view;
        view.setImage(square);
        view.resize(40, 40);
        view.setContentsMargins(6, 6, 6, 6);
        QImage pixels(40, 40, QImage::Format_ARGB32);
        pixels.fill(Qt::transparent);
        view.render(&pixels, {}, {}, QWidget::RenderFlags());
        QCOMPARE(pixels.pixelColor(3, 20).alpha(), 0);
        QCOMPARE(pixels.pixelColor(20, 3).alpha(), 0);
        QCOMPARE(pixels.pixelColor(7, 7).alpha(), 255);
        QCOMPARE(pixels.pixelColor(32, 32).alpha(), 255);
        QCOMPARE(pixels.pixelColor(36, 36).alpha(), 0);
    }
};

QTEST_MAIN(TestNamedImage)
#include "tst_namedimage.moc"
