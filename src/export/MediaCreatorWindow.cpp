/*
 * Frameless dialog that gathers the options of a video export: file name, folder, container,
 * resolution and duration in seconds. The shared ExportDialogForm supplies the name field, folder
 * label, buttons and option group, and setupUi adds the format, resolution and duration controls.
 * Earlier choices are restored from UserInfo if they were saved. The OK button stores them again
 * and closes with result 1, and getMediaExportParameters then turns the form into
 * ExportParameters. The window fades in when shown and fades out before closing through its close
 * button.
 */
#include "MediaCreatorWindow.h"

#include "core/ui/DialogLook.h"
#include "core/ui/FadeInAnimation.h"
#include "core/InterfaceTexts.h"
#include "core/UserInfo.h"

#include <QAbstractAnimation>
#include <QDebug>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGraphicsDropShadowEffect>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegExpValidator>

#include <cmath>

class Ui_MediaCreatorWindow : public ExportDialogForm
{
public:
    QLabel *FormatLabel = nullptr;
    QWidget *FormatWidget = nullptr;
    QRadioButton *FormatMP4Button = nullptr;
    QRadioButton *FormatAVIButton = nullptr;
    QLabel *ResolutionLabel = nullptr;
    QWidget *ResolutionWidget = nullptr;
    QRadioButton *ResolutionHigthButton = nullptr;
    QRadioButton *ResolutionCustomButton = nullptr;
    QLabel *TimeLabel = nullptr;
    QDoubleSpinBox *TimeLineEdit = nullptr;
    QLabel *SecondsLabel = nullptr;
    QLabel *AdditionalTimeLabel = nullptr;

    // Creates a radio button with the given text, object name and geometry. Radio buttons are
    // exclusive among siblings, so each group of choices sits in its own container widget.
    static QRadioButton *radio(const QString &label, QWidget *parent, const char *name, QRect geometry)
    {
        auto *button = new QRadioButton(label, parent);
        button->setObjectName(QLatin1String(name));
        button->setGeometry(geometry);
        return button;
    }

    void setupUi(QDialog *dialog)
    {
        static const char *Context = "MediaCreatorWindow";
        build(dialog, Context, "Video export", QStringLiteral("QLabel#AdditionalTimeLabel { font-size: 11px; }"));
        dialog->setWindowModality(Qt::NonModal);
        FormatLabel = new QLabel(text(Context, "Format"), OptionsGroupBox);
        FormatLabel->setObjectName(QStringLiteral("FormatLabel"));
        FormatLabel->setGeometry(10, 35, 75, 20);
        FormatWidget = new QWidget(OptionsGroupBox);
        FormatWidget->setObjectName(QStringLiteral("FormatWidget"));
        FormatWidget->setGeometry(10, 65, 80, 70);
        FormatMP4Button = radio(QStringLiteral(".mp4"), FormatWidget, "FormatMP4Button", QRect(0, 0, 82, 20));
        FormatMP4Button->setChecked(true);
        FormatAVIButton = radio(QStringLiteral(".avi"), FormatWidget, "FormatAVIButton", QRect(0, 25, 82, 20));
        ResolutionLabel = new QLabel(text(Context, "Resolution"), OptionsGroupBox);
        ResolutionLabel->setObjectName(QStringLiteral("ResolutionLabel"));
        ResolutionLabel->setGeometry(130, 35, 75, 20);
        ResolutionWidget = new QWidget(OptionsGroupBox);
        ResolutionWidget->setObjectName(QStringLiteral("ResolutionWidget"));
        ResolutionWidget->setGeometry(130, 65, 140, 70);
        ResolutionHigthButton = radio(text(Context, "A5 (1240 x 874)"), ResolutionWidget, "ResolutionHigthButton",
                                      QRect(0, 0, 140, 20));
        ResolutionHigthButton->setChecked(true);
        // Occupies the same place as the A5 button. Only one of the two is visible at a time,
        // swapped by toStandardResolution and setCustomResolution.
        ResolutionCustomButton = radio(QString(), ResolutionWidget, "ResolutionCustomButton", QRect(0, 0, 140, 20));
        TimeLabel = new QLabel(text(Context, "Duration"), OptionsGroupBox);
        TimeLabel->setObjectName(QStringLiteral("TimeLabel"));
        TimeLabel->setGeometry(295, 35, 75, 20);
        TimeLineEdit = new QDoubleSpinBox(OptionsGroupBox);
        TimeLineEdit->setObjectName(QStringLiteral("TimeLineEdit"));
        TimeLineEdit->setGeometry(295, 65, 35, 20);
        TimeLineEdit->setButtonSymbols(QAbstractSpinBox::NoButtons);
        TimeLineEdit->setInputMethodHints(Qt::ImhDigitsOnly);
        // Whole seconds from 1 to 999, 15 by default; setDuration can switch it to one decimal.
        TimeLineEdit->setDecimals(0);
        TimeLineEdit->setRange(1, 999);
        TimeLineEdit->setValue(15);
        SecondsLabel = new QLabel(text(Context, "second(s)"), OptionsGroupBox);
        SecondsLabel->setObjectName(QStringLiteral("SecondsLabel"));
        SecondsLabel->setGeometry(335, 65, 75, 20);
        AdditionalTimeLabel = new QLabel(
            text(Context, "Important : your final drawing will appear for 2 additional seconds at the end of the video."),
            OptionsGroupBox);
        AdditionalTimeLabel->setObjectName(QStringLiteral("AdditionalTimeLabel"));
        // Below the format buttons: laid over them, the note took the clicks meant for ".avi".
        AdditionalTimeLabel->setGeometry(10, 112, 391, 36);
        AdditionalTimeLabel->setAlignment(Qt::AlignCenter);
        AdditionalTimeLabel->setWordWrap(true);
        QMetaObject::connectSlotsByName(dialog);
    }
};

MediaCreatorWindow::MediaCreatorWindow(QWidget *parent)
    : QDialog(parent)
    // Letters of any script, digits, "-", "_" and spaces: the default name in the user's
    // language ("Sin título", "未命名") stays editable. Dots and path characters stay out.
    , nameValidator(new QRegExpValidator(QRegExp(QStringLiteral("[\\w\\- ]*"), Qt::CaseSensitive), this))
    , ui(new Ui_MediaCreatorWindow)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // No shadow where the window system does not composite (the margin would show black).
    shadow = DialogLook::applyShadow(this, ui->Window);

    ui->NameLineEdit->setAttribute(Qt::WA_MacShowFocusRect, false);
    ui->NameLineEdit->setValidator(nameValidator);
    // Names are limited to 25 characters.
    ui->NameLineEdit->setMaxLength(25);
    // The close button fades the window out first, while Cancel rejects at once with no animation.
    connect(ui->CloseButton, SIGNAL(clicked()), this, SLOT(catchCloseEvent()));
    connect(ui->CancelButton, SIGNAL(clicked()), this, SLOT(reject()));
    // The folder label's tool tip carries the chosen folder path, which getFilePath and
    // keyPressEvent read.
    ExportDialogs::showFolder(ui->BrowseLocationLabel, ExportDialogs::startFolder());

    // Only after an earlier OK has stored the choices. Otherwise setupUi's defaults stay: MP4, A5
    // and 15 seconds.
    if (UserInfo::getMediaExportParametersState()) {
        ui->NameLineEdit->setText(UserInfo::getMediaExportName());
        // Stored format codes are 0 for AVI and 1 for MP4, the same codes checkedFormat returns.
        switch (UserInfo::getMediaExportFormat()) {
        case 0: ui->FormatAVIButton->setChecked(true); break;
        case 1: ui->FormatMP4Button->setChecked(true); break;
        default: qWarning() << "Undefined format detected"; break;
        }
        switch (UserInfo::getMediaExportResolution()) {
        case 0: ui->ResolutionHigthButton->setChecked(true); break;
        case 99: ui->ResolutionCustomButton->setChecked(true); break;
        default: qWarning() << "Undefined resolution detected"; break;
        }
        ui->TimeLineEdit->setValue(UserInfo::getMediaExportTime());
    }
    // The dialog watches its own events: a mouse release clears focus from the text fields, and
    // each Show starts the fade-in.
    installEventFilter(this);
    // Stays hidden until setCustomResolution is called.
    ui->ResolutionCustomButton->hide();

    fadeAnimation = fadeInAnimation(this);
    isClosing = false;
    // One animation serves both directions; when it finishes, isClosing decides whether the window
    // closes.
    connect(fadeAnimation, SIGNAL(finished()), this, SLOT(catchAnimTransitionIsFinished()));
}

MediaCreatorWindow::~MediaCreatorWindow()
{
    // The window filters its own events, which read the form.
    removeEventFilter(this);
    delete fadeAnimation;
    delete ui;
}

// Shows the A5 choice with width and height swapped for a vertical sheet, matching
// getMediaExportParameters, then reapplies the saved resolution choice.
void MediaCreatorWindow::toStandardResolution(Qt::Orientation orientation)
{
    // The size the record will carry for this sheet (getMediaExportParameters).
    ui->ResolutionHigthButton->setText(orientation == Qt::Vertical ? tr("A5 (874 x 1240)") : tr("A5 (1240 x 874)"));
    ui->ResolutionHigthButton->show();
    ui->ResolutionCustomButton->hide();
    switch (UserInfo::getMediaExportResolution()) {
    case 0: ui->ResolutionHigthButton->setChecked(true); break;
    case 99: ui->ResolutionCustomButton->setChecked(true); break;
    default: qWarning() << "[MediaCreatorWindow::MediaCreatorWindow] Undefined resolution."; break;
    }
}

// Replaces the A5 choice with a "width x height" choice, for example "1920 x 1080", and checks it
// at once. The size is kept for getMediaExportParameters.
void MediaCreatorWindow::setCustomResolution(qint32 width, qint32 height)
{
    ui->ResolutionHigthButton->hide();
    ui->ResolutionCustomButton->show();
    ui->ResolutionCustomButton->setText(QStringLiteral("%1 x %2").arg(width).arg(height));
    ui->ResolutionCustomButton->setChecked(true);
    customWidth = width;
    customHeight = height;
}

void MediaCreatorWindow::setDuration(double seconds)
{
    // One decimal, so a duration such as 12.3 seconds shows as given; resetDurationPrecision
    // returns to whole seconds.
    ui->TimeLineEdit->setDecimals(1);
    ui->TimeLineEdit->setValue(seconds);
}

void MediaCreatorWindow::resetDurationPrecision()
{
    ui->TimeLineEdit->setDecimals(0);
}

void MediaCreatorWindow::lockDuration()
{
    // The value stays visible while read-only, and getMediaExportParameters still reads it.
    ui->TimeLineEdit->setReadOnly(true);
}

void MediaCreatorWindow::unlockDuration()
{
    ui->TimeLineEdit->setReadOnly(false);
}

// Returns 0 for AVI, 1 for MP4 and -1 when neither is checked. The same codes are stored in
// UserInfo and cast to MediaType.
int MediaCreatorWindow::checkedFormat() const
{
    if (ui->FormatAVIButton->isChecked())
        return 0;
    if (ui->FormatMP4Button->isChecked())
        return 1;
    return -1;
}

// Returns 0 for the A5 size, 99 for the custom size and -1 when neither is checked.
int MediaCreatorWindow::checkedResolution() const
{
    if (ui->ResolutionHigthButton->isChecked())
        return 0;
    if (ui->ResolutionCustomButton->isChecked())
        return 99;
    return -1;
}

QString MediaCreatorWindow::getSelectedFormat()
{
    switch (checkedFormat()) {
    case 0: return QStringLiteral(".avi");
    case 1: return QStringLiteral(".mp4");
    // With no format checked, the path gets no extension.
    default: qWarning() << "Undefined format selected"; return QString();
    }
}

QString MediaCreatorWindow::getFilePath()
{
    // The folder comes from the label's tool tip, followed by the name and the extension: folder
    // F, name "clip" and MP4 give "F/clip.mp4".
    return ui->BrowseLocationLabel->toolTip() + QLatin1Char('/') + ui->NameLineEdit->text() + getSelectedFormat();
}

ExportParameters MediaCreatorWindow::getMediaExportParameters(Qt::Orientation orientation)
{
    ExportParameters parameters;
    parameters.name = ui->NameLineEdit->text();
    parameters.filePath = getFilePath();
    const int format = checkedFormat();
    // With no format checked, type keeps the ExportParameters default.
    if (format >= 0)
        parameters.type = MediaType(format);
    switch (checkedResolution()) {
    case 0:
        parameters.resolution = 0;
        // A vertical sheet gives 874 × 1240; any other orientation gives 1240 × 874.
        parameters.width = orientation == Qt::Vertical ? 874 : 1240;
        parameters.height = orientation == Qt::Vertical ? 1240 : 874;
        break;
    case 99:
        parameters.resolution = 99;
        parameters.width = customWidth;
        parameters.height = customHeight;
        break;
    // With no resolution checked, width, height and resolution keep the ExportParameters defaults.
    default:
        qWarning() << "Unsetted resolution!";
        break;
    }
    // The fraction is dropped, so 12.7 seconds becomes 12.
    parameters.duration = qint32(std::trunc(ui->TimeLineEdit->value()));
    return parameters;
}

void MediaCreatorWindow::on_BrowseLocationButton_clicked()
{
    ExportDialogs::browseForFolder(this, folderChooser, tr_(5), ui->BrowseLocationLabel);
}

void MediaCreatorWindow::on_ResolutionHigthButton_clicked()
{
    // Clicking the already checked A5 button keeps it checked.
    ui->ResolutionHigthButton->setChecked(true);
}

void MediaCreatorWindow::on_OkButton_clicked()
{
    // Stores every choice, codes of -1 included, and marks them as saved so the next window
    // restores them.
    UserInfo::setMediaExportName(ui->NameLineEdit->text());
    const int format = checkedFormat();
    if (format < 0)
        qWarning() << "Undefined format setted";
    UserInfo::setMediaExportFormat(format);
    const int resolution = checkedResolution();
    if (resolution < 0)
        qWarning() << "Undefined resolution setted";
    UserInfo::setMediaExportResolution(resolution);
    // Truncated the same way as in getMediaExportParameters.
    UserInfo::setMediaExportTime(qint32(std::trunc(ui->TimeLineEdit->value())));
    UserInfo::setMediaExportParametersState(true);
    // Closes with result 1, the value of QDialog::Accepted.
    done(1);
}

void MediaCreatorWindow::catchCloseEvent()
{
    // A click while any fade runs, in or out, is ignored, so the close starts only once.
    if (fadeAnimation->state() == QAbstractAnimation::Running)
        return;
    isClosing = true;
    // Running the fade-in animation backward fades the window out.
    fadeAnimation->setDirection(QAbstractAnimation::Backward);
    fadeAnimation->start();
}

void MediaCreatorWindow::catchAnimTransitionIsFinished()
{
    // finished also fires after the fade-in; isClosing limits closing to the end of the fade-out.
    if (isClosing) {
        isClosing = false;
        close();
    }
}

void MediaCreatorWindow::keyPressEvent(QKeyEvent *event)
{
    // Every other key is dropped: Escape does not close the dialog.
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return;
    // Enter first takes focus out of a field being edited. With no field focused, it confirms when
    // a folder is set and otherwise opens the folder browser.
    if (ui->NameLineEdit->hasFocus())
        ui->NameLineEdit->clearFocus();
    else if (ui->TimeLineEdit->hasFocus())
        ui->TimeLineEdit->clearFocus();
    else if (!ui->BrowseLocationLabel->toolTip().isEmpty())
        on_OkButton_clicked();
    else
        on_BrowseLocationButton_clicked();
}

bool MediaCreatorWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this) {
        // A click on the dialog's background ends editing in the text fields.
        if (event->type() == QEvent::MouseButtonRelease) {
            if (ui->NameLineEdit->hasFocus())
                ui->NameLineEdit->clearFocus();
            if (ui->TimeLineEdit->hasFocus())
                ui->TimeLineEdit->clearFocus();
        } else if (event->type() == QEvent::Show) {
            // Every Show replays the fade-in from the start.
            fadeAnimation->setDirection(QAbstractAnimation::Forward);
            fadeAnimation->start();
        }
    }
    // The event continues to normal handling; this filter never consumes it.
    return QDialog::eventFilter(watched, event);
}
