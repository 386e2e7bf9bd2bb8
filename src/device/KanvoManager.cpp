/*
 * Is the single entry point for device discovery, building one per-transport manager from the
 * transport value it is given. Each manager's signals are connected straight to this object's
 * signals of the same name, so listeners see one source. Every operation loops over the managers
 * in creation order, and each manager ignores devices that are not its own. availableKanvos joins
 * their lists.
 */
#include "device/KanvoManager.h"

#include "device/Kanvo.h"
#include "device/KanvoManagerBLE.h"
#include "device/KanvoManagerHID.h"
#include "device/KanvoManagerLan.h"
#include "device/KanvoManagerUSB.h"
#include "device/KanvoManager_p.h"

#include <QDebug>

KanvoManager::KanvoManager(bool autoStart, KanvoIdentification identification, KanvoComType comType_)
    : QObject(nullptr), comType(comType_)
{
    registerKanvoMetaTypes();
    // The exact BLE or USB value builds that one manager. Any other value is read as bit flags,
    // with one manager per set bit in BLE, LAN, USB, HID order. For example, BLE|HID gives a BLE
    // manager followed by an HID manager.
    if (comType == KanvoComType_BLE) {
        qInfo() << "[KanvoManager] BLE Connexion type is used ";
        addManager(new KanvoManagerBLE(autoStart, identification));
    } else if (comType == KanvoComType_USB) {
        qInfo() << "[KanvoManager] USB Connexion type is used ";
        addManager(new KanvoManagerUSB(autoStart, identification));
    } else {
        if (comType & KanvoComType_BLE)
            addManager(new KanvoManagerBLE(autoStart, identification));
        if (comType & KanvoComType_LAN)
            addManager(new KanvoManagerLan(autoStart, identification));
        if (comType & KanvoComType_USB)
            addManager(new KanvoManagerUSB(autoStart, identification));
        if (comType & KanvoComType_HID)
            addManager(new KanvoManagerHID(autoStart, identification));
    }
}

KanvoManager::~KanvoManager()
{
    // Deleting the managers deletes, through their destructors, the devices they created.
    qDeleteAll(managers);
    managers.clear();
}

void KanvoManager::addManager(KanvoManager_p *manager)
{
    managers.append(manager);
    // These are signal-to-signal connections, so each emission is relayed unchanged and with the
    // same arguments.
    connect(manager, &KanvoManager_p::kanvoDiscovered, this, &KanvoManager::kanvoDiscovered);
    connect(manager, &KanvoManager_p::kanvoDisappeared, this, &KanvoManager::kanvoDisappeared);
    connect(manager, &KanvoManager_p::bleApdaterIsPoweredOff, this, &KanvoManager::bleApdaterIsPoweredOff);
    connect(manager, &KanvoManager_p::hostIsConnectable, this, &KanvoManager::hostIsConnectable);
    connect(manager, &KanvoManager_p::availableKanvosListIsUpdated, this,
            &KanvoManager::availableKanvosListIsUpdated);
    connect(manager, &KanvoManager_p::debugText, this, &KanvoManager::debugText);
    connect(manager, &KanvoManager_p::kanvoUnreachable, this, &KanvoManager::kanvoUnreachable);
}

KanvoManagerUSB *KanvoManager::usbManager() const
{
    // Returns the first manager that is a KanvoManagerUSB, found by a runtime type check.
    for (KanvoManager_p *m : managers)
        if (auto *usb = qobject_cast<KanvoManagerUSB *>(m))
            return usb;
    return nullptr;
}

void KanvoManager::startDiscovery()
{
    for (KanvoManager_p *m : qAsConst(managers))
        m->startDiscovery();
}

void KanvoManager::stopDiscovery()
{
    for (KanvoManager_p *m : qAsConst(managers))
        m->stopDiscovery();
}

void KanvoManager::deleteAllKanvos()
{
    for (KanvoManager_p *m : qAsConst(managers))
        m->deleteAllKanvos();
}

void KanvoManager::closeAllKanvos()
{
    for (KanvoManager_p *m : qAsConst(managers))
        m->closeAllKanvos();
}

void KanvoManager::closeKanvo(Kanvo *kanvo)
{
    // The device goes to every manager; only the one whose transport type matches acts on it.
    for (KanvoManager_p *m : qAsConst(managers))
        m->closeKanvo(kanvo);
}

void KanvoManager::removeKanvo(Kanvo *kanvo)
{
    for (KanvoManager_p *m : qAsConst(managers))
        m->removeKanvo(kanvo);
}

void KanvoManager::removeDisconnectedKanvos()
{
    for (KanvoManager_p *m : qAsConst(managers))
        m->removeDisconnectedKanvos();
}

void KanvoManager::removeAllKanvosExcept(Kanvo *kanvo)
{
    for (KanvoManager_p *m : qAsConst(managers))
        m->removeAllKanvosExcept(kanvo);
}

void KanvoManager::setUSBFilter(int mode)
{
    for (KanvoManager_p *m : qAsConst(managers))
        if (m->getComType() == KanvoComType_USB)
            m->setUSBFilter(mode);
}

void KanvoManager::powerOnAdapter()
{
    for (KanvoManager_p *m : qAsConst(managers))
        if (m->getComType() == KanvoComType_BLE)
            m->powerOnAdapter();
}

QVector<Kanvo *> KanvoManager::availableKanvos() const
{
    QVector<Kanvo *> all;
    // Devices are listed grouped by manager, in the order the managers were added.
    for (KanvoManager_p *m : managers)
        all += m->availableKanvos();
    return all;
}
