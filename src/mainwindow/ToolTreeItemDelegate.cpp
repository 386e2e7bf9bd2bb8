/*
 * Emitting sizeHintChanged with an invalid index makes the view relayout its rows.
 */
#include "ToolTreeItemDelegate.h"

ToolTreeItemDelegate::ToolTreeItemDelegate(QObject *parent) : QStyledItemDelegate(parent) {}

void ToolTreeItemDelegate::updateTreeWidget()
{
    emit sizeHintChanged(QModelIndex());
}
