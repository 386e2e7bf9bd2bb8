/*
 * Thumbnail widget for one screenshot. It keeps its own copy of the full picture and shows a 100 ×
 * 70 version of it. When selected, it lays a dark veil with a delete button over the whole item. A
 * click on that button only emits onItemDeleteClicked; removing the item is up to whoever listens.
 */
#include "GIFScreenshotItem.h"

#include "ExportResources.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>

class Ui_GIFScreenshotItem
{
public:
    QPushButton *IsVisibleButton = nullptr;
    QLabel *GIFPreviewImage = nullptr;
    QWidget *ForegroundFilter = nullptr;
    QPushButton *DeleteElementButton = nullptr;

    void setupUi(QWidget *item)
    {
        item->setObjectName(QStringLiteral("GIFScreenshotItem"));
        item->setFixedSize(110, 115);
        item->setStyleSheet(QStringLiteral(
            "QPushButton { background: transparent; border: none; }"
            "QWidget#ForegroundFilter { background-color: rgba(0, 0, 0, 178); }"));

        // Built here but hidden by the constructor. Its icon shows the hidden-layer look while the
        // button is disabled.
        IsVisibleButton = new QPushButton(item);
        IsVisibleButton->setObjectName(QStringLiteral("IsVisibleButton"));
        IsVisibleButton->setGeometry(20, 70, 14, 14);
        IsVisibleButton->setFixedSize(14, 14);
        QIcon visible;
        visible.addFile(QStringLiteral(":/Assets/Images/ToolBar/ico_layer_visible"), QSize(), QIcon::Normal);
        visible.addFile(QStringLiteral(":/Assets/Images/ToolBar/ico_layer_hide"), QSize(), QIcon::Disabled);
        IsVisibleButton->setIcon(visible);
        IsVisibleButton->setIconSize(QSize(14, 14));

        GIFPreviewImage = new QLabel(item);
        GIFPreviewImage->setObjectName(QStringLiteral("GIFPreviewImage"));
        GIFPreviewImage->setGeometry(5, 22, 100, 70);
        GIFPreviewImage->setFixedSize(100, 70);

        // Created after the preview, so as the later sibling it is drawn over it, and it covers
        // the whole 110 × 115 item.
        ForegroundFilter = new QWidget(item);
        ForegroundFilter->setObjectName(QStringLiteral("ForegroundFilter"));
        ForegroundFilter->setGeometry(0, 0, 110, 115);
        ForegroundFilter->setAttribute(Qt::WA_StyledBackground, true);

        // A child of the veil, so it shows and hides together with it.
        DeleteElementButton = new QPushButton(ForegroundFilter);
        DeleteElementButton->setObjectName(QStringLiteral("DeleteElementButton"));
        DeleteElementButton->setGeometry(35, 37, 40, 40);
        DeleteElementButton->setIcon(QIcon(QStringLiteral(":/Assets/Images/General/ico_trash")));
        DeleteElementButton->setIconSize(QSize(15, 16));
        DeleteElementButton->setCursor(Qt::PointingHandCursor);

        // Binds the on_..._clicked slots to the buttons by object name.
        QMetaObject::connectSlotsByName(item);
    }
};

GIFScreenshotItem::GIFScreenshotItem(QImage picture, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_GIFScreenshotItem)
    , image(picture.copy())
{
    initExportResources();
    ui->setupUi(this);
    ui->IsVisibleButton->hide();
    // A null picture leaves the preview empty. Otherwise the thumbnail is stretched to 100 × 70
    // whatever the picture's aspect ratio.
    if (!image.isNull())
        ui->GIFPreviewImage->setPixmap(
            QPixmap::fromImage(image.scaled(100, 70, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)));
    ui->ForegroundFilter->hide();
}

GIFScreenshotItem::~GIFScreenshotItem()
{
    delete ui;
}

void GIFScreenshotItem::select()
{
    // isSelected follows the veil: select and unselect always set both together.
    isSelected = true;
    ui->ForegroundFilter->show();
}

void GIFScreenshotItem::unselect()
{
    isSelected = false;
    ui->ForegroundFilter->hide();
}

void GIFScreenshotItem::on_DeleteElementButton_clicked()
{
    emit onItemDeleteClicked();
}

void GIFScreenshotItem::on_IsVisibleButton_clicked()
{
}
