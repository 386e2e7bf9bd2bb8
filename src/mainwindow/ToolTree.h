// Builds the right-hand panel's tool tree (the form's ToolTreeWidget) into an accordion of
// four categories, Replay, Layers, Papers and Import image, and fills the first three child
// rows with the replay strip, the 2D layers list and the papers list. Opening and closing the
// categories on click is the main window's. Owned by the main window; the widgets belong to
// the tree.
#pragma once

#include <QObject>

#include <memory>

#include "ToolTreeItemDelegate.h"

class LayersList2D;
class LayersListManager;
class PanelEngine;
class PapersList;
class QTreeWidget;
class QTreeWidgetItem;
class ReplayManager;
class ReplayWidget;

class ToolTree : public QObject
{
    Q_OBJECT
public:
    // paperEngine: the object answering catchNewPaperSelected(LumetraTexture) and sending
    // onPaperChanged(LumetraTexture) (the render manager); may be null.
    ToolTree(QTreeWidget *tree, PanelEngine *engine, LayersListManager *layersListManager, QObject *paperEngine,
             QObject *parent = nullptr);
    ~ToolTree() override;

    QTreeWidgetItem *replayToolItem = nullptr;
    QTreeWidgetItem *layersToolItem = nullptr;
    QTreeWidgetItem *papersToolItem = nullptr;
    QTreeWidgetItem *importToolItem = nullptr;

    ReplayWidget *getReplayWidget() const { return replayWidget; }
    // The 2D replay driving the strip; null when paperEngine is not a render manager.
    ReplayManager *getReplayManager() const { return replayManager.get(); }
    LayersList2D *getLayersList2D() const { return layersList2D; }
    PapersList *getPapersList() const { return papersList; }
    ToolTreeItemDelegate *getDelegate() { return &toolTreeItemDelegate; }

private:
    void initToolTree();
    void initReplayToolItem(QTreeWidgetItem *row);
    void initLayersToolItem(QTreeWidgetItem *row);
    void initPapersToolItem(QTreeWidgetItem *row);

    QTreeWidget *tree;
    PanelEngine *engine;
    LayersListManager *layersListManager;
    QObject *paperEngine;
    ToolTreeItemDelegate toolTreeItemDelegate;
    ReplayWidget *replayWidget = nullptr;
    std::unique_ptr<ReplayManager> replayManager;
    LayersList2D *layersList2D = nullptr;
    PapersList *papersList = nullptr;
};
