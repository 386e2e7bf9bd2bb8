// A push button that plays a short press animation when clicked: a shrink (type 0), a
// horizontal squeeze (1), a sideways shake (2) or a vertical bounce (3). Owns its animations.
#pragma once

#include <QPushButton>

class QParallelAnimationGroup;
class QPropertyAnimation;

class AnimatedButton : public QPushButton
{
    Q_OBJECT
    Q_PROPERTY(int alpha READ alpha WRITE setAlpha)
    Q_PROPERTY(int animationType READ animationType WRITE setAnimationType)
public:
    explicit AnimatedButton(QWidget *parent = nullptr);
    ~AnimatedButton() override;

    int alpha() const { return m_alpha; }
    void setAlpha(int a);
    int animationType() const { return m_animationType; }
    void setAnimationType(int type);

signals:
    void animationFinished();

public slots:
    void pbClicked();
    void animationFinishedSLOT();

private:
    int m_animationType = 0;
    QPropertyAnimation *alphaAnimation = nullptr;
    QPropertyAnimation *geometryAnimation = nullptr;
    QParallelAnimationGroup *animationGroup = nullptr; // no Qt parent: deleted here
    int m_alpha = 255;
};
