/*
 * Turns raw device samples into sheet values. setAreas stores the two inclusive rectangles and the
 * orientation, then rebuilds positionMatrix, which takes a device position to a sheet position,
 * and rotationMatrix, which is the orientation's turn alone, inverted. pen3D and obj3D get a
 * mapped position plus a tilt that mapAngles turns into a moment with its polar angle and azimuth;
 * pen2D and mag3D pass their values on unchanged. setAreas may be called again at any time, and
 * samples after it use the new matrices.
 */
#include "device/Transform.h"

#include <cmath>

static constexpr double kDegreesPerRadian = 57.29577951308232;

Transform::Transform(int deviceLeft, int deviceTop, int deviceRight, int deviceBottom, int sheetLeft, int sheetTop,
                     int sheetRight, int sheetBottom, int orientation, int flag)
    : QObject(nullptr)
{
    setAreas(deviceLeft, deviceTop, deviceRight, deviceBottom, sheetLeft, sheetTop, sheetRight, sheetBottom,
             orientation, flag);
}

Transform::~Transform()
{
    disconnect();
}

void Transform::setAreas(int deviceLeft, int deviceTop, int deviceRight, int deviceBottom, int sheetLeft,
                         int sheetTop, int sheetRight, int sheetBottom, int newOrientation, int flag)
{
    Q_UNUSED(flag)
    deviceRect[0] = deviceLeft;
    deviceRect[1] = deviceTop;
    deviceRect[2] = deviceRight;
    deviceRect[3] = deviceBottom;
    sheetRect[0] = sheetLeft;
    sheetRect[1] = sheetTop;
    sheetRect[2] = sheetRight;
    sheetRect[3] = sheetBottom;
    orientation = newOrientation;
    buildMatrices();
}

// Builds the sheet-to-device map and inverts it. Each call multiplies on the right, so the
// last operation is the first one applied to a point.
void Transform::buildMatrices()
{
    positionMatrix.setToIdentity();
    rotationMatrix.setToIdentity();
    // Both bounds count, hence the + 1: a device area from 0 to 99 is 100 units wide. With a sheet
    // from 0 to 999 and orientation 0, device x 50 becomes 50 / 100 × 1000 = sheet x 500 through
    // the inverted matrix.
    const float deviceWidth = float(deviceRect[2] - deviceRect[0] + 1);
    const float deviceHeight = float(deviceRect[3] - deviceRect[1] + 1);
    const float sheetWidth = float(sheetRect[2] - sheetRect[0] + 1);
    const float sheetHeight = float(sheetRect[3] - sheetRect[1] + 1);

    positionMatrix.translate(float(deviceRect[0]), float(deviceRect[1]));
    positionMatrix.scale(deviceWidth, deviceHeight);
    // Between the two scalings a point lies in the unit square. Each case turns it about z and
    // shifts it back into that square; case 2, for example, takes the corner (0, 0) to (1, 0).
    // rotationMatrix gets the same turn without the shift, so it can be applied to directions.
    switch (orientation) {
    case 2:
        positionMatrix.translate(1, 0);
        positionMatrix.rotate(90, 0, 0, 1);
        rotationMatrix.rotate(90, 0, 0, 1);
        break;
    case 3:
        positionMatrix.translate(1, 1);
        positionMatrix.rotate(180, 0, 0, 1);
        rotationMatrix.rotate(180, 0, 0, 1);
        break;
    case 1:
        positionMatrix.translate(0, 1);
        positionMatrix.rotate(-90, 0, 0, 1);
        rotationMatrix.rotate(-90, 0, 0, 1);
        break;
    default:
        break;
    }
    positionMatrix.scale(1.0f / sheetWidth, 1.0f / sheetHeight);
    positionMatrix.translate(float(-sheetRect[0]), float(-sheetRect[1]));

    // Inverting turns both sheet-to-device maps into the device-to-sheet maps the slots apply.
    positionMatrix = positionMatrix.inverted();
    rotationMatrix = rotationMatrix.inverted();
}

void Transform::mapAngles(const QVector3D &angle, float *phy, float *theta, QVector3D *mom) const
{
    QMatrix4x4 a;
    // angle.x tilts the z axis toward x, then angle.y turns that tilt about z, both in hundredths
    // of a degree. For example, angle (3000, 9000) gives v = (0, 0.5, 0.866), which with
    // orientation 0 yields phy 30 and theta 90.
    a.rotate(angle.y() / 100.0f, 0, 0, 1);
    a.rotate(angle.x() / 100.0f, 0, 1, 0);
    const QVector3D v = a.map(QVector3D(0, 0, 1));
    QVector3D m = rotationMatrix.map(v);
    // A moment pointing below the sheet is turned over, so phy stays within [0, 90].
    if (m.z() < 0)
        m = -m;
    const double length = double(m.length());
    // A zero moment cannot come out of a rotation, but keep acos inside its domain anyway.
    const double cosine = length > 0 ? qBound(-1.0, double(m.z()) / length, 1.0) : 1.0;
    *phy = float(std::acos(cosine) * kDegreesPerRadian);
    // Adding +0 turns a negative zero into +0 so theta stays in (-180, 180] for a flipped moment.
    *theta = float(std::atan2(double(m.y()) + 0.0, double(m.x())) * kDegreesPerRadian);
    *mom = m;
}

void Transform::getPen2D(QVector3D penTipPos, QVector3D penTipAngle, char contact)
{
    // Passed on untouched: neither the position nor the angles are mapped.
    emit pen2D(penTipPos, penTipAngle, contact);
}

void Transform::getPen3D(QVector3D penTipPos, QVector3D penTipAngle, char contact, float timestamp)
{
    float phy, theta;
    QVector3D mom;
    mapAngles(penTipAngle, &phy, &theta, &mom);
    emit pen3D(positionMatrix.map(penTipPos), phy, theta, mom, contact, timestamp);
}

void Transform::getObj3D(QVector3D objPos, QVector3D objAngle)
{
    float phy, theta;
    QVector3D mom;
    mapAngles(objAngle, &phy, &theta, &mom);
    emit obj3D(positionMatrix.map(objPos), phy, theta, mom);
}

void Transform::getMag3D(QVector3D magPos, QVector3D magMom)
{
    emit mag3D(magPos, magMom);
}
