// The widget tree of the message box: a 425 x 245 transparent dialog around the 325 x 145
// dark panel "Window", which holds the icon, the text, the four answer buttons (parked
// outside the panel until placed) and the close button. Texts are set by retranslateUi.
#pragma once

#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

class Ui_Notification
{
public:
    QWidget *Window = nullptr;
    QFrame *NotificationIcon = nullptr;
    QLabel *DescriptionLabel = nullptr;
    QPushButton *OkButton = nullptr;
    QPushButton *CancelButton = nullptr;
    QPushButton *YesButton = nullptr;
    QPushButton *NoButton = nullptr;
    QPushButton *CloseButton = nullptr;

    void setupUi(QDialog *Notification);
    void retranslateUi(QDialog *Notification);
};
