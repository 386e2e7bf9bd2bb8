/*
 * Builds the settings form in code, loads the stored options into it and writes every change
 * straight back to UserInfo through slots named after the widgets. The constructor's order
 * matters. buildForm must first give the widgets the object names that connectSlotsByName matches
 * against the on_<name>_<signal> slots. The frameless look then needs the finished panel, loading
 * runs once the connections exist, and initFading comes last. Four radio buttons in the left panel
 * replace the tab bar, which is shrunk to nothing, and each selects one page by index.
 */
#include "PreferencesWindow.h"

#include "core/UserInfo.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

namespace {

// Gives the log lines a fixed true/false word.
const char *boolText(bool value)
{
    return value ? "true" : "false";
}

// Creates a T under parent with an object name and a geometry in parent coordinates; the by-name
// slot connections and the style sheet selectors both match on that object name.
template <typename T>
T *child(QWidget *parent, const char *name, QRect geometry)
{
    auto *w = new T(parent);
    w->setObjectName(QLatin1String(name));
    w->setGeometry(geometry);
    return w;
}

} // namespace

PreferencesWindow::PreferencesWindow(QWidget *parent)
    : FadingDialog(parent)
{
    buildForm();
    // Must follow buildForm: it connects only to children that already carry the matching object
    // names.
    QMetaObject::connectSlotsByName(this);
    PopupWindow::applyFramelessLook(this, window);
    loadGeneralSettings();
    // These widgets stay built and connected, so their slots and texts still exist; only their
    // display is turned off here.
    resetTipsButton->hide();
    brushesButton->hide();
    studioButton->hide();
    accountButton->hide();
    tempSaveCheckbox->hide();
    initFading();
}

void PreferencesWindow::buildForm()
{
    setObjectName(QStringLiteral("PreferencesWindow"));
    setWindowModality(Qt::ApplicationModal);
    // The dialog itself is transparent; the 500 x 350 panel placed at (50, 50) leaves a 50-pixel
    // margin on every side for the panel's shadow.
    resize(600, 450);
    setStyleSheet(QStringLiteral(
        "QDialog#PreferencesWindow { background: transparent; }\n"
        "QWidget#Window { background-color: rgb(52,52,52); }\n"
        "QPushButton#CloseButton { background: transparent; border: none; }\n"
        "QLabel#TitleLabel { color: white; font-weight: bold; font-size: 13px; }\n"
        "QWidget#LeftPanelWidget { background-color: rgba(0, 0, 0, 89); }\n"
        "QRadioButton { color: rgba(255, 255, 255, 127); font-size: 14px; }\n"
        "QRadioButton:checked { color: white; font-weight: bold; }\n"
        "QRadioButton::indicator { width: 0px; height: 0px; image: none; border: none; }\n"
        "QTabWidget, QTabWidget::pane, QTabWidget > QWidget, QWidget#OptionsTab, QWidget#BrushesTab,"
        " QWidget#LumetraStudioTab, QWidget#AccountTab { background-color: rgb(52,52,52); border: none; }\n"
        "QTabBar::tab { width: 0px; height: 0px; border: none; }\n"
        "QCheckBox { color: white; font-size: 13px; }\n"
        "QCheckBox::indicator { width: 15px; height: 15px; margin-right: 5px; margin-bottom: 2px; }\n"
        "QCheckBox::indicator:checked { image: url(:/Assets/Images/General/checkbox_checked); }\n"
        "QCheckBox::indicator:unchecked { image: url(:/Assets/Images/General/checkbox_unchecked); }\n"
        "QLabel#LoadUndoLabel { font-style: italic; font-size: 11px; color: rgba(255, 255, 255, 127); }\n"
        "QPushButton#ResetTipsButton { color: white; }"));

    window = child<QWidget>(this, "Window", QRect(50, 50, 500, 350));
    window->setAttribute(Qt::WA_StyledBackground);
    closeButton = child<QPushButton>(window, "CloseButton", QRect(472, 10, 18, 18));
    closeButton->setIcon(QIcon(QStringLiteral(":/Assets/Images/General/ico_close")));
    closeButton->setIconSize(QSize(26, 26));
    titleLabel = child<QLabel>(window, "TitleLabel", QRect(10, 10, 200, 20));
    auto *left = child<QWidget>(window, "LeftPanelWidget", QRect(10, 45, 120, 295));
    left->setAttribute(Qt::WA_StyledBackground);
    generalButton = child<QRadioButton>(left, "GeneralButton", QRect(10, 20, 100, 20));
    // The options page is the tab shown at start (index 0 below), so its button starts checked.
    generalButton->setChecked(true);
    brushesButton = child<QRadioButton>(left, "BrushesButton", QRect(10, 60, 100, 20));
    studioButton = child<QRadioButton>(left, "LumetraStudioButton", QRect(10, 100, 100, 20));
    accountButton = child<QRadioButton>(left, "AccountButton", QRect(10, 140, 100, 20));
    for (QRadioButton *b : {generalButton, brushesButton, studioButton, accountButton})
        b->setCursor(Qt::PointingHandCursor);

    tabWidget = child<QTabWidget>(window, "TabWidget", QRect(150, 25, 340, 315));
    // With the tab bar at zero size, pages change only through the radio button slots, whose
    // indices 0 to 3 follow the order of the addTab calls below.
    tabWidget->tabBar()->setFixedSize(0, 0);
    // Created without a parent; addTab reparents the page into the tab widget, which then owns it.
    auto *options = new QWidget();
    options->setObjectName(QStringLiteral("OptionsTab"));
    loadUndoCheckbox = child<QCheckBox>(options, "LoadUndoCheckbox", QRect(0, 20, 340, 20));
    loadUndoLabel = child<QLabel>(options, "LoadUndoLabel", QRect(25, 40, 250, 30));
    loadUndoLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    mouseDrawingCheckbox = child<QCheckBox>(options, "MouseDrawingCheckbox", QRect(0, 90, 340, 20));
    perturbationsCheckbox = child<QCheckBox>(options, "PerturbationsCheckbox", QRect(0, 130, 340, 20));
    cursorCheckbox = child<QCheckBox>(options, "CursorCheckbox", QRect(0, 170, 340, 20));
    tempSaveCheckbox = child<QCheckBox>(options, "TempSaveCheckbox", QRect(0, 210, 340, 20));
    resetTipsButton = child<QPushButton>(options, "ResetTipsButton", QRect(0, 250, 140, 20));
    resetTipsButton->setCursor(Qt::PointingHandCursor);
    tabWidget->addTab(options, QString());
    // These three pages stay empty here; they exist so that indices 1 to 3 are valid.
    for (const char *name : {"BrushesTab", "LumetraStudioTab", "AccountTab"}) {
        auto *page = new QWidget();
        page->setObjectName(QLatin1String(name));
        tabWidget->addTab(page, QString());
    }
    // Texts are set only after every widget exists, since retranslateUi touches them all.
    retranslateUi();
    tabWidget->setCurrentIndex(0);
}

void PreferencesWindow::retranslateUi()
{
    titleLabel->setText(QCoreApplication::translate("PreferencesWindow", "Settings"));
    generalButton->setText(QCoreApplication::translate("PreferencesWindow", "General"));
    brushesButton->setText(QCoreApplication::translate("PreferencesWindow", "Brushes"));
    studioButton->setText(QCoreApplication::translate("PreferencesWindow", "Lumetra Studio"));
    accountButton->setText(QCoreApplication::translate("PreferencesWindow", "Account"));
    tabWidget->setTabText(0, QCoreApplication::translate("PreferencesWindow", "Options"));
    loadUndoCheckbox->setText(QCoreApplication::translate("PreferencesWindow", "Load undo/redo actions"));
    loadUndoLabel->setText(
        QCoreApplication::translate("PreferencesWindow", "This increases significantly the loading of the drawing."));
    mouseDrawingCheckbox->setText(QCoreApplication::translate("PreferencesWindow", "Enable drawing with mouse"));
    perturbationsCheckbox->setText(QCoreApplication::translate("PreferencesWindow", "Enable perturbation widget"));
    cursorCheckbox->setText(QCoreApplication::translate("PreferencesWindow", "Display 3D cursor"));
    tempSaveCheckbox->setText(QCoreApplication::translate("PreferencesWindow", "Add a temp save of your drawing"));
    resetTipsButton->setText(QCoreApplication::translate("PreferencesWindow", "Reset Tips"));
}

void PreferencesWindow::changeEvent(QEvent *event)
{
    // titleLabel stays null until buildForm creates it, so a language change that arrives before
    // then is passed on without retranslating.
    if (event->type() == QEvent::LanguageChange && titleLabel)
        retranslateUi();
    FadingDialog::changeEvent(event);
}

// Set through the checked property after the by-name connections exist: a stored value that
// differs from the form's unchecked start runs its handler, which writes the same value back.
void PreferencesWindow::loadGeneralSettings()
{
    const bool cursor = UserInfo::getShow3DPen();
    qInfo().noquote() << QStringLiteral("[Preferences] Is 3D cursor activated: ") + QLatin1String(boolText(cursor));
    cursorCheckbox->setChecked(cursor);
    const bool undo = UserInfo::getGenerateUndoOnLoad();
    qInfo().noquote() << QStringLiteral("[Preferences] Is undo/redo loading activated: ") + QLatin1String(boolText(undo));
    loadUndoCheckbox->setChecked(undo);
    // Word wrap lets the hint sentence break inside its 250 x 30 label.
    loadUndoLabel->setWordWrap(true);
    const bool mouse = UserInfo::getEnableMouseDraw();
    qInfo().noquote() << QStringLiteral("[Preferences] Is mouse drawing activated: ") + QLatin1String(boolText(mouse));
    mouseDrawingCheckbox->setChecked(mouse);
    const bool perturbation = UserInfo::isPerturbationWidgetEnabled();
    qInfo().noquote() << QStringLiteral("[Preferences] Is perturbation widget activated: ") +
                             QLatin1String(boolText(perturbation));
    perturbationsCheckbox->setChecked(perturbation);
}

void PreferencesWindow::on_CloseButton_clicked()
{
    // The window closes only after the fade-out has finished; startFadeOut ignores a click while
    // any fade is running.
    startFadeOut();
}

void PreferencesWindow::on_CursorCheckbox_toggled(bool checked)
{
    UserInfo::setShow3DPen(checked);
}

void PreferencesWindow::on_LoadUndoCheckbox_toggled(bool checked)
{
    UserInfo::setGenerateUndoOnLoad(checked);
}

void PreferencesWindow::on_MouseDrawingCheckbox_toggled(bool checked)
{
    UserInfo::setEnableMouseDraw(checked);
    // The setting is stored before the signal, so a receiver that reads UserInfo sees the new
    // value.
    emit enableMouseStatusChanged(checked);
}

void PreferencesWindow::on_PerturbationsCheckbox_toggled(bool checked)
{
    UserInfo::setPerturbationWidgetEnabled(checked);
    emit enablePerturbationWidgetStatusChanged(checked);
}

void PreferencesWindow::on_TempSaveCheckbox_toggled(bool checked)
{
    UserInfo::setEnableTempSave(checked);
}

void PreferencesWindow::on_ResetTipsButton_clicked()
{
    // All six tip flags go back to true before resetTips is emitted, so receivers see every one of
    // them reset.
    UserInfo::setNeedToShowAirbrushTips(true);
    UserInfo::setNeedToShowColorsTips(true);
    UserInfo::setNeedToShowEraserTips(true);
    UserInfo::setNeedToShowLayersTips(true);
    UserInfo::setNeedToShowSmoothingFilterTips(true);
    UserInfo::setNeedToShowSpeedSensibilityTips(true);
    emit resetTips();
}

void PreferencesWindow::on_GeneralButton_clicked()
{
    // Index 0 is the options page, added first in buildForm.
    tabWidget->setCurrentIndex(0);
}

void PreferencesWindow::on_BrushesButton_clicked()
{
    // Indices 1 to 3 are the empty pages, in their addTab order.
    tabWidget->setCurrentIndex(1);
}

void PreferencesWindow::on_LumetraStudioButton_clicked()
{
    tabWidget->setCurrentIndex(2);
}

void PreferencesWindow::on_AccountButton_clicked()
{
    tabWidget->setCurrentIndex(3);
}
