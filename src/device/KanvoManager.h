// The device discovery the application holds: one per-transport manager for each transport
// flag it is given, their signals relayed as its own, every operation forwarded to all of
// them. Owns its managers (and through them their devices). Created by LUMETRAController.
#pragma once

#include "device/KanvoTypes.h"

#include <QList>
#include <QObject>
#include <QVector>

class Kanvo;
class KanvoManager_p;
class KanvoManagerUSB;

class KanvoManager : public QObject
{
    Q_OBJECT
public:
    KanvoManager(bool autoStart, KanvoIdentification identification, KanvoComType comType);
    ~KanvoManager() override;

    int getComType() const { return comType; }
    void startDiscovery();
    void stopDiscovery();
    void deleteAllKanvos();
    void closeAllKanvos();
    void closeKanvo(Kanvo *kanvo);
    void removeKanvo(Kanvo *kanvo);
    void removeDisconnectedKanvos();
    void removeAllKanvosExcept(Kanvo *kanvo);
    void setUSBFilter(int mode);
    void powerOnAdapter();
    QVector<Kanvo *> availableKanvos() const;

    const QList<KanvoManager_p *> &getManagers() const { return managers; }
    // The USB manager, or null when the USB flag was not given.
    KanvoManagerUSB *usbManager() const;

signals:
    void kanvoDiscovered(Kanvo *kanvo);
    void kanvoDisappeared(Kanvo *kanvo);
    void bleApdaterIsPoweredOff();
    void hostIsConnectable();
    void availableKanvosListIsUpdated();
    void debugText(QString str);
    void kanvoUnreachable(KanvoConnectionFailure cause, const QString &lockPath);

private:
    void addManager(KanvoManager_p *manager);

    int comType;
    QList<KanvoManager_p *> managers;
};
