/*
 * Builds scripted pen sample sequences: each stroke approaches in hover, draws a contact run, then
 * lifts off, all appended to one vector. A shared timestamp advances by 2 per sample, and tilt
 * follows the stroke's phase.
 */
#include "PenScript.h"

#include <QtMath>

QVector<PenSample> PenScript::defaultDrawing()
{
    // Four strokes of 40 contact samples plus 16 hover samples each gives 224 samples, timestamps
    // 100 to 546.
    return strokes(4, 40, 100);
}

QVector<PenSample> PenScript::strokes(int strokeCount, int samplesPerStroke, quint16 firstTimestamp)
{
    const int hover = 8;
    QVector<PenSample> out;
    out.reserve(strokeCount * (samplesPerStroke + 2 * hover));
    quint16 t = firstTimestamp;
    for (int s = 0; s < strokeCount; ++s) {
        // Strokes start 3000 units apart in y: 6000, 9000, 12000, …
        const double y0 = 6000 + 3000 * s;
        auto add = [&](double x, double y, int height, bool contact, double phase) {
            PenSample p;
            p.x = qint16(qRound(x));
            p.y = qint16(qRound(y));
            p.height = qint16(height);
            p.timestamp = t;
            // The quint16 cast wraps the timestamp past 65535.
            t = quint16(t + 2);
            // Tilt drifts along the stroke: 15 to 35 degrees, azimuth turning through 60.
            p.inclination = qint16(qRound(1500 + 2000 * phase));
            p.azimuth = qint16(qRound(-3000 + 6000 * phase + 900 * s));
            p.contact = contact ? 1 : 0;
            out.append(p);
        };
        // Approach: the pen descends from 400 units above the paper.
        for (int i = 0; i < hover; ++i)
            add(3000, y0, 400 - 50 * i, false, 0.0);
        for (int i = 0; i < samplesPerStroke; ++i) {
            // A one-sample stroke uses phase 0, avoiding division by zero.
            const double phase = samplesPerStroke > 1 ? double(i) / (samplesPerStroke - 1) : 0.0;
            // x runs 3000 to 13000 while y traces one sine period of amplitude 800 around y0.
            add(3000 + 10000 * phase, y0 + 800 * qSin(phase * 2 * M_PI), 0, true, phase);
        }
        // Lift-off.
        for (int i = 0; i < hover; ++i)
            add(13000, y0, 50 * (i + 1), false, 1.0);
    }
    return out;
}
