/*
 * Smooths poses by blending each new sample into the previous one, after moving the previous theta
 * across the 180-degree seam when needed. The three smooth functions differ only in the weights
 * they pass.
 */
#include "PoseFilter.h"

float PoseFilter::unwrapPreviousTheta(float previous, float next)
{
    // Example: previous 170 and next -170 give a previous of -190, so a 0.1 blend yields -188
    // instead of sweeping through 0.
    if (next < -90.0f && previous > 90.0f)
        return previous - 360.0f;
    if (next > 90.0f && previous < -90.0f)
        return previous + 360.0f;
    return previous;
}

PoseSample PoseFilter::blend(PoseSample &previous, const QVector3D &position, float phi, float theta,
                             float weightNew, float weightPrevious, double angleWeightNew,
                             double angleWeightPrevious)
{
    // The unwrapped theta is written back into the caller's sample, so that sample and the result
    // may hold theta outside (-180, 180].
    previous.theta = unwrapPreviousTheta(previous.theta, theta);

    PoseSample out;
    out.x = weightNew * position.x() + weightPrevious * previous.x;
    out.y = weightNew * position.y() + weightPrevious * previous.y;
    out.z = weightNew * position.z() + weightPrevious * previous.z;
    // Angles are blended in double, then narrowed back to float.
    out.phi = float(angleWeightPrevious * double(previous.phi) + angleWeightNew * double(phi));
    out.theta = float(angleWeightPrevious * double(previous.theta) + angleWeightNew * double(theta));
    return out;
}

PoseSample PoseFilter::smoothPen(PoseSample &previous, const QVector3D &position, float phi, float theta)
{
    return blend(previous, position, phi, theta, 0.1f, 0.9f, 0.1, 0.9);
}

PoseSample PoseFilter::smoothObjectLight(PoseSample &previous, const QVector3D &position, float phi, float theta)
{
    return blend(previous, position, phi, theta, 0.1f, 0.9f, 0.1, 0.9);
}

PoseSample PoseFilter::smoothObjectStrong(PoseSample &previous, const QVector3D &position, float phi, float theta)
{
    return blend(previous, position, phi, theta, 0.02f, 0.98f, 0.02, 0.98);
}
