// The layer row of the 2D list: thumbnail, editable name (double-click to edit), opacity
// field (double-click to edit), eye button and delete button (shown under the pointer when
// the list has more than one row).
#pragma once

#include "LayerBar.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

class Ui_LayerBar2D
{
public:
    QSpinBox *l_layerOpacity = nullptr;
    QLabel *l_layerImg = nullptr;
    QPushButton *l_layerEyesButton = nullptr;
    QPushButton *l_deleteLayer = nullptr;
    QLineEdit *l_layerName = nullptr;

    void setupUi(QWidget *LayerBar2D);
};

class LayerBar2D : public LayerBar
{
    Q_OBJECT
public:
    LayerBar2D(QWidget *parent, PanelEngine *engine, QString name, double opacity, qint32 layerIndex);
    ~LayerBar2D() override;

    Ui_LayerBar2D *form() const { return ui; }
    QString getNameBeforeEdit() const { return nameBeforeEdit; }

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void changeLayerOpacity(int opacity) override;
    void changeLayerVisibility(bool isLayerChecked) override;

    void on_l_layerEyesButton_clicked(bool checked);
    void on_l_layerOpacity_valueChanged(int value);
    void on_l_deleteLayer_clicked();

protected:
    bool event(QEvent *event) override;

private:
    void restoreEmptyName();

    Ui_LayerBar2D *ui;
    QString nameBeforeEdit;
};
