// The first-launch tutorial: eight pages that walk a new user through setting up the Kanvo,
// with a short animation on six of them; its Connect page lets the user on only once the
// device is connected. Deletes itself on close; the main window watches destroyed().
#pragma once

#include "PopupWindow.h"

#include <QButtonGroup>
#include <QMovie>
#include <QPointer>

class LUMETRAController;
class QLabel;
class QPushButton;
class QStackedWidget;
class QSvgWidget;

class FirstLaunchFunnel : public FadingDialog
{
    Q_OBJECT
public:
    // controller may be null (first launch, before the device side exists): the Connect page
    // then waits until setController hands over the live controller.
    FirstLaunchFunnel(QWidget *parent, LUMETRAController *controller);
    ~FirstLaunchFunnel() override;

    // Adopts the controller when the tutorial has none yet; a waiting Connect page checks
    // the device again at once. A second controller is ignored.
    void setController(LUMETRAController *controller);
    LUMETRAController *getController() const;

    bool isWaiting() const { return waiting; }
    QStackedWidget *stack() const { return pages; }
    QMovie *moviePlayer() { return &movie; }
    QString languageSuffix() const { return suffix; }
    // The language suffix of the videos for a locale name: "fr" or "en".
    static QString suffixForLocale(const QString &localeName);

private slots:
    void catchKanvoIsConnected();
    void catchNewPageIndex(int index);
    void catchCloseEvent();
    void on_FinishPage_DownloadQSG_clicked();

private:
    void buildForm();
    void retranslateUi();
    void playMovie(QLabel *label, QString path);
    void setKanvoConnectedState(bool connected);
    void checkKanvoConnection();

    QPointer<LUMETRAController> controller;
    bool waiting = false;
    QStackedWidget *pages = nullptr;
    QMovie movie;
    QButtonGroup closeGroup;
    QButtonGroup nextGroup;
    QButtonGroup previousGroup;
    QString suffix;

    QList<QLabel *> movieLabels;    // pages 1 to 6, index i-1
    QList<QLabel *> titleLabels;    // pages 0 to 6
    QList<QLabel *> descriptionLabels;
    QList<QPushButton *> closeButtons;
    QList<QPushButton *> nextButtons;     // ids 1 to 7
    QList<QPushButton *> previousButtons; // ids 0 to 5
    QSvgWidget *connectLoading = nullptr;
    QWidget *connectTick = nullptr;
    QPushButton *downloadQSG = nullptr;
    QLabel *labelQSG = nullptr;
    QLabel *startKanvoCaption = nullptr; // over the StartKanvo animation, which has no text of its own
    QWidget *welcomeImage = nullptr;
};
