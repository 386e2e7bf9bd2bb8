// The Papers category's grid of ten paper thumbnails. A click asks for that paper
// (onNewPaperSelected); when the engine sets the paper itself, catchPaperChanged moves the
// mark without asking again. Papers are named by their texture id (26 none to 35).
#pragma once

#include <QModelIndex>
#include <QWidget>

#include "gl/LumetraTexture.h"

class QTreeWidget;
class QTreeWidgetItem;
class RadioPictureWidget;

class PapersList : public QWidget
{
    Q_OBJECT
public:
    explicit PapersList(QWidget *parent = nullptr);

    void setDefaultPaper(LumetraTexture paper);
    // The first cell, by rows then columns, showing the paper; null when none does.
    RadioPictureWidget *findCell(LumetraTexture paper) const;
    RadioPictureWidget *getMarkedCell() const { return markedCell; }
    QTreeWidget *getTree() const { return treeWidget; }

signals:
    void onNewPaperSelected(LumetraTexture paper);

public slots:
    void catchPaperChanged(LumetraTexture paper);
    void on_treeWidget_clicked(QModelIndex index);

private:
    void addPaper(LumetraTexture texture, const QString &thumbnail, int column, QTreeWidgetItem *row, bool selected);
    bool markPaper(LumetraTexture paper);

    QTreeWidget *treeWidget;
    RadioPictureWidget *markedCell = nullptr;
};
