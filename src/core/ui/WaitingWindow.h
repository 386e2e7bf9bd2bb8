// A small modal window with a loading animation and one line of text, shown without
// blocking (show()) while a drawing loads. The caller deletes it when the work ends.
#pragma once

#include <QDialog>

class QGraphicsDropShadowEffect;
class QLabel;
class QMovie;
class QPushButton;

class WaitingWindow : public QDialog
{
    Q_OBJECT
public:
    WaitingWindow(const QString &text, QWidget *parent = nullptr);
    ~WaitingWindow() override;

    void setClosable(bool closable);
    void setText(const QString &text);

    QString text() const;
    QPushButton *closeButton() const { return m_closeButton; }
    QMovie *movie() const { return m_movie; }

private slots:
    void on_CloseButton_clicked();

private:
    QWidget *m_window = nullptr;
    QLabel *m_loadingGif = nullptr;
    QLabel *m_title = nullptr;
    QPushButton *m_closeButton = nullptr;
    QGraphicsDropShadowEffect *m_shadow = nullptr;
    QMovie *m_movie = nullptr;
};
