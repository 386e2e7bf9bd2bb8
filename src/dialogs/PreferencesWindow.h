// The settings dialog: general options as check boxes, each stored in the user settings at
// once (no OK/Cancel). Owned by the main window for its whole life; closing only hides it.
#pragma once

#include "PopupWindow.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;

class PreferencesWindow : public FadingDialog
{
    Q_OBJECT
public:
    explicit PreferencesWindow(QWidget *parent = nullptr);

signals:
    // Emitted after every tip flag in UserInfo has been set back to true.
    void resetTips();
    // Emitted after the mouse drawing setting is stored, with the new value.
    void enableMouseStatusChanged(bool status);
    void enablePerturbationWidgetStatusChanged(bool status);

public slots:
    // Each slot here is named on_<object name>_<signal>; connectSlotsByName links them in the
    // constructor, so renaming a widget or a slot drops the connection without an error.
    void on_CloseButton_clicked();
    void on_CursorCheckbox_toggled(bool checked);
    void on_LoadUndoCheckbox_toggled(bool checked);
    void on_MouseDrawingCheckbox_toggled(bool checked);
    void on_PerturbationsCheckbox_toggled(bool checked);
    void on_TempSaveCheckbox_toggled(bool checked);
    void on_ResetTipsButton_clicked();
    void on_GeneralButton_clicked();
    void on_BrushesButton_clicked();
    void on_LumetraStudioButton_clicked();
    void on_AccountButton_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void buildForm();
    void retranslateUi();
    void loadGeneralSettings();

    // The dark 500 x 350 panel inside the transparent dialog; the shadow is set on it.
    QWidget *window = nullptr;
    QPushButton *closeButton = nullptr;
    QLabel *titleLabel = nullptr;
    QRadioButton *generalButton = nullptr;
    // Hidden by the constructor, as are studioButton, accountButton, tempSaveCheckbox and
    // resetTipsButton.
    QRadioButton *brushesButton = nullptr;
    QRadioButton *studioButton = nullptr;
    QRadioButton *accountButton = nullptr;
    // Its tab bar has zero size; the four radio buttons choose pages 0 to 3.
    QTabWidget *tabWidget = nullptr;
    QCheckBox *loadUndoCheckbox = nullptr;
    QLabel *loadUndoLabel = nullptr;
    QCheckBox *mouseDrawingCheckbox = nullptr;
    QCheckBox *perturbationsCheckbox = nullptr;
    QCheckBox *cursorCheckbox = nullptr;
    QCheckBox *tempSaveCheckbox = nullptr;
    QPushButton *resetTipsButton = nullptr;
};
