// Shared by the device window tests: a simulated device with a memory card plugged in on a
// pseudo-terminal that the discovery lists, the controller that opens it, an answerer for
// the message boxes the windows run modally, and a grab of a window for a look at it.
#pragma once

#include "MemoryCardKanvo.h"
#include "PtyPort.h"
#include "device/Kanvo.h"
#include "device/KanvoManager.h"
#include "device/KanvoManagerUSB.h"
#include "device/LUMETRAController.h"
#include "device/SerialPortEnumerator.h"
#include "dialogs/Notification.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>
#include <memory>

struct PluggedCard
{
    PluggedCard()
    {
        pty.open();
        QObject::connect(&pty, &PtyPort::bytesReceived, &device, &SimulatedKanvo::receive);
        QObject::connect(&device, &SimulatedKanvo::bytesToHost, &pty, &PtyPort::write);
        QObject::connect(&device, &SimulatedKanvo::blocReceived, &device, [this](int type, const QByteArray &p) {
            if (type == DATABLOC_REQUEST && !p.isEmpty())
                requests << int(uchar(p.at(0)));
        });
        device.setScript({});
        qputenv(SerialPortEnumerator::ExtraPortsVariable, pty.slaveName().toLocal8Bit());
    }
    ~PluggedCard() { qunsetenv(SerialPortEnumerator::ExtraPortsVariable); }

    PtyPort pty;
    MemoryCardKanvo device;
    QVector<int> requests; // request codes the host sent, in order
};

// A controller polling the discovery often, with the device opened and described.
inline std::unique_ptr<LUMETRAController> openedController()
{
    std::unique_ptr<LUMETRAController> c(new LUMETRAController);
    c->getKanvoManager()->usbManager()->setPollInterval(15);
    return c;
}

inline bool waitForOpenedDevice(LUMETRAController *c, int ms = 5000)
{
    QSignalSpy infos(c, &LUMETRAController::kanvoInfosAreAvailableSignal);
    QSignalSpy disk(c, &LUMETRAController::diskStatusReceivedSignal);
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) {
        if (c->getKanvo() && c->getKanvo()->getConnectionState() == 1 && (infos.count() > 0 || !c->getKanvo()->getName().isEmpty()) &&
            c->getKanvo()->getFilesNumber() >= 0 && disk.count() + infos.count() > 0)
            return true;
        QTest::qWait(10);
    }
    return false;
}

// Answers every message box that comes up modally with the named button ("YesButton",
// "NoButton", "OkButton") and keeps their texts.
class ModalAnswerer : public QObject
{
public:
    explicit ModalAnswerer(const char *button = "OkButton") : answer(QLatin1String(button))
    {
        poll.setInterval(5);
        connect(&poll, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<Notification *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible() || answered.contains(box))
                return;
            answered << box;
            if (auto *text = box->findChild<QLabel *>(QStringLiteral("DescriptionLabel")))
                texts << text->text();
            if (auto *b = box->findChild<QPushButton *>(answer))
                b->click();
            else
                box->done(0);
        });
        poll.start();
    }
    void setAnswer(const char *button) { answer = QLatin1String(button); }

    QStringList texts;

private:
    QString answer;
    QTimer poll;
    QList<QPointer<Notification>> answered;
};

// With LUMETRA_SCREENSHOT_DIR set, keeps a picture of the window there.
inline void keepScreenshot(QWidget *window, const QString &name)
{
    const QString dir = qEnvironmentVariable("LUMETRA_SCREENSHOT_DIR");
    if (!dir.isEmpty())
        window->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}
