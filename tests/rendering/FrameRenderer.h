// A minimal concrete renderer for tests and benchmarks: its frame runs the base's queues in
// the drawing view's order (delete-layer, add-layer, selection, draw requests layer by
// layer with the resolve, live previews, screenshots) and composites nothing on screen.
// The model matrix is the sheet's (-1, -1, 1) flip, as the drawing view uses.
#pragma once

#include <QList>
#include <QMutexLocker>
#include <QOpenGLFramebufferObject>
#include <QOpenGLShaderProgram>
#include <QVector>

#include "rendering/AbstractRenderRequest.h"
#include "rendering/AbstractRenderer.h"

class FrameRenderer : public AbstractRenderer
{
public:
    explicit FrameRenderer(QObject *parent = nullptr) : AbstractRenderer(parent)
    {
        modelMatrix.scale(-1, -1, 1);
    }

    // The flag is always stored. The matrix, or the identity when the flag is off, is uploaded
    // only once a shader program exists. The same pattern holds for the view and model setters
    // below.
    void useProjectionMatrix(bool use) override
    {
        useProjection = use;
        if (program)
            program->setUniformValue(projectionLocation, use ? projectionMatrix : QMatrix4x4());
    }
    void useViewMatrix(bool use) override
    {
        useView = use;
        if (program)
            program->setUniformValue(viewLocation, use ? viewMatrix : QMatrix4x4());
    }
    void useModelMatrix(bool use) override
    {
        useModel = use;
        if (program)
            program->setUniformValue(modelLocation, use ? modelMatrix : QMatrix4x4());
    }

    // The frame mutex is held for the whole frame, so no queue can change partway through.
    void render(QObject *) override
    {
        QMutexLocker lock(&frameMutex);
        glEnable(GL_BLEND);
        if (!vertexArray.isCreated())
            vertexArray.create();
        vertexArray.bind();
        runDeleteLayerRequests();
        runAddLayerRequests();
        // If selectRenderViewLayer fails, the selection stays pending and is tried again on the
        // next frame.
        if (selectionPending && selectRenderViewLayer(pendingSelectedIndex))
            selectionPending = false;

        beginDrawing();
        QVector<QList<AbstractRenderRequest *>> perLayer(layers.size());
        // The queue is copied and cleared before any request runs. Every request taken here is
        // either deleted or run and then deleted; none is kept for a later frame.
        const QList<AbstractRenderRequest *> pending = drawRequests;
        drawRequests.clear();
        for (AbstractRenderRequest *request : pending) {
            // Null entries are skipped. Requests whose layer index is out of range are deleted
            // without being run.
            if (!request)
                continue;
            const int index = request->getLayerIndex();
            if (index < 0 || index >= layers.size()) {
                delete request;
                continue;
            }
            perLayer[index].append(request);
        }
        int selected = -1;
        for (int i = 0; i < layers.size(); ++i) {
            RenderViewLayer *layer = layers[i];
            // If several layers report being selected, the last one wins. Only whether any layer
            // is selected matters, for the live preview.
            if (layer && layer->isSelected())
                selected = i;
            // Layers with no requests this frame are neither bound nor resolved.
            if (perLayer[i].isEmpty())
                continue;
            glViewport(0, 0, layerTextureSize.width(), layerTextureSize.height());
            if (layer && layer->getFramebuffer())
                (antialiasing ? layer->getMultisampleFramebuffer() : layer->getFramebuffer())->bind();
            for (AbstractRenderRequest *request : qAsConst(perLayer[i])) {
                executeRequest(request);
                delete request;
            }
            resolveLayer(layer);
        }
        if (selected >= 0) {
            glViewport(0, 0, layerTextureSize.width(), layerTextureSize.height());
            // The live preview is drawn only when some layer is selected.
            drawLivePreview();
        }
        endDrawing();
        // The default framebuffer is bound before the screenshot requests run.
        QOpenGLFramebufferObject::bindDefault();
        runScreenshotRequests();
        vertexArray.release();
        // Counts the frames rendered, so tests can check that a frame ran.
        ++frames;
    }

    // Test access to what the frame works with.
    void setAntialiasing(bool on) { antialiasing = on; }
    int queuedDrawRequests() const { return drawRequests.size(); }
    int queuedLivePreviews() const { return livePreviews.size(); }
    int queuedDeleteRequests() const { return deleteLayerRequests.size(); }
    int spareFramebufferCount() const { return int(spareFramebuffers.size()); }
    bool useModelFlag() const { return useModel; }
    bool useViewFlag() const { return useView; }
    bool useProjectionFlag() const { return useProjection; }
    int positionAttribute() const { return positionLocation; }
    // A renderer whose screenshot framebuffer could not be made: its screenshots come back null.
    void dropScreenshotFramebuffer()
    {
        // With the screenshot framebuffer gone, screenshots come back null, as the comment above
        // describes.
        delete m_ScreenshotFBO;
        m_ScreenshotFBO = nullptr;
    }

    int frames = 0;
};
