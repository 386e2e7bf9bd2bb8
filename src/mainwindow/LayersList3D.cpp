#include "LayersList3D.h"

#include "LayerBar3D.h"
#include "ListWidget.h"
#include "PanelEngine.h"

#include "drawing/DrawingSheet.h"
#include "drawing/Layer.h"

#include <QVBoxLayout>

LayersList3D::LayersList3D(PanelEngine *e, LayersListManager *manager, QWidget *parent)
    : LayersList(e, manager, parent)
{
    setObjectName(QStringLiteral("LayersList3D"));
    resize(225, 16);
    setFixedSize(size());
    baseWidth = width();
    baseHeight = height();
    listWidget = new ListWidget(engine, &layerBars, this);
    layout = new QVBoxLayout(this);
    layout->addWidget(listWidget);
    listWidget->setAttribute(Qt::WA_MacShowFocusRect, false);
    connect(listWidget, SIGNAL(itemClicked(QListWidgetItem *)), this, SLOT(updateLayerSelection(QListWidgetItem *)));
}

void LayersList3D::addLayer(QPointer<DrawingLib::Layer> layer, bool selected)
{
    if (!layer)
        return;
    DrawingLib::DrawingSheet *sheet = engine->getDrawingSheet();
    const int i = sheet ? sheet->layers->indexOf(layer) : -1;
    auto *row = new LayerBar3D(listWidget, engine, layer->name, i);
    if (!layer->visible)
        row->changeLayerVisibility(true);
    auto *item = new QListWidgetItem();
    item->setFlags(item->flags() | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled | Qt::ItemIsDropEnabled
                   | Qt::ItemIsEnabled);
    item->setSizeHint(row->size());
    layerBars.append(row);
    listWidget->insertItem(0, item);
    listWidget->setItemWidget(item, row);
    if (selected)
        updateLayerSelection(item);
    LayersList::addLayer(layer, selected);
}
