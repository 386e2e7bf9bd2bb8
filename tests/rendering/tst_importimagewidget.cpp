// The image import overlay: the frame a picture starts in, which zone a point falls in, edge
// drags (free, stopped at the minimum with the opposite side fixed), corner drags (aspect kept),
// moves, rotation steps, the two buttons and the double click; and the side of the square
// picture a validated import is scaled to.
#include "TestEnvironment.h"

#include "rendering/ImportImageWidget.h"
#include "rendering/SheetRenderer.h"

#include <QMouseEvent>
#include <QSignalSpy>
#include <QtMath>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

const QSize View(800, 600);

// The overlay for a new picture of the given size; the test keeps the picture alive.
struct Overlay
{
    explicit Overlay(QSize pictureSize)
        : picture(new QImage(pictureSize, QImage::Format_ARGB32))
    {
        picture->fill(Qt::red);
        widget.reset(new ImportImageWidget(picture, QSize(256, 256), View));
    }
    ~Overlay()
    {
        widget.reset();
        delete picture;
    }
    void press(QPointF at) { send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton); }
    void move(QPointF at) { send(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton); }
    void release(QPointF at) { send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton); }
    void drag(QPointF from, QPointF to)
    {
        press(from);
        move(to);
        release(to);
    }
    void send(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, at, at, at, button, buttons, Qt::NoModifier);
        widget->cursorAt(at.toPoint());
        if (type == QEvent::MouseButtonPress)
            widget->pressEvent(&event);
        else if (type == QEvent::MouseMove)
            widget->motionEvent(&event);
        else
            widget->releaseEvent(&event);
    }
    QImage *picture;
    std::unique_ptr<ImportImageWidget> widget;
};

bool near(QPointF a, QPointF b)
{
    return std::abs(a.x() - b.x()) < 0.01 && std::abs(a.y() - b.y()) < 0.01;
}

} // namespace

class TestImportImageWidget : public QObject
{
    Q_OBJECT

private slots:
    void startsCentredAtTheFittedSize_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<QSize>("minimum");
        // A thin picture is stretched by the 111 x 100 floor; its minimum keeps its ratio.
        QTest::newRow("1000x100") << QSize(1000, 100) << QSize(256, 100) << QSize(1024, 100);
        // Fitting enlarges small pictures.
        QTest::newRow("50x40") << QSize(50, 40) << QSize(256, 204) << QSize(125, 100);
        QTest::newRow("square") << QSize(10, 10) << QSize(256, 256) << QSize(111, 111);
    }
    void startsCentredAtTheFittedSize()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, frame);
        QFETCH(QSize, minimum);
        Overlay overlay(picture);
        QCOMPARE(overlay.widget->frameSize(), frame);
        QCOMPARE(overlay.widget->frameMinimumSize(), minimum);
        QCOMPARE(overlay.widget->size(), View);
        const QPolygonF corners = overlay.widget->frameCorners();
        QCOMPARE(corners.boundingRect().center(), QPointF(400, 300));
        QCOMPARE(overlay.widget->imageRect(), QRectF(3, 3, frame.width() - 6, frame.height() - 6));
        // The picture lies 3 pixels inside the frame.
        const QPolygonF picture3 = overlay.widget->imageCorners();
        QVERIFY(near(picture3[0], corners[0] + QPointF(3, 3)));
        QVERIFY(near(picture3[2], corners[2] + QPointF(-3, -3)));
    }

    // Frame 256 x 204 from (272, 198) to (528, 402).
    void zoneUnderAPoint_data()
    {
        QTest::addColumn<QPoint>("point");
        QTest::addColumn<int>("zone");
        QTest::newRow("inside") << QPoint(400, 300) << 0x1000;
        QTest::newRow("top-left corner handle") << QPoint(274, 200) << 0x10;
        QTest::newRow("bottom-right corner handle") << QPoint(526, 400) << 0x80;
        QTest::newRow("left edge handle") << QPoint(274, 300) << 0x1;
        QTest::newRow("left strip outside") << QPoint(265, 250) << 0x1;
        QTest::newRow("top strip") << QPoint(350, 192) << 0x4;
        QTest::newRow("bottom strip inside") << QPoint(350, 398) << 0x8;
        QTest::newRow("outside") << QPoint(100, 100) << 0x100;
        QTest::newRow("cancel button over the inside") << QPoint(496, 208) << 0;
        QTest::newRow("valid button over the top edge") << QPoint(466, 198) << 0;
    }
    void zoneUnderAPoint()
    {
        QFETCH(QPoint, point);
        QFETCH(int, zone);
        Overlay overlay(QSize(50, 40));
        QCOMPARE(overlay.widget->zoneAt(point), zone);
    }

    void edgeDragsResizeFreelyAndStopAtTheMinimum()
    {
        Overlay overlay(QSize(50, 40));
        const QPolygonF before = overlay.widget->frameCorners();
        // Right edge handle centre (524.5, 300): 75.5 pixels to the right.
        overlay.drag(QPointF(525, 300), QPointF(600, 300));
        QCOMPARE(overlay.widget->frameSize(), QSize(331, 204));
        QPolygonF after = overlay.widget->frameCorners();
        QVERIFY(near(after[0], before[0]));
        QVERIFY(near(after[3], before[3]));
        QVERIFY(near(after[1], before[1] + QPointF(75, 0)));

        // The left edge dragged past the right one stops at the minimum; the right side stays.
        const QPolygonF wide = overlay.widget->frameCorners();
        overlay.drag(QPointF(274, 300), QPointF(790, 300));
        QCOMPARE(overlay.widget->frameSize(), QSize(125, 204));
        after = overlay.widget->frameCorners();
        QVERIFY(near(after[1], wide[1]));
        QVERIFY(near(after[2], wide[2]));
        QVERIFY(near(after[0], wide[1] - QPointF(125, 0)));
    }

    void cornerDragsKeepTheAspectRatio()
    {
        Overlay overlay(QSize(50, 40));
        const QPolygonF before = overlay.widget->frameCorners();
        // Bottom-right corner handle centre (524.5, 398.5), 50 pixels down.
        overlay.drag(QPointF(525, 399), QPointF(525, 448.5));
        const QSize grown = overlay.widget->frameSize();
        QCOMPARE(grown.height(), 254);
        QVERIFY(std::abs(double(grown.width()) / grown.height() - 256.0 / 204.0) < 0.01);
        QVERIFY(near(overlay.widget->frameCorners()[0], before[0]));
    }

    void insideDragMovesTheFrame()
    {
        Overlay overlay(QSize(50, 40));
        const QPolygonF before = overlay.widget->frameCorners();
        overlay.drag(QPointF(400, 300), QPointF(430, 280));
        QCOMPARE(overlay.widget->frameCorners(), before.translated(30, -20));
        QCOMPARE(overlay.widget->frameSize(), QSize(256, 204));
        // A move without a press does nothing.
        overlay.move(QPointF(100, 100));
        QCOMPARE(overlay.widget->frameCorners(), before.translated(30, -20));
    }

    void rotationSteps_data()
    {
        QTest::addColumn<double>("turn");     // pointer turn about the centre, degrees clockwise
        QTest::addColumn<double>("rotation"); // what the overlay adds
        QTest::newRow("clockwise 5") << 5.0 << 5.0;
        QTest::newRow("counter-clockwise 5") << -5.0 << 355.0;
        QTest::newRow("no turn") << 0.0 << 360.0;
    }
    void rotationSteps()
    {
        QFETCH(double, turn);
        QFETCH(double, rotation);
        Overlay overlay(QSize(50, 40));
        const QPointF centre(400, 300);
        overlay.press(centre + QPointF(300, 0));
        const double a = qDegreesToRadians(turn);
        overlay.move(centre + 300 * QPointF(std::cos(a), std::sin(a)));
        overlay.release(centre + 300 * QPointF(std::cos(a), std::sin(a)));
        // Positions are whole pixels: the step is within a tenth of a degree.
        QVERIFY(std::abs(overlay.widget->rotation() - rotation) < 0.15);
        // The frame turned by the step about its centre and kept its size.
        const QPolygonF frame = overlay.widget->frameCorners();
        const QPointF edge = frame[1] - frame[0];
        QVERIFY(std::abs(std::hypot(edge.x(), edge.y()) - 256) < 0.01);
        const double angle = qRadiansToDegrees(std::atan2(edge.y(), edge.x()));
        QVERIFY2(std::abs(std::remainder(angle - overlay.widget->rotation(), 360.0)) < 0.01,
                 qPrintable(QString::number(angle)));
        // The buttons follow: still next to the top-right corner.
        QVERIFY(overlay.widget->zoneAt(overlay.widget->validButton().boundingRect().center().toPoint()) == 0);
    }

    void buttonsActOnlyWhenReleasedOverThem()
    {
        Overlay overlay(QSize(50, 40));
        QSignalSpy valid(overlay.widget.get(), &ImportImageWidget::valid);
        QSignalSpy cancel(overlay.widget.get(), &ImportImageWidget::cancel);
        const QPointF validAt = overlay.widget->validButton().boundingRect().center();
        overlay.press(validAt);
        QVERIFY(overlay.widget->isValidPressed());
        overlay.move(QPointF(100, 100));
        overlay.release(QPointF(100, 100));
        QVERIFY(!overlay.widget->isValidPressed());
        QCOMPARE(valid.size(), 0);
        QCOMPARE(overlay.widget->frameSize(), QSize(256, 204));

        overlay.press(validAt);
        overlay.release(validAt);
        QCOMPARE(valid.size(), 1);
        QVERIFY(overlay.widget->image() == overlay.picture);

        // A double click validates, inside the frame or not.
        QMouseEvent outside(QEvent::MouseButtonDblClick, QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        overlay.widget->doubleClickEvent(&outside);
        QCOMPARE(valid.size(), 2);

        // The cancel button deletes the picture it was given.
        const QPointF cancelAt = overlay.widget->cancelButton().boundingRect().center();
        overlay.press(cancelAt);
        overlay.release(cancelAt);
        QCOMPARE(cancel.size(), 1);
        QVERIFY(!overlay.widget->image());
        overlay.picture = nullptr;
    }

    void validatedSide_data()
    {
        QTest::addColumn<QRectF>("placed");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("side");
        QTest::newRow("300x200") << QRectF(3, 3, 300, 200) << 8192 << 512;
        QTest::newRow("256x100") << QRectF(3, 3, 256, 100) << 8192 << 256;
        QTest::newRow("257x10") << QRectF(3, 3, 257, 10) << 8192 << 512;
        QTest::newRow("rounded 256.4") << QRectF(3, 3, 256.4, 10) << 8192 << 256;
        // Never beyond the layer texture.
        QTest::newRow("capped") << QRectF(3, 3, 5000, 4000) << 2048 << 2048;
    }
    void validatedSide()
    {
        QFETCH(QRectF, placed);
        QFETCH(int, limit);
        QFETCH(int, side);
        QCOMPARE(SheetRenderer::validatedImportSide(placed, limit), side);
    }

    // For a look at the overlay: its rendering, with the valid button armed.
    void rendersPictureHandlesAndButtons()
    {
        Overlay overlay(QSize(300, 200));
        overlay.drag(QPointF(400 + 300, 300), QPointF(400 + 300 * std::cos(0.3), 300 + 300 * std::sin(0.3)));
        overlay.press(overlay.widget->validButton().boundingRect().center());
        QImage shot(View, QImage::Format_ARGB32_Premultiplied);
        shot.fill(Qt::white);
        overlay.widget->render(&shot, QPoint(), QRegion(), QWidget::DrawChildren);
        // The picture's red shows at the frame's centre; the outside stays clear.
        QCOMPARE(shot.pixelColor(400, 300), QColor(Qt::red));
        QCOMPARE(shot.pixelColor(20, 20), QColor(Qt::white));
        const QString folder = qEnvironmentVariable("LUMETRA_SCREENSHOTS");
        if (!folder.isEmpty())
            shot.save(folder + "/import-overlay.png");
    }
};

LUMETRA_TEST_MAIN(TestImportImageWidget)
#include "tst_importimagewidget.moc"
