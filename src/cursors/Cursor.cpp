/*
 * Holds the pen state setter and the sheet model matrix that every cursor shares.
 */
#include "cursors/Cursor.h"

Cursor::Cursor() = default;

Cursor::~Cursor() = default;

bool Cursor::initialize()
{
    return true;
}

void Cursor::setState(QVector3D newPosition, QVector2D newRotation, bool newContact, QSizeF newSize,
                      const QColor &newColor, qreal newLevel)
{
    position = newPosition;
    rotation = newRotation;
    contact = newContact;
    size = newSize;
    color = newColor;
    level = newLevel;
}

QMatrix4x4 Cursor::sheetModelMatrix()
{
    QMatrix4x4 model;
    // The ortho with left 1 and right -1 maps x to -x and z to -z and leaves y alone. The rotation
    // of 180° about x then maps y to -y and z back to z.
    model.ortho(1, -1, -1, 1, -1, 1);
    model.rotate(180, 1, 0, 0);
    return model;
}
