/*
 * Builds three fixed-size window buttons in a horizontal row and turns their clicks into close,
 * minimise and maximise signals. The maximize flag remembers which state was last requested. That
 * flag picks both the plain icon and the hover icon of the resize button, and an event filter
 * swaps in the hover icons. Slots are connected by the buttons' object names.
 */
#include "CloseWidget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QLoggingCategory>
#include <QPushButton>

namespace {

const QString kTopBar = QStringLiteral(":/Assets/Images/TopBar/Images/TopBar/");

// Each button is fixed at 35x20 and shows its icon at that same size.
QPushButton *windowButton(QWidget *parent, const char *name, const char *icon)
{
    auto *b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setMinimumSize(QSize(35, 20));
    b->setMaximumSize(QSize(35, 20));
    b->setIcon(QIcon(kTopBar + QLatin1String(icon)));
    b->setIconSize(QSize(35, 20));
    return b;
}

} // namespace

void Ui_CloseWidget::setupUi(QWidget *CloseWidget)
{
    // An object name the caller already set is kept.
    if (CloseWidget->objectName().isEmpty())
        CloseWidget->setObjectName(QStringLiteral("CloseWidget"));
    CloseWidget->resize(307, 41);
    CloseWidget->setMinimumSize(QSize(0, 0));
    horizontalLayout = new QHBoxLayout(CloseWidget);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    horizontalLayout->setContentsMargins(0, 0, 0, 0);

    pbHide = windowButton(CloseWidget, "pbHide", "icon_reduce.png");
    pbHide->setStyleSheet(QStringLiteral(
        "QPushButton#pbHide:hover {\n\tbackground-image: url(:/Assets/Images/TopBar/Images/TopBar/icon_reduce_hover.png);\n}\n"));
    horizontalLayout->addWidget(pbHide);

    pbResize = windowButton(CloseWidget, "pbResize", "icon_maximize.png");
    pbResize->setCheckable(true);
    horizontalLayout->addWidget(pbResize);

    pbClose = windowButton(CloseWidget, "pbClose", "icon_close.png");
    pbClose->setStyleSheet(QStringLiteral(
        "QPushButton#pbClose:hover {\n\tbackground-image: url(:/Assets/Images/TopBar/Images/TopBar/icon_close_hover.png);\n}"));
    horizontalLayout->addWidget(pbClose);

    retranslateUi(CloseWidget);
    // Connects on_<name>_clicked slots by the object names given in windowButton, so renaming a
    // button silently breaks its slot.
    QMetaObject::connectSlotsByName(CloseWidget);
}

void Ui_CloseWidget::retranslateUi(QWidget *CloseWidget)
{
    CloseWidget->setWindowTitle(QCoreApplication::translate("CloseWidget", "Form"));
    pbHide->setText(QString());
    pbResize->setText(QString());
    pbClose->setText(QString());
}

CloseWidget::CloseWidget(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui_CloseWidget)
{
    ui->setupUi(this);
    // The filter swaps the resize button's icon for its hover icon as the mouse enters and leaves.
    ui->pbResize->installEventFilter(this);
}

CloseWidget::~CloseWidget()
{
    delete ui;
}

QPushButton *CloseWidget::resizeButton() const
{
    return ui->pbResize;
}

void CloseWidget::on_pbClose_clicked()
{
    qInfo() << "[System] User sent a close app request";
    emit closeWindow();
}

void CloseWidget::on_pbHide_clicked()
{
    emit minimizeWindow();
}

void CloseWidget::on_pbResize_clicked()
{
    // The signal carries the requested state, which is the opposite of the current flag. The icon
    // then shows the button's next action: restore after maximising, maximise after restoring.
    emit maximizeWindow(!maximized);
    if (maximized) {
        ui->pbResize->setIcon(QIcon(kTopBar + QLatin1String("icon_maximize.png")));
        maximized = false;
    } else {
        ui->pbResize->setIcon(QIcon(kTopBar + QLatin1String("icon_minimize.png")));
        maximized = true;
    }
}

bool CloseWidget::eventFilter(QObject *watched, QEvent *event)
{
    // Enter and Leave choose between the hover icon and the plain icon for the current state.
    if (watched == ui->pbResize) {
        if (event->type() == QEvent::Enter)
            ui->pbResize->setIcon(QIcon(kTopBar + QLatin1String(maximized ? "icon_minimize_hover.png"
                                                                          : "icon_maximize_hover.png")));
        else if (event->type() == QEvent::Leave)
            ui->pbResize->setIcon(
                QIcon(kTopBar + QLatin1String(maximized ? "icon_minimize.png" : "icon_maximize.png")));
    }
    // The base result is returned, so the button still gets its own events.
    return QWidget::eventFilter(watched, event);
}
