// What the GIF and video export dialogs' forms share: the panel with its title and close
// button, the name and folder block, the options block and the Cancel and OK buttons, placed
// with absolute geometry in a fixed 550 x 480 window, and the common style sheet. The widgets
// are children of the dialog; the dialogs' form classes keep the pointers.
#pragma once

#include <QString>

#include <functional>

class QDialog;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

struct ExportDialogForm
{
    QWidget *Window = nullptr;
    QLabel *WindowTitleLabel = nullptr;
    QPushButton *CloseButton = nullptr;
    QGroupBox *LocationGroupBox = nullptr;
    QLabel *LocationLabel = nullptr;
    QLabel *NameLabel = nullptr;
    QLineEdit *NameLineEdit = nullptr;
    QPushButton *BrowseLocationButton = nullptr;
    QLabel *BrowseLocationLabel = nullptr;
    QGroupBox *OptionsGroupBox = nullptr;
    QLabel *OptionsLabel = nullptr;
    QPushButton *CancelButton = nullptr;
    QPushButton *OkButton = nullptr;

    // Builds the shared widgets; context is the dialog's class name, the translation context
    // of every text; title the title's source text.
    void build(QDialog *dialog, const char *context, const char *title, const QString &extraStyle);
    static QString text(const char *context, const char *source);
};

namespace ExportDialogs {

// Asks for a folder: (parent, title, start folder) to the chosen folder, empty when cancelled.
using FolderChooser = std::function<QString(QWidget *, const QString &, const QString &)>;

// The folder the dialogs start from: the saved "SavePath" while it exists, else Documents when
// it exists, else home (the rule of every file chooser of the application).
QString startFolder();
// Shows folder in the label, cut at the right to fit, with the whole path as tool tip.
void showFolder(QLabel *label, const QString &folder);
// The folder chooser of the application: a directory dialog showing folders only.
QString chooseFolder(QWidget *parent, const QString &title, const QString &start);
// The dialogs' Browse button: asks chooser for a folder titled title; a chosen one becomes the
// saved "SavePath" and is shown in label. Nothing changes when the choice is cancelled.
void browseForFolder(QWidget *parent, const FolderChooser &chooser, const QString &title, QLabel *label);

} // namespace ExportDialogs
