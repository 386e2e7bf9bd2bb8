/*
 * Keeps one parallel animation group that plays on every click. setAnimationType() rebuilds the
 * animations and the group and reconnects the click, so it must run before the first click; the
 * constructor does this with type 0. pbClicked() fills the geometry keyframes from the current
 * geometry and starts the group, and the group's end is passed on as animationFinished().
 */
#include "AnimatedButton.h"

#include <QParallelAnimationGroup>
#include <QPropertyAnimation>

AnimatedButton::AnimatedButton(QWidget *parent) : QPushButton(parent)
{
    setAnimationType(0);
}

AnimatedButton::~AnimatedButton()
{
    // The group owns the animations added to it; the others are children of the button.
    delete animationGroup;
}

void AnimatedButton::setAnimationType(int type)
{
    m_animationType = type;
    if (animationGroup)
        animationGroup->stop();
    // An animation in the group belongs to the group; one left out is the button's child.
    if (alphaAnimation && !alphaAnimation->group())
        delete alphaAnimation;
    if (geometryAnimation && !geometryAnimation->group())
        delete geometryAnimation;
    delete animationGroup;
    // Disconnecting first keeps a repeated call from connecting clicked() to pbClicked() twice,
    // which would run pbClicked() twice per click.
    disconnect(this, SIGNAL(clicked()), this, SLOT(pbClicked()));

    alphaAnimation = new QPropertyAnimation(this, "alpha", this);
    geometryAnimation = new QPropertyAnimation(this, "geometry", this);
    animationGroup = new QParallelAnimationGroup();
    // Types 2 and 3 leave the alpha animation out of the group, so it stays the button's child and
    // is deleted by the next call. Any other type leaves the group empty.
    if (type == 0 || type == 1) {
        alphaAnimation->setDuration(500);
        // The alpha dips from 255 to 200 at the midpoint and returns to 255 by 500 ms.
        alphaAnimation->setKeyValueAt(0, 255);
        alphaAnimation->setKeyValueAt(0.5, 200);
        alphaAnimation->setKeyValueAt(1, 255);
        geometryAnimation->setDuration(500);
        animationGroup->addAnimation(alphaAnimation);
        animationGroup->addAnimation(geometryAnimation);
    } else if (type == 2 || type == 3) {
        geometryAnimation->setDuration(500);
        animationGroup->addAnimation(geometryAnimation);
    }
    connect(this, SIGNAL(clicked()), this, SLOT(pbClicked()));
    connect(animationGroup, SIGNAL(finished()), this, SLOT(animationFinishedSLOT()));
}

void AnimatedButton::pbClicked()
{
    const QRect r = geometry();
    const int x = r.x(), y = r.y(), w = r.width(), h = r.height();
    // Start and end are both the current geometry, so the button comes back to where it was.
    geometryAnimation->setKeyValueAt(0, r);
    geometryAnimation->setKeyValueAt(1, r);
    switch (m_animationType) {
    case 0:
        // Example: a 100x40 button at (0,0) is at (3,3,94,34) halfway through.
        geometryAnimation->setKeyValueAt(0.5, QRect(x + 3, y + 3, w - 6, h - 6));
        break;
    case 1:
        geometryAnimation->setKeyValueAt(0.5, QRect(x + 10, y, w - 20, h));
        break;
    case 2:
        geometryAnimation->setKeyValueAt(0.25, QRect(x + 10, y, w, h));
        geometryAnimation->setKeyValueAt(0.5, QRect(x - 10, y, w, h));
        geometryAnimation->setKeyValueAt(0.75, QRect(x + 10, y, w, h));
        break;
    case 3:
        geometryAnimation->setKeyValueAt(0.25, QRect(x, y - 5, w, h));
        geometryAnimation->setKeyValueAt(0.5, QRect(x, y + 5, w, h));
        geometryAnimation->setKeyValueAt(0.75, QRect(x, y - 2, w, h));
        break;
    default:
        break;
    }
    animationGroup->start();
}

void AnimatedButton::setAlpha(int a)
{
    m_alpha = a;
    QPalette p = palette();
    QColor c = p.color(QPalette::Button);
    c.setAlpha(a);
    p.setBrush(QPalette::All, QPalette::Button, c);
    setPalette(p);
    setStyleSheet(QStringLiteral("background-color: rgba(%1,%2,%3,%4);").arg(c.red()).arg(c.green()).arg(c.blue()).arg(a));
}

void AnimatedButton::animationFinishedSLOT()
{
    emit animationFinished();
}
