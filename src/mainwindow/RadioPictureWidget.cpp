/*
 * Stacks two child widgets of the same size: a background picture and, raised above it, a
 * foreground mark, each painted from a style-sheet image. Showing or hiding the foreground is the
 * cell's whole selection state.
 */
#include "RadioPictureWidget.h"

RadioPictureWidget::RadioPictureWidget(int t, QWidget *parent) : QWidget(parent), texture(t)
{
    setObjectName(QStringLiteral("RadioPictureWidget"));
    setWindowTitle(QStringLiteral("Form"));
    resize(200, 100);
    BackgroundWidget = new QWidget(this);
    BackgroundWidget->setObjectName(QStringLiteral("BackgroundWidget"));
    BackgroundWidget->setGeometry(0, 0, 200, 100);
    ForegroundWidget = new QWidget(this);
    ForegroundWidget->setObjectName(QStringLiteral("ForegroundWidget"));
    ForegroundWidget->setGeometry(0, 0, 200, 100);
    // Keeps the mark above the background whatever order the children were created in.
    ForegroundWidget->raise();
    // Clicks go to the tree cell beneath, which picks the paper.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RadioPictureWidget::setForegroundHidden(bool hidden)
{
    ForegroundWidget->setHidden(hidden);
}

bool RadioPictureWidget::isForegroundHidden() const
{
    return ForegroundWidget->isHidden();
}

void RadioPictureWidget::setImages(const QString &background, const QString &foreground)
{
    // Each path is placed inside a url() in the child's own style sheet.
    ForegroundWidget->setStyleSheet(QStringLiteral("background-image: url(") + foreground + QStringLiteral(");"));
    BackgroundWidget->setStyleSheet(QStringLiteral("background-image: url(") + background + QStringLiteral(");"));
}

// Resizes the cell and both layers together, because the children otherwise keep their own
// geometry.
void RadioPictureWidget::resizeAll(int width, int height)
{
    resize(width, height);
    ForegroundWidget->resize(width, height);
    BackgroundWidget->resize(width, height);
}
