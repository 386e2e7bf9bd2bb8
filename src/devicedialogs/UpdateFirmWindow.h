// The firmware update wizard: offers the update the updater found, waits for the device,
// follows the update with a progress bar and ends on a success or a failure page. Kept by
// the main window for the whole run; listens to the controller only while it is shown.
#pragma once

#include "device/Kanvo.h" // Updater.h needs the whole device class
#include "device/Updater.h"

#include <QDialog>
#include <QGraphicsDropShadowEffect>
#include <QTimer>

class LUMETRAController;
class Ui_UpdateFirmWindow;

class UpdateFirmWindow : public QDialog
{
    Q_OBJECT
public:
    enum Page { WelcomeView = 0, WaitingView = 1, UpdateView = 2, SuccessView = 3, FailView = 4 };
    static constexpr int WaitForDeviceMs = 15000;

    UpdateFirmWindow(QWidget *parent, LUMETRAController *controller);
    ~UpdateFirmWindow() override;

    int currentPage() const;
    bool isUpdating() const { return updating; }
    bool isUpdateRequested() const { return updateRequested; }
    void setWaitTimeout(int ms) { waitTimeoutMs = ms; }

public slots:
    void catchKanvoIsDisconnectedSignal();
    void catchProductInfosAreAvailableSignal();
    void catchUpdateBegin();
    void catchUpdateStatus(float updatePercentage);
    void catchUpdateEnd();
    void catchUpdaterError(UpdaterError error);
    void catchWaitPageTimerTimeout();
    void on_pbUpdate_clicked();
    void on_pbOk_clicked();
    void on_pbTryAgain_clicked();
    void on_pbHelp_clicked();
    void on_pbSkip_clicked();
    void on_SkipButton_clicked();

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void connectControllerSignals();
    void disconnectControllerSignals();

    Ui_UpdateFirmWindow *form;
    LUMETRAController *controller;
    QGraphicsDropShadowEffect *shadow; // owned by the panel it shades
    bool updating = false;
    bool updateRequested = false;
    QTimer waitTimer;
    int waitTimeoutMs = WaitForDeviceMs;
};
