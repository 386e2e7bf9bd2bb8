/*
 * Shows a strip of screenshot thumbnails between a column of export, play and clear buttons and a
 * close button, and turns their clicks into signals for its owner. The thumbnails are created and
 * deleted elsewhere: catchNewItemAdded wraps each one in a list row, and catchItemDeleted and
 * catchAllItemsDeleted remove rows when told. Clicking a row toggles its thumbnail's selection and
 * unselects the one clicked before, tracked in lastClickedItem. A thumbnail's delete button is
 * reported as the index of the list's first selected row.
 */
#include "GIFConstructBar.h"

#include "ExportResources.h"
#include "GIFScreenshotItem.h"

#include <QDebug>
#include <QHBoxLayout>
#include <QIcon>
#include <QListWidget>
#include <QPushButton>

// Builds the widget tree by hand; the object names set here are what the stylesheet selectors and
// connectSlotsByName match on.
class Ui_GIFConstructBar
{
public:
    QHBoxLayout *horizontalLayout = nullptr;
    QWidget *ControlWidget = nullptr;
    QPushButton *ExportGIFButton = nullptr;
    QPushButton *PlayGIFButton = nullptr;
    QPushButton *ClearBarButton = nullptr;
    QListWidget *ScreenListWidget = nullptr;
    QWidget *CloseWidget = nullptr;
    QPushButton *CloseButton = nullptr;

    // The icon path is a resource path, so initExportResources must have run before this is
    // called.
    static QPushButton *iconButton(QWidget *parent, const char *name, const QString &icon, QRect geometry,
                                   QSize iconSize)
    {
        auto *button = new QPushButton(parent);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(geometry);
        button->setIcon(QIcon(icon));
        button->setIconSize(iconSize);
        return button;
    }

    void setupUi(QWidget *bar)
    {
        bar->setObjectName(QStringLiteral("GIFConstructBar"));
        bar->resize(452, 115);
        bar->setFixedHeight(115);
        // Selectors name objects by their object names, so renaming an object below silently drops
        // its style.
        bar->setStyleSheet(QStringLiteral(
            "QWidget#GIFConstructBar, QWidget#ControlWidget, QWidget#CloseWidget { background-color: rgb(52,52,52); }"
            "QListWidget#ScreenListWidget { background-color: rgb(52,52,52); border: none; padding-top: 10px;"
            " padding-bottom: 10px; }"
            "QListWidget#ScreenListWidget::item, QListWidget#ScreenListWidget::item:hover,"
            " QListWidget#ScreenListWidget::item:selected { background: transparent; border: none; margin-top: -10px; }"
            "QPushButton { background: transparent; border: none; }"
            "QScrollBar:horizontal { height: 5px; background: #525252; border: none; }"
            "QScrollBar::handle:horizontal { background: rgb(168,168,168); border: none; }"
            "QScrollBar::add-line:horizontal, QScrollBar::sub-line:horizontal { width: 0px; border: none; }"));
        // Without this attribute a plain QWidget does not paint the stylesheet's background-color.
        bar->setAttribute(Qt::WA_StyledBackground, true);

        horizontalLayout = new QHBoxLayout(bar);
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        horizontalLayout->setSpacing(0);
        horizontalLayout->setContentsMargins(0, 0, 0, 0);

        ControlWidget = new QWidget(bar);
        ControlWidget->setObjectName(QStringLiteral("ControlWidget"));
        ControlWidget->setFixedWidth(70);
        ControlWidget->setAttribute(Qt::WA_StyledBackground, true);
        // The buttons are placed by fixed geometry inside ControlWidget, which has no layout.
        ExportGIFButton = iconButton(ControlWidget, "ExportGIFButton", QStringLiteral(":/Assets/Images/GIF/ico_export_gif"),
                                     QRect(16, 70, 32, 20), QSize(32, 20));
        PlayGIFButton = iconButton(ControlWidget, "PlayGIFButton", QStringLiteral(":/Assets/Images/GIF/ico_play_gif"),
                                   QRect(16, 16, 32, 20), QSize(32, 20));
        ClearBarButton = iconButton(ControlWidget, "ClearBarButton",
                                    QStringLiteral(":/Assets/Images/GIF/ico_remove_all_gif"), QRect(16, 43, 32, 20),
                                    QSize(32, 20));
        for (QPushButton *b : {ExportGIFButton, PlayGIFButton, ClearBarButton})
            b->setFixedSize(32, 20);
        horizontalLayout->addWidget(ControlWidget);

        ScreenListWidget = new QListWidget(bar);
        ScreenListWidget->setObjectName(QStringLiteral("ScreenListWidget"));
        ScreenListWidget->setFixedHeight(115);
        ScreenListWidget->setFlow(QListView::LeftToRight);
        ScreenListWidget->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        ScreenListWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        ScreenListWidget->setAutoScrollMargin(16);
        ScreenListWidget->setDragEnabled(false);
        ScreenListWidget->setDragDropMode(QAbstractItemView::NoDragDrop);
        ScreenListWidget->setDefaultDropAction(Qt::MoveAction);
        horizontalLayout->addWidget(ScreenListWidget);

        CloseWidget = new QWidget(bar);
        CloseWidget->setObjectName(QStringLiteral("CloseWidget"));
        CloseWidget->setFixedWidth(20);
        CloseWidget->setAttribute(Qt::WA_StyledBackground, true);
        CloseButton = iconButton(CloseWidget, "CloseButton", QStringLiteral(":/Assets/Images/General/ico_close"),
                                 QRect(0, 0, 20, 20), QSize(10, 10));
        horizontalLayout->addWidget(CloseWidget);

        // Connects each on_<objectName>_clicked slot of the bar to the button of that name;
        // renaming either side breaks the link without an error.
        QMetaObject::connectSlotsByName(bar);
    }
};

GIFConstructBar::GIFConstructBar(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_GIFConstructBar)
{
    // Must come before setupUi, whose icons are loaded from the export resources.
    initExportResources();
    ui->setupUi(this);
    ui->ScreenListWidget->setAttribute(Qt::WA_MacShowFocusRect, false);
    connect(ui->ScreenListWidget, &QListWidget::itemClicked, this, &GIFConstructBar::catchItemClicked);
}

GIFConstructBar::~GIFConstructBar()
{
    delete ui;
}

void GIFConstructBar::catchNewItemAdded(GIFScreenshotItem *newItem)
{
    auto *row = new QListWidgetItem;
    // Each row is sized 110 by 115, matching the bar's fixed height.
    row->setData(Qt::SizeHintRole, QSize(110, 115));
    ui->ScreenListWidget->addItem(row);
    connect(newItem, &GIFScreenshotItem::onItemDeleteClicked, this, &GIFConstructBar::catchItemDeleteClicked);
    ui->ScreenListWidget->setItemWidget(row, newItem);
}

void GIFConstructBar::catchItemDeleted(int index)
{
    QListWidgetItem *row = ui->ScreenListWidget->item(index);
    if (!row)
        return;
    // Forgotten here because the row is deleted below; catchItemClicked would otherwise
    // dereference it.
    if (row == lastClickedItem)
        lastClickedItem = nullptr;
    // The item widget belongs to the GIF writer's list, which deletes it: detach it first so
    // that the list does not delete it a second time.
    if (QWidget *widget = ui->ScreenListWidget->itemWidget(row)) {
        ui->ScreenListWidget->removeItemWidget(row);
        Q_UNUSED(widget)
    }
    // takeItem only removes the row from the list; the delete frees it.
    delete ui->ScreenListWidget->takeItem(index);
}

void GIFConstructBar::catchAllItemsDeleted()
{
    // Thumbnails are disconnected first so that their delete buttons no longer reach this bar.
    for (int i = 0; i < ui->ScreenListWidget->count(); ++i) {
        QListWidgetItem *row = ui->ScreenListWidget->item(i);
        if (QWidget *widget = ui->ScreenListWidget->itemWidget(row))
            disconnect(widget, SIGNAL(onItemDeleteClicked()), this, SLOT(catchItemDeleteClicked()));
    }
    // Rows are taken from the front until none are left, each one freed.
    while (ui->ScreenListWidget->count() > 0)
        delete ui->ScreenListWidget->takeItem(0);
    ui->ScreenListWidget->clear();
    lastClickedItem = nullptr;
}

void GIFConstructBar::catchItemClicked(QListWidgetItem *item)
{
    // Null when the row has no thumbnail widget.
    auto *widget = qobject_cast<GIFScreenshotItem *>(ui->ScreenListWidget->itemWidget(item));
    if (!widget) {
        qWarning() << "Null widget detected";
        return;
    }
    // Clicking a selected thumbnail only unselects it and leaves lastClickedItem as it was.
    if (widget->getIsSelected()) {
        widget->unselect();
        return;
    }
    widget->select();
    // The thumbnail clicked before is unselected, unless the same row was clicked again.
    if (lastClickedItem && lastClickedItem != item) {
        if (auto *previous = qobject_cast<GIFScreenshotItem *>(ui->ScreenListWidget->itemWidget(lastClickedItem)))
            previous->unselect();
    }
    lastClickedItem = item;
}

void GIFConstructBar::catchItemDeleteClicked()
{
    // The index comes from the list's own selection, not from the thumbnail that emitted; with
    // nothing selected nothing is emitted.
    const QList<QListWidgetItem *> selected = ui->ScreenListWidget->selectedItems();
    if (selected.isEmpty())
        return;
    emit onItemDeleteAsked(ui->ScreenListWidget->row(selected.first()));
}

void GIFConstructBar::on_ExportGIFButton_clicked()
{
    // Called through connectSlotsByName; this slot and the three below only forward the click as
    // the bar's own signal.
    emit onExportGIFButtonClicked();
}

void GIFConstructBar::on_PlayGIFButton_clicked()
{
    emit onPlayGIFButtonClicked();
}

void GIFConstructBar::on_ClearBarButton_clicked()
{
    emit onClearBarButtonClicked();
}

void GIFConstructBar::on_CloseButton_clicked()
{
    emit onCloseBottomBarAsked();
}
