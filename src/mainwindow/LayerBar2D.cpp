/*
 * The 2D layer row: a hand-built form with the thumbnail, a name field, an opacity spin box, an
 * eye toggle and a delete button shown only under the pointer. Name and opacity stay locked until
 * they are double-clicked. An event filter passes single presses and drags on them to the row so
 * the list can still select and drag it, opens editing on a double click, and closes it on Escape,
 * Return, Enter or focus loss. Opacity edits reach the layer through catchOpacityChanged, name
 * edits through the base's textEdited slot, and the eye through on_l_layerEyesButton_clicked.
 */
#include "LayerBar2D.h"

#include "LayersListManager.h"
#include "PanelEngine.h"
#include "TextEditingFlag.h"

#include "drawing/Layer.h"
#include "rendering/AbstractRenderer.h"

#include <QDebug>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>

void Ui_LayerBar2D::setupUi(QWidget *w)
{
    if (w->objectName().isEmpty())
        w->setObjectName(QStringLiteral("LayerBar2D"));
    w->resize(210, 50);
    w->setStyleSheet(QStringLiteral("QPushButton:pressed {\n\tbackground-color:transparent;\n}\n\n"
                                    "QWidget {\n\tbackground-color:transparent;\n\tcolor: white;\n}"));

    l_layerOpacity = new QSpinBox(w);
    l_layerOpacity->setObjectName(QStringLiteral("l_layerOpacity"));
    l_layerOpacity->setGeometry(135, 14, 35, 22);
    l_layerOpacity->setMaximumWidth(35);
    QFont small = l_layerOpacity->font();
    small.setPointSize(8);
    l_layerOpacity->setFont(small);
    l_layerOpacity->setFocusPolicy(Qt::ClickFocus);
    l_layerOpacity->setContextMenuPolicy(Qt::NoContextMenu);
    l_layerOpacity->setWrapping(false);
    l_layerOpacity->setFrame(false);
    l_layerOpacity->setButtonSymbols(QAbstractSpinBox::NoButtons);
    l_layerOpacity->setAccelerated(true);
    // With keyboard tracking off, typed digits emit valueChanged only once editing is committed,
    // on Return or focus loss, not on each keystroke; the range is 0 to 100 in steps of 10.
    l_layerOpacity->setKeyboardTracking(false);
    l_layerOpacity->setProperty("showGroupSeparator", false);
    l_layerOpacity->setSuffix(QStringLiteral("%"));
    l_layerOpacity->setPrefix(QString());
    l_layerOpacity->setMaximum(100);
    l_layerOpacity->setSingleStep(10);
    l_layerOpacity->setValue(100);
    l_layerOpacity->setProperty("LayerBar", true);

    l_layerImg = new QLabel(w);
    l_layerImg->setObjectName(QStringLiteral("l_layerImg"));
    l_layerImg->setGeometry(5, 5, 40, 40);
    l_layerImg->setScaledContents(true);
    l_layerImg->setAlignment(Qt::AlignCenter);

    l_layerEyesButton = new QPushButton(w);
    l_layerEyesButton->setObjectName(QStringLiteral("l_layerEyesButton"));
    l_layerEyesButton->setGeometry(170, 15, 20, 20);
    l_layerEyesButton->setMaximumSize(20, 20);
    l_layerEyesButton->setCursor(Qt::PointingHandCursor);
    QIcon eye;
    eye.addFile(QStringLiteral(":/Assets/Images/ToolBar/ico_layer_visible"), QSize(), QIcon::Normal, QIcon::Off);
    // Off shows the visible eye and On the hidden one: a checked button means a hidden layer.
    eye.addFile(QStringLiteral(":/Assets/Images/ToolBar/ico_layer_hide"), QSize(), QIcon::Normal, QIcon::On);
    l_layerEyesButton->setIcon(eye);
    l_layerEyesButton->setCheckable(true);
    l_layerEyesButton->setFlat(true);
    l_layerEyesButton->setProperty("LayerBar", true);

    l_deleteLayer = new QPushButton(w);
    l_deleteLayer->setObjectName(QStringLiteral("l_deleteLayer"));
    l_deleteLayer->setGeometry(185, 0, 12, 20);
    l_deleteLayer->setIcon(QIcon(QStringLiteral(":/Assets/Images/General/ico_close")));
    l_deleteLayer->setIconSize(QSize(10, 10));
    l_deleteLayer->setFlat(true);
    l_deleteLayer->setProperty("LayerBar", true);

    l_layerName = new QLineEdit(w);
    l_layerName->setObjectName(QStringLiteral("l_layerName"));
    l_layerName->setGeometry(49, 15, 85, 19);
    QFont normal = l_layerName->font();
    normal.setPointSize(10);
    l_layerName->setFont(normal);
    l_layerName->setCursor(Qt::ArrowCursor);
    // NoFocus keeps clicks and tabbing from focusing the field; only the filter's explicit
    // setFocus on a double click does.
    l_layerName->setFocusPolicy(Qt::NoFocus);
    l_layerName->setContextMenuPolicy(Qt::NoContextMenu);
    l_layerName->setAutoFillBackground(false);
    l_layerName->setText(QStringLiteral("Layer X"));
    l_layerName->setMaxLength(20);
    l_layerName->setFrame(false);
    l_layerName->setDragEnabled(false);
    l_layerName->setClearButtonEnabled(false);
    l_layerName->setProperty("LayerBar", true);
}

LayerBar2D::LayerBar2D(QWidget *parent, PanelEngine *e, QString name, double opacity, qint32 index)
    : LayerBar(parent, e, index), ui(new Ui_LayerBar2D)
{
    ui->setupUi(this);
    ui->l_layerName->setText(name);
    // The cast truncates: an opacity of 99.7 shows as 99.
    ui->l_layerOpacity->setValue(int(opacity));
    ui->l_layerOpacity->setReadOnly(true);

    ui->l_layerName->installEventFilter(this);
    ui->l_layerOpacity->installEventFilter(this);
    // The spin box's text lies in its inner line edit, which gets the double click and must be
    // locked too.
    if (QLineEdit *inner = ui->l_layerOpacity->findChild<QLineEdit *>()) {
        inner->installEventFilter(this);
        inner->setReadOnly(true);
    }
    ui->l_layerName->setAttribute(Qt::WA_MacShowFocusRect, false);
    ui->l_layerOpacity->setAttribute(Qt::WA_MacShowFocusRect, false);
    ui->l_deleteLayer->hide();
    setAttribute(Qt::WA_Hover);

    setCommonFields(ui->l_layerImg, ui->l_layerName);
    // Replaced by the real name on each double click, before any editing starts.
    nameBeforeEdit = QStringLiteral("layer name");

    // Connected after the values above are set, so that building a row changes no layer.
    connect(ui->l_layerEyesButton, &QPushButton::clicked, this, &LayerBar2D::on_l_layerEyesButton_clicked);
    connect(ui->l_layerName, &QLineEdit::textEdited, this, &LayerBar::on_l_layerName_textEdited);
    connect(ui->l_layerOpacity, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &LayerBar2D::on_l_layerOpacity_valueChanged);
    connect(ui->l_deleteLayer, &QPushButton::clicked, this, &LayerBar2D::on_l_deleteLayer_clicked);
}

LayerBar2D::~LayerBar2D()
{
    delete ui;
}

void LayerBar2D::changeLayerOpacity(int opacity)
{
    // setValue emits valueChanged when the value differs, so this writes the opacity back to the
    // layer through catchOpacityChanged; the same value emits nothing.
    ui->l_layerOpacity->setValue(opacity);
}

void LayerBar2D::changeLayerVisibility(bool hidden)
{
    // setChecked does not emit clicked, so the layer is not changed again from here.
    ui->l_layerEyesButton->setChecked(hidden);
    if (hidden) {
        // Only hiding touches the thumbnail: the shown picture is shaded in place.
        const QPixmap shown = ui->l_layerImg->pixmap(Qt::ReturnByValue);
        if (!shown.isNull())
            ui->l_layerImg->setPixmap(makeHiddenPreview(this, shown));
    }
    const QString style = hidden ? QStringLiteral("color: gray;") : QStringLiteral("color: white;");
    ui->l_layerName->setStyleSheet(style);
    ui->l_layerOpacity->setStyleSheet(style);
}

void LayerBar2D::on_l_layerEyesButton_clicked(bool checked)
{
    // A checked button means hidden, so the layer's visibility is the inverse; the layer is
    // changed first, and then the other lists and the renderer are told.
    if (QPointer<DrawingLib::Layer> layer = sheetLayer())
        engine->setLayerVisibility(layer, !checked);
    if (LayersListManager *m = manager())
        m->updateLayerVisibility(layerIndex, checked);
    if (AbstractRenderer *renderer = engine->getRenderer())
        emit renderer->layerContentChanged(layerIndex);
}

void LayerBar2D::on_l_layerOpacity_valueChanged(int value)
{
    catchOpacityChanged(value);
}

void LayerBar2D::on_l_deleteLayer_clicked()
{
    catchDeleteEvent();
}

bool LayerBar2D::event(QEvent *e)
{
    if (e->type() == QEvent::HoverEnter) {
        auto *view = qobject_cast<QListWidget *>(listWidget);
        // The delete button appears only when the list holds more than one row, matching the
        // two-layer rule of catchDeleteEvent.
        ui->l_deleteLayer->setVisible(view && view->count() > 1);
    } else if (e->type() == QEvent::HoverLeave) {
        ui->l_deleteLayer->hide();
    }
    // Mouse events are left unaccepted by the base, so they travel on to the list view,
    // which selects and drags rows.
    return LayerBar::event(e);
}

void LayerBar2D::restoreEmptyName()
{
    if (!ui->l_layerName->text().isEmpty())
        return;
    // The layer took every keystroke, so it is empty too: it gets its old name back with the
    // field, in every list, rather than being saved without a name.
    ui->l_layerName->setText(nameBeforeEdit);
    // Without a manager, the name goes straight to the layer.
    if (LayersListManager *m = manager())
        m->updateLayerName(layerIndex, nameBeforeEdit);
    else if (QPointer<DrawingLib::Layer> layer = sheetLayer())
        engine->setLayerName(layer, nameBeforeEdit);
}

bool LayerBar2D::eventFilter(QObject *watched, QEvent *e)
{
    QLineEdit *name = ui->l_layerName;
    QSpinBox *opacity = ui->l_layerOpacity;
    QLineEdit *inner = opacity->findChild<QLineEdit *>();
    // Mouse forwarding covers the two fields themselves; the spin box's inner line edit is not one
    // of them.
    const bool field = watched == name || watched == opacity;
    auto *fieldWidget = qobject_cast<QWidget *>(watched);

    switch (e->type()) {
    case QEvent::MouseButtonPress:
        // An unfocused field is not being edited, so its mouse events also go to the row. The
        // press stays with the field too, while the release and the moves are taken from it. A
        // focused field keeps all of them for placing the cursor and selecting text.
        if (field && !fieldWidget->hasFocus()) {
            mousePressEvent(static_cast<QMouseEvent *>(e));
            return false;
        }
        return false;
    case QEvent::MouseButtonRelease:
        if (field && !fieldWidget->hasFocus()) {
            mouseReleaseEvent(static_cast<QMouseEvent *>(e));
            return true;
        }
        return false;
    case QEvent::MouseMove:
        if (field && !fieldWidget->hasFocus()) {
            mouseMoveEvent(static_cast<QMouseEvent *>(e));
            return true;
        }
        return false;
    case QEvent::MouseButtonDblClick:
        if (watched == name) {
            // The name is kept for restoreEmptyName, all of it is selected for replacing, and
            // focus is given despite the field's NoFocus; the text-editing flag stays up until a
            // key or focus loss ends the edit.
            nameBeforeEdit = name->text();
            name->selectAll();
            name->setFocus(Qt::OtherFocusReason);
            setTextEditingInProgress(true);
            return true;
        }
        if (watched == opacity || (inner && watched == inner)) {
            // Both the spin box and its text are unlocked; the FocusOut branch locks each of them
            // again.
            if (inner)
                inner->setReadOnly(false);
            opacity->setReadOnly(false);
            opacity->selectAll();
            opacity->setFocus(Qt::OtherFocusReason);
            return true;
        }
        return false;
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        const int key = static_cast<QKeyEvent *>(e)->key();
        // Only the keys that end an edit are taken, on both press and release; Escape keeps the
        // typed name, since each keystroke already reached the layer.
        if (key != Qt::Key_Escape && key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        if (watched == name) {
            restoreEmptyName();
            name->clearFocus();
            setTextEditingInProgress(false);
            return true;
        }
        if (watched == opacity) {
            // Losing focus commits the typed value, as keyboard tracking is off, and the FocusOut
            // branch then locks the spin box again.
            opacity->clearFocus();
            return true;
        }
        return false;
    }
    case QEvent::FocusOut:
        if (watched == name) {
            restoreEmptyName();
            setTextEditingInProgress(false);
        } else if (watched == opacity) {
            opacity->setReadOnly(true);
        } else if (inner && watched == inner) {
            inner->setReadOnly(true);
        }
        // Not consumed, so the widgets still finish their own focus-out handling.
        return false;
    default:
        return false;
    }
}
