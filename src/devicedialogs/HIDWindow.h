// A one-page announcement that the device also works as a graphics tablet, with a link to
// the maker's page about it and a "Do not show again" toggle kept in the settings. Kept by
// the main window for the whole run; talks to no device.
#pragma once

#include <QDialog>
#include <QGraphicsDropShadowEffect>

class QAbstractAnimation;
class Ui_HIDWindow;

class HIDWindow : public QDialog
{
    Q_OBJECT
public:
    explicit HIDWindow(QWidget *parent);
    ~HIDWindow() override;

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void on_pbClose_clicked();
    void catchAnimTransitionIsFinished();
    void on_pbLearnMore_clicked();
    void on_pbHidePopUp_clicked(bool toggled);

private:
    Ui_HIDWindow *form;
    QGraphicsDropShadowEffect *shadow; // owned by the panel it shades
    QAbstractAnimation *fadeAnimation;
    bool closing = false;
};
