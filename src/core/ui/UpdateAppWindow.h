// The modal offer to install an application update, shown at start when the installer's
// maintenance tool reports one. exec() gives 1 for Update and 0 for Skip (or Escape).
#pragma once

#include <QDialog>

class QGraphicsDropShadowEffect;
class QLabel;
class QPushButton;

class UpdateAppWindow : public QDialog
{
    Q_OBJECT
public:
    explicit UpdateAppWindow(QWidget *parent = nullptr);
    ~UpdateAppWindow() override;

    QPushButton *updateButton() const { return m_updateButton; }
    QPushButton *skipButton() const { return m_skipButton; }

private slots:
    void on_UpdateButton_clicked();
    void on_SkipButton_clicked();

private:
    QWidget *m_window = nullptr;
    QPushButton *m_updateButton = nullptr;
    QPushButton *m_skipButton = nullptr;
    QLabel *m_title = nullptr;
    QLabel *m_description = nullptr;
    QGraphicsDropShadowEffect *m_shadow = nullptr;
};
