// Base of the per-transport discovery managers: keeps the announced devices, decides whether
// a found device is announced at once or after identification, and declares what each
// transport's manager implements. Each manager owns the engines of the devices it created.
#pragma once

#include "device/KanvoTypes.h"

#include <QObject>
#include <QString>
#include <QVector>

class Kanvo;

class KanvoManager_p : public QObject
{
    Q_OBJECT
public:
    KanvoManager_p(bool autoStart, int identification);
    ~KanvoManager_p() override;

    virtual void startDiscovery() = 0;
    virtual void stopDiscovery() = 0;
    virtual void deleteAllKanvos() = 0;
    virtual QVector<Kanvo *> availableKanvos();
    virtual void removeKanvo(Kanvo *kanvo) = 0;
    virtual void closeKanvo(Kanvo *kanvo) = 0;
    virtual void powerOnAdapter() = 0;
    virtual int getComType();

    // The one entry through which a manager hands over a device it has just created. False
    // tells the manager to release the device at once.
    bool handleDiscoveredKanvo(Kanvo *kanvo);
    void setUSBFilter(int mode) { usbFilterMode = mode; }
    int getUSBFilter() const { return usbFilterMode; }
    void closeAllKanvos();
    void removeDisconnectedKanvos();
    void removeAllKanvosExcept(Kanvo *kanvo);
    void sendDebugText(const QString &str) { emit debugText(str); }

signals:
    void kanvoDiscovered(Kanvo *kanvo);
    void kanvoDisappeared(Kanvo *kanvo);
    void bleApdaterIsPoweredOff();
    void hostIsConnectable();
    void availableKanvosListIsUpdated();
    void debugText(QString str);
    // Every device found was tried and none could be opened, for this cause, and none is
    // connected; lockPath is the file in the way for KanvoConnectionFailure_LockFile, the lock
    // folder for KanvoConnectionFailure_OpenTimedOut, empty otherwise. The discovery goes on
    // looking.
    void kanvoUnreachable(KanvoConnectionFailure cause, const QString &lockPath);

public slots:
    bool recordKanvo(Kanvo *kanvo);
    virtual void catchSendDisconnectionNotification(Kanvo *kanvo);

private slots:
    // A handle deleted elsewhere (its engine went first) leaves the list at once, so no later
    // pass over the list reads it.
    void forgetDestroyedKanvo(QObject *handle);

protected:
    QVector<Kanvo *> kanvos; // not owned: each entry leaves the list when its handle is deleted
    int comType = 0;
    bool autoStart = false;
    int usbFilterMode = 2;
    int identification = 0;
};
