// The plane composer of the 3D tool bar: tiles "1", "2", "3" in the eight level slots,
// dragged onto an empty slot to move a plane or onto another tile to exchange two planes.
#include "cursors/ToolBar3D.h"

#include <QDataStream>
#include <QDebug>
#include <QDrag>
#include <QDragEnterEvent>
#include <QLabel>
#include <QLayout>
#include <QMimeData>
#include <QMouseEvent>

#include "cursors/ToolBar3DForm.h"
#include "cursors/ToolBar3DHost.h"

namespace {

// A widget property that was never set reads back as an invalid QVariant, which is how the drag
// code tells tiles (PlaneLevel), slots (DoF) and other widgets apart.
bool isValid(const QVariant &v)
{
    return v.isValid();
}

// True only for a value convertible to int in 0 to 2; an unset property or a plane such as 3 gives
// false.
bool validPlane(const QVariant &plane)
{
    bool ok = false;
    const int p = plane.toInt(&ok);
    return ok && p >= 0 && p <= 2;
}

} // namespace

// Direct children only, so the tiles inside each slot are not mistaken for slots.
QList<QWidget *> ToolBar3D::levelSlots() const
{
    // Child order of the row: level 7 first.
    return ui->depthOfFieldLevel->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
}

// The tile has no parent until the slot's layout adopts it; Original false marks it as a tile that
// may be exchanged with another.
QLabel *ToolBar3D::placeTile(QWidget *slot, int plane, const QPixmap &pixmap, const QString &name)
{
    auto *tile = new QLabel();
    tile->setGeometry(0, 0, 16, 16);
    tile->setProperty("PlaneLevel", plane);
    tile->setProperty("Original", false);
    tile->setPixmap(pixmap);
    if (!name.isEmpty())
        tile->setObjectName(name);
    slot->layout()->addWidget(tile);
    return tile;
}

// Removes every tile of the plane from every slot and returns the last slot that held one, or null
// if none did. Deferred deletion hides and unparents the tile at once but keeps the object alive
// until the event loop runs, for calls made while a drop event is still being handled.
QWidget *ToolBar3D::takeTiles(int plane, bool deleteNow)
{
    QWidget *last = nullptr;
    for (QWidget *slot : levelSlots()) {
        const QList<QWidget *> tiles = slot->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget *tile : tiles) {
            // The isValid test matters because an unset property converts to 0, which would
            // otherwise match plane 0.
            if (tile->property("PlaneLevel").toInt() != plane || !tile->property("PlaneLevel").isValid())
                continue;
            slot->layout()->removeWidget(tile);
            if (deleteNow) {
                delete tile;
            } else {
                tile->hide();
                tile->setParent(nullptr);
                tile->deleteLater();
            }
            last = slot;
        }
    }
    return last;
}

// Rebuilds all tiles from scratch: values[i] is the level of plane i. For example, {7, 2, 2} puts
// the first template's tile in the slot whose DoF is 7, and the other two tiles in the slot whose
// DoF is 2. A null array empties every slot.
void ToolBar3D::setPlaneValue(qint32 count, qint32 *values)
{
    if (!values)
        count = 0;
    const QLabel *templates[3] = {ui->planeLevel_1, ui->planeLevel_2, ui->planeLevel_3};
    for (QWidget *slot : levelSlots()) {
        const QList<QWidget *> children = slot->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget *child : children) {
            // Every child of the slot is deleted, not only tiles, before the slot is refilled.
            slot->layout()->removeWidget(child);
            delete child;
        }
        const int level = slot->property("DoF").toInt();
        for (int i = 0; i < count; ++i) {
            if (values[i] != level)
                continue;
            if (i > 2) {
                qCritical() << "[ToolBar3D::setPlaneValue] Plus de plan que prévu dans l'ui";
                continue;
            }
            // grab() is non-const, hence the cast; the tile takes its plane number from the
            // template's own PlaneLevel.
            QLabel *source = const_cast<QLabel *>(templates[i]);
            placeTile(slot, source->property("PlaneLevel").toInt(), source->grab(), source->objectName());
        }
    }
}

// Falls back to the bar itself, so callers always have a widget whose properties they can query.
QWidget *ToolBar3D::targetAt(const QPointF &position)
{
    QWidget *target = childAt(position.toPoint());
    return target ? target : this;
}

// Reads in the order tileMimeData writes: picture, plane, Original flag. A short or foreign stream
// yields a default Payload instead of a half-read one.
ToolBar3D::Payload ToolBar3D::readPayload(const QMimeData *data)
{
    Payload payload;
    QByteArray bytes = data->data(QLatin1String(PlaneLevelMime));
    QDataStream in(&bytes, QIODevice::ReadOnly);
    in >> payload.pixmap >> payload.plane >> payload.original;
    if (in.status() != QDataStream::Ok)
        return Payload();
    return payload;
}

// The stream order here must match readPayload.
QMimeData *ToolBar3D::tileMimeData(QWidget *tile)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << tile->grab() << tile->property("PlaneLevel") << tile->property("Original");
    auto *mime = new QMimeData;
    mime->setData(QLatin1String(PlaneLevelMime), bytes);
    return mime;
}

// Only a press on a widget with a PlaneLevel property starts a drag; exec runs until the drop has
// been handled.
void ToolBar3D::mousePressEvent(QMouseEvent *event)
{
    QWidget *target = targetAt(event->localPos());
    if (!isValid(target->property("PlaneLevel")))
        return;
    auto *drag = new QDrag(this);
    drag->setMimeData(tileMimeData(target));
    drag->setPixmap(target->grab());
    drag->setHotSpot(target->rect().center());
    drag->exec(Qt::MoveAction);
}

void ToolBar3D::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasFormat(QLatin1String(PlaneLevelMime)))
        event->accept();
    else
        event->ignore();
}

void ToolBar3D::dragLeaveEvent(QDragLeaveEvent *event)
{
    event->accept();
}

// Over a slot any tile may move; over a tile, only when neither that tile nor the dragged one is
// marked Original.
void ToolBar3D::dragMoveEvent(QDragMoveEvent *event)
{
    if (!event->mimeData()->hasFormat(QLatin1String(PlaneLevelMime))) {
        event->ignore();
        return;
    }
    QWidget *target = targetAt(event->posF());
    const Payload payload = readPayload(event->mimeData());
    if (isValid(target->property("DoF"))) {
        event->accept();
        return;
    }
    const QVariant original = target->property("Original");
    if (!isValid(original)) {
        event->ignore();
        return;
    }
    if (!original.toBool() && !payload.original.toBool())
        event->accept();
    else
        event->ignore();
}

// An exchange is accepted with the proposed action left unchanged; only a move sets MoveAction.
void ToolBar3D::dropEvent(QDropEvent *event)
{
    // Only tiles of this bar move planes: a payload from elsewhere could name any plane.
    if (!event->mimeData()->hasFormat(QLatin1String(PlaneLevelMime)) || event->source() != this) {
        event->ignore();
        return;
    }
    switch (dropTile(event->posF(), event->mimeData())) {
    case DropMoved:
        event->setDropAction(Qt::MoveAction);
        event->accept();
        break;
    case DropExchanged:
        event->accept();
        break;
    case DropIgnored:
        event->ignore();
        break;
    }
}

// Without a host nothing moves, so the tiles never drift from the renderer's tables. For a move,
// for example plane 1 dropped on the slot whose DoF is 5, every tile of plane 1 is deleted, one is
// placed in that slot, and the host gets setPlaneLevel(1, 5).
ToolBar3D::DropResult ToolBar3D::dropTile(const QPointF &position, const QMimeData *data)
{
    if (!host || !data->hasFormat(QLatin1String(PlaneLevelMime)))
        return DropIgnored;
    QWidget *target = targetAt(position);
    const Payload payload = readPayload(data);
    if (!validPlane(payload.plane))
        return DropIgnored;
    const int dragged = payload.plane.toInt();

    if (isValid(target->property("DoF"))) {
        const int level = target->property("DoF").toInt();
        takeTiles(dragged, true);
        placeTile(target, dragged, payload.pixmap);
        host->setPlaneLevel(dragged, level);
        return DropMoved;
    }

    const QVariant original = target->property("Original");
    if (!isValid(original) || original.toBool() || payload.original.toBool()
        || !validPlane(target->property("PlaneLevel")))
        return DropIgnored;
    // Dropping a tile on its own plane changes nothing and is ignored.
    const int other = target->property("PlaneLevel").toInt();
    if (other == dragged)
        return DropIgnored;
    // Both planes must have a tile in some slot, or the tables and the tiles would part.
    const auto slotOf = [this](int plane) -> QWidget * {
        // The last slot found wins, matching what takeTiles returns.
        QWidget *found = nullptr;
        for (QWidget *slot : levelSlots())
            for (QWidget *tile : slot->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
                if (tile->property("PlaneLevel").isValid() && tile->property("PlaneLevel").toInt() == plane)
                    found = slot;
        return found;
    };
    if (!slotOf(dragged) || !slotOf(other))
        return DropIgnored;
    // The picture is grabbed before takeTiles removes the target tile.
    const QPixmap targetPixmap = target->grab();
    QWidget *source = takeTiles(dragged, false);
    QWidget *destination = takeTiles(other, false);
    // Example: plane 0 at level 2 dragged onto plane 1 at level 6. Slot 2 gets plane 1's tile and
    // slot 6 gets plane 0's, then the host is told (0, 6) and (1, 2).
    placeTile(source, other, targetPixmap);
    placeTile(destination, dragged, payload.pixmap);
    host->setPlaneLevel(dragged, destination->property("DoF").toInt());
    host->setPlaneLevel(other, source->property("DoF").toInt());
    return DropExchanged;
}
