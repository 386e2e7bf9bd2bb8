// The row list of one layers panel list, as the layer reordering command needs it; the main
// window's list widget implements it.
#pragma once

#include <QMap>

class LayersListLink;

class LayerRowsLink
{
public:
    virtual ~LayerRowsLink() = default;

    // New row i is the row that stood at the index stored under key i (0 when i is not a key);
    // each row's index becomes the key under which its old index is stored (0 when none).
    virtual void moveLayerBars(QMap<qint32, qint32> moveToIndex) = 0;
    // The manager of the list this row list belongs to; null when the list has none.
    virtual LayersListLink *getLayersListManager() = 0;
};
