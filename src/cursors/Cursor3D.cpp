/*
 * Draws the ballpoint cursor in two passes. The first is a flat marker on the sheet: four ticks, a
 * filled ellipse of the brush colour and a two-tone ring. The second is a 3D pen made of a
 * textured body and a plain tip. The constructor reads both meshes from OBJ resources into CPU
 * vertex lists. initialize(), with a context current, finds the shader locations, sends the
 * lights, moves the lists into GL buffers, uploads the albedo texture and only then sets ready.
 * Each draw() recomputes the pen's model matrix from the current state and runs both passes
 * through one program with the same vertex layout.
 */
#include "cursors/Cursor3D.h"

#include <QDebug>
#include <QImage>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <cmath>

#include "cursors/CursorResources.h"
#include "cursors/TinyobjloaderWrapper.h"
#include "gl/LumetraTextureLoader.h"
#include "gl/OpenGLResources.h"

namespace {

// 60 segments of 6° each, used for both the disc and the ring.
constexpr int MarkerSegments = 60;
// Side of the square, in scene units, that each tick length is fitted into.
constexpr double TickBox = 0.0125;

// A vertex on the plane z = 0 with w 1, the given colour, and zero texture coordinates and normal:
// 13 floats in the layout bindAttributes() describes.
Vertex_PCTN flat(double x, double y, const QColor &c)
{
    return Vertex_PCTN{float(x), float(y), 0, 1, float(c.redF()), float(c.greenF()), float(c.blueF()),
                       float(c.alphaF()), 0, 0, 0, 0, 0};
}

QColor rgbF(double r, double g, double b)
{
    QColor c;
    c.setRgbF(r, g, b, 1);
    return c;
}

// Three consecutive floats of an attribute array, or zeros for an index that is missing
// (-1) or beyond the array.
void take(const std::vector<tinyobj::real_t> &array, int index, int width, float *out)
{
    // For index 2 and width 3, floats 6 to 8 are read, so the array needs at least 9 entries.
    const bool valid = index >= 0 && size_t(index) * width + width <= array.size();
    for (int k = 0; k < width; ++k)
        out[k] = valid ? float(array[size_t(index) * width + k]) : 0.0f;
}

} // namespace

Cursor3D::Cursor3D()
{
    initCursorResources();
    // A failed load is logged and leaves the list empty, so the count below is 0 and drawMesh()
    // skips that part.
    if (!loadMesh(QStringLiteral(":Meshes/ballpoint3D_body.obj"), QStringLiteral(":Meshes/ballpoint3D_body.mtl"),
                  QColor(255, 255, 255, 255), bodyVertices, false))
        qCritical() << "[Cursor3D] Failed to load pen body mesh";
    // Counted now because fillBuffer() empties the list once it is uploaded.
    bodyVertexCount = int(bodyVertices.size());
    if (!loadMesh(QStringLiteral(":Meshes/ballpoint3D_tip.obj"), QStringLiteral(":Meshes/ballpoint3D_tip.mtl"),
                  QColor(255, 255, 255, 255), tipVertices, false))
        qCritical() << "[Cursor3D] Failed to load pen tip mesh";
    tipVertexCount = int(tipVertices.size());

    // Two lights are kept for initialize() to send; their first vectors are (1, 1, 1) and (-1, -1,
    // 1).
    const QVector3D half(0.5f, 0.5f, 0.5f), faint(0.1f, 0.1f, 0.1f);
    lights.push_back(std::make_shared<DirectionalLight>(QVector3D(1, 1, 1), half, half, faint));
    lights.push_back(std::make_shared<DirectionalLight>(QVector3D(-1, -1, 1), half, half, faint));
}

Cursor3D::~Cursor3D() = default;

// Flattens every shape into a plain triangle list. Faces with other vertex counts are skipped, yet
// offset still moves past their indices: for num_face_vertices {3, 4, 3}, the triangles use
// indices 0 to 2 and 7 to 9.
bool Cursor3D::loadMesh(const QString &objPath, const QString &mtlPath, const QColor &colour,
                        std::vector<Vertex_PCTN> &vertices, bool invertNormals)
{
    tinyobj::attrib_t attrib;
    std::vector<tinyobj::shape_t> shapes;
    std::vector<tinyobj::material_t> materials;
    if (!TinyobjloaderWrapper::loadObj(attrib, shapes, materials, objPath, mtlPath)) {
        qWarning() << "Cursor 3D : Failed to load 3D model of the cursor.";
        return false;
    }
    vertices.clear();
    const float sign = invertNormals ? -1.0f : 1.0f;
    for (const tinyobj::shape_t &shape : shapes) {
        size_t offset = 0;
        for (const unsigned int n : shape.mesh.num_face_vertices) {
            // Also guards against an index list shorter than the face counts claim.
            if (n == 3 && offset + 3 <= shape.mesh.indices.size()) {
                for (size_t k = 0; k < 3; ++k) {
                    const tinyobj::index_t &idx = shape.mesh.indices[offset + k];
                    Vertex_PCTN v{};
                    take(attrib.vertices, idx.vertex_index, 3, &v.x);
                    // OBJ positions carry three coordinates; w is set to 1 to fill the four-float
                    // position attribute.
                    v.w = 1.0f;
                    v.r = float(colour.redF());
                    v.g = float(colour.greenF());
                    v.b = float(colour.blueF());
                    v.a = float(colour.alphaF());
                    take(attrib.texcoords, idx.texcoord_index, 2, &v.u);
                    take(attrib.normals, idx.normal_index, 3, &v.nx);
                    v.nx *= sign;
                    v.ny *= sign;
                    v.nz *= sign;
                    vertices.push_back(v);
                }
            }
            offset += n;
        }
    }
    return true;
}

// Replaces buffer with a new buffer holding a copy of vertices, then frees the CPU list, which is
// therefore empty after a successful call.
bool Cursor3D::fillBuffer(std::shared_ptr<QOpenGLBuffer> &buffer, std::vector<Vertex_PCTN> &vertices)
{
    buffer = std::make_shared<QOpenGLBuffer>(QOpenGLBuffer::VertexBuffer);
    if (!buffer->create()) {
        qCritical() << "[OpenGL] Failed to create the vertex buffer object.";
        return false;
    }
    buffer->bind();
    buffer->allocate(vertices.data(), int(vertices.size() * sizeof(Vertex_PCTN)));
    buffer->release();
    vertices.clear();
    vertices.shrink_to_fit();
    return true;
}

bool Cursor3D::initialize()
{
    if (!Cursor::initialize())
        return false;
    program = OpenGLResources::instance()->getProgram(QStringLiteral("CURSOR3D_PROGRAM"));
    if (!program) {
        // Without the program every later step would act on nothing.
        qCritical() << "[OpenGL] Cursor3D::initialize : CURSOR3D_PROGRAM not found";
        return false;
    }
    // Bound for the location lookups and the light upload that follow.
    program->bind();

    struct Lookup {
        const char *name;
        int *location;
        bool attribute;
    };
    const Lookup lookups[] = {
        {"Position", &positionLocation, true},        {"SourceColor", &sourceColorLocation, true},
        {"TextureCoord", &textureCoordLocation, true}, {"Normal", &normalLocation, true},
        {"M", &modelLocation, false},                  {"V", &viewLocation, false},
        {"P", &projectionLocation, false},             {"HasTexture", &hasTextureLocation, false},
        {"HasLight", &hasLightLocation, false},        {"PenTipColor", &penTipColorLocation, false},
        {"Texture", &textureLocation, false},
    };
    // Every name must be active in the shader: a name the linked program does not use reports -1,
    // and initialisation stops there.
    for (const Lookup &l : lookups) {
        *l.location = l.attribute ? program->attributeLocation(l.name) : program->uniformLocation(l.name);
        if (*l.location == -1) {
            qCritical().noquote()
                << QStringLiteral("[OpenGL] Uniform location for %1 is not valid").arg(QLatin1String(l.name));
            return false;
        }
    }

    if (!DirectionalLight::sendToGPU(program, lights)) {
        qCritical() << "[OpenGL] Failed to send lights to GPU";
        return false;
    }
    if (!fillBuffer(bodyBuffer, bodyVertices))
        return false;

    QImage picture;
    if (!picture.load(QStringLiteral(":/Textures/Pens/ballpoint3D_body_albedo.png"))) {
        qCritical() << "[OpenGL] Failed to load the image of the ballpoint 3D.";
        return false;
    }
    // The loader uploads the top row first: flipped, v 0 is the picture's bottom row.
    picture = picture.mirrored(false, true);
    // Uploaded anew: the loader is process-wide and may still hold the name of a texture of
    // an earlier context, which this context does not have.
    const GLuint name = LumetraTextureLoader::instance()->loadTexture(TEXTURE_PEN3D_ALBEDO, picture, true);
    if (name == LumetraTextureLoader::InvalidTexture) {
        qCritical() << "[OpenGL] Failed to load the texture of the ballpoint 3D.";
        return false;
    }
    texture = name;
    QOpenGLFunctions *gl = QOpenGLContext::currentContext()->functions();
    // Mipmaps are built because the minifying filter samples them; without mipmap levels, the
    // texture would be incomplete for that filter.
    gl->glBindTexture(GL_TEXTURE_2D, texture);
    gl->glGenerateMipmap(GL_TEXTURE_2D);
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl->glBindTexture(GL_TEXTURE_2D, 0);

    if (!fillBuffer(tipBuffer, tipVertices))
        return false;
    // Created empty; drawProjection() fills it anew for each list it draws.
    markerBuffer = std::make_shared<QOpenGLBuffer>(QOpenGLBuffer::VertexBuffer);
    if (!markerBuffer->create()) {
        qCritical() << "[OpenGL] Failed to create the vertex buffer object.";
        return false;
    }
    program->release();
    // ready is set only here, so a failure at any step above leaves draw() doing nothing.
    ready = true;
    return true;
}

void Cursor3D::updateModelMatrix()
{
    const float x = position.x(), y = position.y();
    // On contact, the pen tip lies on the sheet; while hovering, its height is position.z divided
    // by HeightDivisor.
    const float z = contact ? 0.0f : position.z() / HeightDivisor;
    tipPosition = QVector3D(x, y, z);
    QMatrix4x4 m;
    // Seen through the sheet's flip (-1, -1, 1), as the marker is.
    m.translate(-x, -y, z);
    // The steps apply to a vertex in reverse order. It is scaled by ModelScale and turned 90°
    // about z and 180° about y. It is then tilted by rotation.x about y and turned by rotation.y
    // plus 180° about z. Finally it is moved to (-x, -y, z).
    m.rotate(rotation.y() + 180.0f, 0, 0, 1);
    m.rotate(rotation.x(), 0, 1, 0);
    m.rotate(180.0f, 0, 1, 0);
    m.rotate(90.0f, 0, 0, 1);
    m.scale(ModelScale);
    modelMatrix = m;
}

Cursor3D::Marker Cursor3D::marker() const
{
    Marker g;
    const double cx = position.x(), cy = position.y();
    // Half extents of the marker in scene units: size (0.02, 0.02) with ratio (1, 148/210) gives h
    // of (0.01, about 0.00705).
    const QSizeF h(0.5 * size.width() * ratio.width(), 0.5 * size.height() * ratio.height());
    // Tick lengths are h fitted into a 0.0125 square, keeping its aspect; for the h above, that
    // gives (0.0125, about 0.0088).
    const QSizeF t = h.scaled(QSizeF(TickBox, TickBox), Qt::KeepAspectRatio);
    QColor accent;
    QSizeF r = h;
    if (contact) {
        accent = rgbF(1, 0, 1);
    } else {
        accent = rgbF(0.5, 0.5, 0.5);
        // While hovering, the ring grows with height. At z 2000, k is 0.02 and s is (0.02, about
        // 0.0141), wider than h, so r is s. At z 200, s is (0.002, about 0.0014), so r stays h.
        const double k = std::abs(position.z()) / 4000.0 * 0.04;
        const QSizeF s = h.scaled(QSizeF(k, k), Qt::KeepAspectRatio);
        r = h.width() > s.width() ? h : s;
    }
    const QColor lightGrey = rgbF(double(0.9f), double(0.9f), double(0.9f));

    // Four line segments, one on each side of the centre along x and y, each running from the
    // ellipse's edge outward by the tick length.
    g.ticks = {flat(cx - h.width() - t.width(), cy, accent),  flat(cx - h.width(), cy, accent),
               flat(cx, cy - h.height() - t.height(), accent), flat(cx, cy - h.height(), accent),
               flat(cx + h.width() + t.width(), cy, accent),  flat(cx + h.width(), cy, accent),
               flat(cx, cy + h.height() + t.height(), accent), flat(cx, cy + h.height(), accent)};
    const double step = 2.0 * M_PI / MarkerSegments;
    // Sine gives x and cosine gives y, so point 0 is at (cx, cy + h.height). Each triangle joins
    // two neighbouring rim points to the centre, and next wraps 59 back to 0 to close the disc.
    for (int i = 0; i < MarkerSegments; ++i) {
        const int next = (i + 1) % MarkerSegments;
        g.disc.push_back(flat(cx + h.width() * std::sin(i * step), cy + h.height() * std::cos(i * step), color));
        g.disc.push_back(flat(cx, cy, color));
        g.disc.push_back(flat(cx + h.width() * std::sin(next * step), cy + h.height() * std::cos(next * step), color));
    }
    for (int i = 0; i < MarkerSegments; ++i) {
        const int next = (i + 1) % MarkerSegments;
        // Separate segments alternating between light grey and the accent colour give a dashed
        // ring.
        const QColor &c = (i % 2 == 0) ? lightGrey : accent;
        g.ring.push_back(flat(cx + r.width() * std::sin(i * step), cy + r.height() * std::cos(i * step), c));
        g.ring.push_back(flat(cx + r.width() * std::sin(next * step), cy + r.height() * std::cos(next * step), c));
    }
    return g;
}

// Describes the Vertex_PCTN layout for whichever buffer is bound, so it must follow the bind. In
// bytes: position is 4 floats at 0, colour 4 at 16, texture coordinates 2 at 32 and normal 3 at
// 40.
void Cursor3D::bindAttributes()
{
    QOpenGLFunctions *gl = QOpenGLContext::currentContext()->functions();
    const GLsizei stride = GLsizei(sizeof(Vertex_PCTN));
    program->enableAttributeArray(positionLocation);
    program->enableAttributeArray(sourceColorLocation);
    program->enableAttributeArray(textureCoordLocation);
    program->enableAttributeArray(normalLocation);
    gl->glVertexAttribPointer(GLuint(positionLocation), 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void *>(0));
    // The normalised flag only affects integer data; these float attributes pass through
    // unchanged.
    gl->glVertexAttribPointer(GLuint(sourceColorLocation), 4, GL_FLOAT, GL_TRUE, stride,
                              reinterpret_cast<const void *>(16));
    gl->glVertexAttribPointer(GLuint(textureCoordLocation), 2, GL_FLOAT, GL_TRUE, stride,
                              reinterpret_cast<const void *>(32));
    gl->glVertexAttribPointer(GLuint(normalLocation), 3, GL_FLOAT, GL_TRUE, stride, reinterpret_cast<const void *>(40));
}

void Cursor3D::releaseAttributes()
{
    program->disableAttributeArray(positionLocation);
    program->disableAttributeArray(sourceColorLocation);
    program->disableAttributeArray(textureCoordLocation);
    program->disableAttributeArray(normalLocation);
}

void Cursor3D::draw(const QMatrix4x4 &projection, const QMatrix4x4 &view)
{
    // Nothing to draw with until initialisation went through.
    if (!ready || !QOpenGLContext::currentContext())
        return;
    // Recomputed on every draw from the state last set through setState() and the setters.
    updateModelMatrix();
    drawProjection(projection, view);
    drawMesh(projection, view);
}

void Cursor3D::drawProjection(const QMatrix4x4 &projection, const QMatrix4x4 &view)
{
    QOpenGLFunctions *gl = QOpenGLContext::currentContext()->functions();
    const Marker g = marker();
    program->bind();
    // The marker's vertices are in the pen's scene coordinates, so they go through the sheet's
    // model matrix and land where the sheet is drawn.
    program->setUniformValue(modelLocation, sheetModelMatrix());
    program->setUniformValue(viewLocation, view);
    program->setUniformValue(projectionLocation, projection);
    program->setUniformValue(textureLocation, GLint(0));
    program->setUniformValue(hasTextureLocation, false);
    program->setUniformValue(hasLightLocation, false);
    program->setUniformValue(penTipColorLocation, QVector4D(1, 1, 1, 1));
    gl->glLineWidth(2.0f);
    markerBuffer->bind();
    bindAttributes();
    // Each list reallocates the same buffer object. The attribute pointers set above refer to the
    // bound buffer, not to its storage, so they stay valid.
    const auto drawList = [&](GLenum mode, const std::vector<Vertex_PCTN> &list) {
        markerBuffer->allocate(list.data(), int(list.size() * sizeof(Vertex_PCTN)));
        gl->glDrawArrays(mode, 0, GLsizei(list.size()));
    };
    // Ticks are 8 vertices (4 lines), the disc is 180 (60 triangles) and the ring is 120 (60
    // lines).
    drawList(GL_LINES, g.ticks);
    drawList(GL_TRIANGLES, g.disc);
    drawList(GL_LINES, g.ring);
    releaseAttributes();
    markerBuffer->release();
    // Restores the default width for later drawing.
    gl->glLineWidth(1.0f);
    program->release();
}

void Cursor3D::drawMesh(const QMatrix4x4 &projection, const QMatrix4x4 &view)
{
    QOpenGLFunctions *gl = QOpenGLContext::currentContext()->functions();
    program->bind();
    program->setUniformValue(modelLocation, modelMatrix);
    program->setUniformValue(viewLocation, view);
    program->setUniformValue(projectionLocation, projection);
    program->setUniformValue(textureLocation, GLint(0));
    // True for desktop GL outside the core profile.
    const bool legacy = !QOpenGLContext::currentContext()->isOpenGLES()
                        && QOpenGLContext::currentContext()->format().profile() != QSurfaceFormat::CoreProfile;

    const auto part = [&](QOpenGLBuffer &buffer, int count, bool textured) {
        // A mesh that failed to load has no vertices and is skipped.
        if (count <= 0)
            return;
        buffer.bind();
        bindAttributes();
        program->setUniformValue(hasTextureLocation, textured);
        program->setUniformValue(hasLightLocation, false);
        // The tip takes the cursor's colour; the body is drawn with the albedo texture bound
        // instead.
        if (!textured)
            program->setUniformValue(penTipColorLocation, QVector4D(float(color.redF()), float(color.greenF()),
                                                                    float(color.blueF()), float(color.alphaF())));
        // GL_TEXTURE_2D is only a capability of the fixed pipeline; core and ES refuse it.
        if (legacy)
            gl->glEnable(GL_TEXTURE_2D);
        gl->glActiveTexture(GL_TEXTURE0);
        gl->glBindTexture(GL_TEXTURE_2D, textured ? texture : 0);
        gl->glDrawArrays(GL_TRIANGLES, 0, count);
        gl->glActiveTexture(GL_TEXTURE0);
        gl->glBindTexture(GL_TEXTURE_2D, 0);
        if (legacy)
            gl->glDisable(GL_TEXTURE_2D);
        releaseAttributes();
        buffer.release();
    };
    // Body first, then tip, each with its own buffer and vertex count.
    part(*bodyBuffer, bodyVertexCount, true);
    part(*tipBuffer, tipVertexCount, false);
    program->release();
}
