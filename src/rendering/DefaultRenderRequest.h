// Draws an array of vertices into one layer's framebuffer with its own blend state and
// texture; optionally reads the layer back as an undo keyframe afterwards.
#pragma once

#include <QOpenGLContext>

#include "drawing/Vertex.h"
#include "rendering/AbstractRenderRequest.h"
#include "gl/LumetraTexture.h"

class AbstractRenderer;
class QOpenGLFramebufferObject;

class DefaultRenderRequest : public AbstractRenderRequest
{
public:
    explicit DefaultRenderRequest(AbstractRenderer *renderer);
    ~DefaultRenderRequest() override;
    void execute() override;

    // Takes a copy of the caller's vertices (the caller keeps its array).
    void setVertices(const DrawingLib::Vertex *source, qint32 count);

    AbstractRenderer *renderer;
    bool keyFrameReadback = false;
    bool resetMatrices = false;
    DrawingLib::Vertex *vertices = nullptr; // owned, array
    qint32 vertexCount = 0;     // three per triangle
    LumetraTexture texture = LumetraTexture(0);
    GLenum blendEquationRGB = GL_FUNC_ADD;
    GLenum blendEquationAlpha = GL_FUNC_ADD;
    GLenum blendSrcRGB = GL_SRC_ALPHA;
    GLenum blendSrcAlpha = GL_ONE;
    GLenum blendDstRGB = GL_ONE_MINUS_SRC_ALPHA;
    GLenum blendDstAlpha = GL_ONE_MINUS_SRC_ALPHA;
    qint32 textureStyle = 2;

protected:
    // The framebuffer requests draw into for the layer of this request (multisampled when
    // antialiasing), bound unless it already is; null (with a log line) when the layer
    // slot is gone or has no framebuffer yet.
    QOpenGLFramebufferObject *bindTarget(const char *who);
    void applyBlendState();
    // Steps shared by every drawing request: matrices, texture, style, upload, draw.
    void drawVertices(GLuint textureName);
    void readBackKeyFrame(QOpenGLFramebufferObject *target);
};
