// The widget tree of the magnetic-environment window, built in code in the manner of a
// uic form: setupUi() creates every named widget on the dialog, retranslateUi() sets the
// texts (context "PerturbationWidget"). Owned by the PerturbationWidget.
#pragma once

#include <QString>

// Forward declarations are enough because the header holds only pointers; the source file includes
// the Qt headers.
class QDialog;
class QFrame;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QStackedWidget;
class QSvgWidget;
class QWidget;

// The four disturber tiles of a page.
struct PerturbationTiles
{
    // Filled by setupUi; all four stay null until it runs.
    QLabel *pen = nullptr;
    QLabel *smartphone = nullptr;
    QLabel *headphones = nullptr;
    QLabel *metallicObjects = nullptr;
};

// Holds raw pointers only. The widgets belong to the dialog through their Qt parents, so this
// holder deletes nothing itself.
class Ui_PerturbationWidget
{
public:
    // Page indices of Stack.
    enum Page { WaitingPage = 0, BadInitializationPage = 1, OkPage = 2, WarningPage = 3, CriticalPage = 4, IdlePage = 5 };

    QWidget *Window = nullptr;
    // Its page indices follow the Page enum only because setupUi adds the pages in that order.
    QStackedWidget *Stack = nullptr;
    // Hidden frames that only carry a colour in their style sheets.
    QFrame *color_medium = nullptr;
    QFrame *color_high = nullptr;
    QFrame *color_low = nullptr;
    // A child of Window, so it overlays whichever page is current.
    QLabel *output_image = nullptr;
    QPushButton *close = nullptr;
    QWidget *horizontalLayoutWidget = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    // Checkable; its checked state is the auto-popup choice.
    QPushButton *checkbox_autopopup = nullptr;

    QWidget *WaitingView = nullptr;
    QLabel *view_title_disconnected = nullptr;
    QLabel *label_disconnected = nullptr;

    QWidget *BadInitializationView = nullptr;
    QLabel *label_error = nullptr;
    QLabel *icon_error = nullptr;
    QLabel *view_title_error = nullptr;
    QLabel *error_message = nullptr;
    PerturbationTiles errorTiles;
    QLabel *error_info = nullptr;
    QPushButton *error_refresh_button = nullptr;
    // Placed over the centre of the refresh button on the same page.
    QSvgWidget *error_LoadingWidget = nullptr;

    QWidget *OkView = nullptr;
    QLabel *icon_ok = nullptr;
    QLabel *view_title_ok = nullptr;
    QLabel *ok_message = nullptr;

    QWidget *WarningView = nullptr;
    QLabel *icon_warning = nullptr;
    QLabel *view_title_warning = nullptr;
    QLabel *warning_message = nullptr;
    PerturbationTiles warningTiles;
    QLabel *warning_info = nullptr;
    QPushButton *warning_refresh_button = nullptr;
    QSvgWidget *warning_LoadingWidget = nullptr;

    QWidget *CriticalView = nullptr;
    QLabel *icon_critical = nullptr;
    QLabel *view_title_critical = nullptr;
    QLabel *critical_message = nullptr;
    PerturbationTiles criticalTiles;
    QLabel *critical_info = nullptr;
    QPushButton *critical_refresh_button = nullptr;
    QSvgWidget *critical_LoadingWidget = nullptr;

    QWidget *IdleView = nullptr;
    QLabel *view_title_idle = nullptr;
    QLabel *idle_message = nullptr;

    // Must run before retranslateUi and before any other use of these pointers, which are null
    // until then.
    void setupUi(QDialog *dialog);
    void retranslateUi(QDialog *dialog);
};
