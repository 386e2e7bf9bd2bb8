// The device panel: name, firmware version, free memory, drawing count and battery of the
// device the controller opened; connects and disconnects it, renames it, clears its memory,
// runs a firmware update and leads to the drawings browser. Kept by the main window for the
// whole run; talks to the device only through the controller.
#pragma once

#include "device/Kanvo.h" // Updater.h needs the whole device class
#include "device/KanvoTypes.h"
#include "device/Updater.h"

#include <QDialog>
#include <QGraphicsDropShadowEffect>
#include <QTimer>

class LUMETRAController;
class QAbstractAnimation;
class QLabel;
class Ui_KanvoWindow;

class KanvoWindow : public QDialog
{
    Q_OBJECT
public:
    static constexpr int DetailsDelayMs = 700;
    static constexpr int UsbConnectionTimeoutMs = 10000;
    static constexpr int BleConnectionTimeoutMs = 90000;
    static constexpr int MaxNameLength = 8;

    KanvoWindow(QWidget *parent, LUMETRAController *controller);
    ~KanvoWindow() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

    // Tests shorten the waits.
    void setDetailsDelay(int ms) { detailsDelayMs = ms; }
    void setConnectionTimeout(int ms) { connectionTimeoutMs = ms; }
    int getConnectionTimeout() const { return connectionTimeoutMs; }
    // Connect was pressed and neither the device nor a failure has come yet.
    bool isConnecting() const { return connectionTimer.isActive(); }
    bool isUpdating() const { return updating; }
    // The line under the name field that says why a name cannot be taken (the length limit,
    // characters the device cannot store). A label, not a box: the field keeps the focus.
    QLabel *nameHint() const;

    // "x.xx MB" in the interface language: kilobytes / 1000 with two decimals.
    static QString memoryText(int kilobytes);
    // What a connection that failed for this cause tells the user; lockPath is the file in the
    // way for KanvoConnectionFailure_LockFile, the lock folder for KanvoConnectionFailure_OpenTimedOut.
    static QString connectionFailureText(KanvoConnectionFailure cause, const QString &lockPath = QString());

signals:
    void activateDrawingSheet();
    void showStandaloneWindow();

public slots:
    void refreshKanvoInfos();
    void refreshBatteryStatus(BatteryStatus status);
    void refreshBatteryLevel(int btrLevel);
    void refreshDiskStatus();
    void disconnectionTimerTimeout();
    void connectionTimerTimeout();
    void catchUpdateBegin();
    void catchUpdateStatus(float updatePercentage);
    void catchUpdateEnd();
    void catchUpdaterError(UpdaterError error);
    void catchUpdateIsNeeded(UpdaterNotification notification);
    void catchHttpRequestTimout();
    void stopScan();
    void on_btnConnect_clicked();
    void on_btnUpdate_clicked();
    void on_btnClearMemo_clicked();
    void on_btnImportDrawings_clicked();
    void catchAnimTransitionIsFinished();
    void on_btnClose_clicked();
    // The controller gave up a connection: ends the user's Connect, if one waits, with the cause.
    void catchConnectionFailed(KanvoConnectionFailure cause, const QString &lockPath);

private:
    void showErrorLater(const QString &text);
    bool deviceConnected() const;
    void connectControllerSignals();
    void disconnectControllerSignals();
    void connectUpdaterSignals();
    void disconnectUpdaterSignals();
    void sendSubscriptions();
    enum class NameCommit { Unchanged, Sent, Refused };
    void startRenaming();
    // Sends the name when the user edited it and the device can take it; Refused (with the
    // reason under the field) when it cannot; Unchanged when there is nothing to send.
    NameCommit commitName();
    void endRenaming(NameCommit result);
    void showNameHint(const QString &text);
    void showName(const QString &text);
    void resetUpdateControls();

    LUMETRAController *controller;
    Ui_KanvoWindow *form;
    QGraphicsDropShadowEffect *shadow; // owned by the panel it shades
    QWidget *popupParent;
    int updateNotification = UpdaterNotification_Up_To_Date;
    bool updating = false;
    QTimer disconnectionTimer;
    QTimer connectionTimer;
    int connectionTimeoutMs = UsbConnectionTimeoutMs;
    int detailsDelayMs = DetailsDelayMs;
    // The user typed in the name field since the renaming began: only such a name is sent.
    bool nameEdited = false;
    QAbstractAnimation *fadeAnimation;
    bool closing = false;
    QList<QMetaObject::Connection> updaterConnections;
};
