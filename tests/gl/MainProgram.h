// Builds the main drawing program from its resources the way the renderer does and
// draws quads with it, so tests can read the pixels back.
#pragma once

#include "gl/OpenGLInfo.h"
#include "gl/ShaderPaths.h"

#include <QFile>
#include <QMatrix4x4>
#include <QOpenGLBuffer>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QOpenGLShaderProgram>
#include <QOpenGLVertexArrayObject>
#include <QVector4D>

#include <memory>

namespace MainProgram {

// Every attribute and uniform the renderer looks up after linking.
inline const char *const attributeNames[] = {"Position", "SourceColor", "TextureCoord"};
inline const char *const uniformNames[] = {"M", "V", "P", "Texture", "textureStyle", "alpha", "NormalMap",
                                            "useLight", "LightPosition", "LightIntensities",
                                            "LightAmbientCoefficient", "useDepthBlur", "depthBlur"};

// Compiles and links with the header of the given GLSL version (the probe's when empty).
// The compiler log lands in *log on failure.
inline std::shared_ptr<QOpenGLShaderProgram> build(const QString &glslVersion = QString(), QString *log = nullptr)
{
    QByteArray vertex;
    QByteArray fragment;
    if (glslVersion.isEmpty()) {
        if (!OpenGLInfo::instance()->getShaderSourceCode(ShaderPaths::MainVertexShader,
                                                         ShaderPaths::MainFragmentShader, vertex, fragment))
            return nullptr;
    } else {
        auto read = [](const QString &path) {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        };
        vertex = read(QStringLiteral(":/GLSL/header_Vshader_%1.glsl").arg(glslVersion))
                 + read(ShaderPaths::MainVertexShader);
        fragment = read(QStringLiteral(":/GLSL/header_Fshader_%1.glsl").arg(glslVersion))
                   + read(ShaderPaths::MainFragmentShader);
    }
    auto program = std::make_shared<QOpenGLShaderProgram>();
    const bool ok = program->addShaderFromSourceCode(QOpenGLShader::Vertex, vertex)
                    && program->addShaderFromSourceCode(QOpenGLShader::Fragment, fragment)
                    && program->link();
    if (!ok) {
        if (log)
            *log = program->log();
        return nullptr;
    }
    return program;
}

struct Vertex
{
    float x, y, z, w;
    float r, g, b, a;
    float u, v;
};

// Settings of one draw; the defaults draw the vertex colour over the whole target.
struct Draw
{
    int textureStyle = 0;
    float alpha = 1.0f;
    QVector4D colour = QVector4D(1, 1, 1, 1);
    GLuint texture = 0;
    GLuint normalMap = 0;
    bool useDepthBlur = false;
    float depthBlur = 0.0f;
    bool useLight = false;
    QVector3D lightPosition;
    QVector3D lightIntensities;
    float lightAmbientCoefficient = 0.0f;
    QMatrix4x4 model;
    float halfSize = 1.0f;  // the quad spans -halfSize to halfSize
};

// Draws one quad as two triangles with blending off, so the target receives exactly what
// the fragment stage wrote (or keeps its value where a fragment was discarded).
inline void drawQuad(QOpenGLShaderProgram &program, const Draw &d)
{
    QOpenGLFunctions *gl = QOpenGLContext::currentContext()->functions();
    const float h = d.halfSize;
    const QVector4D c = d.colour;
    const Vertex quad[6] = {
        {h, h, 0, 1, c.x(), c.y(), c.z(), c.w(), 1, 1},
        {h, -h, 0, 1, c.x(), c.y(), c.z(), c.w(), 1, 0},
        {-h, h, 0, 1, c.x(), c.y(), c.z(), c.w(), 0, 1},
        {-h, h, 0, 1, c.x(), c.y(), c.z(), c.w(), 0, 1},
        {h, -h, 0, 1, c.x(), c.y(), c.z(), c.w(), 1, 0},
        {-h, -h, 0, 1, c.x(), c.y(), c.z(), c.w(), 0, 0},
    };

    QOpenGLVertexArrayObject vao;
    const bool haveVao = vao.create();
    if (haveVao)
        vao.bind();
    QOpenGLBuffer buffer(QOpenGLBuffer::VertexBuffer);
    buffer.create();
    buffer.bind();
    buffer.allocate(quad, sizeof(quad));

    program.bind();
    const int stride = sizeof(Vertex);
    program.enableAttributeArray("Position");
    program.setAttributeBuffer("Position", GL_FLOAT, 0, 4, stride);
    program.enableAttributeArray("SourceColor");
    program.setAttributeBuffer("SourceColor", GL_FLOAT, 4 * sizeof(float), 4, stride);
    program.enableAttributeArray("TextureCoord");
    program.setAttributeBuffer("TextureCoord", GL_FLOAT, 8 * sizeof(float), 2, stride);

    program.setUniformValue("M", d.model);
    program.setUniformValue("V", QMatrix4x4());
    program.setUniformValue("P", QMatrix4x4());
    program.setUniformValue("Texture", 0);
    program.setUniformValue("NormalMap", 1);
    program.setUniformValue("textureStyle", d.textureStyle);
    program.setUniformValue("alpha", d.alpha);
    program.setUniformValue("useDepthBlur", GLint(d.useDepthBlur));
    program.setUniformValue("depthBlur", d.depthBlur);
    program.setUniformValue("useLight", GLint(d.useLight));
    program.setUniformValue("LightPosition", d.lightPosition);
    program.setUniformValue("LightIntensities", d.lightIntensities);
    program.setUniformValue("LightAmbientCoefficient", d.lightAmbientCoefficient);

    gl->glActiveTexture(GL_TEXTURE1);
    gl->glBindTexture(GL_TEXTURE_2D, d.normalMap);
    gl->glActiveTexture(GL_TEXTURE0);
    gl->glBindTexture(GL_TEXTURE_2D, d.texture);

    gl->glDisable(GL_BLEND);
    gl->glDrawArrays(GL_TRIANGLES, 0, 6);

    program.disableAttributeArray("Position");
    program.disableAttributeArray("SourceColor");
    program.disableAttributeArray("TextureCoord");
    program.release();
    buffer.release();
    if (haveVao)
        vao.release();
}

// A texture of exact texels (nearest filtering, clamped), top row of the image at v = 1.
inline GLuint makeTexture(const QImage &image)
{
    QOpenGLFunctions *gl = QOpenGLContext::currentContext()->functions();
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888).mirrored();
    GLuint name = 0;
    gl->glGenTextures(1, &name);
    gl->glBindTexture(GL_TEXTURE_2D, name);
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl->glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl->glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    gl->glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, rgba.width(), rgba.height(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     rgba.constBits());
    return name;
}

} // namespace MainProgram
