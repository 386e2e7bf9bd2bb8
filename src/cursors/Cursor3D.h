// The 3D pen cursor: the ballpoint pen's model (body textured with its picture, tip in the
// brush colour) with its point at the pen tip and its axis tilted by the pen's two angles,
// over a flat marker on the sheet under the tip (disc, ticks and a dashed ring that widens
// as the pen rises). Owned by the sheet renderer, drawn with CURSOR3D_PROGRAM.
#pragma once

#include <QMatrix4x4>
#include <QOpenGLBuffer>
#include <QOpenGLShaderProgram>
#include <QVector3D>
#include <qopengl.h>

#include <memory>
#include <vector>

#include "cursors/Cursor.h"
#include "cursors/Light.h"

// One vertex of the pen meshes and the marker: 13 packed floats, 52 bytes.
struct Vertex_PCTN {
    float x, y, z, w;     // position, w 1
    float r, g, b, a;     // colour, 0 to 1
    float u, v;           // texture coordinate
    float nx, ny, nz;     // normal
};
static_assert(sizeof(Vertex_PCTN) == 52, "the 3D program reads 52-byte records");

class Cursor3D : public Cursor
{
public:
    // The marker's three arrays, in drawing order: ticks (GL_LINES, 8), disc (GL_TRIANGLES,
    // 180), ring (GL_LINES, 120). Scene units, z 0.
    struct Marker {
        std::vector<Vertex_PCTN> ticks;
        std::vector<Vertex_PCTN> disc;
        std::vector<Vertex_PCTN> ring;
    };

    // Loads both meshes from the resources and makes the two lights; no GL needed.
    Cursor3D();
    ~Cursor3D() override;

    void draw(const QMatrix4x4 &projection, const QMatrix4x4 &view) override;
    // Context current, CURSOR3D_PROGRAM registered. False after a critical line.
    bool initialize() override;

    // One OBJ mesh as triangle vertices of the given colour; false (list untouched) when the
    // files do not load. Corners whose index is missing or out of range get zero vectors.
    static bool loadMesh(const QString &objPath, const QString &mtlPath, const QColor &colour,
                         std::vector<Vertex_PCTN> &vertices, bool invertNormals);

    // The placement of the pen meshes from the current state; also sets the tip position.
    void updateModelMatrix();
    QMatrix4x4 getModelMatrix() const { return modelMatrix; }
    QVector3D getTipPosition() const { return tipPosition; }
    Marker marker() const;

    int getBodyVertexCount() const { return bodyVertexCount; }
    int getTipVertexCount() const { return tipVertexCount; }
    const std::vector<DirectionalLightPtr> &getLights() const { return lights; }

    static constexpr float HeightDivisor = 10500.0f;
    static constexpr float ModelScale = 0.04f;

private:
    void drawProjection(const QMatrix4x4 &projection, const QMatrix4x4 &view);
    void drawMesh(const QMatrix4x4 &projection, const QMatrix4x4 &view);
    void bindAttributes();
    void releaseAttributes();
    bool fillBuffer(std::shared_ptr<QOpenGLBuffer> &buffer, std::vector<Vertex_PCTN> &vertices);

    QMatrix4x4 modelMatrix;
    int bodyVertexCount = 0;
    std::vector<Vertex_PCTN> bodyVertices;
    int tipVertexCount = 0;
    std::vector<Vertex_PCTN> tipVertices;
    QVector3D tipPosition;
    std::shared_ptr<QOpenGLShaderProgram> program;
    std::shared_ptr<QOpenGLBuffer> bodyBuffer;
    std::shared_ptr<QOpenGLBuffer> tipBuffer;
    std::shared_ptr<QOpenGLBuffer> markerBuffer;
    GLuint texture = 0;
    std::vector<DirectionalLightPtr> lights;
    int positionLocation = -1;
    int sourceColorLocation = -1;
    int textureCoordLocation = -1;
    int normalLocation = -1;
    int modelLocation = -1;
    int viewLocation = -1;
    int projectionLocation = -1;
    int textureLocation = -1;
    int hasTextureLocation = -1;
    int hasLightLocation = -1;
    int penTipColorLocation = -1;
    bool ready = false;
};
