/*
 * Probes the current OpenGL context and caches what the renderer needs from it. initialize()
 * checks, in order, that a context is current, that it is valid and that it meets the minimum
 * version, and fills the caches only after all three pass. The getters fill a missing cache
 * themselves on first use, so they also work without initialize(). The GLSL version text chosen
 * here names the header files that getShaderSourceCode() puts in front of each shader. Every query
 * reads whatever context is current at the call.
 */
#include "OpenGLInfo.h"

#include "ShaderPaths.h"

#include <QDebug>
#include <QFile>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QSurfaceFormat>

namespace {

// Returns empty both when no context is current and when the driver returns null. The getters
// treat an empty cache as not yet queried, so a failed query is tried again on the next call.
QString glString(GLenum name)
{
    QOpenGLContext *context = QOpenGLContext::currentContext();
    if (!context)
        return QString();
    const GLubyte *text = context->functions()->glGetString(name);
    if (!text)
        return QString();
    return QString::fromLatin1(reinterpret_cast<const char *>(text));
}

bool hasExtension(const char *name)
{
    QOpenGLContext *context = QOpenGLContext::currentContext();
    return context && context->hasExtension(QByteArray(name));
}

QByteArray readWhole(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

} // namespace

OpenGLInfo *OpenGLInfo::instance()
{
    // Built on the first call; every later call returns the same object.
    static OpenGLInfo info;
    return &info;
}

OpenGLInfo::OpenGLInfo() = default;
OpenGLInfo::~OpenGLInfo() = default;

int OpenGLInfo::initialize()
{
    QOpenGLContext *context = QOpenGLContext::currentContext();
    if (!context)
        return NoContext;
    if (!context->isValid())
        return ContextNotValid;
    if (checkMinimumVersion() != VersionSupported)
        return VersionTooOld;

    // The caches are filled only after every check above passes, so a failed initialize() leaves
    // them as they were.
    queryOpenGLVersion();
    queryShaderVersion();
    queryGLRenderer();
    queryNPOTTextureSupport();
    queryAntialiasingSupport();
    return Ready;
}

int OpenGLInfo::checkMinimumVersion(const QSurfaceFormat &format, bool hasFramebufferObjects)
{
    // Example: desktop 2.1 without either framebuffer object extension gives VersionTooOld, and
    // with one of them gives VersionSupported. Desktop 3.0 and later always passes, and ES passes
    // from 2.0 on.
    const int major = format.majorVersion();
    if (format.renderableType() == QSurfaceFormat::OpenGLES)
        return major < 2 ? VersionTooOld : VersionSupported;
    if (major <= 2)
        return hasFramebufferObjects ? VersionSupported : VersionTooOld;
    return VersionSupported;
}

int OpenGLInfo::checkMinimumVersion() const
{
    QOpenGLContext *context = QOpenGLContext::currentContext();
    if (!context)
        return VersionTooOld;
    // Either the ARB or the EXT framebuffer object extension lets a desktop 2.x context pass.
    const bool fbo = context->hasExtension(QByteArrayLiteral("GL_ARB_framebuffer_object"))
                     || context->hasExtension(QByteArrayLiteral("GL_EXT_framebuffer_object"));
    QSurfaceFormat format = context->format();
    // The type is set from the context itself, so an ES context always takes the ES branch of the
    // static check, whatever renderable type its format reports.
    if (context->isOpenGLES())
        format.setRenderableType(QSurfaceFormat::OpenGLES);
    return checkMinimumVersion(format, fbo);
}

QString OpenGLInfo::getOpenGLVersion()
{
    if (m_openGLVersion.isEmpty())
        queryOpenGLVersion();
    return m_openGLVersion;
}

QString OpenGLInfo::getGLRenderer()
{
    if (m_glRenderer.isEmpty())
        queryGLRenderer();
    return m_glRenderer;
}

QString OpenGLInfo::getShaderVersion()
{
    if (m_shaderVersion.isEmpty())
        queryShaderVersion();
    return m_shaderVersion;
}

bool OpenGLInfo::isNPOTTextureSupported()
{
    if (!m_npotTextureQueried)
        queryNPOTTextureSupport();
    return m_npotTextureSupported;
}

bool OpenGLInfo::isAntialiasingSupported()
{
    if (!m_antialiasingQueried)
        queryAntialiasingSupport();
    return m_antialiasingSupported;
}

void OpenGLInfo::queryOpenGLVersion()
{
    m_openGLVersion = glString(GL_VERSION);
}

void OpenGLInfo::queryGLRenderer()
{
    m_glRenderer = glString(GL_RENDERER);
}

void OpenGLInfo::queryShaderVersion()
{
    QOpenGLContext *context = QOpenGLContext::currentContext();
    if (!context)
        return;
    const QSurfaceFormat format = context->format();
    // Built from the format's version: desktop 4.1 gives "410" and ES 3.0 gives "300".
    m_shaderVersion = shaderVersionToString(qMakePair(format.majorVersion(), format.minorVersion()),
                                            context->isOpenGLES());
}

void OpenGLInfo::queryNPOTTextureSupport()
{
    // Without a current context the queried flag stays false, so the next isNPOTTextureSupported()
    // tries again.
    QOpenGLContext *context = QOpenGLContext::currentContext();
    if (!context)
        return;
    if (context->isOpenGLES())
        m_npotTextureSupported = hasExtension("GL_OES_texture_npot")
                                 || hasExtension("GL_APPLE_texture_2D_limited_npot");
    else
        m_npotTextureSupported = hasExtension("GL_ARB_texture_non_power_of_two");
    m_npotTextureQueried = true;
}

void OpenGLInfo::queryAntialiasingSupport()
{
    if (!QOpenGLContext::currentContext())
        return;
    // Multisampled framebuffers need either the ARB framebuffer object extension alone, or all
    // three of the EXT framebuffer object, blit and multisample extensions.
    m_antialiasingSupported = hasExtension("GL_ARB_framebuffer_object")
                              || (hasExtension("GL_EXT_framebuffer_object")
                                  && hasExtension("GL_EXT_framebuffer_blit")
                                  && hasExtension("GL_EXT_framebuffer_multisample"));
    m_antialiasingQueried = true;
}

QString OpenGLInfo::shaderVersionToString(const QPair<int, int> &version, const bool &isOpenGLES)
{
    const int major = version.first;
    const int minor = version.second;
    // Examples: desktop 2.1 gives "120", desktop 3.2 gives "150", desktop 4.6 gives "460" and ES
    // 3.1 gives "310".
    if (isOpenGLES) {
        if (major == 2 && minor == 0)
            return QStringLiteral("100");
        if (major == 3 && minor >= 0 && minor <= 2)
            return QString::number(300 + minor * 10);
    } else {
        if (major == 2 && (minor == 0 || minor == 1))
            return QString::number(110 + minor * 10);
        if (major == 3 && minor >= 0 && minor <= 2)
            return QString::number(130 + minor * 10);
        // 3.3 has its own branch because the 3.x formula would give 160 instead of 330.
        if (major == 3 && minor == 3)
            return QStringLiteral("330");
        if (major == 4 && minor >= 0 && minor <= 6)
            return QString::number(400 + minor * 10);
    }
    // Any pair not listed, such as desktop 4.7 or ES 1.1, ends here and gets the same "100" as ES
    // 2.0.
    qCritical() << "[OpenGLInfo::getShaderVersion()] OpenGL Version not supported, Fallback to a previous version";
    return QStringLiteral("100");
}

void OpenGLInfo::printInfo()
{
    QOpenGLContext *context = QOpenGLContext::currentContext();
    // With no current context, a default format is printed instead and the extension list is
    // empty.
    const QSurfaceFormat format = context ? context->format() : QSurfaceFormat();
    qInfo() << "------------------ OpenGL Informations ---------------------";
    qInfo() << "[OpenGLInfo] OpenGL version : " << format.majorVersion() << "." << format.minorVersion();
    qInfo() << "[OpenGLInfo] Shader version : " << getShaderVersion();
    qInfo() << "[OpenGLInfo] Antialiasing : " << isAntialiasingSupported();
    qInfo() << "[OpenGLInfo] NPOTT Texture : " << isNPOTTextureSupported();
    qInfo() << "[OpenGLInfo] GPU GL renderer: " << getGLRenderer();
    qInfo() << "------------------ OpenGL extentions ---------------------";
    qInfo() << (context ? context->extensions() : QSet<QByteArray>());
    qInfo() << "------------------ End of OpenGL extentions --------------";
}

void OpenGLInfo::readShaderHeaders(QByteArray &vertexHeader, QByteArray &fragmentHeader)
{
    const QString version = getShaderVersion();
    // Example: version "330" reads ":/GLSL/header_Vshader_330.glsl". A file that cannot be opened
    // leaves that header empty, and the shader is then used without one.
    vertexHeader = readWhole(QLatin1String(ShaderPaths::HeaderVertexPrefix) + version + QLatin1String(".glsl"));
    fragmentHeader = readWhole(QLatin1String(ShaderPaths::HeaderFragmentPrefix) + version + QLatin1String(".glsl"));
}

bool OpenGLInfo::getShaderSourceCode(const QString &vertexPath, const QString &fragmentPath,
                                     QByteArray &vertexSource, QByteArray &fragmentSource)
{
    QByteArray vertexHeader;
    QByteArray fragmentHeader;
    // The headers are read before the shader files are opened. The outputs are assigned only after
    // both files open, so a false return leaves them untouched.
    readShaderHeaders(vertexHeader, fragmentHeader);

    QFile vertexFile(vertexPath);
    if (!vertexFile.open(QIODevice::ReadOnly)) {
        qCritical() << "[OpenGL] Failed to open the vertex shader.";
        return false;
    }
    QFile fragmentFile(fragmentPath);
    if (!fragmentFile.open(QIODevice::ReadOnly)) {
        qCritical() << "[OpenGL] Failed to open the fragment shader.";
        return false;
    }
    // A header that does not end its last line would glue onto the shader's first one.
    if (!vertexHeader.isEmpty() && !vertexHeader.endsWith('\n'))
        vertexHeader += '\n';
    if (!fragmentHeader.isEmpty() && !fragmentHeader.endsWith('\n'))
        fragmentHeader += '\n';
    vertexSource = vertexHeader + vertexFile.readAll();
    fragmentSource = fragmentHeader + fragmentFile.readAll();
    return true;
}

int OpenGLInfo::contextStatus(QOpenGLContext *context)
{
    if (!context)
        return NoContext;
    return context->isValid() ? ContextValid : ContextNotValid;
}
