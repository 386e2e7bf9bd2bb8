/*
 * Builds the picker's widgets in code and keeps the list in step with the manager's available
 * devices whenever the controller reports one found or gone. A click on a name turns into a
 * position in that list, and Connect opens the device at that position through the controller.
 * Connect also starts a single-shot wait, which the controller's connected signal stops; if the
 * wait runs out, the button comes back with a warning.
 */
#include "KanvosListWindow.h"

#include "core/InterfaceTexts.h"
#include "device/Kanvo.h"
#include "device/KanvoManager.h"
#include "device/LUMETRAController.h"
#include "dialogs/Notification.h"

#include <QCoreApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

KanvosListWindow::KanvosListWindow(QWidget *parent, LUMETRAController *controller)
    : QDialog(parent), controller(controller)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("KanvosListWindow"));
    setFixedSize(400, 300);
    auto *outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    auto *inner = new QVBoxLayout;
    inner->setObjectName(QStringLiteral("verticalLayout"));
    outer->addLayout(inner);
    auto t = [](const char *s) { return QCoreApplication::translate("KanvosListWindow", s); };
    lblTitle = new QLabel(t("Select the Kanvo you want to connect"), this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lstKanvos = new QListWidget(this);
    lstKanvos->setObjectName(QStringLiteral("lstKanvos"));
    btnConnect = new QPushButton(t("Connect your Kanvo"), this);
    btnConnect->setObjectName(QStringLiteral("btnConnect"));
    btnConnect->setAutoDefault(false);
    inner->addWidget(lblTitle, 0, Qt::AlignHCenter);
    inner->addWidget(lstKanvos, 0, Qt::AlignHCenter);
    inner->addWidget(btnConnect, 0, Qt::AlignHCenter);
    // Binds on_btnConnect_clicked to the button by its object name, so btnConnect must keep that
    // name.
    QMetaObject::connectSlotsByName(this);

    // Stays disabled until a name is clicked.
    btnConnect->setEnabled(false);
    connectionTimer.setSingleShot(true);
    connect(&connectionTimer, &QTimer::timeout, this, &KanvosListWindow::connectionTimerTimeout);
    connect(lstKanvos, &QListWidget::itemClicked, this, &KanvosListWindow::itemIsSelected);
    // Without a controller the list stays empty and no device events arrive.
    if (controller) {
        connect(controller, &LUMETRAController::kanvoIsDiscoveredSignal, this, &KanvosListWindow::catchKanvoDiscovered);
        connect(controller, &LUMETRAController::kanvoIsDisappearedSignal, this, &KanvosListWindow::catchKanvoDisappeared);
        // A device that opens ends the wait: no failure warning may follow a success.
        connect(controller, &LUMETRAController::kanvoIsConnectedSignal, &connectionTimer, &QTimer::stop);
    }
}

KanvosListWindow::~KanvosListWindow() = default;

// Rebuilds from scratch, so the rows follow the manager's order. A null entry still takes a row
// with an empty name, which keeps rows and positions aligned.
void KanvosListWindow::refreshList()
{
    lstKanvos->clear();
    if (!controller || !controller->getKanvoManager())
        return;
    for (Kanvo *kanvo : controller->getKanvoManager()->availableKanvos())
        lstKanvos->addItem(kanvo ? kanvo->getName() : QString());
}

void KanvosListWindow::catchKanvoDiscovered(Kanvo *)
{
    refreshList();
}

void KanvosListWindow::catchKanvoDisappeared(Kanvo *)
{
    refreshList();
}

// Maps the clicked row back to a position by name. When several devices share a name, the last
// matching position wins; with no match, the previous choice stays, though the button is enabled
// either way.
void KanvosListWindow::itemIsSelected(QListWidgetItem *item)
{
    btnConnect->setEnabled(true);
    if (!item || !controller || !controller->getKanvoManager())
        return;
    const QVector<Kanvo *> kanvos = controller->getKanvoManager()->availableKanvos();
    for (int i = 0; i < kanvos.size(); ++i)
        if (kanvos.at(i) && kanvos.at(i)->getName() == item->text())
            selected = i;
}

// The list is emptied before opening. With no valid choice, it is rebuilt and a warning is shown
// instead.
void KanvosListWindow::on_btnConnect_clicked()
{
    lstKanvos->clear();
    btnConnect->setText(tr_(65));
    btnConnect->setEnabled(false);
    const QVector<Kanvo *> kanvos =
        controller && controller->getKanvoManager() ? controller->getKanvoManager()->availableKanvos() : QVector<Kanvo *>();
    if (selected >= 0 && selected < kanvos.size()) {
        controller->openDiscoveredKanvo(kanvos.at(selected));
        close();
    } else {
        refreshList();
        Notification::warning(tr_(69), this);
    }
    // A device that opened right away already stopped nothing: start the wait only when
    // it is not connected yet.
    const bool opened = controller && controller->getKanvo() && controller->getKanvo()->getConnectionState() == 1;
    if (!opened)
        connectionTimer.start(connectionTimeoutMs);
    btnConnect->setText(tr_(63));
}

// Fires once after connectionTimeoutMs with no connected signal, and enables the button again for
// another try.
void KanvosListWindow::connectionTimerTimeout()
{
    btnConnect->setText(tr_(63));
    btnConnect->setEnabled(true);
    Notification::warning(tr_(69), this);
}
