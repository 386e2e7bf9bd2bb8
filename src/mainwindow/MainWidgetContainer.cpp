/*
 * Places the side panels and the central widget by hand. Each side panel keeps its own width and
 * is shifted off its edge by its stage percent, and the central widget fills the space between
 * them. Showing or hiding animates the stage property toward 0 or 100, and each stage change lays
 * everything out again. The layout also runs on resize, on each set*Widget call, and on the first
 * paint of the first container painted.
 */
#include "MainWidgetContainer.h"

#include <QPropertyAnimation>

namespace {
// The first paint of any container lays it out once, after the window has its size.
bool g_firstPaint = true;
} // namespace

MainWidgetContainer::MainWidgetContainer(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
    , leftAnimation(new QPropertyAnimation(this, QByteArrayLiteral("leftMotionStage"), this))
    , rightAnimation(new QPropertyAnimation(this, QByteArrayLiteral("rightMotionStage"), this))
{
    leftAnimation->setDuration(150);
    rightAnimation->setDuration(150);
}

void MainWidgetContainer::setLeftWidget(QWidget *widget)
{
    leftPanel = widget;
    // Setting a panel marks it shown and fully in, whatever an earlier hide left.
    leftShown = true;
    leftStage = 0;
    layoutPanels();
}

void MainWidgetContainer::setCentralWidget(QWidget *widget)
{
    centralWidget = widget;
    layoutPanels();
}

void MainWidgetContainer::setRightWidget(QWidget *widget)
{
    rightPanel = widget;
    rightShown = true;
    rightStage = 0;
    layoutPanels();
}

void MainWidgetContainer::setLeftMotionStage(int stage)
{
    leftStage = stage;
    layoutPanels();
}

void MainWidgetContainer::setRightMotionStage(int stage)
{
    rightStage = stage;
    layoutPanels();
}

void MainWidgetContainer::showLeftPanel()
{
    if (leftPanel)
        leftPanel->setVisible(true);
    // Stopping first and starting from the current stage lets a reversal continue from where the
    // panel is: a hide interrupted at 40 shows back from 40 to 0.
    leftAnimation->stop();
    leftAnimation->setStartValue(leftStage);
    leftAnimation->setEndValue(0);
    leftAnimation->start();
    leftShown = true;
}

void MainWidgetContainer::hideLeftPanel()
{
    leftAnimation->stop();
    leftAnimation->setStartValue(leftStage);
    // Hiding does not hide the widget: at stage 100 it sits entirely outside the container and
    // takes no room.
    leftAnimation->setEndValue(100);
    leftAnimation->start();
    leftShown = false;
}

void MainWidgetContainer::showRightPanel()
{
    if (rightPanel)
        rightPanel->setVisible(true);
    rightAnimation->stop();
    rightAnimation->setStartValue(rightStage);
    rightAnimation->setEndValue(0);
    rightAnimation->start();
    rightShown = true;
}

void MainWidgetContainer::hideRightPanel()
{
    rightAnimation->stop();
    rightAnimation->setStartValue(rightStage);
    rightAnimation->setEndValue(100);
    rightAnimation->start();
    rightShown = false;
}

void MainWidgetContainer::layoutPanels()
{
    const int W = width();
    const int H = height();
    int remaining = W;
    int x0 = 0;

    // A panel hidden by its owner takes no room; "visible" here is the panel's own
    // state, so the layout is right before the window is first shown.
    if (leftPanel && !leftPanel->isHidden()) {
        const int w = leftPanel->width();
        // With w = 300 and stage 40, out = 120: the panel sits at x = -120 and the central widget
        // starts at 180.
        const int out = leftStage * w / 100;
        leftPanel->setGeometry(-out, 0, w, H);
        x0 = w - out;
        remaining -= x0;
    }
    if (rightPanel && !rightPanel->isHidden()) {
        const int w = rightPanel->width();
        // With W = 1000, w = 300 and stage 40, shift = 120: the panel sits at x = 820, and 180 is
        // taken from the central width.
        const int shift = rightStage * w / 100;
        rightPanel->setGeometry(W - w + shift, 0, w, H);
        remaining -= w - shift;
    }
    if (centralWidget)
        centralWidget->setGeometry(x0, 0, remaining, H);
}

void MainWidgetContainer::paintEvent(QPaintEvent *event)
{
    // The flag is shared by every container, so only the first one painted lays itself out here.
    if (g_firstPaint) {
        g_firstPaint = false;
        layoutPanels();
    }
    QWidget::paintEvent(event);
}

void MainWidgetContainer::resizeEvent(QResizeEvent *event)
{
    layoutPanels();
    QWidget::resizeEvent(event);
}
