// The process-wide registry of named OpenGL objects shared by the renderer and the
// cursors: shader programs ("ORVO_PROGRAM", "CURSOR_PROGRAM", "CURSOR3D_PROGRAM") and
// buffers. An entry holds one reference; callers that fetch an entry hold their own.
#pragma once

#include <QMap>
#include <QOpenGLBuffer>
#include <QString>

#include <memory>

class QOpenGLShaderProgram;

class OpenGLResources
{
public:
    static OpenGLResources *instance();
    virtual ~OpenGLResources();

    // False, registry unchanged, when the name is already registered.
    bool addProgram(const QString &name, std::shared_ptr<QOpenGLShaderProgram> program);
    // Empty when the name is not registered (nothing is inserted).
    std::shared_ptr<QOpenGLShaderProgram> getProgram(const QString &name) const;

    bool addBuffer(const QString &name, QOpenGLBuffer::Type type);
    std::shared_ptr<QOpenGLBuffer> getBuffer(const QString &name) const;

    // Drops the registry's references, buffers first, then programs.
    void clear();

private:
    OpenGLResources() = default;

    QMap<QString, std::shared_ptr<QOpenGLBuffer>> m_buffers;
    QMap<QString, std::shared_ptr<QOpenGLShaderProgram>> m_programs;
};
