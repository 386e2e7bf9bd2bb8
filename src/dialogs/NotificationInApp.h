// A small red banner over the main window: icon, wrapped text, one action button and a close
// button. It closes itself after its duration (counted from when it is shown), on its action
// or on its close button, and deletes itself on close. Hosted in a PopupContainer column.
#pragma once

#include <QTimer>
#include <QWidget>

class QLabel;
class QPushButton;

class NotificationInApp : public QWidget
{
    Q_OBJECT
public:
    // duration in milliseconds; iconPath is a resource path of the icon picture.
    NotificationInApp(int duration, QString iconPath, QString text, QString actionText,
                      QWidget *parent = nullptr);
    ~NotificationInApp() override;

    QPushButton *actionButton() const { return action; }
    QPushButton *closeButton() const { return closeBtn; }
    QLabel *textLabel() const { return label; }
    QTimer *timer() { return &lifeTimer; }

signals:
    void actionClicked();

public slots:
    void catchDelete();

protected:
    void showEvent(QShowEvent *event) override;

private:
    QTimer lifeTimer;
    QWidget *core = nullptr;
    QWidget *img = nullptr;
    QLabel *label = nullptr;
    QPushButton *action = nullptr;
    QPushButton *closeBtn = nullptr;
};
