// Base of the pen cursors the drawing view shows where the pen hovers or touches: the pen
// state handed over by the render manager and the renderer, and the two GL operations.
// Plain classes, created, initialised, drawn and deleted by the sheet renderer.
#pragma once

#include <QColor>
#include <QMatrix4x4>
#include <QSizeF>
#include <QVector2D>
#include <QVector3D>

class Cursor
{
public:
    Cursor();
    virtual ~Cursor();

    // Draws into the bound framebuffer with the renderer's projection and view matrices.
    virtual void draw(const QMatrix4x4 &projection, const QMatrix4x4 &view) = 0;
    // Creates the GL resources, context current; false after a critical log line.
    virtual bool initialize();

    void setState(QVector3D position, QVector2D rotation, bool contact, QSizeF size, const QColor &color,
                  qreal level);

    QVector3D getPosition() const { return position; }
    void setPosition(const QVector3D &value) { position = value; }
    QColor getColor() const { return color; }
    void setColor(const QColor &value) { color = value; }
    qint32 getOrientation() const { return orientation; }
    void setOrientation(const qint32 &value) { orientation = value; }
    QSizeF getSize() const { return size; }
    void setSize(const QSizeF &value) { size = value; }
    void setRingScale(float value) { ringScale = value; }
    QSizeF getRatio() const { return ratio; }
    void setRatio(const QSizeF &value) { ratio = value; }
    void setWidthRatio(const qreal &value) { ratio.setWidth(value); }
    void setSheetRatio(const qreal &value) { ratio.setHeight(value); }

    QVector2D getRotation() const { return rotation; }
    bool isContact() const { return contact; }
    qreal getLevel() const { return level; }

    // The sheet's model matrix, (x, y, z) -> (-x, -y, z), as the renderer draws the sheet with.
    static QMatrix4x4 sheetModelMatrix();

protected:
    qint32 vertexCount = 0;
    // x, y in scene units (the plane z = 0 of the sheet quad); z the pen height, unscaled.
    QVector3D position;
    // Half extent of the brush in scene units along x and y.
    QSizeF size{-1, -1};
    float ringScale = 1.0f;
    // Width: extra factor along x (1); height: the sheet ratio (148/210) along y.
    QSizeF ratio{1.0, 1.0};
    QColor color;
    qint32 orientation = 2; // Qt::Orientation; the renderer sets it before any draw
    QVector2D rotation;     // degrees: x phi, y theta
    bool contact = false;
    qreal level = 0.0;
};
