#include "DeviceEventQueue.h"

#include <QDebug>
#include <QMetaObject>

DeviceEventQueue::DeviceEventQueue(QObject *parent) : QObject(parent) {}

void DeviceEventQueue::enqueue(Event event, bool sample)
{
    if (sample)
        ++waitingSamples;
    gapLast = false;
    waiting.enqueue(Waiting{std::move(event), sample});
}

void DeviceEventQueue::dropSample()
{
    ++dropped;
    if (gapLast)
        return;
    qWarning().nospace() << "[DeviceEventQueue] " << MaxWaitingSamples
                         << " pen samples wait already: the next ones are dropped until the window takes them";
    if (gapEvent)
        enqueue(gapEvent, false);
    gapLast = true;
}

void DeviceEventQueue::post(Event event)
{
    enqueue(std::move(event), false);
    scheduleFlush();
}

void DeviceEventQueue::scheduleFlush()
{
    if (flushScheduled)
        return;
    flushScheduled = true;
    QMetaObject::invokeMethod(this, [this] { flush(); }, Qt::QueuedConnection);
}

// An event run here may open a window and its event loop; what arrives meanwhile waits
// behind it, and this same call carries on with it once the window has closed.
void DeviceEventQueue::flush()
{
    flushScheduled = false;
    if (flushing)
        return;
    flushing = true;
    while (!waiting.isEmpty()) {
        const Waiting next = waiting.dequeue();
        if (waiting.isEmpty())
            gapLast = false;
        if (next.sample)
            --waitingSamples;
        next.event();
    }
    flushing = false;
}
