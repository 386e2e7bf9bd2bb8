#include "DocumentDialogs.h"

#include "dialogs/Notification.h"

#include <QFileDialog>

QString NotificationDocumentDialogs::getOpenFileName(QWidget *parent, const QString &caption,
                                                     const QString &dir, const QString &filter)
{
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString NotificationDocumentDialogs::getSaveFileName(QWidget *parent, const QString &caption,
                                                     const QString &dir, const QString &filter)
{
    QString selectedFilter;
    return QFileDialog::getSaveFileName(parent, caption, dir, filter, &selectedFilter);
}

int NotificationDocumentDialogs::ask(QWidget *parent, int type, const QString &text, int buttons,
                                     int defaultButton)
{
    Notification box(parent);
    box.setType(type);
    box.setButtons(buttons);
    box.setDefaultButton(defaultButton);
    box.setText(text);
    return box.exec();
}

void NotificationDocumentDialogs::tell(QWidget *parent, int type, const QString &text)
{
    switch (type) {
    case NotificationType::Error:
        Notification::error(text, parent);
        break;
    case NotificationType::Info:
        Notification::info(text, parent);
        break;
    default:
        Notification::warning(text, parent);
        break;
    }
}
