// A push button painted as a white rounded label reading "Cinescope".
#pragma once

#include <QPushButton>

class CineScopeButton : public QPushButton
{
    Q_OBJECT
public:
    explicit CineScopeButton(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
