// A debugging view of the pen state: a three-axis cross at the pen tip, lifted by the pen's
// height and turned by its two angles. The sheet renderer creates and initialises it, but no
// cursor kind selects it.
#pragma once

#include <QVector3D>
#include <QVector>

#include "cursors/Cursor.h"
#include "cursors/CursorPass.h"

class CursorDebug : public Cursor
{
public:
    CursorDebug();
    ~CursorDebug() override;

    void draw(const QMatrix4x4 &projection, const QMatrix4x4 &view) override;
    bool initialize() override;

    // The twelve GL_LINES vertices of the cross from the current state (x, y, z / 10500),
    // half-axes 0.25 scene units; no GL. Also moves the cross's centre there.
    QVector<DrawingLib::Vertex> cross();
    QVector3D getTranslation() const { return translation; }

private:
    CursorPass pass;
    QVector3D translation;
    QVector3D scale{1, 1, 1};
};
