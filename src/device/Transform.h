// Maps raw device samples onto the drawing: positions in device position units become
// sheet positions, tilt angles in hundredths of a degree become a direction (the moment)
// with its polar angle and azimuth in degrees. Owned by the main window or one conversion.
#pragma once

#include <QMatrix4x4>
#include <QObject>
#include <QVector3D>

class Transform : public QObject
{
    Q_OBJECT
public:
    // Rectangles are left, top, right, bottom with both bounds included. orientation is
    // 0 to 3 (other values act as 0); flag has no effect on the mapping.
    Transform(int deviceLeft, int deviceTop, int deviceRight, int deviceBottom, int sheetLeft, int sheetTop,
              int sheetRight, int sheetBottom, int orientation, int flag);
    ~Transform() override;

    void setAreas(int deviceLeft, int deviceTop, int deviceRight, int deviceBottom, int sheetLeft, int sheetTop,
                  int sheetRight, int sheetBottom, int orientation, int flag);

public slots:
    void getPen2D(QVector3D penTipPos, QVector3D penTipAngle, char contact);
    void getPen3D(QVector3D penTipPos, QVector3D penTipAngle, char contact, float timestamp);
    void getObj3D(QVector3D objPos, QVector3D objAngle);
    void getMag3D(QVector3D magPos, QVector3D magMom);

signals:
    void pen2D(QVector3D penTipPos, QVector3D penTipAngle, char contact);
    // phy and theta in degrees; theta in (-180, 180].
    void pen3D(QVector3D penTipPos, float phy, float theta, QVector3D mom, char contact, float timestamp);
    void obj3D(QVector3D objPos, float phy, float theta, QVector3D mom);
    void mag3D(QVector3D magPos, QVector3D magMom);

private:
    void buildMatrices();
    void mapAngles(const QVector3D &angle, float *phy, float *theta, QVector3D *mom) const;

    QMatrix4x4 positionMatrix;
    QMatrix4x4 rotationMatrix;
    int deviceRect[4] = {0, 0, 0, 0};
    int sheetRect[4] = {0, 0, 0, 0};
    int orientation = 0;
};
