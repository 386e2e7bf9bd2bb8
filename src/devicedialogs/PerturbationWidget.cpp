/*
 * Runs the disturbance dialog. onlocStatus takes each localisation update (per-sensor values, an
 * overall level and a status code) and moves a state machine through NoDevice, DeviceOpened, Idle,
 * Favorable, Disturbed and BadInitialization; the device open and close slots and the pen-zone
 * flags also drive it. update_global_perturbation turns state and level into a current level and
 * colour, and refreshView picks the page and the indicator icon. While expanded,
 * update_scalar_field draws the field in software, and counters decide when the dialog pops up by
 * itself and closes again.
 */
#include "devicedialogs/PerturbationWidget.h"

#include "devicedialogs/PerturbationWidgetForm.h"

#include "core/UserInfo.h"
#include "core/ui/DialogLook.h"
#include "device/Kanvo.h"
#include "device/LUMETRAController.h"

#include <QCloseEvent>
#include <QDebug>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QSound>
#include <QStackedWidget>
#include <QSvgWidget>
#include <QTimer>
#include <QTransform>
#include <QtMath>

#include <cmath>

// Q_INIT_RESOURCE cannot be used inside a namespace, so it sits in this free function outside the
// anonymous one.
static void initPerturbationAssets()
{
    Q_INIT_RESOURCE(perturbation_assets);
}

namespace {

// The subscription bit that switchPenStream turns off while the dialog shows and back on when it
// hides.
const quint16 PenStreamMask = 0x08;

// Tiles show their icon and hide their text by colouring it transparent; on hover, the icon goes
// and the text appears. Dynamic properties select titles and tiles, and object names pick the
// icons shared by the error, warning and critical pages.
const char *const kStyleSheet = R"(
#Stack { border-radius: 5px; background-color: #252525; }
#Stack QLabel { color: #d0d0d0; font-size: 13px; }
#Stack QLabel[perturbationTitle="true"] { font-size: 15px; font-weight: 600; color: #ffffff; }
#Stack QLabel[disturberTile="true"] {
    background-color: #333333; color: transparent; font-size: 12px;
    background-position: center; background-repeat: no-repeat; border-radius: 4px; padding: 4px;
}
#Stack QLabel[disturberTile="true"]:hover { background-color: #4c4c4c; color: #d0d0d0; background-image: none; }
#error_pen, #warning_pen, #critical_pen { background-image: url(:/Assets/Images/PerturbationWidget/icon_pen); }
#error_smartphone, #warning_smartphone, #critical_smartphone { background-image: url(:/Assets/Images/PerturbationWidget/icon_phone); }
#error_headphones, #warning_headphones, #critical_headphones { background-image: url(:/Assets/Images/PerturbationWidget/icon_headphone); }
#error_metallic_objects, #warning_metallic_objects, #critical_metallic_objects { background-image: url(:/Assets/Images/PerturbationWidget/icon_metallic_objects); }
#error_refresh_button, #warning_refresh_button, #critical_refresh_button {
    font-weight: 600; color: #ffffff; background-color: rgb(204, 150, 96); border: none; border-radius: 4px;
}
)";

} // namespace

// The same Gaussian that buildKernel tabulates: 1 at the centre and exp(-0.5), about 0.61, at a
// distance of sigma.
float perturbationKernelWeight(float x, float y, float sigma)
{
    return std::exp(-(x * x + y * y) / (2.0f * sigma * sigma));
}

PerturbationWidget::PerturbationWidget(QWidget *parent, QPushButton *indicator_, LUMETRAController *controller_)
    : QDialog(parent), indicator(indicator_), parentWindow(parent), controller(controller_),
      fieldImage(FieldSize, FieldSize, QImage::Format_ARGB32)
{
    initPerturbationAssets();
    // A replaceable player; playNotificationSound goes through it.
    soundPlayer = [](const QString &resource) { QSound::play(resource); };
    initUi();
    setMouseTracking(true);
    ui->Window->setMouseTracking(true);
    // Filtering its own events and the panel's lets showing and hiding switch the pen stream, and
    // lets property changes retry the colour capture.
    installEventFilter(this);
    ui->Window->installEventFilter(this);
    setWindowModality(Qt::ApplicationModal);
    hide();
    buildKernel();
    currentLevel = previousLevel = 0;
    autoShown = false;
    penOutOfZone = true;
    update_global_perturbation(0);
}

PerturbationWidget::~PerturbationWidget()
{
    // The filter reads the form; the parent window's events may still reach it.
    removeEventFilter(this);
    if (parentWindow)
        parentWindow->removeEventFilter(this);
    delete ui;
    ui = nullptr;
}

void PerturbationWidget::initUi()
{
    calmCounter = 0;
    disturbedCounter = 0;
    ui = new Ui_PerturbationWidget;
    ui->setupUi(this);
    setStyleSheet(QString::fromLatin1(kStyleSheet));
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    const QString loader = QStringLiteral(":/Assets/Images/General/loader_searching.svg");
    for (QSvgWidget *w : {ui->error_LoadingWidget, ui->warning_LoadingWidget, ui->critical_LoadingWidget}) {
        w->load(loader);
        w->hide();
    }
    setAttribute(Qt::WA_TranslucentBackground);
    // Watching the parent's moves and resizes keeps the dialog centred over it.
    if (parentWindow)
        parentWindow->installEventFilter(this);
    for (QPushButton *b : {ui->error_refresh_button, ui->warning_refresh_button, ui->critical_refresh_button})
        connect(b, &QPushButton::clicked, this, &PerturbationWidget::forceRefresh);
    // Restores the stored choice; disableAutopopup writes it back and sets the checkbox icon.
    disableAutopopup(UserInfo::isPerturbationAutopopupDisabled());
    connect(ui->checkbox_autopopup, &QPushButton::clicked, this, &PerturbationWidget::disableAutopopup);
    centerOnParent();
}

// Tabulates the Gaussian for offsets from -half to half-1 on each axis, with the centre at index
// half: with half 3, side is 6 and offset 0 sits at index 3. half must equal KernelHalf, because
// splatSensor indexes the table with KernelHalf and KernelSide.
void PerturbationWidget::buildKernel()
{
    const float sigma = sigmaFactor * sigmaScale;
    const int half = int(std::lround(sigma * kernelExtentFactor));
    Q_ASSERT(half == KernelHalf);
    const int side = 2 * half;
    kernel.reset(new float[size_t(side) * size_t(side)]);
    const float divisor = 2.0f * sigma * sigma;
    for (int a = 0; a < side; ++a) {
        for (int b = 0; b < side; ++b) {
            const float dx = float(b - half), dy = float(a - half);
            kernel[size_t(a) * side + b] = std::exp(-(dx * dx + dy * dy) / divisor);
        }
    }
}

// A zero, negative or non-finite size is ignored and the last good one is kept. Positions are
// taken as given, and only their x and y are used.
void PerturbationWidget::init_client(float client_width, float client_height, QList<QVector3D> positions)
{
    // A zone of no size would put every sensor at infinity (or NaN) in the field image.
    if (std::isfinite(client_width) && client_width > 0)
        clientWidth = client_width;
    if (std::isfinite(client_height) && client_height > 0)
        clientHeight = client_height;
    sensorPositions = positions;
}

void PerturbationWidget::init_colors()
{
    if (!colorsCaptured)
        captureColors();
}

// Takes the medium and high colours from the style sheet through each frame's Base brush, then
// hides the frames.
void PerturbationWidget::captureColors()
{
    // The style sheet sets the frames' palettes when they are polished.
    for (QFrame *f : {ui->color_medium, ui->color_high, ui->color_low})
        f->ensurePolished();
    mediumColor = ui->color_medium->palette().brush(QPalette::Base).color();
    highColor = ui->color_high->palette().brush(QPalette::Base).color();
    ui->color_low->palette().brush(QPalette::Base).color(); // read, not used
    ui->color_medium->hide();
    ui->color_high->hide();
    ui->color_low->hide();
    currentColor = mediumColor;
    // A black medium colour counts as not captured yet, so later calls and property changes try
    // again. Once captured, the panel's filter is removed.
    if (currentColor.red() || currentColor.green() || currentColor.blue()) {
        colorsCaptured = true;
        ui->Window->removeEventFilter(this);
    }
}

// BadInitialization forces the level to 255, and NoDevice or DeviceOpened force it to 0, whatever
// value came in. A level at or above CriticalThreshold takes the high colour; every other level
// takes the medium one.
void PerturbationWidget::update_global_perturbation(float value)
{
    if (!colorsCaptured)
        captureColors();
    previousLevel = currentLevel;
    if (state == BadInitialization)
        currentLevel = 255;
    else if (state == NoDevice || state == DeviceOpened)
        currentLevel = 0;
    else
        currentLevel = value;
    currentColor = currentLevel >= CriticalThreshold ? highColor : mediumColor;
    refreshView();
}

// Starts from the waiting page and the ok icon, which NoDevice, DeviceOpened and any other
// unlisted state keep.
void PerturbationWidget::refreshView()
{
    ui->output_image->hide();
    iconLabel = ui->icon_ok;
    int page = Ui_PerturbationWidget::WaitingPage;
    // Only Disturbed and Idle set this, so the field image stays hidden on every other page.
    bool showImage = false;
    switch (state) {
    case BadInitialization:
        page = Ui_PerturbationWidget::BadInitializationPage;
        iconLabel = ui->icon_critical;
        break;
    case Favorable:
        page = Ui_PerturbationWidget::OkPage;
        break;
    case Disturbed:
        showImage = true;
        if (currentLevel < FavorableThreshold) {
            page = Ui_PerturbationWidget::OkPage;
        } else if (currentLevel < CriticalThreshold) {
            page = Ui_PerturbationWidget::WarningPage;
            iconLabel = ui->icon_warning;
        } else {
            page = Ui_PerturbationWidget::CriticalPage;
            iconLabel = ui->icon_critical;
        }
        break;
    case Idle:
        page = Ui_PerturbationWidget::IdlePage;
        showImage = true;
        break;
    default:
        break;
    }
    ui->Stack->setCurrentIndex(page);
    if (showImage) {
        ui->output_image->show();
        ui->output_image->raise();
    }
    if (indicator) {
        indicator->setVisible(true);
        indicator->setIcon(QIcon(iconLabel->pixmap(Qt::ReturnByValue)));
    }
}

// Does nothing while collapsed. The red channel of an opaque black image serves as a 0 to 255
// accumulator, and the second pass turns each red value into banded alpha of the current colour's
// hue, saturation and value.
void PerturbationWidget::update_scalar_field(QList<qreal> values)
{
    if (!expanded)
        return;
    if (!colorsCaptured)
        captureColors();
    fieldImage.fill(qRgba(0, 0, 0, 255));
    auto *pixels = reinterpret_cast<QRgb *>(fieldImage.bits());
    // Only sensors that have both a position and a value contribute.
    const int count = qMin(sensorPositions.size(), values.size());
    for (int i = 0; i < count; ++i)
        splatSensor(sensorPositions.at(i), float(values.at(i)), pixels);

    int h = 0, s = 0, v = 0;
    currentColor.getHsv(&h, &s, &v);
    const qreal alphaF = currentColor.alphaF();
    for (int r = 0; r < FieldSize; ++r) {
        for (int c = 0; c < FieldSize; ++c) {
            QRgb &px = pixels[r * FieldSize + c];
            const int red = qRed(px);
            // Red up to fieldCutOff gives no alpha. Above it, the excess is rounded up to whole
            // steps of alphaStep, each step adds alphaGain, and the total is scaled by the
            // colour's own alpha.
            const float m = red >= fieldCutOff ? float(red - fieldCutOff) : 0.0f;
            const int n = int(std::ceil(m / alphaStep) * alphaGain);
            const int alpha = int(alphaF * n);
            px = QColor::fromHsv(h, s, v, alpha).rgba();
        }
    }
    // Turned a quarter turn and stretched to the label's size, with the aspect ratio ignored.
    QPixmap pixmap = QPixmap::fromImage(fieldImage).transformed(QTransform().rotate(-90), Qt::FastTransformation);
    ui->output_image->setPixmap(
        pixmap.scaled(ui->output_image->width(), ui->output_image->height(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

// Maps the sensor from zone units to image pixels: a sensor at x 50 in a zone 200 wide lands at a
// quarter of FieldSize. It then adds value times the kernel over a square 2 * KernelHalf pixels
// wide around that point. The kernel is symmetric, so indexing it with the x offset first gives
// the same weights.
void PerturbationWidget::splatSensor(const QVector3D &position, float value, QRgb *pixels) const
{
    const float sx = float(FieldSize) * position.x() / clientWidth;
    const float sy = float(FieldSize) * position.y() / clientHeight;
    if (!std::isfinite(sx) || !std::isfinite(sy))
        return;
    for (int i = -KernelHalf; i < KernelHalf; ++i) {
        for (int j = -KernelHalf; j < KernelHalf; ++j) {
            const float fx = sx + float(i), fy = sy + float(j);
            // Column 0 and row 0 never receive a contribution (the field's historic bound).
            if (fx < 1.0f || fx >= float(FieldSize) || fy < 1.0f || fy >= float(FieldSize))
                continue;
            const int x = int(fx), y = int(fy);
            // Weights are truncated to whole units, and a negative value subtracts from the field.
            const int w = int(value * kernel[size_t(i + KernelHalf) * KernelSide + size_t(j + KernelHalf)]);
            const int sum = qRed(pixels[y * FieldSize + x]) + w;
            // Sums are clamped: 200 plus 60 stores 255, and anything below 0 stores 0.
            pixels[y * FieldSize + x] = qRgba(sum > 254 ? 255 : qMax(0, sum), 0, 0, 255);
        }
    }
}

// Status 3 and above only update the level, and status 2 counts towards BadInitialization. Any
// other status is classified by pen position and by level against FavorableThreshold.
void PerturbationWidget::onlocStatus(QList<qreal> innov, uchar levelDisturbance, uchar locStatus)
{
    // The state on entry decides the pen-out branch and whether the field is redrawn on becoming
    // Favorable.
    const quint8 entry = state;
    const float level = float(levelDisturbance);
    if (locStatus >= 3) {
        update_global_perturbation(level);
        return;
    }
    if (locStatus == 2) {
        // Counts every status-2 update since the last switch to state 2, consecutive or not.
        ++badInitCounter;
        // The first 100 such updates only refresh the level; the 101st switches to
        // BadInitialization and resets the count.
        if (badInitCounter <= 100) {
            update_global_perturbation(level);
            return;
        }
        badInitCounter = 0;
        state = BadInitialization;
        update_global_perturbation(level);
        if (!autoShown)
            tryAutoPopup();
        return;
    }
    if (penOutOfZone) {
        // With the pen out, Idle, NoDevice and DeviceOpened become Idle whatever the level.
        // Disturbed and Favorable are therefore only reached here from Favorable, Disturbed or
        // BadInitialization.
        if (entry == Idle || entry == NoDevice || entry == DeviceOpened) {
            state = Idle;
            update_scalar_field(innov);
            update_global_perturbation(level);
        } else if (levelDisturbance >= FavorableThreshold) {
            state = Disturbed;
            update_scalar_field(innov);
            update_global_perturbation(level);
        } else {
            state = Favorable;
            if (entry != Favorable)
                update_scalar_field(innov);
            calmStep(true, levelDisturbance);
        }
        return;
    }
    // With the pen in the zone and disturbance present, an expanded dialog turns Disturbed at
    // once. A collapsed one does so only after more than 100 disturbed updates, and any calm
    // update through calmStep clears that count; it then pops up unless it already popped up by
    // itself.
    if (levelDisturbance >= FavorableThreshold) {
        update_scalar_field(innov);
        bool popUp = false;
        if (expanded) {
            state = Disturbed;
            disturbedCounter = 0;
        } else if (++disturbedCounter > 100) {
            state = Disturbed;
            disturbedCounter = 0;
            popUp = !autoShown;
        }
        calmCounter = 0;
        update_global_perturbation(level);
        if (popUp)
            tryAutoPopup();
        return;
    }
    // While calm with the pen in, the state becomes Favorable only when expanded; a collapsed
    // dialog keeps its state.
    if (expanded) {
        state = Favorable;
        if (entry != Favorable)
            update_scalar_field(innov);
    }
    calmStep(false, levelDisturbance);
}

// A dialog that popped up by itself closes on the fourth calm update with no disturbed one in
// between, since disturbed updates reset calmCounter. idleSwitch makes a collapsed dialog Idle for
// calm updates with the pen out.
void PerturbationWidget::calmStep(bool idleSwitch, uchar level)
{
    if (autoShown) {
        if (++calmCounter > 3) {
            state = Favorable;
            autoShown = false;
            calmCounter = 0;
            qInfo() << "[Perturbation] Perturbations disappeared: closing perturbations widget...";
            expand(false);
            qInfo() << "[Perturbation] Perturbations widget closed";
        }
        disturbedCounter = 0;
        update_global_perturbation(float(level));
        return;
    }
    if (idleSwitch && !expanded)
        state = Idle;
    disturbedCounter = 0;
    calmCounter = 0;
    update_global_perturbation(float(level));
}

// Does nothing if already expanded or if the user turned the pop-up off. autoShown marks the
// showing as automatic, so calmStep may close it again.
void PerturbationWidget::tryAutoPopup()
{
    if (expanded)
        return;
    if (UserInfo::isPerturbationAutopopupDisabled()) {
        qInfo() << "[Perturbation] Perturbations reach critical level: user turned off perturbations widget auto-display!";
        return;
    }
    autoShown = true;
    qInfo() << "[Perturbation] Perturbations reach critical level: showing perturbations widget...";
    expand(true);
    playNotificationSound();
    qInfo() << "[Perturbation] Perturbations widget showed";
}

void PerturbationWidget::playNotificationSound()
{
    if (soundPlayer)
        soundPlayer(QStringLiteral(":/Sounds/notification"));
}

// expanded gates update_scalar_field. Hiding while the pen is out turns Favorable into Idle.
void PerturbationWidget::expand(bool b)
{
    expanded = b;
    if (b) {
        show();
    } else {
        hide();
        if (penOutOfZone && state == Favorable)
            state = Idle;
    }
}

void PerturbationWidget::keyPressEvent(QKeyEvent *event)
{
    // QDialog rejects on Escape, which hides the dialog without a close event, so the flag is
    // cleared here.
    if (event->key() == Qt::Key_Escape)
        expanded = false;
    QDialog::keyPressEvent(event);
}

void PerturbationWidget::closeEvent(QCloseEvent *event)
{
    expanded = false;
    QDialog::closeEvent(event);
}

void PerturbationWidget::on_kanvoOpened()
{
    state = DeviceOpened;
    update_global_perturbation(0);
}

void PerturbationWidget::on_kanvoClosed()
{
    state = NoDevice;
    update_global_perturbation(0);
}

void PerturbationWidget::catchPenInClientZone()
{
    penOutOfZone = false;
}

void PerturbationWidget::catchPenOutClientZone()
{
    penOutOfZone = true;
}

void PerturbationWidget::on_close_clicked()
{
    qInfo() << "[Perturbation] User closed perturbations widget: closing perturbations widget...";
    expand(false);
    qInfo() << "[Perturbation] Perturbations widget closed";
}

// Shows the loaders in place of the refresh buttons on all three pages and asks for a device
// refresh. After 1200 ms the buttons come back, whatever the refresh did.
void PerturbationWidget::forceRefresh()
{
    for (QSvgWidget *w : {ui->error_LoadingWidget, ui->warning_LoadingWidget, ui->critical_LoadingWidget})
        w->show();
    for (QPushButton *b : {ui->error_refresh_button, ui->warning_refresh_button, ui->critical_refresh_button})
        b->hide();
    emit requestKanvoRefresh();
    QTimer::singleShot(1200, this, &PerturbationWidget::hideLoadingWidget);
}

void PerturbationWidget::hideLoadingWidget()
{
    for (QSvgWidget *w : {ui->error_LoadingWidget, ui->warning_LoadingWidget, ui->critical_LoadingWidget})
        w->hide();
    for (QPushButton *b : {ui->error_refresh_button, ui->warning_refresh_button, ui->critical_refresh_button})
        b->show();
}

void PerturbationWidget::disableAutopopup(bool checked)
{
    UserInfo::setPerturbationAutopopupDisabled(checked);
    ui->checkbox_autopopup->setIcon(QIcon(checked ? QStringLiteral(":/Assets/Images/General/ico_select_all_active")
                                                  : QStringLiteral(":/Assets/Images/General/ico_select_all_inactive")));
}

// Gives the dialog the parent's size and centres it on the parent's centre in global coordinates
// (a parent 801 wide gives x 400), then centres the panel inside.
void PerturbationWidget::centerOnParent()
{
    if (!parentWindow)
        return;
    resize(parentWindow->size());
    const QPoint centre =
        parentWindow->mapToGlobal(QPoint((parentWindow->width() - 1) / 2, (parentWindow->height() - 1) / 2));
    move(centre.x() - width() / 2, centre.y() - height() / 2);
    ui->Window->move((width() - ui->Window->width()) / 2, (height() - ui->Window->height()) / 2);
    // Where nothing blends the translucent backdrop, it would paint the main window black:
    // the window is cut to its panel instead, as the other dialogs are without compositing.
    if (!DialogLook::windowSystemComposites())
        setMask(QRegion(QRect(ui->Stack->mapTo(this, QPoint(0, 0)), ui->Stack->size())));
}

void PerturbationWidget::paintEvent(QPaintEvent *event)
{
    // With compositing, the whole dialog lays a black veil of alpha 100 over the main window.
    if (DialogLook::windowSystemComposites()) {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(0, 0, 0, 100));
    }
    QDialog::paintEvent(event);
}

// Changes the subscription only with a controller and a device whose connection state and
// subscription mode pass the checks below; otherwise it does nothing.
void PerturbationWidget::switchPenStream(bool on)
{
    if (!controller)
        return;
    Kanvo *kanvo = controller->getKanvo();
    if (!kanvo || kanvo->getConnectionState() != 1 || controller->getSubscriptionMode() != 0)
        return;
    if (on)
        kanvo->subscribe(PenStreamMask);
    else
        kanvo->unsubscribe(PenStreamMask, true);
}

// Serves four roles: property changes on the dialog or panel retry the colour capture, parent
// moves and resizes re-centre the dialog, showing turns the pen stream off, and hiding turns it
// back on. The event then goes on to QDialog's filter.
bool PerturbationWidget::eventFilter(QObject *watched, QEvent *event)
{
    if ((watched == this || (ui && watched == ui->Window)) && event->type() == QEvent::DynamicPropertyChange
        && !colorsCaptured)
        captureColors();
    if (watched == parentWindow && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        centerOnParent();
    if (watched == this && event->type() == QEvent::Show)
        switchPenStream(false);
    if (watched == this && event->type() == QEvent::Hide)
        switchPenStream(true);
    return QDialog::eventFilter(watched, event);
}
