/*
 * Implements a renderer that draws nothing: each matrix switch only stores its flag and resets its
 * matrix to identity, and render() leaves the surface untouched.
 */
#include "rendering/RenderPreview.h"

RenderPreview::RenderPreview(QObject *parent) : AbstractRenderer(parent) {}

RenderPreview::~RenderPreview() = default;

void RenderPreview::useProjectionMatrix(bool use)
{
    useProjection = use;
    projectionMatrix.setToIdentity();
}

void RenderPreview::useViewMatrix(bool use)
{
    useView = use;
    viewMatrix.setToIdentity();
}

void RenderPreview::useModelMatrix(bool use)
{
    useModel = use;
    modelMatrix.setToIdentity();
}

void RenderPreview::render(QObject *)
{
}
