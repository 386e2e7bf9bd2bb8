// The layer list of the tool tree's Layers category: an add-layer button above the rows.
#pragma once

#include "LayersList.h"

class QGridLayout;
class QPushButton;

class LayersList2D : public LayersList
{
    Q_OBJECT
public:
    LayersList2D(PanelEngine *engine, LayersListManager *manager, QWidget *parent = nullptr);

    QPushButton *addLayerButton() const { return pb_addLayer; }

    // tr_(56) with the smallest number from 1 up that no layer of the sheet is named with.
    QString nextLayerName() const;

public slots:
    void on_pb_addLayer_clicked();

protected:
    LayerBar *createRow(const DrawingLib::Layer &layer, qint32 index) override;

private:
    QGridLayout *gridLayout;
    QPushButton *pb_addLayer;
};
