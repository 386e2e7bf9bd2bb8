// The application's message box: an icon for the kind of message, a wrapped text, up to
// three answer buttons placed from the right and a close button. exec() returns the code
// of the pressed answer, or 0 when the box was closed (close button or Escape).
#pragma once

#include <QDialog>

class QPushButton;
class Ui_Notification;

// The enumerators live in their own namespaces so that short names such as Ok or Error
// stay out of the global scope; callers write NotificationButton::Ok and so on, and the
// values convert to int where flags are combined or results compared.
namespace NotificationTypes {
enum NotificationType {
    Error = 0,
    Warning = 1,
    Info = 2,
};
}
using NotificationTypes::NotificationType;

// Answer buttons and exec() results; or-ed together where several buttons are asked for.
namespace NotificationButtons {
enum NotificationButton {
    Ok = 1,
    Cancel = 2,
    Yes = 4,
    No = 8,
};
}
using NotificationButtons::NotificationButton;

// Slots along the bottom of the panel, counted from the right.
namespace ButtonPositions {
enum ButtonPosition {
    First = 1,
    Second = 2,
    Third = 3,
};
}
using ButtonPositions::ButtonPosition;

class Notification : public QDialog
{
    Q_OBJECT
public:
    explicit Notification(QWidget *parent = nullptr);
    Notification(NotificationType type, QString text, int buttons, QWidget *parent = nullptr);
    ~Notification() override;

    void setType(int type);
    void setText(QString text);
    void setButtons(int buttons);
    void setDefaultButton(int button);
    void moveButton(QPushButton *button, int position);

    // One-button messages. Kept for old callers: each logs a deprecation warning first.
    static qint32 error(QString text, QWidget *parent);
    static qint32 warning(QString text, QWidget *parent);
    static qint32 info(QString text, QWidget *parent);

private slots:
    void on_CloseButton_clicked();
    void on_OkButton_clicked();
    void on_CancelButton_clicked();
    void on_YesButton_clicked();
    void on_NoButton_clicked();

private:
    void build();
    // Grows the panel downwards when the text needs more lines than it was drawn for (a path,
    // a long translation), so that no line is cut; a text that fits keeps the drawn size.
    void fitText();
    static qint32 runOneButtonBox(NotificationType type, const QString &text, QWidget *parent);

    Ui_Notification *ui;
    int extraHeight = 0; // pixels added below the drawn panel for the text
};
