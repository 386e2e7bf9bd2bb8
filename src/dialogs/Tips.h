// A speech bubble that teaches one feature: a looping animation on the left, a sentence on
// the right. It has no window: the main window hosts it in a single-widget PopupContainer.
// The bubble owns its animation.
#pragma once

#include <QWidget>

class QLabel;
class QMovie;

class Tips : public QWidget
{
    Q_OBJECT
public:
    // gifPath: a file or resource; an invalid one leaves the animation area empty.
    Tips(QString gifPath, QString text, QWidget *parent = nullptr);
    // Takes ownership of movie, which must not be null.
    Tips(QMovie *movie, QString text, QWidget *parent = nullptr);
    ~Tips() override;

    QLabel *gifPlayer() const { return player; }
    QLabel *textLabel() const { return label; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QLabel *player = nullptr;
    QLabel *label = nullptr;
    QWidget *background = nullptr;
};
