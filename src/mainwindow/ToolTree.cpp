/*
 * Fills the given tree with four category rows, each with one child row, and places the replay
 * strip, layers list and papers list in the first three children. The category rows, widgets and
 * style are parented to the tree. The delegate and the optional replay manager are members, so
 * they live exactly as long as this object. Connections to the paper engine are made by signature,
 * and only when its meta-object declares the member.
 */
#include "ToolTree.h"

#include "LayersList2D.h"
#include "LayersListManager.h"
#include "NoFocusProxyStyle.h"
#include "PapersList.h"
#include "ReplayWidget.h"
#include "ToolTreeCategory.h"

#include "core/InterfaceTexts.h"
#include "rendering/RenderManager.h"
#include "rendering/ReplayManager.h"

#include <QTreeWidget>

namespace {
// The signature is normalized first, so spacing or const-reference spelling still matches the
// meta-object's entry; a null object counts as having no members.
bool hasMethod(const QObject *o, const char *signature, bool signal)
{
    if (!o)
        return false;
    const QByteArray normal = QMetaObject::normalizedSignature(signature);
    return signal ? o->metaObject()->indexOfSignal(normal) >= 0 : o->metaObject()->indexOfSlot(normal) >= 0;
}
} // namespace

ToolTree::ToolTree(QTreeWidget *t, PanelEngine *e, LayersListManager *manager, QObject *paper, QObject *parent)
    : QObject(parent), tree(t), engine(e), layersListManager(manager), paperEngine(paper)
{
    initToolTree();
}

ToolTree::~ToolTree() = default;

void ToolTree::initToolTree()
{
    // Parented to the tree so Qt deletes it with the tree; setStyle does not take ownership of a
    // style.
    auto *style = new NoFocusProxyStyle();
    style->setParent(tree);
    tree->setStyle(style);
    tree->setItemDelegate(&toolTreeItemDelegate);

    // Creation order fixes the row order: Replay, Layers, Papers, Import; the Import child stays
    // empty.
    replayToolItem = new QTreeWidgetItem(tree);
    layersToolItem = new QTreeWidgetItem(tree);
    papersToolItem = new QTreeWidgetItem(tree);
    importToolItem = new QTreeWidgetItem(tree);
    QTreeWidgetItem *replayRow = new QTreeWidgetItem(replayToolItem);
    QTreeWidgetItem *layersRow = new QTreeWidgetItem(layersToolItem);
    QTreeWidgetItem *papersRow = new QTreeWidgetItem(papersToolItem);
    new QTreeWidgetItem(importToolItem);

    const QColor normal(255, 255, 255, 25);
    const QColor lit(255, 255, 255, 89);
    const QColor accent(204, 150, 96, 255);
    // Replay uses the accent for both its normal and hover colour, so its band never changes under
    // the mouse.
    tree->setItemWidget(replayToolItem, 0,
                        new ToolTreeCategory(QPixmap(QStringLiteral(":/Assets/Images/ToolBar/ico_replay")), tr_(22),
                                             accent, accent, tree));
    tree->setItemWidget(layersToolItem, 0,
                        new ToolTreeCategory(QPixmap(QStringLiteral(":/Assets/Images/ToolBar/ico_layers")), tr_(23),
                                             normal, lit, tree));
    tree->setItemWidget(papersToolItem, 0,
                        new ToolTreeCategory(QPixmap(QStringLiteral(":/Assets/Images/ToolBar/ico_papers")), tr_(24),
                                             normal, lit, tree));
    tree->setItemWidget(importToolItem, 0,
                        new ToolTreeCategory(QPixmap(QStringLiteral(":/Assets/Images/ToolBar/ico_import")), tr_(25),
                                             normal, lit, tree));

    initReplayToolItem(replayRow);
    initLayersToolItem(layersRow);
    initPapersToolItem(papersRow);
}

void ToolTree::initReplayToolItem(QTreeWidgetItem *row)
{
    replayWidget = new ReplayWidget(tree);
    tree->setItemWidget(row, 0, replayWidget);
    // Clearing ItemIsEnabled keeps the child row itself from being selected by the view.
    row->setFlags(row->flags() & ~Qt::ItemIsEnabled);
    replayWidget->setMinimumSize(225, 78);
    replayWidget->setMaximumSize(225, 78);
    // qobject_cast yields null for a null engine or any other type, which leaves no replay
    // manager.
    if (auto *renderManager = qobject_cast<RenderManager *>(paperEngine))
        replayManager = std::make_unique<ReplayManager>(renderManager, replayWidget);
}

void ToolTree::initLayersToolItem(QTreeWidgetItem *row)
{
    layersList2D = new LayersList2D(engine, layersListManager, nullptr);
    tree->setItemWidget(row, 0, layersList2D);
    row->setFlags(row->flags() & ~Qt::ItemIsEnabled);
    layersListManager->addLayerList(layersList2D);
    // When the layers list grows or shrinks, the delegate asks the tree to redo its row heights.
    connect(layersListManager, &LayersListManager::layerListSizeChanged, &toolTreeItemDelegate,
            &ToolTreeItemDelegate::updateTreeWidget);
}

void ToolTree::initPapersToolItem(QTreeWidgetItem *row)
{
    papersList = new PapersList(tree);
    // String-based connect is needed because the paper type appears here only inside signatures.
    // Checking first means no connection is attempted to a member the engine lacks; the flag picks
    // slot lookup here and signal lookup below.
    if (hasMethod(paperEngine, "catchNewPaperSelected(LumetraTexture)", false))
        connect(papersList, SIGNAL(onNewPaperSelected(LumetraTexture)), paperEngine,
                SLOT(catchNewPaperSelected(LumetraTexture)));
    if (hasMethod(paperEngine, "onPaperChanged(LumetraTexture)", true))
        connect(paperEngine, SIGNAL(onPaperChanged(LumetraTexture)), papersList,
                SLOT(catchPaperChanged(LumetraTexture)));
    papersList->setDefaultPaper(TEXTURE_PAPER_TRANSPARENT);
    row->setFlags(row->flags() & ~Qt::ItemIsEnabled);
    tree->setItemWidget(row, 0, papersList);
}
