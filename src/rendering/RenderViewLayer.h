// The GPU side of one document layer: its texture framebuffer (composited and read back),
// the multisampled framebuffer strokes are drawn into when antialiasing, and the values
// compositing needs. Owned by the renderer; owns its two framebuffers.
#pragma once

#include <QObject>

class QOpenGLFramebufferObject;

class RenderViewLayer : public QObject
{
    Q_OBJECT

public:
    explicit RenderViewLayer(QObject *parent = nullptr);
    ~RenderViewLayer() override;

    QOpenGLFramebufferObject *getFramebuffer() const { return framebuffer; }
    QOpenGLFramebufferObject *getMultisampleFramebuffer() const { return multisampleFramebuffer; }
    // Both setters take ownership and delete the framebuffer they replace.
    void setFramebuffer(QOpenGLFramebufferObject *fbo);
    void setMultisampleFramebuffer(QOpenGLFramebufferObject *fbo);
    // Hand the framebuffer to the caller, who then owns it; the layer keeps none.
    QOpenGLFramebufferObject *takeFramebuffer();
    QOpenGLFramebufferObject *takeMultisampleFramebuffer();

    bool isVisible() const { return visible; }
    void setVisible(bool value) { visible = value; }
    bool isSelected() const { return selected; }
    void setSelected(bool value) { selected = value; }
    // Opacity in percent (0 to 100).
    double getAlpha() const { return alpha; }
    void setAlpha(double value) { alpha = value; }
    float getDepthBlur() const { return depthBlur; }
    void setDepthBlur(float value) { depthBlur = value; }
    // 3D plane (0 to 2); the renderer mirrors it in its plane map.
    qint32 getPlaneLevel() const { return planeLevel; }
    void setPlaneLevel(qint32 value) { planeLevel = value; }

private:
    QOpenGLFramebufferObject *framebuffer = nullptr;
    QOpenGLFramebufferObject *multisampleFramebuffer = nullptr;
    bool visible = true;
    bool selected = false;
    double alpha = 100.0;
    float depthBlur = 0;
    qint32 planeLevel = 0;
};
