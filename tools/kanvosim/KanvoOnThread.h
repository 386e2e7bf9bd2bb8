// A simulated tablet on a pseudo-terminal that runs on a thread of its own, as a real tablet
// runs beside the computer: it keeps streaming while the program's GUI thread is busy. The
// port and the device live on that thread; the test reaches them only through withDevice().
#pragma once

#include "PtyPort.h"
#include "SimulatedKanvo.h"

#include <QMetaObject>
#include <QObject>
#include <QThread>
#include <functional>
#include <memory>

class KanvoOnThread
{
public:
    // setup runs on the device's thread once the port is open, before anything is streamed.
    explicit KanvoOnThread(const std::function<void(PtyPort &, SimulatedKanvo &)> &setup = {})
    {
        context->moveToThread(&thread);
        thread.start();
        run([this, &setup] {
            pty = new PtyPort;
            pty->open();
            device = new SimulatedKanvo;
            QObject::connect(pty, &PtyPort::bytesReceived, device, &SimulatedKanvo::receive);
            QObject::connect(device, &SimulatedKanvo::bytesToHost, pty, &PtyPort::write);
            if (setup)
                setup(*pty, *device);
            slave = pty->slaveName();
        });
    }

    ~KanvoOnThread()
    {
        run([this] {
            delete device;
            delete pty;
        });
        thread.quit();
        thread.wait();
    }

    KanvoOnThread(const KanvoOnThread &) = delete;
    KanvoOnThread &operator=(const KanvoOnThread &) = delete;

    QString slaveName() const { return slave; }

    // Runs f on the device's thread and waits for it.
    void withDevice(const std::function<void(PtyPort &, SimulatedKanvo &)> &f)
    {
        run([this, &f] { f(*pty, *device); });
    }

    bool scriptFinished()
    {
        bool done = false;
        run([this, &done] { done = device->scriptFinished(); });
        return done;
    }

    int droppedWrites() const { return pty->droppedWrites(); }

    // The script played to its end and the host has read every byte of it off the terminal.
    bool allReadByHost()
    {
        bool done = false;
        run([this, &done] { done = device->scriptFinished() && pty->unreadByHost() == 0; });
        return done;
    }

private:
    void run(const std::function<void()> &f)
    {
        QMetaObject::invokeMethod(context.get(), f, Qt::BlockingQueuedConnection);
    }

    QThread thread;
    std::unique_ptr<QObject> context{new QObject};
    PtyPort *pty = nullptr;
    SimulatedKanvo *device = nullptr;
    QString slave;
};
