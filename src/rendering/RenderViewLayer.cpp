/*
 * Owns the layer's two framebuffers: each setter deletes the one it replaces, the take methods
 * hand theirs to the caller and clear it, and the destructor deletes whatever is still held.
 */
#include "rendering/RenderViewLayer.h"

#include <QOpenGLFramebufferObject>

RenderViewLayer::RenderViewLayer(QObject *parent) : QObject(parent) {}

RenderViewLayer::~RenderViewLayer()
{
    delete framebuffer;
    delete multisampleFramebuffer;
}

void RenderViewLayer::setFramebuffer(QOpenGLFramebufferObject *fbo)
{
    // Setting the framebuffer already held must not delete it, or the layer would keep a pointer
    // to freed memory.
    if (fbo != framebuffer)
        delete framebuffer;
    framebuffer = fbo;
}

QOpenGLFramebufferObject *RenderViewLayer::takeFramebuffer()
{
    QOpenGLFramebufferObject *fbo = framebuffer;
    framebuffer = nullptr;
    return fbo;
}

QOpenGLFramebufferObject *RenderViewLayer::takeMultisampleFramebuffer()
{
    QOpenGLFramebufferObject *fbo = multisampleFramebuffer;
    multisampleFramebuffer = nullptr;
    return fbo;
}

void RenderViewLayer::setMultisampleFramebuffer(QOpenGLFramebufferObject *fbo)
{
    if (fbo != multisampleFramebuffer)
        delete multisampleFramebuffer;
    multisampleFramebuffer = fbo;
}
