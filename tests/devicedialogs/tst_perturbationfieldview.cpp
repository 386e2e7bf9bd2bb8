// The OpenGL field view: pixels read back from its framebuffer follow the Gaussian sum and
// the band formula computed here on the CPU; no more than 32 sensors reach the shader and
// band parameters that would divide by zero are brought into range.
#include "devicedialogs/PerturbationFieldWidget.h"

#include "TestEnvironment.h"

#include <QtTest>

#include <cmath>

namespace {

// One sensor in zone units: its position and the raw value the shader weights (the rows use 0 to
// 255).
struct Sensor
{
    float x, y, value;
};

// The expected level v' (0 to 1) at window pixel (col, row), top row first; -1 when the
// sum lies too close to a band edge for a float shader to be held to either side.
double expectedLevel(int col, int row, int w, int h, float width, float height, const QVector<Sensor> &sensors,
                     float scale, float steps, float low)
{
    // Image rows count from the top and GL rows from the bottom, so with h = 72 row 0 becomes glY
    // 71.
    const int glY = h - 1 - row;
    // Sampling at pixel centres: glY 71 over h 72 with width 23 gives px = 71.5 / 72 * 23 ≈ 22.84.
    const double px = double(glY + 0.5) / h * width;   // x and y swap: a quarter turn
    const double py = double(col + 0.5) / w * height;
    // The Gaussian radius is a fifth of the zone width: 23 / 5 = 4.6.
    const double radius = width / 5.0;
    double v = 0;
    for (int i = 0; i < qMin(sensors.size(), 32); ++i) {
        // Dividing by scale stretches distances, so scale 0.5 doubles them and narrows each
        // sensor's bump.
        const double dx = (sensors[i].x - px) / scale, dy = (sensors[i].y - py) / scale;
        v += sensors[i].value * std::exp(-(dx * dx + dy * dy) / (2 * radius * radius));
    }
    // t counts band widths above low. With steps 5 and low 35 a band is 44 wide, so v = 100 gives
    // t = 65 / 44 ≈ 1.48, which rounds up to band 2 and a level of 0.4.
    const double t = std::max(0.0, std::min(255.0, v) - low) / ((255.0 - low) / steps);
    // Sums of 255 or more are clamped to the top edge exactly and t = 0 is plainly level 0, so
    // only interior edges are skipped.
    if (v < 255 && t > 0 && std::fabs(t - std::round(t)) < 1e-3)
        return -1;
    return (255.0 / steps) * std::ceil(t) / 255.0;
}

} // namespace

// The registration lets addColumn and QFETCH carry a sensor list.
Q_DECLARE_METATYPE(QVector<Sensor>)

class TestPerturbationFieldView : public QObject
{
    Q_OBJECT
private slots:
    void pixelsFollowTheBandFormula_data();
    void pixelsFollowTheBandFormula();
    void extraValuesAreDropped();
};

void TestPerturbationFieldView::pixelsFollowTheBandFormula_data()
{
    QTest::addColumn<QVector<Sensor>>("sensors");
    QTest::addColumn<float>("scale");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("low");
    QTest::addColumn<float>("usedSteps");
    QTest::addColumn<float>("usedLow");

    // The last two columns hold the values the widget must report after correcting steps and low.
    // They match the inputs whenever those are usable.
    QTest::newRow("one sensor, five bands") << QVector<Sensor>{{11.5f, 9.0f, 255}} << 0.5f << 5 << 35 << 5.0f << 35.0f;
    QTest::newRow("two sensors, three bands")
        << QVector<Sensor>{{5, 4, 200}, {16, 12, 180}} << 0.4f << 3 << 50 << 3.0f << 50.0f;
    QTest::newRow("no sensors") << QVector<Sensor>{} << 0.5f << 5 << 35 << 5.0f << 35.0f;
    QVector<Sensor> many;
    for (int i = 0; i < 32; ++i)
        many.append({1.0f + 0.6f * i, 2.0f + 0.3f * i, 12});
    many.append({20, 16, 255}); // the 33rd: no room for it in the shader
    QTest::newRow("33 sensors") << many << 0.6f << 4 << 20 << 4.0f << 20.0f;
    // Zero steps would divide by zero in the band width, so the widget must report 1.
    QTest::newRow("zero steps") << QVector<Sensor>{{11.5f, 9.0f, 255}} << 0.5f << 0 << 35 << 1.0f << 35.0f;
    // Low 255 would make the band width zero, so the widget must report 254. The two coincident
    // sensors push the sum past 255 to test the clamp.
    QTest::newRow("boundary 255") << QVector<Sensor>{{11.5f, 9.0f, 255}, {11.5f, 9.0f, 255}} << 0.5f << 5 << 255 << 5.0f << 254.0f;
    // A negative low must be raised to 0.
    QTest::newRow("negative boundary") << QVector<Sensor>{{11.5f, 9.0f, 255}} << 0.5f << 5 << -20 << 5.0f << 0.0f;
}

void TestPerturbationFieldView::pixelsFollowTheBandFormula()
{
    QFETCH(QVector<Sensor>, sensors);
    QFETCH(float, scale);
    QFETCH(int, steps);
    QFETCH(int, low);
    QFETCH(float, usedSteps);
    QFETCH(float, usedLow);

    const float width = 23.0f, height = 18.0f;
    const QColor tint(236, 98, 40);
    QWidget host;
    host.resize(96, 72);
    PerturbationFieldWidget view(&host, scale, steps, low);
    QCOMPARE(view.getNumSteps(), usedSteps);
    QCOMPARE(view.getLowBoundary(), usedLow);
    view.setGeometry(0, 0, 96, 72);
    QList<QVector3D> positions;
    QList<qreal> values;
    for (const Sensor &s : sensors) {
        positions << QVector3D(s.x, s.y, 0);
        values << s.value;
    }
    view.initializeSensors(width, height, positions);
    view.updateColor(tint);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    view.updateSensorValues(values);
    const QImage img = view.grabFramebuffer().convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    QCOMPARE(img.size(), QSize(96, 72));
    if (!qEnvironmentVariableIsEmpty("LUMETRA_SCREENSHOT_DIR"))
        img.save(qEnvironmentVariable("LUMETRA_SCREENSHOT_DIR") + QStringLiteral("/fieldview_%1.png")
                 .arg(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_').replace(',', QString())));

    int checked = 0, lit = 0;
    // Every third pixel from 1 gives 24 rows by 32 columns, 768 samples, so the later check of
    // more than 500 tolerates up to 268 edge skips.
    for (int row = 1; row < img.height(); row += 3) {
        for (int col = 1; col < img.width(); col += 3) {
            const double level = expectedLevel(col, row, img.width(), img.height(), width, height, sensors, scale,
                                               usedSteps, usedLow);
            if (level < 0)
                continue;
            // In premultiplied RGBA8888 the bytes run R, G, B, A, and each colour byte is already
            // multiplied by alpha. The red and blue checks therefore scale the tint by the level.
            const uchar *px = img.constScanLine(row) + 4 * col;
            QVERIFY2(qAbs(int(px[3]) - int(std::lround(level * 255))) <= 1,
                     qPrintable(QStringLiteral("alpha %1 at (%2, %3), expected %4").arg(px[3]).arg(col).arg(row).arg(level * 255)));
            QVERIFY(qAbs(int(px[0]) - int(std::lround(tint.redF() * level * 255))) <= 1);
            QVERIFY(qAbs(int(px[2]) - int(std::lround(tint.blueF() * level * 255))) <= 1);
            ++checked;
            lit += px[3] > 0 ? 1 : 0;
        }
    }
    QVERIFY(checked > 500);
    // With no sensors every sampled pixel must stay fully transparent.
    QCOMPARE(lit > 0, !sensors.isEmpty());
}

void TestPerturbationFieldView::extraValuesAreDropped()
{
    PerturbationFieldWidget view(nullptr, 1.0f, 5, 35);
    view.initializeSensors(23, 18, {QVector3D(1, 1, 0), QVector3D(2, 2, 0)});
    // The warning must be emitted: QTest fails the test if an expected message never arrives.
    QTest::ignoreMessage(QtDebugMsg, "[PertubationWidget] Warning : Values count differs from sensors count.");
    view.updateSensorValues({10, 20, 30});
    // Surplus values beyond the two sensors are discarded.
    QCOMPARE(view.getSensorValues(), (QVector<float>{10, 20}));
    QTest::ignoreMessage(QtDebugMsg, "[PertubationWidget] Warning : Values count differs from sensors count.");
    view.updateSensorValues({7});
    QCOMPARE(view.getSensorValues(), (QVector<float>{7, 20})); // a sensor without a new value keeps its old one
}

LUMETRA_TEST_MAIN(TestPerturbationFieldView)
#include "tst_perturbationfieldview.moc"
