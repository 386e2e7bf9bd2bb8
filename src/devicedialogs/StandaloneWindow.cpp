/*
 * Dialog that lists the drawings stored on the device as thumbnail buttons, lets the user pick
 * some, and imports, replays or deletes them through the controller's file manager. A Show event
 * connects the manager's signals and asks for thumbnails. When they arrive, each is decoded into a
 * button in a four-column grid. Picks are kept twice: selectedFiles holds 1-based file numbers in
 * click order, and selectionFlags holds one flag per button by 0-based index. replayMode decides
 * whether the end of a download closes the window for replay or converts the files to .lmtr on
 * disk. A fade animation runs forward on show, and backward when closing, which ends in close().
 * The Close event resets the grid and drops the connections.
 */
#include "StandaloneWindow.h"

#include "DeviceDialogsLook.h"
#include "DeviceDialogsResources.h"
#include "FileDeletingWindow.h"
#include "FileLoadingWindow.h"
#include "core/ui/FadeInAnimation.h"
#include "core/FileLocations.h"
#include "core/InterfaceTexts.h"
#include "core/UserInfo.h"
#include "device/Converter.h"
#include "device/Kanvo.h"
#include "device/LUMETRAController.h"
#include "device/RecordingReader.h"
#include "dialogs/Notification.h"
#include "gl/LumetraTextureLoader.h"

#include <QAbstractAnimation>
#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>

using DeviceDialogsLook::make;

namespace {
// Select-all icon while not every thumbnail is picked.
const char *const InactiveIcon = ":/Assets/Images/General/ico_select_all_inactive";
const char *const ActiveIcon = ":/Assets/Images/General/ico_select_all_active";
// Grey background marks a picked thumbnail; UnselectedStyle restores white.
const char *const SelectedStyle =
    "QPushButton {  background-color: gray;border: none;margin: 0px;padding: 0px;border-color: white;}";
const char *const UnselectedStyle =
    "QPushButton {  background-color: white;border: none;margin: 0px;padding: 0px;border-color: rgb(33,33,33);}";
// decodeVignette accepts a thumbnail only when its first byte equals this value.
constexpr uchar VignetteCode = 16;
// Size of the blank white thumbnail used when one cannot be decoded.
constexpr int PlaceholderWidth = 91, PlaceholderHeight = 128;
} // namespace

// Form built in code rather than by uic. It holds raw pointers whose widgets belong to the dialog
// through their Qt parents; the dialog deletes only this holder.
class Ui_StandaloneWindow
{
public:
    QWidget *Window;
    QScrollArea *scrollArea;
    QWidget *scrollAreaWidgetContents;
    QHBoxLayout *horizontalLayout;
    QGridLayout *VignettesGrid;
    QLabel *lblWindowTitle;
    QPushButton *btnClose;
    QLabel *lblSelectedFilesTitle;
    QLabel *lblSelectedFilesNumber;
    QLabel *lblTotalFilesTitle;
    QLabel *lblFilesNumber;
    QFrame *frmInfos;
    QLabel *lblInfos;
    QProgressBar *progressBar;
    QPushButton *pbDelete;
    QPushButton *pbImport;
    QPushButton *pbReplay;
    QPushButton *pbSelectAll;

    // autoDefault is off so that pressing Enter in the dialog does not trigger whichever action
    // button has focus.
    static QPushButton *action(QWidget *parent, const char *name, QRect geometry)
    {
        QPushButton *b = make<QPushButton>(parent, name, geometry);
        b->setCursor(Qt::PointingHandCursor);
        b->setAutoDefault(false);
        return b;
    }

    void setupUi(QDialog *dialog)
    {
        dialog->setObjectName(QStringLiteral("StandaloneWindow"));
        // 50 + 620 + 50 = 720 and 50 + 470 + 50 = 570, so Window at (50, 50) leaves a 50-pixel
        // border on every side.
        dialog->setFixedSize(720, 570);
        dialog->setWindowModality(Qt::ApplicationModal);
        // The StandAloneWidget="true" rules match the dynamic property set on the counts frame and
        // its two title labels below; the number labels are styled by object name instead.
        dialog->setStyleSheet(QStringLiteral(
            "QDialog#StandaloneWindow { background: transparent; }"
            "QWidget#Window { background-color: rgb(52,52,52); }"
            "QFrame[StandAloneWidget=\"true\"] { background-color: rgb(33,33,33); }"
            "QLabel[StandAloneWidget=\"true\"] { color: white; background: transparent; }"
            "QLabel#lblWindowTitle { color: white; font-weight: bold; font-size: 13px; }"
            "QLabel#lblSelectedFilesNumber, QLabel#lblFilesNumber { color: white; }"
            "QPushButton#btnClose { background: transparent; border: none; }"
            "QScrollArea, QScrollArea > QWidget > QWidget { border: none; background: transparent; }"
            "QScrollBar:vertical { width: 8px; background: rgb(190,190,190); border: none; }"
            "QScrollBar::handle:vertical { background: rgb(140,140,140); }"));
        Window = make<QWidget>(dialog, "Window", QRect(50, 50, 620, 470));
        // A plain QWidget paints its style-sheet background only with this attribute set.
        Window->setAttribute(Qt::WA_StyledBackground, true);
        lblWindowTitle = make<QLabel>(Window, "lblWindowTitle", QRect(20, 12, 200, 24));
        btnClose = make<QPushButton>(Window, "btnClose", QRect(580, 8, 30, 30));
        btnClose->setIcon(QIcon(QStringLiteral(":/Assets/Images/General/ico_close")));
        btnClose->setIconSize(QSize(26, 26));
        btnClose->setAutoDefault(false);

        scrollArea = make<QScrollArea>(Window, "scrollArea", QRect(20, 45, 580, 330));
        // The contents widget follows the viewport size and grows as the grid gains rows, which
        // brings in the vertical scroll bar.
        scrollArea->setWidgetResizable(true);
        scrollAreaWidgetContents = new QWidget;
        scrollAreaWidgetContents->setObjectName(QStringLiteral("scrollAreaWidgetContents"));
        horizontalLayout = new QHBoxLayout(scrollAreaWidgetContents);
        horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
        VignettesGrid = new QGridLayout;
        VignettesGrid->setObjectName(QStringLiteral("VignettesGrid"));
        // Keeps thumbnails packed into the top-left corner instead of spread over the whole area.
        VignettesGrid->setAlignment(Qt::AlignTop | Qt::AlignLeft);
        horizontalLayout->addLayout(VignettesGrid);
        scrollArea->setWidget(scrollAreaWidgetContents);

        // Centred horizontally over the scroll area: both have their middle at x 310.
        frmInfos = make<QFrame>(Window, "frmInfos", QRect(160, 170, 300, 70));
        frmInfos->setStyleSheet(QStringLiteral("QFrame#frmInfos { background-color: rgb(229,229,229); }"));
        lblInfos = make<QLabel>(frmInfos, "lblInfos", QRect(10, 10, 280, 25));
        lblInfos->setAlignment(Qt::AlignCenter);
        lblInfos->setStyleSheet(QStringLiteral("color: rgb(40,40,40); font-weight: bold; background: transparent;"));
        progressBar = make<QProgressBar>(frmInfos, "progressBar", QRect(20, 45, 260, 8));
        progressBar->setTextVisible(false);
        progressBar->setStyleSheet(QStringLiteral("QProgressBar { background-color: rgb(210,210,210); border: none; }"
                                                  "QProgressBar::chunk { background-color: rgb(204,150,96); }"));

        auto *counts = make<QFrame>(Window, "frmCounts", QRect(20, 385, 270, 70));
        counts->setProperty("StandAloneWidget", true);
        lblSelectedFilesTitle = make<QLabel>(counts, "lblSelectedFilesTitle", QRect(12, 10, 150, 20));
        lblSelectedFilesTitle->setProperty("StandAloneWidget", true);
        lblSelectedFilesNumber = make<QLabel>(counts, "lblSelectedFilesNumber", QRect(170, 10, 80, 20));
        lblTotalFilesTitle = make<QLabel>(counts, "lblTotalFilesTitle", QRect(12, 38, 150, 20));
        lblTotalFilesTitle->setProperty("StandAloneWidget", true);
        lblFilesNumber = make<QLabel>(counts, "lblFilesNumber", QRect(170, 38, 80, 20));

        // Checkable; its icon is switched between the inactive and active images to show whether
        // everything is picked.
        pbSelectAll = action(Window, "pbSelectAll", QRect(300, 392, 120, 26));
        pbSelectAll->setCheckable(true);
        pbSelectAll->setIcon(QIcon(QString::fromLatin1(InactiveIcon)));
        pbReplay = action(Window, "pbReplay", QRect(300, 425, 90, 30));
        pbDelete = action(Window, "pbDelete", QRect(400, 425, 90, 30));
        pbImport = action(Window, "pbImport", QRect(500, 425, 100, 30));

        auto t = [](const char *s) { return QCoreApplication::translate("StandaloneWindow", s); };
        lblWindowTitle->setText(t("Load files"));
        lblSelectedFilesTitle->setText(t("Selected files"));
        lblSelectedFilesNumber->setText(t("0"));
        lblTotalFilesTitle->setText(t("Total files"));
        lblFilesNumber->setText(t("0"));
        lblInfos->setText(t("Infos"));
        pbDelete->setText(t("Delete"));
        pbImport->setText(t("Import"));
        pbReplay->setText(t("Replay"));
        pbSelectAll->setText(t("Select all"));
        // Connects the on_pbSelectAll_clicked, on_pbImport_clicked, on_pbReplay_clicked,
        // on_pbDelete_clicked and on_btnClose_clicked slots by object name, so those names must
        // stay in step.
        QMetaObject::connectSlotsByName(dialog);
    }
};

// The form is set up before the frameless look is applied, because that call uses form->Window.
// The loading and deleting windows receive the file manager as it is now, which is null without a
// controller. Every action starts disabled until thumbnails load.
StandaloneWindow::StandaloneWindow(QWidget *parent, LUMETRAController *controller)
    : QDialog(parent), controller(controller), form(new Ui_StandaloneWindow)
{
    initDeviceDialogsResources();
    form->setupUi(this);
    // The dialog filters its own events so that eventFilter sees its Show and starts the fade-in.
    installEventFilter(this);
    shadow = DeviceDialogsLook::applyFramelessLook(this, form->Window);
    form->pbSelectAll->setEnabled(false);
    // Sets the grid width used by addVignette; with 4 columns, index 5 lands at row 1, column 1.
    columns = 4;
    loadingWindow = new FileLoadingWindow(this, fileManager());
    deletingWindow = new FileDeletingWindow(this, fileManager());
    form->VignettesGrid->setSpacing(35);
    replayMode = false;
    form->frmInfos->hide();
    form->progressBar->setValue(0);
    form->progressBar->hide();
    form->pbReplay->hide();
    form->pbDelete->setEnabled(false);
    form->pbImport->setEnabled(false);
    form->pbReplay->setEnabled(false);
    fadeAnimation = fadeInAnimation(this);
    // Parenting the animation to the dialog makes it go away with the dialog.
    fadeAnimation->setParent(this);
    closing = false;
    connect(fadeAnimation, &QAbstractAnimation::finished, this, &StandaloneWindow::catchAnimTransitionIsFinished);
}

StandaloneWindow::~StandaloneWindow()
{
    // Connections are dropped first, so no manager signal reaches the window while it is being
    // torn down.
    disconnectFileManager();
    delete loadingWindow;
    delete deletingWindow;
    // Only the pointer holder is freed here; the widgets it points to are deleted through their Qt
    // parent.
    delete form;
}

FileManager *StandaloneWindow::fileManager() const
{
    // Null when there is no controller; every caller checks for that.
    return controller ? controller->getFileManager() : nullptr;
}

bool StandaloneWindow::deviceConnected() const
{
    // Only a connection state of exactly 1 counts as connected.
    return controller && controller->getKanvo() && controller->getKanvo()->getConnectionState() == 1;
}

// ---- thumbnails ----

QImage StandaloneWindow::decodeVignette(const QByteArray &vignette)
{
    // Layout: byte 0 is the code, byte 1 the height, byte 2 the width, then one bit per pixel, low
    // bit first. Each size fits in one byte, so it is at most 255.
    if (vignette.size() < 3 || uchar(vignette.at(0)) != VignetteCode)
        return QImage();
    const int height = uchar(vignette.at(1));
    const int width = uchar(vignette.at(2));
    if (width == 0 || height == 0)
        return QImage();
    // Colour index 0 is black and 1 is white. The fill makes the whole image white, so each set
    // bit paints one black pixel.
    QImage image(width, height, QImage::Format_Mono);
    image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    image.fill(1);
    const uchar *bits = reinterpret_cast<const uchar *>(vignette.constData()) + 3;
    const int bitCount = (vignette.size() - 3) * 8;
    // A short array leaves the remaining pixels white instead of reading past its end. For
    // example, a 91 x 128 image needs 11648 bits, or 1456 data bytes.
    const int pixels = qMin(width * height, bitCount);
    for (int i = 0; i < pixels; ++i) {
        if (bits[i / 8] & (1 << (i % 8)))
            image.setPixel(i / height, i % height, 0);
    }
    return image;
}

// An empty array for a bad index or a missing manager makes decoding fail and yields the
// placeholder. A button is added either way, so grid positions stay matched to file indices.
void StandaloneWindow::convertVignette(int index)
{
    FileManager *fm = fileManager();
    const QByteArray vignette = fm && index >= 0 && index < fm->vignettes.size() ? fm->vignettes.at(index) : QByteArray();
    QImage image = decodeVignette(vignette);
    if (image.isNull()) {
        // The log gives the 1-based file number, as shown to the user.
        qInfo().nospace() << "[Standalone] Can't find code for vignette  " << index + 1;
        image = QImage(PlaceholderWidth, PlaceholderHeight, QImage::Format_Mono);
        image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
        image.fill(1);
    }
    addVignette(index, image);
}

// The button is fixed at the image size plus 10 pixels each way. Its flag is appended next to it,
// so vignetteButtons and selectionFlags stay parallel only when indices are added in order from 0,
// as catchVignettesAreLoaded does after a reset.
void StandaloneWindow::addVignette(int index, const QImage &image)
{
    auto *button = new QPushButton(this);
    const QSize size(image.width() + 10, image.height() + 10);
    button->setMinimumSize(size);
    button->setMaximumSize(size);
    button->resize(size);
    button->setStyleSheet(QString::fromLatin1(UnselectedStyle));
    button->setIcon(QIcon(QPixmap::fromImage(image)));
    button->setIconSize(image.size());
    button->setProperty("vignetteIndex", index);
    // Row and column come from the index: index 9 with 4 columns goes to row 2, column 1.
    form->VignettesGrid->addWidget(button, index / columns, index % columns);
    form->scrollArea->setWidgetResizable(true);
    // The lambda captures the index by value, so each button reports its own position.
    connect(button, &QPushButton::clicked, this, [this, button, index] { vignetteClicked(button, index); });
    vignetteButtons.append(button);
    selectionFlags.append(false);
}

// Deletes the buttons only; selectionFlags is cleared separately, by resetWindow.
void StandaloneWindow::clearVignettes()
{
    for (QPushButton *button : qAsConst(vignetteButtons)) {
        form->VignettesGrid->removeWidget(button);
        delete button;
    }
    vignetteButtons.clear();
}

void StandaloneWindow::setVignetteSelected(QPushButton *button, bool selected)
{
    button->setStyleSheet(QString::fromLatin1(selected ? SelectedStyle : UnselectedStyle));
}

void StandaloneWindow::updateCounts()
{
    form->lblSelectedFilesNumber->setText(QString::number(selectedFiles.size()));
    form->lblFilesNumber->setText(QString::number(vignetteButtons.size()));
}

// Toggles one pick. A new pick appends its 1-based number, so the third thumbnail adds 3. Adding a
// second pick disables replay, and removing one that leaves exactly one re-enables it. Unpicking
// while Select all is checked switches the icon back to inactive but leaves the button checked.
// Indices outside the flags are ignored.
void StandaloneWindow::vignetteClicked(QPushButton *button, int index)
{
    if (index < 0 || index >= selectionFlags.size())
        return;
    if (!selectionFlags.at(index)) {
        setVignetteSelected(button, true);
        selectedFiles.append(index + 1);
        if (selectedFiles.size() > 1)
            form->pbReplay->setEnabled(false);
        selectionFlags[index] = true;
    } else {
        setVignetteSelected(button, false);
        selectedFiles.removeAll(index + 1);
        if (selectedFiles.size() == 1)
            form->pbReplay->setEnabled(true);
        if (form->pbSelectAll->isChecked())
            form->pbSelectAll->setIcon(QIcon(QString::fromLatin1(InactiveIcon)));
        selectionFlags[index] = false;
    }
    updateCounts();
}

// The list is rebuilt from scratch, so checking gives 1..n in grid order with no duplicates. The
// loop indexes selectionFlags as far as vignetteButtons reaches, which relies on the two lists
// having the same length.
void StandaloneWindow::on_pbSelectAll_clicked(bool checked)
{
    selectedFiles.clear();
    if (checked) {
        form->pbSelectAll->setIcon(QIcon(QString::fromLatin1(ActiveIcon)));
        form->pbReplay->setEnabled(false);
        for (int i = 0; i < vignetteButtons.size(); ++i) {
            selectionFlags[i] = true;
            selectedFiles.append(i + 1);
            form->lblSelectedFilesNumber->setText(QString::number(selectedFiles.size()));
            setVignetteSelected(vignetteButtons.at(i), true);
        }
    } else {
        form->pbSelectAll->setIcon(QIcon(QString::fromLatin1(InactiveIcon)));
        form->lblSelectedFilesNumber->setText(QStringLiteral("0"));
        form->pbReplay->setEnabled(true);
        for (int i = 0; i < vignetteButtons.size(); ++i) {
            selectionFlags[i] = false;
            setVignetteSelected(vignetteButtons.at(i), false);
        }
    }
}

// Buttons are built in index order, starting from the cleared grid that a reset leaves. The
// manager's raw thumbnails are then cleared so they are not decoded a second time, and the busy
// cursor set by loadVignettes is removed.
void StandaloneWindow::catchVignettesAreLoaded()
{
    FileManager *fm = fileManager();
    const int count = fm ? fm->vignettes.size() : 0;
    for (int i = 0; i < count; ++i)
        convertVignette(i);
    form->pbSelectAll->setEnabled(true);
    form->pbSelectAll->setStyleSheet(QStringLiteral("QPushButton{background-color : transparent;color :white;}"));
    form->pbDelete->setEnabled(true);
    form->pbImport->setEnabled(true);
    form->pbReplay->setEnabled(true);
    form->frmInfos->setCursor(Qt::ArrowCursor);
    form->lblFilesNumber->setText(QString::number(vignetteButtons.size()));
    if (fm)
        fm->vignettes.clear();
    form->progressBar->hide();
    form->frmInfos->hide();
}

void StandaloneWindow::catchVignetteNotLoaded(int fileID)
{
    qInfo().nospace() << "[Standalone] Vignette " << fileID << " not loaded";
}

// The percentage is cut to an int, so 42.7 shows as 42.
void StandaloneWindow::vignetteImportProgress(int, float, float fullImportPercentage)
{
    form->progressBar->show();
    form->progressBar->setValue(int(fullImportPercentage));
}

// ---- information panel and resets ----

void StandaloneWindow::showInfo(const QString &text, bool withProgress)
{
    form->lblInfos->setText(text);
    form->progressBar->setVisible(withProgress);
    form->frmInfos->show();
    form->frmInfos->raise();
}

// The total count comes from the manager before any thumbnail arrives; the busy cursor stays until
// catchVignettesAreLoaded.
void StandaloneWindow::loadVignettes()
{
    showInfo(tr_(82), true);
    form->lblSelectedFilesNumber->setText(QStringLiteral("0"));
    FileManager *fm = fileManager();
    form->lblFilesNumber->setText(QString::number(fm ? fm->getFilesNumber() : 0));
    if (fm)
        fm->loadVignettes();
    form->frmInfos->setCursor(Qt::BusyCursor);
}

// Starts from an empty grid, then either shows the message used when there is no manager or no
// file, or requests the thumbnails again.
void StandaloneWindow::reload()
{
    resetWindow();
    FileManager *fm = fileManager();
    if (!fm || fm->getFilesNumber() < 1)
        showInfo(tr_(80), false);
    else
        loadVignettes();
}

// Puts the window back to its state before loading: actions disabled, Select all unchecked, picks
// and thumbnails cleared, counts at zero. The info panel is left as it is.
void StandaloneWindow::resetWindow()
{
    form->frmInfos->setCursor(Qt::ArrowCursor);
    form->pbSelectAll->setChecked(false);
    form->pbSelectAll->setEnabled(false);
    form->pbSelectAll->setIcon(QIcon(QString::fromLatin1(InactiveIcon)));
    form->pbSelectAll->setStyleSheet(
        QStringLiteral("QPushButton{background-color : transparent;                                         color :gray;}"));
    form->pbDelete->setEnabled(false);
    form->pbImport->setEnabled(false);
    form->pbReplay->setEnabled(false);
    if (FileManager *fm = fileManager())
        fm->vignettes.clear();
    selectedFiles.clear();
    selectionFlags.clear();
    form->lblSelectedFilesNumber->setText(QStringLiteral("0"));
    form->lblFilesNumber->setText(QStringLiteral("0"));
    clearVignettes();
    form->progressBar->setValue(0);
}

// Any open progress window is closed before the grid is rebuilt from the new disk contents.
void StandaloneWindow::catchDiskStatusChanged()
{
    if (deletingWindow->isVisible())
        deletingWindow->close();
    if (loadingWindow->isVisible())
        loadingWindow->close();
    reload();
}

// Unlike a disk change, nothing is reloaded; the grid is emptied and only the disconnection
// message is shown.
void StandaloneWindow::catchKanvoIsDisconneted()
{
    if (deletingWindow->isVisible())
        deletingWindow->close();
    if (loadingWindow->isVisible())
        loadingWindow->close();
    resetWindow();
    showInfo(tr_(68), false);
}

// ---- import ----

void StandaloneWindow::on_pbImport_clicked()
{
    if (selectedFiles.isEmpty()) {
        Notification::warning(tr_(83), this);
        return;
    }
    // A replaceable chooser is used when set; otherwise the standard folder dialog opens.
    // Cancelling gives an empty string and stops here.
    const QString start = FileLocations::chooserFolder(UserInfo::getSavePath());
    const QString folder = chooseFolder ? chooseFolder(this, start)
                                        : QFileDialog::getExistingDirectory(this, tr_(1), start, QFileDialog::ShowDirsOnly);
    if (folder.isEmpty())
        return;
    const QString path = QFileInfo(folder).absoluteFilePath();
    // The folder is remembered as both the save and the load path before the device is checked, so
    // it is kept even if the import cannot start.
    UserInfo::setSavePath(path);
    UserInfo::setLoadPath(path);
    FileManager *fm = fileManager();
    if (!controller || !controller->getKanvo() || !fm)
        return;
    // Results of an earlier import are cleared so the counts at the end refer only to this one.
    convertedFiles.clear();
    failedFiles.clear();
    downloadedIds.clear();
    loadingWindow->catchFileImportProgress(0, 0.0f, 0.0f);
    loadingWindow->setFilesToLoad(selectedFiles.size());
    // Requests the picked files by their 1-based numbers, in click order.
    fm->loadFiles(QVector<int>(selectedFiles));
    loadingWindow->show();
}

void StandaloneWindow::catchFile2PSisLoaded(int fileID, int, int)
{
    // Ids are kept in arrival order; convert2PS2LMTR pairs the i-th downloaded file with the i-th
    // id here.
    downloadedIds.append(fileID);
}

void StandaloneWindow::catchFileNotLoaded(int fileID, int, int)
{
    qInfo().nospace() << "[Standalone] File " << fileID << " not loaded";
    failedFiles << QStringLiteral("#%1").arg(fileID);
}

// In replay mode the window closes and asks for playback instead of converting. Otherwise every
// downloaded file is converted, and a shortfall is reported. For example, with 5 picked and 3
// written, the loading window shows 3 of 5 and max(2, corrupted count). The downloaded files,
// corrupt numbers and ids are cleared in both cases.
void StandaloneWindow::catchAllFiles2PSAreLoaded()
{
    FileManager *fm = fileManager();
    if (replayMode) {
        close();
        emit playStandaloneFile();
    } else if (fm) {
        for (int i = 0; i < fm->files.size(); ++i)
            convert2PS2LMTR(i);
        // Only files really written count as imported; every other selected drawing (not
        // downloaded, corrupted, not saved) counts as failed and is named.
        const int selected = selectedFiles.size();
        const int failed = selected - convertedFiles.size();
        if (failed > 0 || !corruptedFiles.isEmpty()) {
            loadingWindow->setImportedCount(convertedFiles.size(), selected);
            loadingWindow->setCorruptedCount(qMax(failed, corruptedFiles.size()));
            loadingWindow->setFailedNames(failedFiles);
            qWarning().noquote() << "[Standalone] Drawings not imported:" << failedFiles.join(QStringLiteral(", "));
        }
    }
    if (fm)
        fm->files.clear();
    corruptedFiles.clear();
    downloadedIds.clear();
}

// A positive maxLayerCount overrides the texture loader's limit; zero or less defers to the
// loader.
int StandaloneWindow::layerLimit() const
{
    return maxLayerCount > 0 ? maxLayerCount : LumetraTextureLoader::instance()->getMaxLayerCount();
}

// Returns true only when a file was written. Every failure adds the drawing's device name to
// failedFiles, but only a decoding failure also adds its number to corruptedFiles. The output is
// named lmtr_file_<n>_ followed by the current time as yyyy_MM_dd_hh_mm_ss, in the save folder.
bool StandaloneWindow::convert2PS2LMTR(int index)
{
    Kanvo *kanvo = controller ? controller->getKanvo() : nullptr;
    if (!kanvo) {
        qWarning() << "[StandaloneWindow::convert2PS2LMTR] Null kanvo detected";
        return false;
    }
    FileManager *fm = fileManager();
    const int count = fm ? fm->files.size() : 0;
    if (index < 0 || index >= count) {
        qWarning() << "[StandaloneWindow::convert2PS2LMTR] File index out of range: " << index << "/" << count;
        return false;
    }
    const QByteArray recording = fm->files.at(index);
    const int n = index + 1;
    // The device number of this drawing, for the names of failures.
    const QString deviceName = QStringLiteral("#%1").arg(index < downloadedIds.size() ? downloadedIds.at(index) : n);
    const QString path = UserInfo::getSavePath() + QStringLiteral("/lmtr_file_") + QString::number(n) + QStringLiteral("_") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyy_MM_dd_hh_mm_ss")) +
                         QStringLiteral(".lmtr");
    Converter converter(nullptr);
    // The corner points are inclusive, hence the -1: x 10 with width 100 gives a right edge of 109
    // and a QRect width of 100.
    const QRect zone(QPoint(int(kanvo->getClientZoneX()), int(kanvo->getClientZoneY())),
                     QPoint(int(kanvo->getClientZoneX()) + int(kanvo->getClientZoneWidth()) - 1,
                            int(kanvo->getClientZoneY()) + int(kanvo->getClientZoneHeight()) - 1));
    if (!converter.prepareSerialization(path, zone)) {
        qWarning() << "[StandaloneWindow::convert2PS2LMTR] The device reports no drawing zone; file" << n << "not converted";
        failedFiles << deviceName;
        return false;
    }
    const RecordingReadResult read = readRecording(recording, converter, layerLimit());
    if (!read.ok) {
        // A truncated record and an unknown block type are logged differently; in the second case
        // the type byte is printed as a signed value.
        if (read.cutShort)
            qWarning() << "[StandaloneWindow] Record cut short (" << QString::number(read.badType) << ") while decoding file"
                       << n << "!";
        else
            qWarning() << "[StandaloneWindow] Unknow bloc type (" << QString::number(qint8(read.badType))
                       << ") while decoding file " << n << " !";
        corruptedFiles.append(n);
        failedFiles << deviceName;
        return false;
    }
    if (!converter.launchSerialization()) {
        qWarning() << "[StandaloneWindow::convert2PS2LMTR] File" << n << "could not be written to" << path;
        failedFiles << deviceName;
        return false;
    }
    convertedFiles << path;
    return true;
}

// ---- replay ----

void StandaloneWindow::on_pbReplay_clicked()
{
    // Replay shares the download path with import: replayMode makes catchAllFiles2PSAreLoaded
    // close the window instead of converting. The mode is only set when a manager exists.
    if (selectedFiles.isEmpty()) {
        Notification::warning(tr_(83), this);
        return;
    }
    if (FileManager *fm = fileManager()) {
        replayMode = true;
        fm->loadFiles(QVector<int>(selectedFiles));
    }
}

void StandaloneWindow::replayLoadedFile()
{
    // Reads the first downloaded file and leaves replay mode, so the next download converts again.
    if (FileManager *fm = fileManager())
        fm->readFile(0);
    replayMode = false;
}

// ---- deletion ----

void StandaloneWindow::on_pbDelete_clicked()
{
    if (selectedFiles.isEmpty()) {
        Notification::warning(tr_(83), this);
        return;
    }
    auto *box = new Notification(this);
    box->setType(NotificationType::Warning);
    box->setButtons(NotificationButton::Yes | NotificationButton::No);
    box->setText(tr_(84));
    // exec() blocks until the user answers; the box is freed right after. Anything but Yes, or a
    // missing manager, cancels the deletion.
    const int answer = box->exec();
    delete box;
    FileManager *fm = fileManager();
    if (answer != NotificationButton::Yes || !fm)
        return;
    // The progress window starts at 0 of the number of picked files before the request goes out.
    deletingWindow->setDeletedCount(0, selectedFiles.size());
    deletingWindow->setProgress(0);
    deletingWindow->show();
    fm->deleteFiles(QVector<int>(selectedFiles));
}

void StandaloneWindow::catchDeleteFileResponse(bool ok, int fileID, int fileIndex, int nbFilesToDelete)
{
    // Successful steps drive the progress window; failed ones are only logged.
    if (ok) {
        deletingWindow->setDeletedCount(fileIndex, nbFilesToDelete);
        deletingWindow->updateProgress(fileIndex, nbFilesToDelete);
    } else {
        qInfo().nospace() << "[Standalone] File " << fileID << " not deleted";
    }
}

void StandaloneWindow::catchAllFilesDeleted()
{
    // The deleting window is told it is done before the grid is emptied.
    deletingWindow->showDone();
    resetWindow();
    // Drawings may remain (not all were selected, or some were refused). The file manager
    // follows the end of a deletion with the device's disk status, which reloads the grid;
    // until then the window says it is loading, not that the card is empty.
    if (deviceConnected())
        showInfo(tr_(82), true);
    else
        showInfo(tr_(80), false);
}

void StandaloneWindow::catchFormatDiskResponse(bool ok)
{
    if (ok)
        qInfo() << "[Kanvo] Disk is formated";
}

// ---- failures ----

void StandaloneWindow::catchOperationTimeout(ActiveOperation activeOperation)
{
    qWarning().nospace() << "[StandaloneWindow::catchOperationTimeout] Catch operation timed out! Active operation: "
                         << int(activeOperation);
    QString text;
    switch (activeOperation) {
    case ActiveOperation_DownloadingFile:
        if (loadingWindow->isVisible())
            loadingWindow->close();
        text = tr_(81);
        break;
    case ActiveOperation_DownloadingFileBloc:
        qWarning() << "[StandaloneWindow::catchOperationTimeout] Downloading file bloc operation timed out!";
        text = tr_(81);
        break;
    case ActiveOperation_DownloadingVignetteBloc:
        qWarning() << "[StandaloneWindow::catchOperationTimeout] Downloading vignette bloc operation timed out!";
        text = tr_(81);
        break;
    case ActiveOperation_DownloadingVignette:
        qWarning() << "[StandaloneWindow::catchOperationTimeout] Downloading vignette operation timed out!";
        text = tr_(81);
        break;
    case ActiveOperation_DeletingFiles:
        if (deletingWindow->isVisible())
            deletingWindow->close();
        text = tr_(85);
        break;
    default:
        return;
    }
    reload();
    Notification::warning(text, this);
}

void StandaloneWindow::catchOperationCanceled(ActiveOperation activeOperation)
{
    qInfo() << "[Standalone] Operation canceled";
    // Only a cancelled deletion reloads the grid; cancelled downloads are just logged.
    switch (activeOperation) {
    case ActiveOperation_DownloadingFile:
        qWarning() << "[StandaloneWindow::catchOperationCanceled] Downloading file operation canceled!";
        break;
    case ActiveOperation_DownloadingFileBloc:
        qWarning() << "[StandaloneWindow::catchOperationCanceled] Downloading file bloc operation canceled!";
        break;
    case ActiveOperation_DownloadingVignetteBloc:
        qWarning() << "[StandaloneWindow::catchOperationCanceled] Downloading vignette bloc operation canceled!";
        break;
    case ActiveOperation_DownloadingVignette:
        qWarning() << "[StandaloneWindow::catchOperationCanceled] Downloading vignette operation canceled!";
        break;
    case ActiveOperation_DeletingFiles:
        reload();
        break;
    default:
        break;
    }
}

// ---- opening and closing ----

void StandaloneWindow::connectFileManager()
{
    // Existing connections are dropped first, so showing the window again does not connect the
    // signals twice. Without a controller or manager, nothing is connected.
    disconnectFileManager();
    FileManager *fm = fileManager();
    if (!controller || !fm)
        return;
    // Handles are kept so disconnectFileManager removes exactly these connections and no others
    // made on the same objects.
    fileManagerConnections
        << connect(controller, &LUMETRAController::kanvoIsDisconnectedSignal, this, &StandaloneWindow::catchKanvoIsDisconneted)
        << connect(fm, &FileManager::filesAreLoaded, this, &StandaloneWindow::catchAllFiles2PSAreLoaded)
        << connect(fm, &FileManager::fileIsLoaded, this, &StandaloneWindow::catchFile2PSisLoaded)
        << connect(fm, &FileManager::fileNotLoaded, this, &StandaloneWindow::catchFileNotLoaded)
        << connect(fm, &FileManager::vignettesAreLoaded, this, &StandaloneWindow::catchVignettesAreLoaded)
        << connect(fm, &FileManager::vignetteNotLoaded, this, &StandaloneWindow::catchVignetteNotLoaded)
        << connect(fm, &FileManager::vignetteImportProgress, this, &StandaloneWindow::vignetteImportProgress)
        << connect(fm, &FileManager::formatDiskOperation, this, &StandaloneWindow::catchFormatDiskResponse)
        << connect(fm, &FileManager::deleteFileOperation, this, &StandaloneWindow::catchDeleteFileResponse)
        << connect(fm, &FileManager::filesAreDeleted, this, &StandaloneWindow::catchAllFilesDeleted)
        << connect(fm, &FileManager::diskStatusChanged, this, &StandaloneWindow::catchDiskStatusChanged)
        << connect(fm, &FileManager::operationTimeout, this, &StandaloneWindow::catchOperationTimeout)
        << connect(fm, &FileManager::operationCanceled, this, &StandaloneWindow::catchOperationCanceled)
        << connect(loadingWindow, &FileLoadingWindow::closeStandAloneWindow, this, &QDialog::close);
}

void StandaloneWindow::disconnectFileManager()
{
    for (const QMetaObject::Connection &c : qAsConst(fileManagerConnections))
        disconnect(c);
    fileManagerConnections.clear();
}

bool StandaloneWindow::event(QEvent *e)
{
    // Connections are made on every show, before any request goes out, so no reply is missed. The
    // panel then shows either the disconnected message, the empty-card message with actions
    // disabled, or a thumbnail load.
    if (e->type() == QEvent::Show) {
        connectFileManager();
        FileManager *fm = fileManager();
        if (!deviceConnected()) {
            showInfo(tr_(68), false);
        } else if (!fm || fm->getFilesNumber() <= 0) {
            showInfo(tr_(80), false);
            form->pbDelete->setEnabled(false);
            form->pbImport->setEnabled(false);
            form->pbReplay->setEnabled(false);
        } else {
            loadVignettes();
        }
    } else if (e->type() == QEvent::Close) {
        // On close, the window resets and drops its connections, so manager signals stop reaching
        // a hidden window.
        emit activateDrawingSheet();
        resetWindow();
        disconnectFileManager();
    }
    return QDialog::event(e);
}

bool StandaloneWindow::eventFilter(QObject *watched, QEvent *e)
{
    // The fade-in starts on every show; KeepWhenStopped keeps the animation object for later runs.
    if (watched == this && e->type() == QEvent::Show) {
        fadeAnimation->setDirection(QAbstractAnimation::Forward);
        fadeAnimation->start(QAbstractAnimation::KeepWhenStopped);
    }
    return QDialog::eventFilter(watched, e);
}

void StandaloneWindow::keyPressEvent(QKeyEvent *e)
{
    // Escape goes through the fading close rather than QDialog's reject. No key is passed on to
    // QDialog, so other keys do nothing here.
    if (e->key() == Qt::Key_Escape)
        on_btnClose_clicked();
}

void StandaloneWindow::on_btnClose_clicked()
{
    // Any running manager operation is cancelled first. A click while a fade is still running,
    // such as during the fade-in, is otherwise ignored.
    if (FileManager *fm = fileManager())
        fm->cancelOperation();
    if (fadeAnimation->state() == QAbstractAnimation::Running)
        return;
    closing = true;
    fadeAnimation->setDirection(QAbstractAnimation::Backward);
    fadeAnimation->start(QAbstractAnimation::KeepWhenStopped);
}

void StandaloneWindow::catchAnimTransitionIsFinished()
{
    // finished fires after both directions; only a backward run started by the close button, which
    // sets closing, closes the window.
    if (!closing)
        return;
    closing = false;
    close();
}

void StandaloneWindow::catchCloseStandAloneWindow()
{
    close();
}
