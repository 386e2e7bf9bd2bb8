// A second concrete renderer with the base's layers, queues and screenshots but no frame
// of its own: render() draws nothing and nothing is uploaded for the matrices.
#pragma once

#include "rendering/AbstractRenderer.h"

class RenderPreview : public AbstractRenderer
{
    Q_OBJECT

public:
    explicit RenderPreview(QObject *parent = nullptr);
    ~RenderPreview() override;

    void useProjectionMatrix(bool use) override;
    void useViewMatrix(bool use) override;
    void useModelMatrix(bool use) override;
    void render(QObject *surface) override;
};
