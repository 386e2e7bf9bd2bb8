// A scripted drawing for the simulated device: strokes made of hover, contact and lift
// phases with a slowly changing tilt, sampled as the device would stream them.
#pragma once

#include <QVector>
#include <QtGlobal>

// One sample as bloc 5 carries it: positions in device position units, height above the
// paper (positive up; the host negates it), tilt in hundredths of a degree.
struct PenSample
{
    qint16 x = 0;
    qint16 y = 0;
    qint16 height = 0;
    quint16 timestamp = 0;
    qint16 inclination = 0;
    qint16 azimuth = 0;
    quint8 contact = 0;
};

class PenScript
{
public:
    // A default drawing of a few strokes across the client zone, about 1.5 s of samples.
    static QVector<PenSample> defaultDrawing();
    // strokes strokes of samplesPerStroke contact samples each, every stroke preceded and
    // followed by hover samples; timestamps advance by 2 per sample from firstTimestamp.
    static QVector<PenSample> strokes(int strokes, int samplesPerStroke, quint16 firstTimestamp = 0);
};
