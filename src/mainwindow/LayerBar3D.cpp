/*
 * Builds and runs the layer row of the 3D list: a thumbnail, a name field and three radio buttons
 * that choose the layer's plane. Ui_LayerBar3D::setupUi lays the widgets out, and the constructor
 * then checks the button matching the renderer's plane level for this layer. Clicking a button
 * writes the level both to the renderer's layer and to the drawing sheet's layer. The event filter
 * sends mouse input on the name field to the row until a double-click gives the field focus for
 * editing.
 */
#include "LayerBar3D.h"

#include "LayersListManager.h"
#include "PanelEngine.h"

#include "drawing/DrawingSheet.h"
#include "drawing/Layer.h"
#include "rendering/AbstractRenderer.h"

#include <QDebug>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>

void Ui_LayerBar3D::setupUi(QWidget *w)
{
    if (w->objectName().isEmpty())
        w->setObjectName(QStringLiteral("LayerBar3D"));
    // Fixed 210x50 row; the name field, thumbnail and plane buttons below are placed by absolute
    // geometry inside it.
    w->resize(210, 50);
    w->setStyleSheet(QStringLiteral(
        "QPushButton:pressed {\n\tbackground-color:transparent;\n}\n\nQWidget {\n\tbackground-color:transparent;\n"
        "\tcolor: white;\n}\n\nQRadioButton#plane_1:indicator, QRadioButton#plane_2:indicator, "
        "QRadioButton#plane_3:indicator {\n\timage:url(:/Assets/Images/ToolBar3D/circle_off);\n\twidth: 26px;\n"
        "\theight: 26px;\n}\n\nQRadioButton#plane_1::indicator::checked, QRadioButton#plane_2::indicator::checked, "
        "QRadioButton#plane_3::indicator::checked {\n\timage:url(:/Assets/Images/ToolBar3D/circle_on);\n}\n\n"));

    l_layerName = new QLineEdit(w);
    l_layerName->setObjectName(QStringLiteral("l_layerName"));
    l_layerName->setGeometry(49, 0, 85, 50);
    QFont normal = l_layerName->font();
    normal.setPointSize(10);
    l_layerName->setFont(normal);
    l_layerName->setCursor(Qt::ArrowCursor);
    // NoFocus means the field gains focus only through the explicit setFocus in the double-click
    // branch of eventFilter, not by clicking or tabbing.
    l_layerName->setFocusPolicy(Qt::NoFocus);
    l_layerName->setContextMenuPolicy(Qt::NoContextMenu);
    l_layerName->setAutoFillBackground(false);
    l_layerName->setText(QStringLiteral("Layer X"));
    l_layerName->setMaxLength(20);
    l_layerName->setFrame(false);
    l_layerName->setDragEnabled(false);
    l_layerName->setClearButtonEnabled(false);
    l_layerName->setProperty("LayerBar", true);

    l_layerImg = new QLabel(w);
    l_layerImg->setObjectName(QStringLiteral("l_layerImg"));
    l_layerImg->setGeometry(5, 5, 40, 40);
    l_layerImg->setScaledContents(true);
    l_layerImg->setAlignment(Qt::AlignCenter);

    // Filling the three members through pointers lets one loop create them; the buttons sit at x =
    // 130, 156 and 182, each 26 wide.
    QRadioButton **planes[3] = {&plane_1, &plane_2, &plane_3};
    for (int i = 0; i < 3; ++i) {
        auto *b = new QRadioButton(w);
        b->setObjectName(QStringLiteral("plane_%1").arg(i + 1));
        b->setGeometry(130 + 26 * i, 0, 26, 50);
        b->setFocusPolicy(Qt::NoFocus);
        b->setIconSize(QSize(16, 16));
        *planes[i] = b;
    }
    // Default choice, kept whenever the constructor cannot read a valid plane level from the
    // renderer.
    plane_3->setChecked(true);

    // Each raise puts its widget above its siblings, so plane_1 ends on top; it covers the name
    // field's right edge, which runs to x = 134 while plane_1 starts at 130.
    l_layerName->raise();
    l_layerImg->raise();
    plane_3->raise();
    plane_2->raise();
    plane_1->raise();
}

LayerBar3D::LayerBar3D(QWidget *parent, PanelEngine *e, QString name, qint32 index)
    : LayerBar(parent, e, index), ui(new Ui_LayerBar3D)
{
    ui->setupUi(this);
    ui->l_layerName->setText(name);
    ui->l_layerName->installEventFilter(this);
    ui->l_layerName->setAttribute(Qt::WA_MacShowFocusRect, false);
    setAttribute(Qt::WA_Hover);

    // A missing engine or renderer, or a layer index outside the renderer's layers, gives a null
    // layer here and a level of -1, which falls to the default case below.
    AbstractRenderer *renderer = engine ? engine->getRenderer() : nullptr;
    RenderViewLayer *gpu =
        (renderer && layerIndex >= 0 && layerIndex < renderer->getLayerCount()) ? renderer->getLayers().at(layerIndex).data() : nullptr;
    switch (gpu ? gpu->getPlaneLevel() : -1) {
    case 0:
        ui->plane_1->setChecked(true);
        break;
    case 1:
        ui->plane_2->setChecked(true);
        break;
    case 2:
        ui->plane_3->setChecked(true);
        break;
    default:
        qDebug() << "Bad plane level";
        break;
    }
    // Hands the thumbnail and name widgets to the base class, before the signal connections that
    // follow.
    setCommonFields(ui->l_layerImg, ui->l_layerName);

    connect(ui->l_layerName, &QLineEdit::textEdited, this, &LayerBar::on_l_layerName_textEdited);
    connect(ui->plane_1, &QRadioButton::clicked, this, &LayerBar3D::on_plane_1_clicked);
    connect(ui->plane_2, &QRadioButton::clicked, this, &LayerBar3D::on_plane_2_clicked);
    connect(ui->plane_3, &QRadioButton::clicked, this, &LayerBar3D::on_plane_3_clicked);
}

LayerBar3D::~LayerBar3D()
{
    delete ui;
}

void LayerBar3D::changeLayerOpacity(int) {}

// The flag means hidden: a hidden layer gets a greyed copy of its current thumbnail and a grey
// name; showing it again only turns the name white.
void LayerBar3D::changeLayerVisibility(bool hidden)
{
    if (hidden) {
        const QPixmap shown = ui->l_layerImg->pixmap(Qt::ReturnByValue);
        if (!shown.isNull())
            ui->l_layerImg->setPixmap(makeHiddenPreview(this, shown));
    }
    ui->l_layerName->setStyleSheet(hidden ? QStringLiteral("color: gray;") : QStringLiteral("color: white;"));
}

// Updates the renderer first, then the sheet's layer, so that both agree on the level; either step
// is skipped when its target is missing or out of range.
void LayerBar3D::setPlane(qint32 level)
{
    AbstractRenderer *renderer = engine ? engine->getRenderer() : nullptr;
    if (renderer && layerIndex >= 0 && layerIndex < renderer->getLayerCount())
        renderer->setPlaneLevel(renderer->getLayers().at(layerIndex), level);
    if (QPointer<DrawingLib::Layer> layer = sheetLayer())
        layer->planeLevel = level;
}

void LayerBar3D::on_plane_1_clicked() { setPlane(0); }
void LayerBar3D::on_plane_2_clicked() { setPlane(1); }
void LayerBar3D::on_plane_3_clicked() { setPlane(2); }

bool LayerBar3D::eventFilter(QObject *watched, QEvent *e)
{
    QLineEdit *name = ui->l_layerName;
    const bool plane = watched == ui->plane_1 || watched == ui->plane_2 || watched == ui->plane_3;
    switch (e->type()) {
    case QEvent::MouseButtonPress:
        // While the name is not being edited, a press on the field goes to the row's own handler
        // and is consumed, so the field does not start a text selection.
        if (watched == name && !name->hasFocus()) {
            mousePressEvent(static_cast<QMouseEvent *>(e));
            return true;
        }
        return false;
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
        if (watched == name && !name->hasFocus()) {
            if (e->type() == QEvent::MouseButtonRelease)
                mouseReleaseEvent(static_cast<QMouseEvent *>(e));
            else
                mouseMoveEvent(static_cast<QMouseEvent *>(e));
            return true;
        }
        // Release and move events on a plane button are consumed; other watched objects get them
        // normally.
        return plane;
    case QEvent::MouseButtonDblClick:
        // A double-click on the name selects its text and gives it focus; from then on the checks
        // above let the field receive mouse events itself.
        if (watched == name) {
            name->selectAll();
            name->setFocus(Qt::OtherFocusReason);
            return true;
        }
        return false;
    default:
        return false;
    }
}
