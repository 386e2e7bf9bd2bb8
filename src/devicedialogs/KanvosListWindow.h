// A small device picker: lists by name the devices the discovery sees and asks the
// controller to open the one the user picks. The application opens the first device by
// itself and does not create this window.
#pragma once

#include <QDialog>
#include <QTimer>

class Kanvo;
class LUMETRAController;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

class KanvosListWindow : public QDialog
{
    Q_OBJECT
public:
    static constexpr int ConnectionTimeoutMs = 10000;

    KanvosListWindow(QWidget *parent, LUMETRAController *controller);
    ~KanvosListWindow() override;

    int selectedPosition() const { return selected; }
    void setConnectionTimeout(int ms) { connectionTimeoutMs = ms; }
    const QTimer &connectionTimerForTests() const { return connectionTimer; }

signals:
    void kanvoIsSlected(Kanvo *selectedKanvo);

public slots:
    void connectionTimerTimeout();
    void itemIsSelected(QListWidgetItem *item);
    void catchKanvoDiscovered(Kanvo *kanvo);
    void catchKanvoDisappeared(Kanvo *kanvo);
    void on_btnConnect_clicked();

private:
    void refreshList();

    LUMETRAController *controller;
    QTimer connectionTimer;
    int connectionTimeoutMs = ConnectionTimeoutMs;
    int selected = -1;
    QLabel *lblTitle;
    QListWidget *lstKanvos;
    QPushButton *btnConnect;
};
