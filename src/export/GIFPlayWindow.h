// A frameless window that plays a GIF file (the preview of the collected screenshots).
// Built once by the main window, with the main window as parent.
#pragma once

#include <QDialog>
#include <QGraphicsDropShadowEffect>
#include <QMovie>

class Ui_GIFPlayWindow;

class GIFPlayWindow : public QDialog
{
    Q_OBJECT
public:
    explicit GIFPlayWindow(QWidget *parent = nullptr);
    ~GIFPlayWindow() override;

    void play(const QString &path);
    void stopMovie();
    QMovie *getMovie() { return &movie; }

private slots:
    void on_CloseButton_clicked();

private:
    Ui_GIFPlayWindow *ui;
    QGraphicsDropShadowEffect *shadow; // owned by the panel it is set on
    QMovie movie;
};
