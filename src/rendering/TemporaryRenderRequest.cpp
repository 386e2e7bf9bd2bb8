/*
 * Draws one batch of vertices with this request's blend state, texture style and texture, outside
 * any layer.
 */
#include "rendering/TemporaryRenderRequest.h"

#include <QOpenGLShaderProgram>

#include "rendering/AbstractRenderer.h"
#include "gl/LumetraTextureLoader.h"

TemporaryRenderRequest::TemporaryRenderRequest(AbstractRenderer *renderer)
    : DefaultRenderRequest(renderer)
{
    // Set after the base constructor runs so the request belongs to no layer.
    layerIndex = -1;
}

void TemporaryRenderRequest::execute()
{
    applyBlendState();
    if (renderer->program)
        renderer->program->setUniformValue(renderer->textureStyleLocation, GLint(textureStyle));
    GLuint name = LumetraTextureLoader::instance()->getTexture(texture);
    // An unknown texture binds 0 rather than leaving an earlier draw's texture bound.
    renderer->glBindTexture(GL_TEXTURE_2D, name == LumetraTextureLoader::InvalidTexture ? 0 : name);
    // Without vertices the state is still applied but nothing is drawn.
    if (vertices && vertexCount > 0) {
        renderer->vertexBuffer.bind();
        renderer->vertexBuffer.allocate(vertices, int(sizeof(DrawingLib::Vertex)) * vertexCount);
        renderer->glDrawArrays(GL_TRIANGLES, 0, vertexCount);
    }
}
