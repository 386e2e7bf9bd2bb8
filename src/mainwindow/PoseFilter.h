// Exponential smoothing of pen and object (ring) poses for the 3D view, owned by the main
// window's input slots. Positions are sheet units; phi and theta are degrees, theta in
// (-180, 180] as the pen transform gives it.
#pragma once

#include <QVector3D>

struct PoseSample
{
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float phi = 0.0f;
    float theta = 0.0f;

    QVector3D position() const { return QVector3D(x, y, z); }
};

namespace PoseFilter {

// The previous theta moved by a full turn when the azimuth just crossed +-180 degrees
// (previous beyond 90 on one side, next beyond 90 on the other), so that the blend walks
// the short way round instead of sweeping through 0.
float unwrapPreviousTheta(float previous, float next);

// One step of the filter: the result is weightNew x next + (1 - weightNew) x previous.
// Positions are blended in single precision, angles in double precision, with the exact
// constants each caller names (0.1 / 0.9 for the pen and the light object filter, 0.02 /
// 0.98 for the strong one). previous.theta is unwrapped in place first.
PoseSample blend(PoseSample &previous, const QVector3D &position, float phi, float theta, float weightNew,
                 float weightPrevious, double angleWeightNew, double angleWeightPrevious);

// The pen in the 3D view: 0.1 new, 0.9 previous.
PoseSample smoothPen(PoseSample &previous, const QVector3D &position, float phi, float theta);
// The object: a light filter (0.1 new) and a strong one for the stabilised camera (0.02 new).
PoseSample smoothObjectLight(PoseSample &previous, const QVector3D &position, float phi, float theta);
PoseSample smoothObjectStrong(PoseSample &previous, const QVector3D &position, float phi, float theta);

} // namespace PoseFilter
