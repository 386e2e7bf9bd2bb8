/*
 * Builds the GIF options dialog in code on top of the shared export form and restores the last
 * stored name and resolution. It turns the radio buttons and speed slider into an ExportParameters
 * record, and stores the name and resolution when OK is pressed. Ui_GIFCreatorWindow adds the
 * resolution and speed widgets to the form's options box; the slots are wired by their names.
 * Return or Enter, and a mouse release on the dialog, take focus away from the name field.
 */
#include "GIFCreatorWindow.h"

#include "core/ui/DialogLook.h"
#include "core/InterfaceTexts.h"
#include "core/UserInfo.h"

#include <QDebug>
#include <QDir>
#include <QGraphicsDropShadowEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

// Adds the resolution and speed widgets to OptionsGroupBox with fixed pixel geometry and no
// layout; the widgets belong to their Qt parents.
class Ui_GIFCreatorWindow : public ExportDialogForm
{
public:
    QLabel *ResolutionLabel = nullptr;
    QWidget *ResolutionWidget = nullptr;
    QRadioButton *ResolutionHigthButton = nullptr;
    QRadioButton *ResolutionMediumButton = nullptr;
    QRadioButton *ResolutionLowButton = nullptr;
    QLabel *FrameRateLabel = nullptr;
    QSlider *SpeedSlider = nullptr;
    QLabel *Slow = nullptr;
    QLabel *Fast = nullptr;

    void setupUi(QDialog *dialog)
    {
        static const char *Context = "GIFCreatorWindow";
        build(dialog, Context, "GIF export",
              QStringLiteral(
                  "QSlider::groove:horizontal { height: 5px; width: 200px; background-color: rgb(82, 82, 82);"
                  " image: url(:/Assets/Images/General/slider_graduation); }"
                  "QSlider::handle:horizontal { width: 40px; height: 40px;"
                  " image: url(:/Assets/Images/General/ico_slider_cursor);"
                  " margin-bottom: -20px; margin-left: -20px; margin-right: -20px; }"));
        ResolutionLabel = new QLabel(text(Context, "Resolution"), OptionsGroupBox);
        ResolutionLabel->setObjectName(QStringLiteral("ResolutionLabel"));
        ResolutionLabel->setGeometry(10, 35, 75, 20);
        ResolutionWidget = new QWidget(OptionsGroupBox);
        ResolutionWidget->setObjectName(QStringLiteral("ResolutionWidget"));
        ResolutionWidget->setGeometry(10, 65, 100, 75);
        // The three buttons share ResolutionWidget as parent, so Qt keeps at most one checked;
        // their labels must match the sizes in getGIFExportParameters.
        ResolutionHigthButton = new QRadioButton(QStringLiteral("1240 x 874"), ResolutionWidget);
        ResolutionHigthButton->setObjectName(QStringLiteral("ResolutionHigthButton"));
        ResolutionHigthButton->setGeometry(0, 0, 100, 20);
        ResolutionMediumButton = new QRadioButton(QStringLiteral("620 x 438"), ResolutionWidget);
        ResolutionMediumButton->setObjectName(QStringLiteral("ResolutionMediumButton"));
        ResolutionMediumButton->setGeometry(0, 25, 100, 20);
        ResolutionMediumButton->setChecked(true);
        ResolutionLowButton = new QRadioButton(QStringLiteral("310 x 218"), ResolutionWidget);
        ResolutionLowButton->setObjectName(QStringLiteral("ResolutionLowButton"));
        ResolutionLowButton->setGeometry(0, 50, 100, 20);
        FrameRateLabel = new QLabel(text(Context, "Speed"), OptionsGroupBox);
        FrameRateLabel->setObjectName(QStringLiteral("FrameRateLabel"));
        FrameRateLabel->setGeometry(130, 35, 75, 20);
        SpeedSlider = new QSlider(Qt::Horizontal, OptionsGroupBox);
        SpeedSlider->setObjectName(QStringLiteral("SpeedSlider"));
        SpeedSlider->setGeometry(111, 26, 240, 100);
        SpeedSlider->setFixedWidth(240);
        SpeedSlider->setInvertedAppearance(false);
        // Slider positions 1 to 4 map to frame rates through framesPerSecond; the start value 1
        // gives 2 fps.
        SpeedSlider->setRange(1, 4);
        SpeedSlider->setPageStep(1);
        SpeedSlider->setValue(1);
        SpeedSlider->setTickPosition(QSlider::TicksBothSides);
        Slow = new QLabel(text(Context, "Slow"), OptionsGroupBox);
        Slow->setObjectName(QStringLiteral("Slow"));
        Slow->setGeometry(130, 100, 75, 20);
        Fast = new QLabel(text(Context, "Fast"), OptionsGroupBox);
        Fast->setObjectName(QStringLiteral("Fast"));
        Fast->setGeometry(310, 100, 75, 20);
        // This must follow the creation of every named widget, because it links each
        // on_<objectName>_<signal> slot to the widget with that name.
        QMetaObject::connectSlotsByName(dialog);
    }
};

GIFCreatorWindow::GIFCreatorWindow(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_GIFCreatorWindow)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // A frameless, translucent window lets the margin around the panel show the shadow.
    setAttribute(Qt::WA_TranslucentBackground);
    // No shadow where the window system does not composite (the margin would show black).
    shadow = DialogLook::applyShadow(this, ui->Window);

    ui->NameLineEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    ui->NameLineEdit->setMaxLength(25);
    ExportDialogs::showFolder(ui->BrowseLocationLabel, ExportDialogs::startFolder());

    // The stored name and resolution are restored only after OK has been pressed once; codes 1, 2
    // and 3 are high, medium and low.
    if (UserInfo::getGIFExportParametersState()) {
        ui->NameLineEdit->setText(UserInfo::getGIFExportName());
        switch (UserInfo::getGIFExportResolution()) {
        case 1: ui->ResolutionHigthButton->setChecked(true); break;
        case 2: ui->ResolutionMediumButton->setChecked(true); break;
        case 3: ui->ResolutionLowButton->setChecked(true); break;
        default: qWarning() << "Undefined resolution detected"; break;
        }
    }
    // Filtering its own events lets eventFilter see mouse releases on the dialog.
    installEventFilter(this);
}

GIFCreatorWindow::~GIFCreatorWindow()
{
    delete ui;
}

// Each slider step doubles the rate: 3 gives 8 fps, and 0 or 5 give 2.
qint32 GIFCreatorWindow::framesPerSecond(int sliderValue)
{
    switch (sliderValue) {
    case 2: return 4;
    case 3: return 8;
    case 4: return 16;
    default: return 2;
    }
}

// Returns -1 when no button is checked.
int GIFCreatorWindow::checkedResolution() const
{
    if (ui->ResolutionHigthButton->isChecked())
        return 1;
    if (ui->ResolutionMediumButton->isChecked())
        return 2;
    if (ui->ResolutionLowButton->isChecked())
        return 3;
    return -1;
}

ExportParameters GIFCreatorWindow::getGIFExportParameters(Qt::Orientation orientation)
{
    ExportParameters parameters;
    parameters.name = ui->NameLineEdit->text();
    parameters.filePath = getFilePath();
    parameters.resolution = checkedResolution();
    // For -1, width and height keep the record's defaults.
    switch (parameters.resolution) {
    case 1: parameters.width = 1240; parameters.height = 874; break;
    case 2: parameters.width = 620; parameters.height = 438; break;
    case 3: parameters.width = 310; parameters.height = 218; break;
    default: break;
    }
    // A vertical sheet turns 620 x 438 into 438 x 620.
    if (orientation == Qt::Vertical)
        std::swap(parameters.width, parameters.height);
    parameters.fps = framesPerSecond(ui->SpeedSlider->value());
    return parameters;
}

QString GIFCreatorWindow::getFilePath()
{
    // The folder is read from the browse label's tool tip: folder /tmp and name clip give
    // /tmp/clip.gif.
    return ui->BrowseLocationLabel->toolTip() + QLatin1Char('/') + ui->NameLineEdit->text() + QStringLiteral(".gif");
}

void GIFCreatorWindow::on_BrowseLocationButton_clicked()
{
    // The chooser set by setFolderChooser, chooseFolder by default, updates the label with the
    // chosen folder.
    ExportDialogs::browseForFolder(this, folderChooser, tr_(5), ui->BrowseLocationLabel);
}

void GIFCreatorWindow::on_CloseButton_clicked()
{
    close();
}

void GIFCreatorWindow::on_CancelButton_clicked()
{
    // The dialog's exec() returns 0.
    done(0);
}

void GIFCreatorWindow::on_OkButton_clicked()
{
    // The name and the resolution are stored even when the resolution is -1, after a warning.
    UserInfo::setGIFExportName(ui->NameLineEdit->text());
    const int resolution = checkedResolution();
    if (resolution < 0)
        qWarning() << "Undefined resolution setted";
    UserInfo::setGIFExportResolution(resolution);
    // This flag makes the next construction restore the stored name and resolution; exec() then
    // returns 1.
    UserInfo::setGIFExportParametersState(true);
    done(1);
}

void GIFCreatorWindow::keyPressEvent(QKeyEvent *event)
{
    // Every other key is dropped: Escape does not close the dialog.
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return;
    // Enter in the name field only leaves the field; otherwise it accepts once a folder is shown,
    // and opens the folder chooser when none is.
    if (ui->NameLineEdit->hasFocus())
        ui->NameLineEdit->clearFocus();
    else if (!ui->BrowseLocationLabel->toolTip().isEmpty())
        on_OkButton_clicked();
    else
        on_BrowseLocationButton_clicked();
}

bool GIFCreatorWindow::eventFilter(QObject *watched, QEvent *event)
{
    // A click elsewhere on the dialog leaves the name field; the event still goes on to the base
    // class.
    if (watched == this && event->type() == QEvent::MouseButtonRelease && ui->NameLineEdit->hasFocus())
        ui->NameLineEdit->clearFocus();
    return QDialog::eventFilter(watched, event);
}
