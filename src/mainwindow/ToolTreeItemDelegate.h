// The tool tree's item delegate; updateTreeWidget makes the tree lay its rows out again
// (the Layers row grows and shrinks with the list).
#pragma once

#include <QStyledItemDelegate>

class ToolTreeItemDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    explicit ToolTreeItemDelegate(QObject *parent = nullptr);

public slots:
    void updateTreeWidget();
};
