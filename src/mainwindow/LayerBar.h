// The row that stands for one layer in a layer list: a 40 x 40 thumbnail and the layer's
// name, plus (2D row) its opacity, an eye button and a delete button. A row acts on the
// layer through the engine and on the other lists through the layers list manager, which it
// reaches through the list view it was created in. The layer is always the sheet's layer at
// layerIndex; the row keeps no pointer to it.
#pragma once

#include <QPixmap>
#include <QPointer>
#include <QWidget>

class LayersListManager;
class PanelEngine;
class QLabel;
class QLineEdit;

namespace DrawingLib {
class Layer;
}

class LayerBar : public QWidget
{
    Q_OBJECT
public:
    // parent: the list view (ListWidget) of the list that holds the row.
    LayerBar(QWidget *parent, PanelEngine *engine, qint32 layerIndex);

    qint32 getLayerIndex() const { return layerIndex; }
    void setLayerIndex(qint32 index) { layerIndex = index; }

    // The darkened thumbnail of a hidden layer, shaped for the renderer's orientation.
    static QPixmap makeHiddenPreview(const LayerBar *row, const QPixmap &picture);
    static QPixmap makeHiddenPreview(bool landscape, const QPixmap &picture);
    // The empty thumbnail frame for the renderer's orientation.
    static QPixmap previewBackground(bool landscape);

public slots:
    void changeLayerName(QString name);
    virtual void changeLayerOpacity(int opacity) = 0;
    // hidden: the eye button's state, true when the layer is hidden.
    virtual void changeLayerVisibility(bool isLayerChecked) = 0;
    bool setLayerPreview(QPixmap layerPreview);
    QPixmap getLayerPreview();
    // The orientation of the sheet the shown thumbnail was made for.
    bool isPreviewLandscape() const { return previewLandscape; }
    void setPreviewLandscape(bool landscape) { previewLandscape = landscape; }

    void catchLayerNameEdited(QString newName);
    void catchOpacityChanged(int opacity);
    void catchDeleteEvent();
    // The user typed in the name field: every list shows the new name.
    void on_l_layerName_textEdited(QString text);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;

    // The sheet's layer at layerIndex; null when the index is outside the sheet.
    QPointer<DrawingLib::Layer> sheetLayer() const;
    LayersListManager *manager() const;
    bool isLandscape() const;
    // Called by the subclass once its form is built: the thumbnail and name fields every row
    // has, and the row starts with the empty thumbnail.
    void setCommonFields(QLabel *preview, QLineEdit *name);

    qint32 layerIndex;
    PanelEngine *engine;
    QWidget *listWidget;
    QLabel *previewLabel = nullptr;
    QLineEdit *nameField = nullptr;
    bool previewLandscape = false;
};
