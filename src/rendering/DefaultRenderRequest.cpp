/*
 * Draws one queued batch of textured triangles into a layer's framebuffer during the frame.
 * execute() binds the layer's target, applies the request's blend state, uploads and draws its
 * vertex copy, and, if asked, reads the result back as an undo keyframe. The request owns a
 * private copy of its vertices, freed when it is replaced or the request is destroyed. It reaches
 * the renderer's protected state through friendship.
 */
#include "rendering/DefaultRenderRequest.h"

#include <QDebug>
#include <QOpenGLFramebufferObject>
#include <QOpenGLShaderProgram>

#include <cstring>

#include "rendering/AbstractRenderer.h"
#include "rendering/RenderViewLayer.h"
#include "gl/LumetraTextureLoader.h"

DefaultRenderRequest::DefaultRenderRequest(AbstractRenderer *renderer)
    : AbstractRenderRequest(0), renderer(renderer)
{
}

DefaultRenderRequest::~DefaultRenderRequest()
{
    delete[] vertices;
}

void DefaultRenderRequest::setVertices(const DrawingLib::Vertex *source, qint32 count)
{
    // Frees any earlier copy first, so calling this twice does not leak. A null source or a count
    // of zero or less leaves no vertices, and drawVertices then draws nothing.
    delete[] vertices;
    vertices = nullptr;
    vertexCount = 0;
    if (!source || count <= 0)
        return;
    vertices = new DrawingLib::Vertex[count];
    std::memcpy(vertices, source, sizeof(DrawingLib::Vertex) * size_t(count));
    vertexCount = count;
}

QOpenGLFramebufferObject *DefaultRenderRequest::bindTarget(const char *who)
{
    // value() gives a null pointer for an index out of range, and the QPointer is null for a
    // deleted layer, so both cases are skipped.
    RenderViewLayer *layer = renderer->layers.value(layerIndex);
    if (!layer) {
        qWarning().noquote() << QString("[%1] Layer %2 no longer exists, request skipped").arg(who).arg(layerIndex);
        return nullptr;
    }
    // With antialiasing on, strokes go to the multisample buffer; otherwise they go to the
    // single-sample one.
    QOpenGLFramebufferObject *target = renderer->antialiasing ? layer->getMultisampleFramebuffer()
                                                              : layer->getFramebuffer();
    if (!target) {
        qWarning().noquote() << QString("[%1] Layer %2 has no framebuffer yet, request skipped").arg(who).arg(layerIndex);
        return nullptr;
    }
    // Reads the current binding so a framebuffer already bound by an earlier request in this frame
    // is not bound again.
    GLint bound = 0;
    renderer->glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
    if (GLuint(bound) != target->handle())
        target->bind();
    return target;
}

void DefaultRenderRequest::applyBlendState()
{
    renderer->glBlendEquationSeparate(blendEquationRGB, blendEquationAlpha);
    renderer->glBlendFuncSeparate(blendSrcRGB, blendDstRGB, blendSrcAlpha, blendDstAlpha);
}

void DefaultRenderRequest::drawVertices(GLuint textureName)
{
    // Saves the renderer's matrix flags so a resetMatrices request can draw without them and then
    // restore them afterwards.
    const bool projection = renderer->useProjection;
    const bool view = renderer->useView;
    const bool model = renderer->useModel;
    if (resetMatrices) {
        renderer->useModelMatrix(false);
        renderer->useProjectionMatrix(false);
        renderer->useViewMatrix(false);
    }
    renderer->glBindTexture(GL_TEXTURE_2D, textureName);
    if (renderer->program)
        renderer->program->setUniformValue(renderer->textureStyleLocation, GLint(textureStyle));
    if (vertices && vertexCount > 0) {
        renderer->vertexBuffer.bind();
        // The shared buffer is filled again for each request, sized in bytes: 6 vertices take 6 ×
        // sizeof(Vertex).
        renderer->vertexBuffer.allocate(vertices, int(sizeof(DrawingLib::Vertex)) * vertexCount);
        renderer->glDrawArrays(GL_TRIANGLES, 0, vertexCount);
    }
    if (resetMatrices) {
        renderer->useModelMatrix(model);
        renderer->useViewMatrix(view);
        renderer->useProjectionMatrix(projection);
    }
}

void DefaultRenderRequest::readBackKeyFrame(QOpenGLFramebufferObject *target)
{
    // toImage() returns the picture top row first; the mirror puts it back in GL row
    // order, which is how the keyframe texture is uploaded and drawn again on undo.
    QImage image = target->toImage().mirrored(false, true);
    emit renderer->imageKeyFrameForUndoRedo(layerIndex, image);
    // Binds the target again after the readback so the requests that follow in this frame still
    // draw into it.
    target->bind();
}

static GLuint textureName(LumetraTexture texture)
{
    const GLuint name = LumetraTextureLoader::instance()->getTexture(texture);
    // The loader's invalid marker is mapped to 0, GL's default texture, so no invalid name is ever
    // bound.
    return name == LumetraTextureLoader::InvalidTexture ? 0 : name;
}

void DefaultRenderRequest::execute()
{
    QOpenGLFramebufferObject *target = bindTarget("DefaultRenderRequest::execute");
    // With no layer or no framebuffer, nothing is drawn and no keyframe is emitted.
    if (!target)
        return;
    applyBlendState();
    drawVertices(textureName(texture));
    if (keyFrameReadback)
        readBackKeyFrame(target);
}
