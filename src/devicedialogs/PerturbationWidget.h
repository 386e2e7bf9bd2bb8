// The magnetic-environment window: from the device's localisation status stream it keeps
// a verdict (favourable, unfavourable, critical, or switched on in a disturbed place),
// shows the matching page with a live image of the disturbance over the drawing zone,
// sets the icon of the main window's indicator button, and pops itself up (with a sound)
// when disturbance persists. A modal, frameless, translucent dialog over the whole parent
// window. Created and deleted by the main window; the indicator button is the main window's.
#pragma once

#include <QColor>
#include <QDialog>
#include <QImage>
#include <QList>
#include <QPointer>
#include <QVector3D>

#include <functional>
#include <memory>

class LUMETRAController;
class QLabel;
class QPushButton;
class Ui_PerturbationWidget;

// Weight of the field kernel at (x, y) pixels from a sensor: exp(-(x² + y²) / (2 sigma²)).
float perturbationKernelWeight(float x, float y, float sigma);

class PerturbationWidget : public QDialog
{
    Q_OBJECT
public:
    // States of the verdict machine.
    enum State : quint8 { NoDevice = 0, DeviceOpened = 1, BadInitialization = 2, Favorable = 4, Disturbed = 8, Idle = 16 };

    static constexpr int FavorableThreshold = 35; // levels below it are favourable
    static constexpr int CriticalThreshold = 127; // levels from it on are critical
    static constexpr int FieldSize = 200;         // field image, pixels square
    static constexpr int KernelHalf = 90;         // round(sigma 18 x 5)
    static constexpr int KernelSide = 2 * KernelHalf;

    // The controller gives the window the opened device for the pen-stream switch while
    // it is shown; without one the window only follows the signals it is given.
    PerturbationWidget(QWidget *parent, QPushButton *indicator, LUMETRAController *controller = nullptr);
    ~PerturbationWidget() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

    quint8 getState() const { return state; }
    bool isExpanded() const { return expanded; }
    bool isAutoShown() const { return autoShown; }
    bool areColorsCaptured() const { return colorsCaptured; }
    QColor getCurrentColor() const { return currentColor; }
    QColor getMediumColor() const { return mediumColor; }
    QColor getHighColor() const { return highColor; }
    float getClientWidth() const { return clientWidth; }
    float getClientHeight() const { return clientHeight; }
    // The last field image (200 x 200, before the quarter turn and scaling to the label).
    const QImage &getFieldImage() const { return fieldImage; }
    // Gaussian weights, KernelSide x KernelSide, row after row.
    const float *getKernel() const { return kernel.get(); }
    Ui_PerturbationWidget *form() const { return ui; }

    // Plays the notification sound; tests and silent set-ups replace the player.
    void setSoundPlayer(std::function<void(const QString &resource)> player) { soundPlayer = std::move(player); }

signals:
    void requestKanvoRefresh();

public slots:
    // Drawing-zone size in the units of the sensor positions; sizes of 0 or less are ignored.
    void init_client(float client_width, float client_height, QList<QVector3D> positions);
    void init_colors();
    void update_scalar_field(QList<qreal> values);
    void update_global_perturbation(float value);
    void expand(bool b);
    float get_current_global_value() const { return currentLevel; }
    float get_previous_global_value() const { return previousLevel; }
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void on_kanvoOpened();
    void on_kanvoClosed();
    // innov: one value 0 to 255 per sensor; levelDisturbance 0 to 255; locStatus 0 or 1
    // normal, 2 switched on in a disturbed place, others move the level only.
    void onlocStatus(QList<qreal> innov, uchar levelDisturbance, uchar locStatus);
    void catchPenInClientZone();
    void catchPenOutClientZone();
    void on_close_clicked();
    void forceRefresh();
    void hideLoadingWidget();
    void disableAutopopup(bool checked);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void initUi();
    void buildKernel();
    void captureColors();
    void refreshView();
    void centerOnParent();
    void splatSensor(const QVector3D &position, float value, QRgb *pixels) const;
    void calmStep(bool idleSwitch, uchar level);
    void tryAutoPopup();
    void playNotificationSound();
    void switchPenStream(bool on);

    Ui_PerturbationWidget *ui = nullptr;
    QPushButton *indicator = nullptr;
    QLabel *iconLabel = nullptr;
    QPointer<QWidget> parentWindow;
    QPointer<LUMETRAController> controller;
    quint8 state = NoDevice;
    QList<QVector3D> sensorPositions;
    float currentLevel = 0, previousLevel = 0;
    bool expanded = false;
    float clientWidth = 23.0f, clientHeight = 18.0f;
    float kernelExtentFactor = 5.0f;
    float sigmaFactor = 0.45f, sigmaScale = 40.0f;
    float alphaStep = 44.0f, alphaGain = 51.0f;
    int fieldCutOff = 35;
    std::unique_ptr<float[]> kernel;
    QImage fieldImage;
    bool colorsCaptured = false;
    QColor currentColor, mediumColor, highColor;
    bool penOutOfZone = true;
    bool autoShown = false;
    int calmCounter = 0, disturbedCounter = 0, badInitCounter = 0;
    std::function<void(const QString &)> soundPlayer;
};
