/*
 * Uploads an undo keyframe image into the request's texture (when one was given), then draws the
 * request's vertices with that texture into a layer's framebuffer. With antialiasing and a staging
 * framebuffer present, the draw goes into the cleared staging framebuffer and is blitted over the
 * layer's multisampled framebuffer, so it replaces that content. Otherwise it is drawn straight
 * into the layer's plain framebuffer. execute then leaves the layer's active framebuffer bound for
 * the requests that follow.
 */
#include "rendering/UndoRequest.h"

#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLShaderProgram>

#include "rendering/AbstractRenderer.h"
#include "rendering/RenderViewLayer.h"
#include "gl/LumetraTextureLoader.h"

#ifndef GL_TEXTURE_MAX_ANISOTROPY_EXT
// Defined here for GL headers that do not provide the extension's parameter name.
#define GL_TEXTURE_MAX_ANISOTROPY_EXT 0x84FE
#endif

// Without an image, hasImage stays false, so execute draws whatever the texture slot already
// holds.
UndoRequest::UndoRequest(AbstractRenderer *renderer) : DefaultRenderRequest(renderer) {}

UndoRequest::UndoRequest(AbstractRenderer *renderer, const QImage &keyframe)
    : DefaultRenderRequest(renderer), hasImage(true), keyframe(keyframe)
{
}

void UndoRequest::execute()
{
    if (hasImage)
        LumetraTextureLoader::instance()->loadTexture(texture, keyframe, true);
    // Nothing is drawn when bindTarget fails.
    if (!bindTarget("UndoRequest::execute"))
        return;
    applyBlendState();
    drawKeyFrame(renderer->layers.value(layerIndex));
    RenderViewLayer *layer = renderer->layers.value(layerIndex);
    // drawKeyFrame ends by releasing its framebuffer, so the layer's active framebuffer (the
    // multisampled one under antialiasing) is bound again for later drawing.
    if (renderer->antialiasing)
        layer->getMultisampleFramebuffer()->bind();
    else
        layer->getFramebuffer()->bind();
}

void UndoRequest::drawKeyFrame(RenderViewLayer *layer)
{
    if (renderer->program) {
        renderer->program->setUniformValue(renderer->textureStyleLocation, GLint(1));
        // Alpha 1.0 draws the keyframe at full opacity; both uniforms are set only when a program
        // exists.
        renderer->program->setUniformValue(renderer->alphaLocation, GLfloat(1.0f));
    }
    GLuint name = LumetraTextureLoader::instance()->getTexture(texture);
    // An invalid loader handle becomes texture name 0, which also skips the anisotropy step below.
    if (name == LumetraTextureLoader::InvalidTexture)
        name = 0;
    // A keyframe is drawn texel for texel; anisotropic sampling (which the loader turns
    // on for every texture) softens it on some drivers, and each undo would blur the layer.
    QOpenGLContext *current = QOpenGLContext::currentContext();
    if (name && current && current->hasExtension(QByteArrayLiteral("GL_EXT_texture_filter_anisotropic"))) {
        renderer->glBindTexture(GL_TEXTURE_2D, name);
        renderer->glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, 1.0f);
    }
    // Upload size in bytes: for example, 6 vertices take 6 × sizeof(Vertex).
    const int bytes = int(sizeof(DrawingLib::Vertex)) * vertexCount;
    QOpenGLFramebufferObject *staging = renderer->m_undoFBO;
    // The staging path needs both antialiasing and m_undoFBO; with antialiasing but no staging
    // buffer, the plain framebuffer path below is taken.
    if (renderer->antialiasing && staging) {
        // The keyframe replaces the layer: drawn alone into the staging framebuffer, then
        // copied over the multisampled layer.
        staging->bind();
        // Cleared to transparent so that the blit carries only the keyframe over the layer.
        renderer->glClearColor(0, 0, 0, 0);
        renderer->glClear(GL_COLOR_BUFFER_BIT);
        renderer->glBindTexture(GL_TEXTURE_2D, name);
        if (vertices && vertexCount > 0) {
            renderer->vertexBuffer.bind();
            renderer->vertexBuffer.allocate(vertices, bytes);
            renderer->glDrawArrays(GL_TRIANGLES, 0, vertexCount);
        }
        staging->release();
        QOpenGLFramebufferObject *target = layer->getMultisampleFramebuffer();
        // Whole-rectangle colour blit with nearest filtering; if the two sizes differ, the copy is
        // scaled.
        QOpenGLFramebufferObject::blitFramebuffer(target, QRect(QPoint(0, 0), target->size()),
                                                  staging, QRect(QPoint(0, 0), staging->size()),
                                                  GL_COLOR_BUFFER_BIT, GL_NEAREST);
    } else {
        QOpenGLFramebufferObject *target = layer->getFramebuffer();
        target->bind();
        renderer->glBindTexture(GL_TEXTURE_2D, name);
        // With no vertices, the target is only bound and released.
        if (vertices && vertexCount > 0) {
            renderer->vertexBuffer.bind();
            renderer->vertexBuffer.allocate(vertices, bytes);
            renderer->glDrawArrays(GL_TRIANGLES, 0, vertexCount);
        }
        target->release();
    }
}
