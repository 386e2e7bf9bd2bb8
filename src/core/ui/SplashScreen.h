// The borderless window shown while the main window is built: the product picture, a
// status text and a thin progress bar. Created, fed and closed by the application object.
#pragma once

#include <QWidget>

class QGraphicsDropShadowEffect;
class QLabel;
class QProgressBar;

class SplashScreen : public QWidget
{
public:
    explicit SplashScreen(QWidget *parent = nullptr);
    ~SplashScreen() override;

    void updateProgress(const QString &title, int progress, int total);
    void setMaximumProgress(int total);
    void incrementProgress();

    QString statusText() const;
    QProgressBar *progressBar() const { return m_progress; }

private:
    QWidget *m_window = nullptr;
    QLabel *m_title = nullptr;
    QProgressBar *m_progress = nullptr;
    QGraphicsDropShadowEffect *m_shadow = nullptr;
};
