/*
 * Builds the widgets the export dialogs share, with fixed geometry and one style sheet, and
 * provides the folder helpers behind their Browse button. build must run before any of the widget
 * pointers is used. Every widget is parented to Window or one of its group boxes, so deleting the
 * dialog deletes them all. A Browse click runs: startFolder, then the chooser, then an absolute
 * path, then the saved path, then the label.
 */
#include "ExportDialogForm.h"

#include "ExportResources.h"

#include "core/FileLocations.h"
#include "core/UserInfo.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QString ExportDialogForm::text(const char *context, const char *source)
{
    // Translating under the dialog's context lets each dialog class carry its own translations of
    // the shared texts.
    return QCoreApplication::translate(context, source);
}

void ExportDialogForm::build(QDialog *dialog, const char *context, const char *title, const QString &extraStyle)
{
    // Initialised before the style sheet, which names images by their resource path.
    initExportResources();
    // The first rule of the style sheet selects this object name, so only this dialog's own
    // background becomes transparent.
    dialog->setObjectName(QLatin1String(context));
    dialog->resize(550, 480);
    dialog->setMinimumSize(550, 480);
    // Equal minimum and maximum sizes fix the window at 550 x 480.
    dialog->setMaximumSize(550, 480);
    // The panel's own title label takes the place of the window title.
    dialog->setWindowTitle(QString());
    // The rules for every label, group box, radio button and field hold inside the panel only:
    // the folder chooser that Browse opens is a child of the dialog too, and took the white
    // labels and the borderless fields on its light ground. Outside the panel it keeps the look
    // the main window gives every file chooser.
    dialog->setStyleSheet(
        QStringLiteral("QDialog#%1 { background-color: transparent; }"
                       "QWidget#Window { background-color: rgb(52, 52, 52); }"
                       "QLabel#WindowTitleLabel, QLabel#LocationLabel, QLabel#OptionsLabel { color: white;"
                       " font-weight: bold; font-size: 13px; }"
                       "QWidget#Window QLabel { color: white; }"
                       "QWidget#Window QGroupBox { background-color: rgb(33, 33, 33); border: none; }"
                       "QWidget#Window QRadioButton { color: white; font-size: 12px; }"
                       "QWidget#Window QRadioButton::indicator:unchecked {"
                       " image: url(:/Assets/Images/General/ico_radio_unselected); }"
                       "QWidget#Window QRadioButton::indicator:checked {"
                       " image: url(:/Assets/Images/General/ico_radio_selected); }"
                       "QPushButton#CloseButton { background-color: transparent; border: none; }"
                       "QWidget#Window QLineEdit, QWidget#Window QDoubleSpinBox { background-color: white; border: none;"
                       " color: rgb(33, 33, 33); }")
            .arg(QLatin1String(context))
        + extraStyle);

    Window = new QWidget(dialog);
    Window->setObjectName(QStringLiteral("Window"));
    // This leaves a 50 px margin on every side: 50 + 450 + 50 = 550 wide and 50 + 380 + 50 = 480
    // high.
    Window->setGeometry(50, 50, 450, 380);
    Window->setFixedSize(450, 380);
    // Needed for a plain QWidget to paint its style-sheet background.
    Window->setAttribute(Qt::WA_StyledBackground, true);

    WindowTitleLabel = new QLabel(text(context, title), Window);
    WindowTitleLabel->setObjectName(QStringLiteral("WindowTitleLabel"));
    WindowTitleLabel->setGeometry(20, 10, 100, 18);

    CloseButton = new QPushButton(Window);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setGeometry(422, 10, 18, 18);
    CloseButton->setIcon(QIcon(QStringLiteral(":/Assets/Images/General/ico_close")));
    // The icon is larger than the 18 x 18 button.
    CloseButton->setIconSize(QSize(26, 26));

    LocationGroupBox = new QGroupBox(Window);
    LocationGroupBox->setObjectName(QStringLiteral("LocationGroupBox"));
    LocationGroupBox->setGeometry(20, 50, 410, 105);
    LocationLabel = new QLabel(text(context, "Location"), LocationGroupBox);
    LocationLabel->setObjectName(QStringLiteral("LocationLabel"));
    LocationLabel->setGeometry(10, 5, 100, 20);
    NameLabel = new QLabel(text(context, "Name"), LocationGroupBox);
    NameLabel->setObjectName(QStringLiteral("NameLabel"));
    NameLabel->setGeometry(10, 35, 47, 20);
    // The default name is itself translated.
    NameLineEdit = new QLineEdit(text(context, "Untitled"), LocationGroupBox);
    NameLineEdit->setObjectName(QStringLiteral("NameLineEdit"));
    NameLineEdit->setGeometry(130, 35, 200, 20);
    BrowseLocationButton = new QPushButton(text(context, "Browse..."), LocationGroupBox);
    BrowseLocationButton->setObjectName(QStringLiteral("BrowseLocationButton"));
    BrowseLocationButton->setGeometry(10, 65, 85, 23);
    // Left empty here; showFolder fills it in.
    BrowseLocationLabel = new QLabel(LocationGroupBox);
    BrowseLocationLabel->setObjectName(QStringLiteral("BrowseLocationLabel"));
    BrowseLocationLabel->setGeometry(130, 65, 260, 20);

    OptionsGroupBox = new QGroupBox(Window);
    OptionsGroupBox->setObjectName(QStringLiteral("OptionsGroupBox"));
    OptionsGroupBox->setGeometry(20, 170, 410, 150);
    OptionsLabel = new QLabel(text(context, "Options"), OptionsGroupBox);
    OptionsLabel->setObjectName(QStringLiteral("OptionsLabel"));
    OptionsLabel->setGeometry(10, 5, 100, 20);

    CancelButton = new QPushButton(text(context, "Cancel"), Window);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setGeometry(270, 340, 75, 23);
    OkButton = new QPushButton(text(context, "OK"), Window);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    OkButton->setGeometry(355, 340, 75, 23);
    // Return is the dialog's own business (it first leaves a field): no button takes it.
    for (QPushButton *button : {CancelButton, BrowseLocationButton, OkButton}) {
        button->setCursor(Qt::PointingHandCursor);
        button->setAutoDefault(false);
        button->setDefault(false);
    }
}

namespace ExportDialogs {

QString startFolder()
{
    // Computed on every call, so each chooser opens at the most recently saved folder.
    return FileLocations::chooserFolder(UserInfo::getSavePath());
}

void showFolder(QLabel *label, const QString &folder)
{
    // Elided to the label's current width, so the label must already have its geometry, as build
    // gives it.
    label->setText(label->fontMetrics().elidedText(folder, Qt::ElideRight, label->width()));
    label->setToolTip(folder);
}

QString chooseFolder(QWidget *parent, const QString &title, const QString &start)
{
    return QFileDialog::getExistingDirectory(parent, title, start, QFileDialog::ShowDirsOnly);
}

void browseForFolder(QWidget *parent, const FolderChooser &chooser, const QString &title, QLabel *label)
{
    // The chooser is passed in by the caller; it is called with the current start folder.
    const QString chosen = chooser(parent, title, startFolder());
    // A cancelled choice leaves both the saved path and the label as they were.
    if (chosen.isEmpty())
        return;
    // A relative answer is made absolute against the current directory before it is saved.
    const QString folder = QDir(chosen).absolutePath();
    UserInfo::setSavePath(folder);
    showFolder(label, folder);
}

} // namespace ExportDialogs
