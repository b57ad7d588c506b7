#include "frame/views/ApplyGradient.h"
#include "frame/views/ButtonIconRight.h"
#include "frame/views/GradientBackgroundView.h"
#include "frame/views/MeasuredLabel.h"
#include "frame/views/PaddingLabel.h"
#include "frame/views/PaintedLabel.h"
#include "frame/views/RobotoFont.h"
#include "frame/views/VerticalAlignedLabel.h"
#include "frame/views/WrappingLabel.h"

#include <QFontDatabase>
#include <QtTest>

#include <functional>

namespace {
// The first and last rows of the image that hold a dark pixel.
std::pair<int, int> inkRows(const QImage& image) {
    int first = -1, last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
    return {first, last};
}
} // namespace

using LabelChange = std::function<void(QLabel*)>;
Q_DECLARE_METATYPE(LabelChange)

class TestSharedViews : public QObject {
    Q_OBJECT
private slots:
    void gradientNeedsBothColors() {
        GradientBackgroundView view;
        QVERIFY(view.gradientLayer().colors.isEmpty());
        view.setStartColor(QColor(Qt::red));
        QVERIFY(view.gradientLayer().colors.isEmpty());
        view.setEndColor(QColor(Qt::blue));
        QCOMPARE(view.gradientLayer().colors, (QList<QColor>{Qt::red, Qt::blue}));
        view.setStartColor(std::nullopt);
        QVERIFY(view.gradientLayer().colors.isEmpty());
    }

    void gradientRunsDownUntilAPointIsSet() {
        GradientBackgroundView view;
        QCOMPARE(view.startPoint(), QPointF(0, 0));
        QCOMPARE(view.endPoint(), QPointF(1, 1));
        QCOMPARE(view.gradientLayer().startPoint, QPointF(0.5, 0));
        QCOMPARE(view.gradientLayer().endPoint, QPointF(0.5, 1));
        view.setEndPoint({1, 0.5});
        QCOMPARE(view.gradientLayer().endPoint, QPointF(1, 0.5));
    }

    void appliedGradientsStackBelowTheContent() {
        QWidget page;
        page.resize(200, 100);
        auto* content = new QWidget(&page);
        GradientBackgroundView* first =
            applyGradient(&page, Qt::white, Qt::black, GradientDirection::leftToRight);
        GradientBackgroundView* second =
            applyGradient(&page, Qt::white, Qt::black, GradientDirection::bottomToTop);
        QCOMPARE(page.children(), (QObjectList{second, first, content}));
        QCOMPARE(first->geometry(), QRect(0, 0, 200, 100));
        QCOMPARE(first->gradientLayer().startPoint, QPointF(0, 0.5));
        QCOMPARE(second->gradientLayer().startPoint, QPointF(0.5, 1));
        QCOMPARE(second->gradientLayer().endPoint, QPointF(0.5, 0));
        page.resize(400, 100);
        QCOMPARE(first->width(), 200);
    }

    void paddingLabelWrapsInsideItsPadding() {
        const QString text =
            QStringLiteral("What does a flashing yellow light mean at a crossing?");
        PaddingLabel padded;
        QLabel plain;
        for (QLabel* label : {static_cast<QLabel*>(&padded), &plain})
            label->setText(text);
        QCOMPARE(padded.sizeHint(), plain.sizeHint() + QSize(32, 8));
        padded.setWordWrap(true);
        plain.setWordWrap(true);
        padded.resize(300, 100);
        QCOMPARE(padded.contentsRect().width(), 268);
        QCOMPARE(padded.heightForWidth(300), plain.heightForWidth(268) + 8);
    }

    void verticalAlignedLabelDrawsAtItsEdge_data() {
        QTest::addColumn<VerticalAlignedLabel::ContentMode>("mode");
        QTest::addColumn<int>("region"); // -1 top, 0 middle, 1 bottom
        QTest::newRow("top") << VerticalAlignedLabel::ContentMode::top << -1;
        QTest::newRow("centre") << VerticalAlignedLabel::ContentMode::center << 0;
        QTest::newRow("bottom") << VerticalAlignedLabel::ContentMode::bottom << 1;
    }
    void verticalAlignedLabelDrawsAtItsEdge() {
        QFETCH(VerticalAlignedLabel::ContentMode, mode);
        QFETCH(int, region);
        VerticalAlignedLabel label;
        label.setStyleSheet(QStringLiteral("background: white; color: black;"));
        label.setText(QStringLiteral("STOP"));
        label.setContentMode(mode);
        label.resize(120, 300);
        const auto [first, last] = inkRows(label.grab().toImage());
        QVERIFY(first >= 0);
        const int middle = (first + last) / 2;
        if (region < 0)
            QVERIFY(first < 40);
        else if (region > 0)
            QVERIFY(last > 260);
        else
            QVERIFY(qAbs(middle - 150) < 20);
    }

    // A measured label, and a painted one, which measures with the layout it paints, answer like a
    // plain one, also after whatever they were measured with changed.
    void measuredLabelsAnswerLikeAPlainLabel_data() {
        QTest::addColumn<LabelChange>("change");
        QTest::newRow("nothing") << LabelChange([](QLabel*) {});
        QTest::newRow("text") << LabelChange(
            [](QLabel* label) { label->setText(QStringLiteral("short")); });
        QTest::newRow("lines of their own") << LabelChange([](QLabel* label) {
            label->setText(QStringLiteral("Stop.\nLook both ways,\nthen go."));
        });
        QTest::newRow("font") << LabelChange([](QLabel* label) {
            QFont larger = label->font();
            larger.setPointSize(larger.pointSize() * 2);
            label->setFont(larger);
        });
        QTest::newRow("margins") << LabelChange(
            [](QLabel* label) { label->setContentsMargins(20, 4, 20, 6); });
        QTest::newRow("centred") << LabelChange(
            [](QLabel* label) { label->setAlignment(Qt::AlignCenter); });
        QTest::newRow("at the bottom") << LabelChange(
            [](QLabel* label) { label->setAlignment(Qt::AlignHCenter | Qt::AlignBottom); });
        QTest::newRow("least size")
            << LabelChange([](QLabel* label) { label->setMinimumSize(120, 90); });
        QTest::newRow("no wrapping")
            << LabelChange([](QLabel* label) { label->setWordWrap(false); });
    }
    void measuredLabelsAnswerLikeAPlainLabel() {
        QFETCH(LabelChange, change);
        const QString text = QStringLiteral("Yield to pedestrians in the crosswalk before you turn "
                                            "right on a red light after a full stop.");
        MeasuredLabel measured(text);
        PaintedLabel painted(text);
        QLabel plain(text);
        for (QLabel* label :
             {static_cast<QLabel*>(&measured), static_cast<QLabel*>(&painted), &plain})
            label->setWordWrap(true);
        const auto same = [&] {
            for (const QLabel* label :
                 {static_cast<QLabel*>(&measured), static_cast<QLabel*>(&painted)}) {
                for (int width : {80, 200, 0, 80})
                    QCOMPARE(label->heightForWidth(width), plain.heightForWidth(width));
                QCOMPARE(label->sizeHint(), plain.sizeHint());
                QCOMPARE(label->minimumSizeHint(), plain.minimumSizeHint());
            }
        };
        same();
        for (QLabel* label :
             {static_cast<QLabel*>(&measured), static_cast<QLabel*>(&painted), &plain})
            change(label);
        same();
    }

    // A wrapping label asks for no width and one line, is as tall as a label at the widths it is
    // given, and draws its text as a label does.
    void wrappingLabelTakesTheWidthItIsGiven_data() {
        QTest::addColumn<int>("alignment");
        QTest::newRow("left") << int(Qt::AlignLeft | Qt::AlignVCenter);
        QTest::newRow("centred") << int(Qt::AlignCenter);
        QTest::newRow("bottom") << int(Qt::AlignHCenter | Qt::AlignBottom);
    }
    void wrappingLabelTakesTheWidthItIsGiven() {
        QFETCH(int, alignment);
        const QString text = QStringLiteral("Retry the questions you last got wrong.");
        QWidget canvas; // the same font and colours for both
        canvas.setStyleSheet(QStringLiteral("QLabel { background: white; color: black; }"));
        auto* wrapping = new WrappingLabel(text, &canvas);
        auto* plain = new QLabel(text, &canvas);
        plain->setWordWrap(true);
        for (QLabel* label : {static_cast<QLabel*>(wrapping), plain})
            label->setAlignment(Qt::Alignment(alignment));
        const int line = wrapping->fontMetrics().height();
        QCOMPARE(wrapping->sizeHint(), QSize(0, line));
        QCOMPARE(wrapping->minimumSizeHint(), QSize(0, line));
        QCOMPARE(wrapping->heightForWidth(0), line);
        for (int width : {60, 150, 400})
            QCOMPARE(wrapping->heightForWidth(width), plain->heightForWidth(width));
        const QSize size(150, plain->heightForWidth(150) + 20);
        wrapping->resize(size);
        plain->resize(size);
        QCOMPARE(wrapping->grab().toImage(), plain->grab().toImage());
    }

    void buttonIconRightSwapsImageAndTitle() {
        ButtonIconRight plain;
        plain.setText(QStringLiteral("English"));
        const QRect content(0, 0, 200, 40);
        const QRect title = plain.titleRectForContentRect(content);
        ButtonIconRight button;
        button.setText(QStringLiteral("English"));
        QPixmap flag(20, 20);
        flag.fill(Qt::red);
        button.setIcon(QIcon(flag));
        button.setIconSize(QSize(20, 20));
        const QRect image = button.imageRectForContentRect(content);
        const QRect movedTitle = button.titleRectForContentRect(content);
        QCOMPARE(image.x() + image.width(), movedTitle.x() + 20 + movedTitle.width());
        QCOMPARE(movedTitle.x(), title.x() - 10);
        QVERIFY(image.x() > movedTitle.x());
        QPushButton reference;
        reference.setText(QStringLiteral("English"));
        QCOMPARE(plain.sizeHint(), reference.sizeHint() + QSize(30, 0));
    }

    void robotoFontByWeight_data() {
        QTest::addColumn<FontWeight>("weight");
        QTest::addColumn<QString>("name");
        QTest::newRow("regular") << FontWeight::Regular << "Roboto-Regular";
        QTest::newRow("medium") << FontWeight::Medium << "Roboto-Regular";
        QTest::newRow("thin") << FontWeight::Thin << "Roboto-Regular";
        QTest::newRow("light") << FontWeight::Light << "Roboto-Light";
        QTest::newRow("semibold") << FontWeight::Semibold << "Roboto-SemiBold";
        QTest::newRow("bold") << FontWeight::Bold << "Roboto-Bold";
        QTest::newRow("heavy") << FontWeight::Heavy << "Roboto-ExtraBold";
        QTest::newRow("black") << FontWeight::Black << "Roboto-Black";
    }
    void robotoFontByWeight() {
        QFETCH(FontWeight, weight);
        QFETCH(QString, name);
        QCOMPARE(robotoFontName(weight), name);
    }

    void missingRobotoStyleFallsBackToTheSystemFont() {
        const QFont font = robotoFont(17, FontWeight::Heavy); // Roboto has no ExtraBold here
        QCOMPARE(font.family(), QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
        QCOMPARE(font.weight(), QFont::ExtraBold);
        QCOMPARE(font.pixelSize(), 17);
        if (!QFontDatabase::styles(QStringLiteral("Roboto")).contains(QStringLiteral("Bold")))
            QSKIP("Roboto is not installed");
        QCOMPARE(robotoFont(15, FontWeight::Bold).family(), QStringLiteral("Roboto"));
        QCOMPARE(robotoFont(15, FontWeight::Bold).styleName(), QStringLiteral("Bold"));
    }
};

QTEST_MAIN(TestSharedViews)
#include "tst_sharedviews.moc"
