// The OpenGL capability probe: checks that the current context can run the renderer,
// keeps its version and renderer strings, picks the GLSL version of the shaders and
// puts the matching header in front of each shader file. Process-wide singleton.
#pragma once

#include <QByteArray>
#include <QPair>
#include <QString>

class QOpenGLContext;
class QSurfaceFormat;

class OpenGLInfo
{
public:
    // Results of initialize().
    enum Status {
        Ready = 0,
        ContextValid = 1,      // contextStatus() only
        ContextNotValid = 2,
        NoContext = 3,
        VersionSupported = 4,  // internal answer of the version check, never returned by initialize()
        VersionTooOld = 5,
    };

    static OpenGLInfo *instance();
    virtual ~OpenGLInfo();

    // With a context current: 0 ready, 3 no current context, 2 context not valid,
    // 5 below desktop OpenGL 3.0 (or older with framebuffer objects) / OpenGL ES 2.0.
    int initialize();

    QString getOpenGLVersion();
    QString getGLRenderer();
    // GLSL version text such as "100" or "330".
    QString getShaderVersion();
    bool isNPOTTextureSupported();
    bool isAntialiasingSupported();

    static QString shaderVersionToString(const QPair<int, int> &version, const bool &isOpenGLES);
    // 4 when a context of this format (with or without framebuffer objects) meets the
    // minimum, 5 when it does not.
    static int checkMinimumVersion(const QSurfaceFormat &format, bool hasFramebufferObjects);

    void printInfo();

    // Reads both shader files and prefixes each with the header of the current GLSL
    // version. False (outputs untouched) when a file cannot be opened.
    bool getShaderSourceCode(const QString &vertexPath, const QString &fragmentPath,
                             QByteArray &vertexSource, QByteArray &fragmentSource);
    // The ":/GLSL/header_[VF]shader_<version>.glsl" resources; a missing one gives an empty header.
    void readShaderHeaders(QByteArray &vertexHeader, QByteArray &fragmentHeader);

    // 3 for null, 1 valid, 2 not valid.
    static int contextStatus(QOpenGLContext *context);

protected:
    OpenGLInfo();

private:
    int checkMinimumVersion() const;
    void queryOpenGLVersion();
    void queryGLRenderer();
    void queryShaderVersion();
    void queryNPOTTextureSupport();
    void queryAntialiasingSupport();

    bool m_npotTextureSupported = false;
    bool m_npotTextureQueried = false;
    QString m_shaderVersion;
    QString m_openGLVersion;
    QString m_glRenderer;
    bool m_antialiasingSupported = false;
    bool m_antialiasingQueried = false;
};
