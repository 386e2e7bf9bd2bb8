#include "Notification.h"

#include "NotificationForm.h"
#include "PopupWindow.h"

#include <QDebug>
#include <QLabel>
#include <QPushButton>

namespace {
// The drawn sizes of the text, the panel and the dialog around it (the shadow's margin), and
// the row of the answer buttons.
constexpr int TextHeight = 50;
constexpr int PanelHeight = 145;
constexpr int DialogHeight = 245;
constexpr int ButtonRow = 102;
// Beyond this the box would no longer fit a small screen; such a text is cut.
constexpr int MostExtraHeight = 300;
} // namespace

Notification::Notification(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_Notification)
{
    build();
}

Notification::Notification(NotificationType type, QString text, int buttons, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_Notification)
{
    build();
    setType(type);
    ui->DescriptionLabel->setText(text);
    fitText();
    setButtons(buttons);
}

Notification::~Notification()
{
    delete ui;
}

void Notification::build()
{
    ui->setupUi(this);
    PopupWindow::applyFramelessLook(this, ui->Window,
                                    PopupWindow::RemoveHelpHint | PopupWindow::TranslucentBeforeFrameless);
    ui->DescriptionLabel->setWordWrap(true);
}

void Notification::setType(int type)
{
    const char *icon = nullptr;
    switch (type) {
    case NotificationType::Error:
        icon = ":/Assets/Images/Notification/ico_notification_error";
        break;
    case NotificationType::Warning:
        icon = ":/Assets/Images/Notification/ico_notification_warning";
        break;
    case NotificationType::Info:
        icon = ":/Assets/Images/Notification/ico_notification_info";
        break;
    default:
        qWarning("Unexpected notification type: %d", type);
        return;
    }
    ui->NotificationIcon->setStyleSheet(QStringLiteral("background-image: url(%1);").arg(QLatin1String(icon)));
}

void Notification::setText(QString text)
{
    ui->DescriptionLabel->setText(text);
    fitText();
}

void Notification::fitText()
{
    QLabel *label = ui->DescriptionLabel;
    label->ensurePolished();
    const int needed = qBound(TextHeight, label->heightForWidth(label->width()), TextHeight + MostExtraHeight);
    const int extra = needed - TextHeight;
    if (extra == extraHeight)
        return;
    label->resize(label->width(), needed);
    ui->Window->setFixedHeight(PanelHeight + extra);
    setFixedHeight(DialogHeight + extra);
    QPushButton *const all[] = {ui->OkButton, ui->CancelButton, ui->YesButton, ui->NoButton};
    for (QPushButton *b : all)
        if (b->y() >= 0) // placed in the row, not parked outside the panel
            b->move(b->x(), ButtonRow + extra);
    extraHeight = extra;
}

void Notification::setButtons(int buttons)
{
    QPushButton *const all[] = {ui->OkButton, ui->CancelButton, ui->YesButton, ui->NoButton};
    for (QPushButton *b : all)
        b->hide();

    // No before Yes: the first requested button in this order stands rightmost, so a
    // Yes/No question reads "Yes", "No" from left to right.
    const struct {
        int code;
        QPushButton *button;
    } order[] = {{NotificationButton::Ok, ui->OkButton},
                 {NotificationButton::Cancel, ui->CancelButton},
                 {NotificationButton::No, ui->NoButton},
                 {NotificationButton::Yes, ui->YesButton}};
    int slot = ButtonPosition::First;
    for (const auto &entry : order) {
        if (!(buttons & entry.code))
            continue;
        if (slot > ButtonPosition::Third) {
            // Only three slots exist. Showing the fourth button where it was left would
            // float it outside the panel or stack it on another answer, so it stays hidden.
            qWarning("Unexpected position: %d", slot);
            ++slot;
            continue;
        }
        entry.button->show();
        moveButton(entry.button, slot);
        ++slot;
    }
}

void Notification::setDefaultButton(int button)
{
    QPushButton *const all[] = {ui->OkButton, ui->CancelButton, ui->YesButton, ui->NoButton};
    for (QPushButton *b : all)
        b->setDefault(false);

    switch (button) {
    case NotificationButton::Ok:
        ui->OkButton->setDefault(true);
        break;
    case NotificationButton::Cancel:
        ui->CancelButton->setDefault(true);
        break;
    case NotificationButton::Yes:
        ui->YesButton->setDefault(true);
        break;
    case NotificationButton::No:
        ui->NoButton->setDefault(true);
        break;
    default:
        qWarning("Unknown button: %d", button);
        break;
    }
}

void Notification::moveButton(QPushButton *button, int position)
{
    switch (position) {
    case ButtonPosition::First:
        button->move(230, ButtonRow + extraHeight);
        break;
    case ButtonPosition::Second:
        button->move(145, ButtonRow + extraHeight);
        break;
    case ButtonPosition::Third:
        button->move(60, ButtonRow + extraHeight);
        break;
    default:
        qWarning("Unexpected position: %d", position);
        break;
    }
}

void Notification::on_CloseButton_clicked()
{
    done(0);
}

void Notification::on_OkButton_clicked()
{
    done(NotificationButton::Ok);
}

void Notification::on_CancelButton_clicked()
{
    done(NotificationButton::Cancel);
}

void Notification::on_YesButton_clicked()
{
    done(NotificationButton::Yes);
}

void Notification::on_NoButton_clicked()
{
    done(NotificationButton::No);
}

qint32 Notification::runOneButtonBox(NotificationType type, const QString &text, QWidget *parent)
{
    auto *box = new Notification(type, text, NotificationButton::Ok, parent);
    const qint32 result = box->exec();
    delete box;
    return result;
}

// The two literals go to the stream one after the other on purpose: the stream puts a
// blank between them, and log readers match the resulting double blank.
qint32 Notification::error(QString text, QWidget *parent)
{
    qWarning() << "[Notification::error] deprecated since MAC OS Sierra. "
               << "Create Natification and use show() instead!";
    return runOneButtonBox(NotificationType::Error, text, parent);
}

qint32 Notification::warning(QString text, QWidget *parent)
{
    qWarning() << "[Notification::warning] deprecated since MAC OS Sierra. "
               << "Create Natification and use show() instead!";
    return runOneButtonBox(NotificationType::Warning, text, parent);
}

qint32 Notification::info(QString text, QWidget *parent)
{
    qWarning() << "[Notification::info] deprecated since MAC OS Sierra. "
               << "Create Natification and use show() instead!";
    return runOneButtonBox(NotificationType::Info, text, parent);
}
