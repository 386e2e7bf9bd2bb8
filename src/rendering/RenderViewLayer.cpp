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
    if (fbo != framebuffer)
        delete framebuffer;
    framebuffer = fbo;
}

void RenderViewLayer::setMultisampleFramebuffer(QOpenGLFramebufferObject *fbo)
{
    if (fbo != multisampleFramebuffer)
        delete multisampleFramebuffer;
    multisampleFramebuffer = fbo;
}
