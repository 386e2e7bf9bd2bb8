/*
 * Builds the message box's widget tree in code. setupUi creates the panel and its children, then
 * retranslateUi sets their texts, and connectSlotsByName wires each on_<name>_<signal> slot of the
 * dialog by object name. Notification places and shows the answer buttons later; here they are
 * only created and parked.
 */
#include "NotificationForm.h"

#include <QCoreApplication>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>

namespace {

// Each answer button has autoDefault off, so focus alone never makes it the Enter button. Only an
// explicit setDefault, as in setDefaultButton, does.
QPushButton *answerButton(QWidget *panel, const char *name)
{
    auto *b = new QPushButton(panel);
    b->setObjectName(QLatin1String(name));
    // Parked outside the panel, where it cannot be seen, until setButtons places it.
    b->setGeometry(QRect(-100, -100, 75, 23));
    b->setCursor(QCursor(Qt::PointingHandCursor));
    b->setShortcut(QKeySequence());
    b->setAutoDefault(false);
    return b;
}

} // namespace

void Ui_Notification::setupUi(QDialog *Notification)
{
    // The name is set only when missing, because the stylesheet's "QDialog#Notification" selector
    // depends on it.
    if (Notification->objectName().isEmpty())
        Notification->setObjectName(QStringLiteral("Notification"));
    Notification->setWindowModality(Qt::ApplicationModal);
    // Equal minimum and maximum fix the size at 425 x 245. Notification::fitText later raises the
    // height with setFixedHeight for long texts.
    Notification->resize(425, 245);
    Notification->setMinimumSize(QSize(425, 245));
    Notification->setMaximumSize(QSize(425, 245));
    Notification->setStyleSheet(QStringLiteral(
        "QDialog#Notification {\n\tbackground-color : transparent;\n}\n"
        "QWidget#Window {\n\tbackground-color : rgb(52, 52, 52);\n}\n"
        "QLabel {\n\tfont-size: 13px;\n\tcolor: white;\n\tbackground-color: transparent;\n}\n"
        "QPushButton {\n\tfont-size: 13px;\n\tbackground-color: white;\n\tborder: none;\n\tcolor: rgb(33, 33, 33);\n}\n"
        "QPushButton:hover {\n\tbackground-color: rgb(215, 215, 215);\n}\n"
        "QPushButton:disabled {\n\tbackground-color: gray;\n}\n"
        "QPushButton#CloseButton {\n\tbackground-color: transparent;\n}\n"
        "QFrame#NotificationIcon {\n\tborder: none;\n}\n"));

    Window = new QWidget(Notification);
    Window->setObjectName(QStringLiteral("Window"));
    // The 50-pixel margin on every side of the panel is the room left for the dialog's shadow.
    Window->setGeometry(QRect(50, 50, 325, 145));
    Window->setMinimumSize(QSize(325, 145));
    Window->setMaximumSize(QSize(325, 145));

    NotificationIcon = new QFrame(Window);
    NotificationIcon->setObjectName(QStringLiteral("NotificationIcon"));
    NotificationIcon->setGeometry(QRect(20, 30, 50, 50));
    NotificationIcon->setMinimumSize(QSize(50, 50));
    NotificationIcon->setMaximumSize(QSize(50, 50));
    NotificationIcon->setFrameShape(QFrame::StyledPanel);
    NotificationIcon->setFrameShadow(QFrame::Raised);

    DescriptionLabel = new QLabel(Window);
    DescriptionLabel->setObjectName(QStringLiteral("DescriptionLabel"));
    // This 50-pixel height is the TextHeight that Notification::fitText measures any growth
    // against.
    DescriptionLabel->setGeometry(QRect(85, 30, 220, 50));
    DescriptionLabel->setLineWidth(1);
    DescriptionLabel->setTextFormat(Qt::AutoText);

    OkButton = answerButton(Window, "OkButton");
    CancelButton = answerButton(Window, "CancelButton");
    YesButton = answerButton(Window, "YesButton");
    NoButton = answerButton(Window, "NoButton");

    CloseButton = new QPushButton(Window);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setGeometry(QRect(297, 10, 18, 18));
    CloseButton->setIcon(QIcon(QStringLiteral(":/Assets/Images/General/ico_close")));
    CloseButton->setIconSize(QSize(26, 26));

    retranslateUi(Notification);
    // This must run after every child has its object name: a slot such as on_CloseButton_clicked
    // is found by matching the name CloseButton.
    QMetaObject::connectSlotsByName(Notification);
}

void Ui_Notification::retranslateUi(QDialog *Notification)
{
    // The description starts empty because Notification sets it after setupUi.
    Notification->setWindowTitle(QString());
    DescriptionLabel->setText(QString());
    OkButton->setText(QCoreApplication::translate("Notification", "OK"));
    CancelButton->setText(QCoreApplication::translate("Notification", "Cancel"));
    YesButton->setText(QCoreApplication::translate("Notification", "Yes"));
    NoButton->setText(QCoreApplication::translate("Notification", "No"));
    CloseButton->setText(QString());
}
