/*
 * The layer list of the 3D panel: only the ListWidget in a vertical layout, with LayerBar3D rows
 * that carry a name and a plane choice.
 */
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
    // The 225x16 base size holds no rows; addLayer grows the height from here.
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

LayerBar *LayersList3D::createRow(const DrawingLib::Layer &layer, qint32 index)
{
    // No opacity is passed: 3D rows have no opacity field.
    return new LayerBar3D(listWidget, engine, layer.name, index);
}
