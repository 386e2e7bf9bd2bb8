/*
 * A frameless, translucent dialog laid over the main window. It hosts either one widget (mode 1),
 * which closes on a mouse release inside its area and deletes itself on close, or a bottom-aligned
 * column of banners (mode 0). An application-wide event filter drives both modes. The window mask
 * is recomputed, often on the next event-loop turn, after every change, so only the hosted widgets
 * take input.
 */
#include "PopupContainer.h"

#include "core/ui/DialogLook.h"

#include <QApplication>
#include <QBitmap>
#include <QChildEvent>
#include <QDebug>
#include <QLayout>
#include <QMouseEvent>
#include <QRegion>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

PopupContainer::PopupContainer(QRect geometry, QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
{
    setObjectName(QStringLiteral("PopupContainer"));
    resize(802, 503);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    backgroundWidget = new QWidget(this);
    backgroundWidget->setObjectName(QStringLiteral("background"));
    // This is a placeholder geometry; it is replaced by the full size below and kept in step by
    // resizeEvent.
    backgroundWidget->setGeometry(0, 0, 120, 80);
    backgroundWidget->setStyleSheet(QStringLiteral("background-color:transparent;"));
    setWindowTitle(QString());

    setGeometry(geometry);
    backgroundWidget->setGeometry(0, 0, geometry.width(), geometry.height());

    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowState(Qt::WindowActive);
    // Filtering qApp sees events for every object in the application. The destructor removes the
    // filter so it never outlives the container.
    qApp->installEventFilter(this);
    updateInputMask();
}

PopupContainer::PopupContainer(QRect geometry, int x, int y, QWidget *content, QWidget *parent,
                               Qt::WindowFlags flags)
    : PopupContainer(geometry, parent, flags)
{
    currentMode = 1;
    setAttribute(Qt::WA_DeleteOnClose);
    if (!content) {
        qWarning() << "[PopupContainer] No widget to show";
        return;
    }
    singleContent = content;
    const QSize size = content->size();
    content->setParent(this);
    // Centres the content vertically on y, with x as its left edge. A 45-pixel-tall widget gives k
    // = lround(22.5) = 23, so its top lands at y - 23.
    const int k = static_cast<int>(std::lround(size.height() / 2.0));
    content->setGeometry(x, y - k, size.width(), size.height());
    // setParent leaves the widget hidden, so it has to be shown again.
    content->show();
    updateInputMask();
}

PopupContainer::~PopupContainer()
{
    qApp->removeEventFilter(this);
}

void PopupContainer::initColumn(QPoint position)
{
    currentMode = 0;
    columnWidget = new QWidget(this);
    columnWidget->move(position);
    columnWidget->resize(20, 20);
    auto *layout = new QVBoxLayout(columnWidget);
    layout->setSpacing(10);
    layout->setContentsMargins(0, 0, 0, 0);
    // The expanding spacer comes first in the layout, so every banner added after it is pushed to
    // the bottom of the column.
    auto *spacer = new QSpacerItem(1, 1, QSizePolicy::Expanding, QSizePolicy::Expanding);
    spacer->setAlignment(Qt::AlignBottom);
    layout->addItem(spacer);
    columnWidget->show();
    updateInputMask();
}

void PopupContainer::addToColumn(int x, int height, QWidget *widget)
{
    // The column keeps the position given to initColumn.
    Q_UNUSED(x)
    if (!columnWidget || !columnWidget->layout()) {
        qWarning() << "[PopupContainer] Column used before it was made; widget not added";
        return;
    }
    if (!widget) {
        qWarning() << "[PopupContainer] No widget to add to the column";
        return;
    }
    // The column takes the new widget's width and the caller's height, so the widget added last
    // decides the width.
    columnWidget->resize(widget->width(), height);
    // Fixing the size stops the layout from stretching or squeezing the banner.
    widget->setFixedSize(widget->size());
    columnWidget->layout()->addWidget(widget);
    widget->show();
    // The mask follows once the layout has placed the widget.
    QTimer::singleShot(0, this, &PopupContainer::updateInputMask);
    // This direct call masks at once with the geometry the widget has before any layout pass.
    updateInputMask();
}

bool PopupContainer::eventFilter(QObject *watched, QEvent *event)
{
    if (currentMode == 0) {
        // Banners come, move and go: the input mask follows the column's contents.
        if (columnWidget && (watched == columnWidget || watched->parent() == columnWidget)) {
            const QEvent::Type t = event->type();
            // The update is queued, not immediate, so it reads geometry after the event has been
            // handled. Events watched on any other object are ignored, and the filter never
            // consumes an event.
            if (t == QEvent::ChildRemoved || t == QEvent::Move || t == QEvent::Resize || t == QEvent::Hide)
                QTimer::singleShot(0, this, &PopupContainer::updateInputMask);
        }
        return false;
    }
    // In single-content mode a release anywhere in the application closes the container when its
    // screen position falls inside the container's geometry. The release still reaches its target.
    if (event->type() != QEvent::MouseButtonRelease)
        return false;
    auto *mouse = static_cast<QMouseEvent *>(event);
    const QPointF global = mouse->screenPos();
    // The float position is rounded to the nearest pixel: (100.5, 20.4) becomes (101, 20).
    const QPoint point(static_cast<int>(std::lround(global.x())), static_cast<int>(std::lround(global.y())));
    if (geometry().contains(point))
        close();
    return false;
}

void PopupContainer::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // Keeps the transparent background covering the whole dialog.
    if (backgroundWidget)
        backgroundWidget->resize(size());
    updateInputMask();
}

void PopupContainer::childEvent(QChildEvent *event)
{
    QDialog::childEvent(event);
    // A removed child may still be mid-deletion, so the mask is rebuilt on the next event-loop
    // turn.
    if (event->type() == QEvent::ChildRemoved)
        QTimer::singleShot(0, this, &PopupContainer::updateInputMask);
}

// The window system only sends input inside the mask: the hosted widgets take their clicks,
// everything else reaches the main window beneath.
QRegion PopupContainer::contentShape(QWidget *content)
{
    const QRegion box(content->geometry());
    // With compositing, the rectangle is enough, because transparent pixels blend with what lies
    // below.
    if (DialogLook::windowSystemComposites())
        return box;
    // Nothing blends the window's transparent pixels with what lies below: a tip bubble's
    // rounded corners and the margin beside its point would show black. The window takes the
    // shape of what the content paints instead.
    QImage picture(content->size(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    content->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    const QRegion shape(QBitmap::fromImage(picture.createAlphaMask(Qt::ThresholdAlphaDither)));
    // Content that paints nothing falls back to its rectangle. The shape was rendered at the
    // origin, so it is moved to the content's position.
    return shape.isEmpty() ? box : shape.translated(content->pos());
}

void PopupContainer::updateInputMask()
{
    // Grabbing the content's picture sends its pending resize events, which come back here.
    if (updatingMask)
        return;
    updatingMask = true;
    QRegion region;
    if (currentMode == 1) {
        if (singleContent)
            region += contentShape(singleContent);
    } else if (columnWidget) {
        // Only direct children count, so each banner is masked as one rectangle. Hidden ones are
        // skipped so a closed banner leaves no clickable hole. Rectangles are moved from column to
        // container coordinates.
        const QList<QWidget *> items = columnWidget->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget *w : items) {
            if (w->isVisible())
                region += w->geometry().translated(columnWidget->pos());
        }
    }
    if (region.isEmpty())
        region = QRegion(0, 0, 1, 1); // an empty mask would mean "no mask"
    setMask(region);
    updatingMask = false;
}
