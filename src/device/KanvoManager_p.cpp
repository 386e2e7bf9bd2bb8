/*
 * The bookkeeping shared by every transport's manager. handleDiscoveredKanvo either records a
 * device at once, when identification is 0, or ties recordKanvo to the engine's kanvoIdentified
 * and starts identification. recordKanvo appends the device to kanvos, announces it and watches
 * its handle, so that forgetDestroyedKanvo drops a handle deleted elsewhere. The bulk removals
 * walk kanvos by index and leave the actual removal to the subclass's removeKanvo.
 */
#include "device/KanvoManager_p.h"

#include "device/Kanvo.h"
#include "device/Kanvo_p.h"

#include <algorithm>
#include <cstdio>

KanvoManager_p::KanvoManager_p(bool autoStart_, int identification_)
    : QObject(nullptr), autoStart(autoStart_), identification(identification_)
{
    registerKanvoMetaTypes();
}

KanvoManager_p::~KanvoManager_p() = default;

QVector<Kanvo *> KanvoManager_p::availableKanvos()
{
    return kanvos;
}

int KanvoManager_p::getComType()
{
    return comType;
}

// A device already listed returns true and is not announced again. With identification set, the
// result is whatever startIdentification returns, and the device joins the list only when
// kanvoIdentified fires; UniqueConnection keeps a second call from wiring recordKanvo twice.
bool KanvoManager_p::handleDiscoveredKanvo(Kanvo *kanvo)
{
    if (!kanvo)
        return false;
    if (kanvos.contains(kanvo))
        return true;
    if (identification == 0)
        return recordKanvo(kanvo);
    Kanvo_p *engine = kanvo->getEngine();
    if (!engine)
        return false;
    connect(engine, &Kanvo_p::kanvoIdentified, this, &KanvoManager_p::recordKanvo, Qt::UniqueConnection);
    return engine->startIdentification(identification);
}

bool KanvoManager_p::recordKanvo(Kanvo *kanvo)
{
    // An identification that completes again later must not record the device twice.
    if (kanvo && kanvo->getEngine())
        disconnect(kanvo->getEngine(), &Kanvo_p::kanvoIdentified, this, &KanvoManager_p::recordKanvo);
    if (kanvo)
        connect(kanvo, &QObject::destroyed, this, &KanvoManager_p::forgetDestroyedKanvo, Qt::UniqueConnection);
    kanvos.append(kanvo);
    emit kanvoDiscovered(kanvo);
    return true;
}

void KanvoManager_p::forgetDestroyedKanvo(QObject *handle)
{
    // Compared as QObject: the handle is past its Kanvo part by now.
    kanvos.erase(std::remove_if(kanvos.begin(), kanvos.end(),
                                [handle](Kanvo *k) { return static_cast<QObject *>(k) == handle; }),
                 kanvos.end());
}

void KanvoManager_p::catchSendDisconnectionNotification(Kanvo *kanvo)
{
    std::printf("[KanvoManager_p::catchSendDisconnectionNotification] Parent kanvo%s\n",
                kanvo ? qPrintable(kanvo->getName()) : "");
    std::fflush(stdout);
}

// Closing empties the list first, so deleteAllKanvos then finds nothing to release: the
// closed devices are released here instead of being left allocated.
void KanvoManager_p::closeAllKanvos()
{
    const QVector<Kanvo *> copy = kanvos;
    for (Kanvo *k : copy) {
        k->unsubscribeAll(true);
        k->close();
    }
    kanvos.clear();
    for (Kanvo *k : copy) {
        if (Kanvo_p *engine = k->getEngine())
            engine->release();
    }
    deleteAllKanvos();
}

void KanvoManager_p::removeDisconnectedKanvos()
{
    int i = 0;
    // A removed device shrinks the list at i, so i stays put. For [A connected, B lost, C lost]:
    // i=0 keeps A, i=1 removes B, which leaves [A, C], then i=1 removes C.
    while (i < kanvos.size()) {
        Kanvo *k = kanvos.at(i);
        if (k->getConnectionState() != 1) {
            const int before = kanvos.size();
            removeKanvo(k);
            // Without this step a device that removeKanvo leaves in place would be tried again for
            // ever.
            if (kanvos.size() == before) // a manager that does not drop it: move on
                ++i;
        } else {
            ++i;
        }
    }
}

// The same index walk as removeDisconnectedKanvos; a null kanvo matches no entry, so every device
// is offered to removeKanvo.
void KanvoManager_p::removeAllKanvosExcept(Kanvo *kanvo)
{
    int i = 0;
    while (i < kanvos.size()) {
        Kanvo *k = kanvos.at(i);
        if (k != kanvo) {
            const int before = kanvos.size();
            removeKanvo(k);
            if (kanvos.size() == before)
                ++i;
        } else {
            ++i;
        }
    }
}
