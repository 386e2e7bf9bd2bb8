/*
 * The layer list of the 2D panel: an add-layer button in the first grid row with the ListWidget
 * below it. New layers get the first free numbered name and are created through the engine,
 * refused with a warning at the texture loader's maximum layer count. Rows are LayerBar2D widgets,
 * which also show the layer's opacity.
 */
#include "LayersList2D.h"

#include "LayerBar2D.h"
#include "LayersListManager.h"
#include "ListWidget.h"
#include "PanelEngine.h"

#include "core/InterfaceTexts.h"
#include "dialogs/Notification.h"
#include "drawing/DrawingSheet.h"
#include "drawing/Layer.h"
#include "gl/LumetraTextureLoader.h"

#include <QGridLayout>
#include <QPushButton>

LayersList2D::LayersList2D(PanelEngine *e, LayersListManager *manager, QWidget *parent)
    : LayersList(e, manager, parent)
{
    setObjectName(QStringLiteral("LayersList2D"));
    resize(225, 46);
    setStyleSheet(QStringLiteral("QPushButton {\n\tbackground-color: rgb(36, 36, 36);\n}"));
    gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    pb_addLayer = new QPushButton(this);
    pb_addLayer->setObjectName(QStringLiteral("pb_addLayer"));
    pb_addLayer->setFixedSize(207, 28);
    pb_addLayer->setAutoFillBackground(false);
    pb_addLayer->setIcon(QIcon(QStringLiteral(":/Assets/Images/ToolBar/ico_layer_add")));
    pb_addLayer->setIconSize(QSize(235, 20));
    pb_addLayer->setFlat(false);
    pb_addLayer->setDefault(false);
    pb_addLayer->setAutoDefault(false);
    gridLayout->addWidget(pb_addLayer, 0, 0);
    connect(pb_addLayer, &QPushButton::clicked, this, &LayersList2D::on_pb_addLayer_clicked);

    // The size before any rows, 225x46, becomes the base that rebuildLayerList returns to and
    // addLayer grows from.
    setFixedSize(size());
    baseWidth = width();
    baseHeight = height();

    // The ListWidget gets a pointer to layerBars, so it and this list share one row list.
    listWidget = new ListWidget(engine, &layerBars, this);
    gridLayout->addWidget(listWidget, 1, 0);
    listWidget->setAttribute(Qt::WA_MacShowFocusRect, false);
    // The string-based connect names the QListWidgetItem overload of the overloaded
    // updateLayerSelection slot.
    connect(listWidget, SIGNAL(itemClicked(QListWidgetItem *)), this, SLOT(updateLayerSelection(QListWidgetItem *)));
}

LayerBar *LayersList2D::createRow(const DrawingLib::Layer &layer, qint32 index)
{
    return new LayerBar2D(listWidget, engine, layer.name, layer.opacity, index);
}

QString LayersList2D::nextLayerName() const
{
    DrawingLib::DrawingSheet *sheet = engine->getDrawingSheet();
    auto taken = [sheet](const QString &name) {
        if (!sheet)
            return false;
        for (const QPointer<DrawingLib::Layer> &layer : qAsConst(*sheet->layers))
            if (layer && layer->name == name)
                return true;
        return false;
    };
    QString name = tr_(56).arg(1);
    // Example: with names numbered 1 and 2 taken, the loop returns number 3; with no sheet, number
    // 1 is returned.
    for (int k = 2; taken(name); ++k)
        name = tr_(56).arg(k);
    return name;
}

void LayersList2D::on_pb_addLayer_clicked()
{
    DrawingLib::DrawingSheet *sheet = engine->getDrawingSheet();
    if (!sheet)
        return;
    if (sheet->layers->size() < LumetraTextureLoader::instance()->getMaxLayerCount()) {
        engine->newLayer(nextLayerName());
        // The sheet is fetched again after newLayer, and the sheet's last layer is taken as the
        // new one and passed to the manager.
        DrawingLib::DrawingSheet *now = engine->getDrawingSheet();
        if (now && !now->layers->isEmpty())
            layersListManager->addLayer(now->layers->last());
    } else {
        Notification::warning(tr_(86), nullptr);
    }
}
