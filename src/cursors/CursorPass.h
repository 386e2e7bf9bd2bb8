// The GL side that the flat pen cursors share: their own vertex buffer, the shared
// CURSOR_PROGRAM with its attribute and uniform locations, and the draw sequence every
// flat cursor runs (matrices, attribute pointers into 40-byte vertices, blending, one
// re-specified buffer per array). Owned by value by each flat cursor.
#pragma once

#include <QMatrix4x4>
#include <QOpenGLBuffer>
#include <QOpenGLShaderProgram>
#include <QVector>
#include <qopengl.h>

#include <functional>
#include <memory>

#include "drawing/Vertex.h"

class QOpenGLFunctions;

class CursorPass
{
public:
    // Creates the buffer, takes the registered program and looks up its locations; false
    // after a critical line naming the cursor class. whileBound runs with the program
    // bound, before textureStyle is looked up (a textured cursor takes its texture there).
    bool initialize(const char *className, bool withTexture, const std::function<void()> &whileBound = {});
    // True once initialisation went through; a cursor that failed skips its draws.
    bool isReady() const;

    // Binds the program with P, V and the sheet's model matrix, binds the buffer and points
    // the three attributes into it. Sets the blend factors with the given colour source
    // factor (GL_SRC_ALPHA for most cursors). False, with nothing bound, when not ready or
    // without a current context.
    bool begin(const QMatrix4x4 &projection, const QMatrix4x4 &view, GLenum colourSource = GL_SRC_ALPHA);
    void setTextureStyle(int style);
    // Re-specifies the buffer with the array and draws all of it.
    void drawArray(GLenum mode, const QVector<DrawingLib::Vertex> &vertices);
    void end();

    QOpenGLFunctions *functions() const;

    // A flat-cursor vertex: z 0 unless given, w 1.
    static DrawingLib::Vertex vertex(double x, double y, const QColor &colour, float u = 0, float v = 0,
                                     double z = 0);

private:
    std::shared_ptr<QOpenGLBuffer> vertexBuffer;
    std::shared_ptr<QOpenGLShaderProgram> program;
    int positionLocation = -1;
    int sourceColorLocation = -1;
    int textureCoordLocation = -1;
    int modelLocation = -1;
    int viewLocation = -1;
    int projectionLocation = -1;
    int textureLocation = -1; // looked up for the textured cursors, never set: unit 0
    int textureStyleLocation = -1;
};
