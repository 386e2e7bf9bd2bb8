/*
 * Builds the discovery, updater, file manager and tray, opens the first device the discovery
 * offers, and relays the device's, engine's and updater's signals as its own. On connection the
 * pen stream is subscribed and its events are held; request 2 is sent and awaited. When the device
 * information arrives, requests 1, 9 and 20 are awaited instead and the held events are replayed.
 * A single-shot timer drives askAgain, which resends whatever is unanswered up to requestAttempts
 * rounds and gives up the connection if request 2 never came. kanvo is a QPointer, so code
 * rechecks it after any write that may lose the device.
 */
#include "device/LUMETRAController.h"

#include "core/AppInfo.h"
#include "core/InterfaceTexts.h"
#include "core/UserInfo.h"
#include "device/Kanvo.h"
#include "device/KanvoManager.h"
#include "device/Kanvo_p.h"
#include "device/TrayNotifier.h"

#include <QDebug>
#include <QIcon>
#include <QRect>
#include <QStringList>
#include <QSysInfo>

// The tray icons are compiled into this static library; Qt needs them registered by hand.
static void initDeviceIcons()
{
    // The flag makes the registration happen once however many controllers are constructed.
    static bool done = false;
    if (!done) {
        Q_INIT_RESOURCE(device_icons);
        done = true;
    }
}

LUMETRAController::LUMETRAController() : QObject(nullptr)
{
    registerKanvoMetaTypes();
    initDeviceIcons();
    tray = new TrayNotifier(this);
    // The discovery, updater and file manager have no parent; the destructor deletes them
    // explicitly.
    discovery = new KanvoManager(true, KanvoIdentification_None, KanvoComType_USB);
    updater = new Updater(0);
    fileManager = new FileManager;
    // Only sets the mask and mode; nothing reaches a device until sendSubscribeCmd.
    setPen3DSubscribeCmd();

    tray->setToolTip(QStringLiteral("Lumetra notifier"));
    const QString channel = AppInfo::getStatus();
    // Tested in this order, so a status containing both "stable" and "dev" gets the stable icon;
    // with no match the tray is shown with no icon set here.
    if (channel.contains(QLatin1String("stable")))
        tray->setIcon(QIcon(QStringLiteral(":/Icons/windows_icon")));
    else if (channel.contains(QLatin1String("beta")))
        tray->setIcon(QIcon(QStringLiteral(":/Icons/windows_beta_icon")));
    else if (channel.contains(QLatin1String("dev")))
        tray->setIcon(QIcon(QStringLiteral(":/Icons/windows_dev_icon")));
    else
        qWarning().noquote() << QStringLiteral("Unknown app version info: ") + channel;
    tray->show();

    // Single-shot: askAgain restarts it itself for each new round, so it fires once per round.
    requestTimer.setSingleShot(true);
    connect(&requestTimer, &QTimer::timeout, this, &LUMETRAController::askAgain);

    connectUpdater();
    connect(discovery, &KanvoManager::kanvoDiscovered, this, &LUMETRAController::catchKanvoDiscovered);
    connect(discovery, &KanvoManager::kanvoDisappeared, this, &LUMETRAController::catchKanvoDisappeared);
    // Signal-to-signal relay: the cause and lock path go out unchanged.
    connect(discovery, &KanvoManager::kanvoUnreachable, this, &LUMETRAController::connectionFailedSignal);
}

// The opened device goes back through the discovery that owns it, after the empty stream
// mask; the discovery then releases it with the rest.
LUMETRAController::~LUMETRAController()
{
    requestTimer.stop();
    tray->hide();
    // No discovery signal reaches this object during teardown, including any the removal below
    // might emit.
    disconnect(discovery, nullptr, this, nullptr);
    if (kanvo) {
        Kanvo *k = kanvo;
        // The device's and engine's signals are cut before unsubscribing, so answers or a
        // disconnection they emit do not come back into a controller being destroyed.
        disconnect(k, nullptr, this, nullptr);
        if (k->getEngine())
            disconnect(k->getEngine(), nullptr, this, nullptr);
        k->unsubscribeAll(true);
        // Cleared before removeKanvo, so anything that runs during the removal sees no opened
        // device.
        kanvo = nullptr;
        discovery->removeKanvo(k);
    }
    // The file manager and updater, which were given the device, go before the discovery that owns
    // it.
    delete fileManager;
    fileManager = nullptr;
    delete updater;
    updater = nullptr;
    delete discovery;
    discovery = nullptr;
}

void LUMETRAController::setPen3DSubscribeCmd()
{
    qInfo() << "[Kanvo] Set pen 3D subscribtion";
    subscriptionMask = Pen3DMask;
    // Mode 0 is pen, 1 is object; only getSubscriptionMode reads it.
    subscriptionMode = 0;
}

void LUMETRAController::setObj3DSubscribeCmd()
{
    qInfo() << "[Kanvo] Set obj 3D subscribtion";
    subscriptionMask = Obj3DMask;
    subscriptionMode = 1;
}

void LUMETRAController::sendSubscribeCmd()
{
    // Does nothing without an opened device, so a mode chosen while disconnected is applied at the
    // next connection.
    if (!kanvo)
        return;
    kanvo->unsubscribeAll(true);
    kanvo->subscribe(subscriptionMask);
}

int LUMETRAController::checkFirmwareVersion()
{
    // Without a device or engine the result is 3; otherwise it is the engine's own code.
    if (!kanvo || !kanvo->getEngine())
        return 3;
    return kanvo->getEngine()->checkFirmware();
}

int LUMETRAController::windowsVersionCode(int v)
{
    // Qt WinVersion values map to small codes, for example 0x00C0 gives 7; any unlisted value,
    // including 0 off Windows, gives 1.
    switch (v) {
    case 0x0030: return 2; // XP
    case 0x0080: return 3; // Vista
    case 0x0090: return 4; // 7
    case 0x00A0: return 5; // 8
    case 0x00B0: return 6; // 8.1
    case 0x00C0: return 7; // 10
    default: return 1;
    }
}

int LUMETRAController::getWindowsVersionCode() const
{
#ifdef Q_OS_WIN
    return windowsVersionCode(int(QSysInfo::windowsVersion()));
#else
    return windowsVersionCode(0); // not Windows: "any other value"
#endif
}

void LUMETRAController::connectUpdater()
{
    connect(updater, &Updater::updateIsNeededSignal, this, &LUMETRAController::updateIsNeededSignal);
    connect(updater, &Updater::httpRequestTimoutSignal, this, &LUMETRAController::httpRequestTimoutSignal);
    connect(updater, &Updater::beginUpdate, this, &LUMETRAController::updateBeginSignal);
    connect(updater, &Updater::updateStatus, this, &LUMETRAController::updateStatusSignal);
    connect(updater, &Updater::endUpdate, this, &LUMETRAController::updateEndSignal);
    connect(updater, &Updater::updaterError, this, &LUMETRAController::updaterErrorSignal);
}

void LUMETRAController::catchKanvoDiscovered(Kanvo *k)
{
    // Over any transport but BLE, every discovered device is offered and openDiscoveredKanvo keeps
    // only the first. Over BLE, only the device named like the user's stored name is opened, and
    // discovery stops first. The signal goes out for every device, opened or not.
    if (discovery->getComType() != KanvoComType_BLE) {
        openDiscoveredKanvo(k);
    } else if (k && k->getName() == UserInfo::getKanvoName()) {
        discovery->stopDiscovery();
        openDiscoveredKanvo(k);
    }
    emit kanvoIsDiscoveredSignal(k);
}

void LUMETRAController::openDiscoveredKanvo(Kanvo *k)
{
    if (!k) {
        qWarning() << "[LUMETRAController::openDiscoveredKanvo] null Kanvo detected!";
        return;
    }
    if (kanvo)
        return; // the first opened device keeps the controller until it disconnects
    // Set and wired before open, so a connection announced during open already reaches the
    // controller. If open fails, the pointer is cleared but the connections stay; the answer
    // lambdas ignore that device because they compare it with kanvo.
    kanvo = k;
    connectKanvo();
    // The updater gets the device, with the host's Windows code, before the device is opened.
    updater->setKanvo(k, uchar(getWindowsVersionCode()), 2, 535, 0);
    if (!k->open())
        kanvo = nullptr;
}

void LUMETRAController::connectKanvo()
{
    if (!kanvo)
        return;
    Kanvo *k = kanvo;
    connect(k, &Kanvo::deviceIsConnected, this, &LUMETRAController::catchDeviceIsConnected);
    connect(k, &Kanvo::deviceIsDisconnected, this, &LUMETRAController::catchDeviceIsDisconnected);
    connect(k, &Kanvo::deviceInfoReady, this, &LUMETRAController::catchKanvoInfos);
    if (Kanvo_p *e = k->getEngine())
        connect(e, &Kanvo_p::ictInfoReady, this, &LUMETRAController::catchProductInfos);
    // Handshakes go through deliver, so they are held and replayed in order with the samples.
    connect(k, &Kanvo::handshake, this, [this](int id) {
        PenEvent event(PenEvent::Handshake);
        event.id = id;
        deliver(event);
    });
    connect(k, &Kanvo::batteryStatus, this, &LUMETRAController::batteryStatusSignal);
    connect(k, &Kanvo::percentBatteryLevel, this, &LUMETRAController::batteryLevelChangedSignal);
    connect(k, &Kanvo::SDCardEvent, this, &LUMETRAController::SDcardEventSignal);
    connect(k, &Kanvo::diskStatusReceived, this, &LUMETRAController::diskStatusReceivedSignal);
    // Through the pen road: a new page or layer comes between the same strokes as on the paper.
    connect(k, &Kanvo::button1Pressed, this, [this] { deliver(PenEvent{PenEvent::Button1}); });
    connect(k, &Kanvo::button2Pressed, this, [this] { deliver(PenEvent{PenEvent::Button2}); });
    connect(k, &Kanvo::button1LongPressed, this, &LUMETRAController::button1LongPressedSignal);
    connect(k, &Kanvo::button2LongPressed, this, &LUMETRAController::button2LongPressedSignal);
    connect(k, &Kanvo::kanvoRefresh, this, &LUMETRAController::kanvoRefreshSignal);
    connect(k, &Kanvo::objectIn, this, [this](int) { deliver(PenEvent{PenEvent::ObjectIn}); });
    connect(k, &Kanvo::objectOut, this, [this](int) { deliver(PenEvent{PenEvent::ObjectOut}); });
    connect(k, &Kanvo::pen3D, this, &LUMETRAController::relayPen3D);
    connect(k, &Kanvo::penStreamGap, this, [this] { deliver(PenEvent{PenEvent::Gap}); });
    connect(k, &Kanvo::obj3D, this, &LUMETRAController::obj3DSignal);
    // Answers awaited since the connection; those of a device no longer opened count for nothing.
    connect(k, &Kanvo::percentBatteryLevel, this, [this, k] {
        if (k == kanvo)
            answerReceived(1);
    });
    connect(k, &Kanvo::diskStatusReceived, this, [this, k] {
        if (k == kanvo)
            answerReceived(9);
    });
    if (Kanvo_p *e = k->getEngine()) {
        connect(e, &Kanvo_p::errorBloc, this, &LUMETRAController::catchErrorBloc);
        connect(e, &Kanvo_p::locStatus, this, &LUMETRAController::locStatusSignal);
    }
    // Made once however many devices are opened in a run: the zone test runs once a sample.
    connect(this, &LUMETRAController::pen3DSignal, this, &LUMETRAController::catchPen3DSignal, Qt::UniqueConnection);
    connect(this, &LUMETRAController::objectOutSignal, this, &LUMETRAController::catchPenOutSignal,
            Qt::UniqueConnection);
    connect(this, &LUMETRAController::objectInSignal, this, &LUMETRAController::catchPenInSignal,
            Qt::UniqueConnection);
}

void LUMETRAController::catchKanvoDisappeared(Kanvo *k)
{
    if (!k) {
        qWarning() << "[LUMETRAController::catchKanvoDisappeared] null Kanvo detected!";
        return;
    }
    emit kanvoIsDisappearedSignal(k);
}

void LUMETRAController::catchBLEapdaterIsPoweredOff()
{
    emit bleApdaterIsPoweredOffSignal();
}

void LUMETRAController::catcHostIsConnectable()
{
    emit hostIsConnectableSignal();
}

void LUMETRAController::catchDeviceIsConnected()
{
    // A new connection starts without knowing whether the pen is over the device.
    penPresenceKnown = false;
    if (discovery->getComType() == KanvoComType_BLE)
        discovery->stopDiscovery();
    // The stream starts here, before the null check, because sendSubscribeCmd checks for a device
    // itself. Events are therefore held from now until catchKanvoInfos releases them.
    sendSubscribeCmd();
    if (!kanvo) {
        qWarning() << "[LUMETRAController::catchDeviceIsConnected] null Kanvo detected!";
        return;
    }
    // Drops anything a previous connection still held, then sends request 2, whose answer ends in
    // catchKanvoInfos.
    holdUntilDescribed();
    kanvo->sendRequest(2);
    awaitAnswers({2});
    fileManager->setKanvo(kanvo);
    emit kanvoIsConnectedSignal();
}

void LUMETRAController::awaitAnswers(const QList<quint8> &requests)
{
    awaitedRequests = requests;
    // The sending just done counts as round 1; an empty list or no device leaves nothing to wait
    // for.
    requestRounds = 1;
    if (kanvo && !awaitedRequests.isEmpty())
        requestTimer.start(requestTimeoutMs);
    else
        requestTimer.stop();
}

void LUMETRAController::answerReceived(quint8 request)
{
    // Answers that were not awaited change nothing; the timer stops once every awaited answer has
    // come.
    awaitedRequests.removeAll(request);
    if (awaitedRequests.isEmpty())
        requestTimer.stop();
}

void LUMETRAController::askAgain()
{
    // The timer may fire after the device went away or left state 1; the waiting is then
    // abandoned.
    if (!kanvo || kanvo->getConnectionState() != 1 || awaitedRequests.isEmpty()) {
        awaitedRequests.clear();
        return;
    }
    QStringList codes;
    for (quint8 request : qAsConst(awaitedRequests))
        codes << QString::number(request);
    const QString requests = (codes.size() == 1 ? QStringLiteral("request ") : QStringLiteral("requests "))
                             + codes.join(QStringLiteral(", "));
    // With the defaults (5 attempts, 1000 ms), rounds 1 to 5 each wait 1 s, and the fifth timeout
    // finds requestRounds 5 >= 5. A missing request 2 then fails the connection; any other missing
    // answer is only logged and forgotten.
    if (requestRounds >= requestAttempts) {
        if (awaitedRequests.contains(2)) {
            giveUpConnection();
            return;
        }
        // The device draws without them; the displays they feed wait for the next report.
        qWarning().noquote() << QStringLiteral("[LUMETRAController] No answer from the Kanvo to its %1 after %2 attempts")
                                    .arg(requests)
                                    .arg(requestRounds);
        awaitedRequests.clear();
        return;
    }
    ++requestRounds;
    qInfo().noquote() << QStringLiteral("[LUMETRAController] No answer from the Kanvo to its %1: asked again (%2 of %3)")
                             .arg(requests)
                             .arg(requestRounds)
                             .arg(requestAttempts);
    // A copy, because a write may trigger answerReceived or a disconnection that changes
    // awaitedRequests during the loop.
    const QList<quint8> again = awaitedRequests;
    for (quint8 request : again) {
        // A write that fails ends the connection at once.
        if (!kanvo)
            return;
        kanvo->sendRequest(request);
    }
    // Restarted only if the device survived the writes.
    if (kanvo)
        requestTimer.start(requestTimeoutMs);
}

// The device streams but never says what it is: without its drawing zone nothing it sends can
// be drawn. It goes the way of a silent device: dropped, then found again by the discovery.
void LUMETRAController::giveUpConnection()
{
    requestTimer.stop();
    awaitedRequests.clear();
    // Events held since the connection are discarded; they cannot be drawn without the zone.
    dropHeld("it never did");
    // kanvo is non-null here because askAgain checked it before calling.
    qWarning().noquote() << QStringLiteral("[LUMETRAController] No information from the Kanvo on %1 after %2 requests: connection failed")
                                .arg(kanvo->getPortName())
                                .arg(requestRounds);
    if (!failureTold) {
        notify(tr_(69));
        failureTold = true;
    }
    // Never shown as connected, it is not reported as disconnected either.
    disconnectionTold = true;
    if (Kanvo_p *engine = kanvo->getEngine())
        engine->reportLinkLost();
    emit connectionFailedSignal(KanvoConnectionFailure_Unavailable, QString());
}

void LUMETRAController::notify(const QString &text)
{
    tray->hide();
    tray->show();
    tray->showMessage(QStringLiteral("Lumetra"), text, 500);
}

void LUMETRAController::catchKanvoInfos()
{
    if (!kanvo) {
        qWarning() << "[LUMETRAController::catchKanvoInfos] null Kanvo detected!";
        emit kanvoInfosAreAvailableSignal();
        return;
    }
    // A copy: the device object may be released while the interface still reads them.
    if (const uchar *fw = kanvo->getFirmwareVersion()) {
        for (int i = 0; i < 4; ++i)
            firmware[i] = fw[i];
        hasFirmware = true;
    }
    qInfo().noquote() << QStringLiteral(" ");
    qInfo().noquote() << QStringLiteral("==================== KANVO SECTION ====================");
    qInfo().noquote() << QStringLiteral("[Kanvo] Kanvo: ") + kanvo->getName() + QStringLiteral(" is connected");
    qInfo().noquote() << QStringLiteral("[Kanvo] Firmware: %1.%2.%3.%4")
                             .arg(firmware[0])
                             .arg(firmware[1])
                             .arg(firmware[2])
                             .arg(firmware[3]);
    // A write that fails (the device just went away) releases the device at once.
    kanvo->sendRequest(1);
    if (!kanvo)
        return;
    kanvo->sendRequest(9);
    if (!kanvo)
        return;
    // Request 20 is the updater's: it asks for the product information on the same answer.
    awaitAnswers({1, 9, 20});
    // A device has been found and described, so the next disconnection or failure is notified
    // again.
    disconnectionTold = false;
    failureTold = false;
    notify(kanvo->getName() + QLatin1Char(' ') + tr_(87));
    emit kanvoInfosAreAvailableSignal();
    // After the signal: the window maps the sheet from the zone before they are drawn.
    releaseHeld();
}

void LUMETRAController::catchProductInfos()
{
    if (!kanvo || !kanvo->getEngine())
        return;
    // Harmless if request 20 was not awaited; removing an absent entry changes nothing.
    answerReceived(20);
    serialNumber = kanvo->getEngine()->serialNumber;
    qInfo().noquote() << QStringLiteral("[Kanvo] Serial number: %1").arg(serialNumber);
    emit productInfosAreAvailableSignal();
}

void LUMETRAController::catchErrorBloc(UINT8 ErrorCode, UINT32 background)
{
    // Only logged, in hex and also in decimal for the code.
    qWarning().noquote() << QStringLiteral("[LUMETRAController::catchErrorBloc] background: 0x%1 errorCode: 0x%2 (%3)")
                                .arg(background, 0, 16)
                                .arg(ErrorCode, 0, 16)
                                .arg(ErrorCode);
}

bool LUMETRAController::insideZone(const QVector3D &position) const
{
    if (!kanvo)
        return false;
    // The client-zone floats are truncated. The rect is built from inclusive corners: x 100 and
    // width 50 give columns 100 to 149. A position x of 149.9 truncates to 149 and is inside. A
    // zero width or height gives a rect that contains no point.
    const int left = int(kanvo->getClientZoneX());
    const int top = int(kanvo->getClientZoneY());
    const int width = int(kanvo->getClientZoneWidth());
    const int height = int(kanvo->getClientZoneHeight());
    const QRect zone(QPoint(left, top), QPoint(left + width - 1, top + height - 1));
    return zone.contains(QPoint(int(position.x()), int(position.y())), false);
}

void LUMETRAController::relayPen3D(QVector3D penTipPos, QVector3D penTipAngle, char contact, float timestamp)
{
    // A default PenEvent is a Sample.
    PenEvent event;
    event.position = penTipPos;
    event.angle = penTipAngle;
    event.contact = contact;
    event.timestamp = timestamp;
    deliver(event);
}

void LUMETRAController::deliver(const PenEvent &event)
{
    if (!holding) {
        pass(event);
        return;
    }
    // Counts only events not yet replayed. During releaseHeld, heldNext advances, so events
    // delivered meanwhile queue behind the rest.
    if (held.size() - heldNext < MaxHeldEvents) {
        held.append(event);
        gapHeldLast = false;
        return;
    }
    // For example, with 2048 waiting, three more events add one Gap and raise heldDropped to 3.
    // The Gap is the one entry beyond the bound, and holding an event again resets gapHeldLast so
    // a later run gets its own Gap.
    ++heldDropped;
    if (gapHeldLast)
        return;
    qWarning().noquote() << QStringLiteral("[LUMETRAController] %1 events wait for the Kanvo to describe itself: the next ones are dropped")
                                .arg(MaxHeldEvents);
    // Beyond the bound, once for a run of dropped events: no line is drawn across them.
    held.append(PenEvent{PenEvent::Gap});
    gapHeldLast = true;
}

void LUMETRAController::pass(const PenEvent &event)
{
    switch (event.kind) {
    case PenEvent::Sample:
        // The protocol has no question for the pen's presence: a sample over the drawing
        // zone before any word about the pen is the answer.
        if (!penPresenceKnown && insideZone(event.position)) {
            penPresenceKnown = true;
            qInfo() << "[Kanvo] Pen over the device before any pen event: taken as in";
            emit objectInSignal();
        }
        emit pen3DSignal(event.position, event.angle, event.contact, event.timestamp);
        break;
    case PenEvent::Gap:
        emit penStreamGapSignal();
        break;
    case PenEvent::ObjectIn:
        // Object events and handshakes settle the pen's presence; gaps and buttons do not.
        penPresenceKnown = true;
        emit objectInSignal();
        break;
    case PenEvent::ObjectOut:
        penPresenceKnown = true;
        emit objectOutSignal();
        break;
    case PenEvent::Handshake:
        penPresenceKnown = true;
        emit handshakeSignal(uchar(event.id));
        break;
    case PenEvent::Button1:
        emit onKanvoButton1PressedSignal();
        break;
    case PenEvent::Button2:
        emit onKanvoButton2PressedSignal();
        break;
    }
}

void LUMETRAController::holdUntilDescribed()
{
    // A new round makes any replay of the previous connection stop at its next event.
    dropHeld("connected again");
    holding = true;
    ++holdRound;
}

void LUMETRAController::releaseHeld()
{
    if (!holding)
        return;
    if (!held.isEmpty())
        qInfo().noquote() << QStringLiteral("[LUMETRAController] %1 events held until the Kanvo described itself go on (%2 dropped)")
                                 .arg(held.size())
                                 .arg(heldDropped);
    // What comes while they go on (an event loop of a window they open) waits behind them.
    const quint32 round = holdRound;
    // pass emits signals whose receivers may run an event loop. A disconnection there (holding
    // becomes false) or a new connection (holdRound changes) ends this replay.
    while (heldNext < held.size()) {
        const PenEvent event = held.at(heldNext++);
        pass(event);
        if (!holding || holdRound != round)
            return; // the device was lost meanwhile: the rest went with it
    }
    // Everything was replayed: later events go straight on.
    stopHolding();
}

void LUMETRAController::dropHeld(const char *why)
{
    if (!holding)
        return;
    // Events already replayed are not counted as dropped.
    const int waiting = held.size() - heldNext;
    if (waiting > 0)
        qWarning().noquote() << QStringLiteral("[LUMETRAController] %1 events held until the Kanvo described itself are dropped: %2")
                                    .arg(waiting)
                                    .arg(QLatin1String(why));
    stopHolding();
}

void LUMETRAController::stopHolding()
{
    holding = false;
    held = QVector<PenEvent>();
    heldNext = 0;
    heldDropped = 0;
    gapHeldLast = false;
}

void LUMETRAController::catchPen3DSignal(QVector3D penTipPos, QVector3D penTipAngle, char contact, float timestamp)
{
    Q_UNUSED(penTipAngle)
    Q_UNUSED(contact)
    Q_UNUSED(timestamp)
    if (!kanvo) {
        qWarning() << "[LUMETRAController::catchPen3DSignal] Caught signal but null kanvo is detected.";
        // Without a device, a pen last seen in the zone is reported out once.
        if (penInZone)
            emit penOutClientZoneSignal();
        penInZone = false;
        return;
    }
    const bool inside = insideZone(penTipPos);
    // Only changes emit, so a pen held still inside emits nothing.
    if (inside == penInZone)
        return;
    penInZone = inside;
    if (inside)
        emit penInClientZoneSignal();
    else
        emit penOutClientZoneSignal();
}

void LUMETRAController::catchPenInSignal()
{
    // An object event sets the state directly, so the next sample emits only if its position
    // disagrees, for example an in followed by a sample outside the zone.
    emit penInClientZoneSignal();
    penInZone = true;
}

void LUMETRAController::catchPenOutSignal()
{
    emit penOutClientZoneSignal();
    penInZone = false;
}

void LUMETRAController::catchDeviceIsDisconnected()
{
    // Waiting and held events end even when no device is known.
    requestTimer.stop();
    awaitedRequests.clear();
    dropHeld("the Kanvo was lost");
    if (!kanvo) {
        qWarning() << "[LUMETRAController::catchDeviceIsDisconnected] null Kanvo detected!";
        emit kanvoIsDisconnectedSignal();
        return;
    }
    // Told once until the device is found again: a device retried after a stall would
    // otherwise be reported at every attempt.
    if (!disconnectionTold) {
        qInfo().noquote() << QStringLiteral("[Kanvo] Kanvo ") + kanvo->getName() + QStringLiteral(" is disconnected.");
        notify(kanvo->getName() + QLatin1Char(' ') + tr_(88));
        disconnectionTold = true;
    } else {
        qDebug().noquote() << QStringLiteral("[Kanvo] Kanvo ") + kanvo->getName() + QStringLiteral(" is still not answering");
    }
    // Neither closed nor deleted here: the discovery keeps it.
    kanvo = nullptr;
    emit kanvoIsDisconnectedSignal();
}
