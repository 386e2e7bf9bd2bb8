/*
 * Keeps named shader programs and buffers in two maps for shared lookup. Registering a name that
 * is already taken is refused, so the first registration of a name wins.
 */
#include "OpenGLResources.h"

#include <QOpenGLShaderProgram>

OpenGLResources *OpenGLResources::instance()
{
    static OpenGLResources resources;
    return &resources;
}

OpenGLResources::~OpenGLResources() = default;

bool OpenGLResources::addProgram(const QString &name, std::shared_ptr<QOpenGLShaderProgram> program)
{
    if (m_programs.contains(name))
        return false;
    m_programs.insert(name, std::move(program));
    return true;
}

std::shared_ptr<QOpenGLShaderProgram> OpenGLResources::getProgram(const QString &name) const
{
    return m_programs.value(name);
}

bool OpenGLResources::addBuffer(const QString &name, QOpenGLBuffer::Type type)
{
    if (m_buffers.contains(name))
        return false;
    // Only the QOpenGLBuffer wrapper is constructed with its type; its GL buffer is not created
    // here.
    m_buffers.insert(name, std::make_shared<QOpenGLBuffer>(type));
    return true;
}

std::shared_ptr<QOpenGLBuffer> OpenGLResources::getBuffer(const QString &name) const
{
    return m_buffers.value(name);
}

void OpenGLResources::clear()
{
    // Resetting drops only the registry's reference: an object a caller still holds lives on until
    // that caller lets it go.
    for (auto it = m_buffers.begin(); it != m_buffers.end(); ++it)
        it.value().reset();
    for (auto it = m_programs.begin(); it != m_programs.end(); ++it)
        it.value().reset();
    m_buffers.clear();
    m_programs.clear();
}
