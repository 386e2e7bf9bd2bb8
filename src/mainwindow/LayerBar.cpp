/*
 * Shared behaviour of the layer rows. A row looks up its layer by index in the engine's current
 * sheet at each use, so an index past the end gives null. It sends changes to the engine and
 * reaches the other lists through the manager of the ListWidget it was created in. The thumbnail
 * helpers build the 40 x 40 preview and the hidden-layer shade in the renderer's orientation.
 */
#include "LayerBar.h"

#include "LayersList.h"
#include "LayersListManager.h"
#include "ListWidget.h"
#include "PanelEngine.h"

#include "core/InterfaceTexts.h"
#include "dialogs/Notification.h"
#include "drawing/DrawingSheet.h"
#include "drawing/Layer.h"
#include "rendering/AbstractRenderer.h"

#include <QDebug>
#include <QDragEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>

LayerBar::LayerBar(QWidget *parent, PanelEngine *e, qint32 index)
    : QWidget(parent), layerIndex(index), engine(e), listWidget(parent)
{
    setAttribute(Qt::WA_Hover);
}

QPointer<DrawingLib::Layer> LayerBar::sheetLayer() const
{
    DrawingLib::DrawingSheet *sheet = engine ? engine->getDrawingSheet() : nullptr;
    // Also null without an engine or a sheet, and for a negative index.
    if (!sheet || layerIndex < 0 || layerIndex >= sheet->layers->size())
        return nullptr;
    return sheet->layers->at(layerIndex);
}

LayersListManager *LayerBar::manager() const
{
    auto *view = qobject_cast<ListWidget *>(listWidget);
    return view && view->getLayersList() ? view->getLayersList()->getLayersListManager() : nullptr;
}

bool LayerBar::isLandscape() const
{
    AbstractRenderer *renderer = engine ? engine->getRenderer() : nullptr;
    return renderer && renderer->getOrientation() == 1;
}

QPixmap LayerBar::makeHiddenPreview(bool landscape, const QPixmap &picture)
{
    // The picture is drawn unscaled at the origin; the shade, black at alpha 130, covers rows 6 to
    // 33 of a landscape thumbnail or columns 6 to 33 of a portrait one.
    QPixmap result(40, 40);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    if (!picture.isNull())
        painter.drawPixmap(0, 0, picture);
    QPixmap shade(landscape ? QSize(40, 28) : QSize(28, 40));
    shade.fill(QColor(0, 0, 0, 130));
    painter.drawPixmap(landscape ? QPoint(0, 6) : QPoint(6, 0), shade);
    painter.end();
    return result;
}

QPixmap LayerBar::previewBackground(bool landscape)
{
    return QPixmap(landscape ? QStringLiteral(":/Assets/Images/ToolBar/layer_preview_background_hor")
                             : QStringLiteral(":/Assets/Images/ToolBar/layer_preview_background_ver"));
}

void LayerBar::setCommonFields(QLabel *preview, QLineEdit *name)
{
    previewLabel = preview;
    nameField = name;
    previewLandscape = isLandscape();
    setLayerPreview(previewBackground(previewLandscape));
}

void LayerBar::changeLayerName(QString name)
{
    if (nameField)
        nameField->setText(name);
}

bool LayerBar::setLayerPreview(QPixmap layerPreview)
{
    // A null picture is refused and logged, and the label keeps its old one. The method also
    // returns false before setCommonFields has given the row a label.
    if (layerPreview.isNull()) {
        qWarning().noquote() << QStringLiteral("[%1::setLayerPreview] Layer preview is null!")
                                    .arg(QLatin1String(metaObject()->className()));
        return false;
    }
    if (!previewLabel)
        return false;
    previewLabel->setPixmap(layerPreview);
    return true;
}

QPixmap LayerBar::getLayerPreview()
{
    return previewLabel ? previewLabel->pixmap(Qt::ReturnByValue) : QPixmap();
}

void LayerBar::on_l_layerName_textEdited(QString text)
{
    // textEdited comes only from the user's typing, not from setText, so names set by code do not
    // travel back here.
    if (LayersListManager *m = manager())
        m->updateLayerName(layerIndex, text);
}

QPixmap LayerBar::makeHiddenPreview(const LayerBar *row, const QPixmap &picture)
{
    return makeHiddenPreview(row && row->isLandscape(), picture);
}

void LayerBar::catchLayerNameEdited(QString newName)
{
    if (QPointer<DrawingLib::Layer> layer = sheetLayer())
        engine->setLayerName(layer, newName);
    changeLayerName(newName);
}

void LayerBar::catchOpacityChanged(int opacity)
{
    if (QPointer<DrawingLib::Layer> layer = sheetLayer())
        engine->setLayerOpacity(layer, qreal(opacity));
}

void LayerBar::catchDeleteEvent()
{
    DrawingLib::DrawingSheet *sheet = engine ? engine->getDrawingSheet() : nullptr;
    // A sheet's last layer is never deleted; the count is checked again after the question, which
    // may have changed it.
    if (!sheet || sheet->layers->size() < 2)
        return;
    // Hand back the access the sheet had: a replay or an export may hold it read-only.
    const int previousAccess = sheet->getAccess();
    sheet->setAccess(0);

    // A guarded pointer: the box is a child of the row, so if the row is deleted while the box
    // runs, the box goes with it and delete gets null.
    QPointer<Notification> question = new Notification(this);
    question->setType(NotificationTypes::Warning);
    question->setButtons(NotificationButtons::Yes | NotificationButtons::No);
    question->setText(tr_(58));
    QPointer<LayerBar> self(this);
    const int answer = question->exec();
    delete question.data();
    // A new page or a load during the question replaces the sheet (and this row with it).
    if (!self || engine->getDrawingSheet() != sheet)
        return;

    // Looked up again, as the layers may have changed while the box was open.
    QPointer<DrawingLib::Layer> layer = sheetLayer();
    if (answer == NotificationButtons::Yes && layer && sheet->layers->size() >= 2) {
        engine->removeLayer(layer);
        // The lists are rebuilt, since the rows after the removed layer now hold stale indexes.
        if (LayersListManager *m = manager())
            m->rebuildAllLayerList(true);
    }
    engine->restoreSheetAccess(previousAccess);
}

void LayerBar::dragEnterEvent(QDragEnterEvent *event)
{
    event->accept();
}

void LayerBar::dragLeaveEvent(QDragLeaveEvent *event)
{
    event->accept();
}

void LayerBar::dragMoveEvent(QDragMoveEvent *) {}
