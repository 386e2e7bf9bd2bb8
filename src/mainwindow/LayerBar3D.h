// The layer row of the 3D list: thumbnail, name, and three plane buttons that put the layer on
// plane 0, 1 or 2 of the 3D view.
#pragma once

#include "LayerBar.h"

class QLabel;
class QLineEdit;
class QRadioButton;

class Ui_LayerBar3D
{
public:
    QLineEdit *l_layerName = nullptr;
    QLabel *l_layerImg = nullptr;
    QRadioButton *plane_1 = nullptr;
    QRadioButton *plane_2 = nullptr;
    QRadioButton *plane_3 = nullptr;

    void setupUi(QWidget *LayerBar3D);
};

class LayerBar3D : public LayerBar
{
    Q_OBJECT
public:
    LayerBar3D(QWidget *parent, PanelEngine *engine, QString name, qint32 layerIndex);
    ~LayerBar3D() override;

    Ui_LayerBar3D *form() const { return ui; }

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void changeLayerOpacity(int opacity) override;
    void changeLayerVisibility(bool isLayerChecked) override;

    void on_plane_1_clicked();
    void on_plane_2_clicked();
    void on_plane_3_clicked();

private:
    void setPlane(qint32 level);

    Ui_LayerBar3D *ui;
};
