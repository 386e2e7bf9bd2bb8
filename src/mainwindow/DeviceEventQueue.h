// The order in which the main window takes the device's events. Most are handled as they
// come, inside the device layer's dispatch of the bloc that carried them. An event whose
// handler may open a window with an event loop of its own (a question, a message) is posted
// instead, so that no such loop runs while a device parser is on the stack. Every event that
// comes while a posted one waits queues up behind it: the window sees them in the device's
// order, a new page first and then the samples drawn on it.
#pragma once

#include <QObject>
#include <QQueue>
#include <functional>
#include <utility>

class DeviceEventQueue : public QObject
{
    Q_OBJECT
public:
    using Event = std::function<void()>;

    // Samples held behind a waiting event beyond this many are dropped (a question left open
    // while the pen keeps streaming); events that change a state are always kept. Where
    // samples were dropped the gap event waits in their place, once for a run of them.
    static constexpr int MaxWaitingSamples = 10000;

    explicit DeviceEventQueue(QObject *parent = nullptr);

    // Runs the event now, unless others wait: then it waits behind them. A template, so that
    // the usual case (nothing waits) calls the handler directly: a sample on its way to the
    // sheet is not wrapped, and no memory is taken for it.
    template <typename F>
    void deliver(F &&event)
    {
        if (idle())
            event();
        else
            enqueue(Event(std::forward<F>(event)), false);
    }
    // As deliver, for one of the stream's samples.
    template <typename F>
    void deliverSample(F &&event)
    {
        if (idle())
            event();
        else if (waitingSamples >= MaxWaitingSamples)
            dropSample();
        else
            enqueue(Event(std::forward<F>(event)), true);
    }
    // What runs where samples were dropped: the window ends the stroke there, so that it is
    // not drawn on across the samples it never saw.
    void setGapEvent(Event event) { gapEvent = std::move(event); }
    // Runs the event from the event loop, after the dispatch under way has returned.
    void post(Event event);

    int waitingCount() const { return waiting.size(); }
    int droppedSamples() const { return dropped; }

private:
    struct Waiting
    {
        Event event;
        bool sample;
    };

    bool idle() const { return waiting.isEmpty() && !flushing; }
    void enqueue(Event event, bool sample);
    void dropSample();
    void scheduleFlush();
    void flush();

    QQueue<Waiting> waiting;
    int waitingSamples = 0;
    int dropped = 0;
    Event gapEvent;
    // The last waiting event stands for samples dropped: more dropped samples join it.
    bool gapLast = false;
    bool flushScheduled = false;
    bool flushing = false;
};
