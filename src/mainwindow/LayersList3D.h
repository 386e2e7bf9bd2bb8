// The layer list of the 3D tool bar: rows with plane buttons, no add-layer button. Built only
// by the 3D tool bar's initialisation.
#pragma once

#include "LayersList.h"

class QVBoxLayout;

class LayersList3D : public LayersList
{
    Q_OBJECT
public:
    LayersList3D(PanelEngine *engine, LayersListManager *manager, QWidget *parent = nullptr);

protected:
    LayerBar *createRow(const DrawingLib::Layer &layer, qint32 index) override;

private:
    QVBoxLayout *layout;
};
