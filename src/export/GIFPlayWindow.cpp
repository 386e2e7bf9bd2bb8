/*
 * Frameless, translucent dialog that plays a GIF through a member QMovie shown in a label. Its
 * grey 620 × 438 panel sits 100 pixels inside an 820 × 638 window, leaving a transparent margin
 * where the shadow from DialogLook::applyShadow is drawn. play loads a file and starts it;
 * stopMovie, the close button and the destructor stop it.
 */
#include "GIFPlayWindow.h"

#include "core/ui/DialogLook.h"
#include "ExportResources.h"

#include <QIcon>
#include <QLabel>
#include <QPushButton>

class Ui_GIFPlayWindow
{
public:
    QWidget *Window = nullptr;
    QLabel *LoadingGIF = nullptr;
    QPushButton *CloseButton = nullptr;

    void setupUi(QDialog *dialog)
    {
        dialog->setObjectName(QStringLiteral("GIFPlayWindow"));
        dialog->setFixedSize(820, 638);
        dialog->setStyleSheet(QStringLiteral("QWidget#GIFPlayWindow { background: transparent; }"
                                             "QWidget#Window { background-color: rgb(52,52,52); }"
                                             "QPushButton#CloseButton { background: transparent; border: none; }"));
        Window = new QWidget(dialog);
        Window->setObjectName(QStringLiteral("Window"));
        Window->setGeometry(100, 100, 620, 438);
        Window->setFixedSize(620, 438);
        Window->setAttribute(Qt::WA_StyledBackground, true);
        LoadingGIF = new QLabel(Window);
        LoadingGIF->setObjectName(QStringLiteral("LoadingGIF"));
        LoadingGIF->setGeometry(0, 0, 620, 438);
        LoadingGIF->setFixedSize(620, 438);
        // Placed in the top-right corner of the panel.
        CloseButton = new QPushButton(Window);
        CloseButton->setObjectName(QStringLiteral("CloseButton"));
        CloseButton->setGeometry(592, 10, 18, 18);
        CloseButton->setIcon(QIcon(QStringLiteral(":/Assets/Images/General/ico_close")));
        CloseButton->setIconSize(QSize(26, 26));
        // Connects on_CloseButton_clicked to the button by its object name, so the name set above
        // must stay as it is.
        QMetaObject::connectSlotsByName(dialog);
    }
};

GIFPlayWindow::GIFPlayWindow(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui_GIFPlayWindow)
{
    initExportResources();
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // No shadow where the window system does not composite (the margin would show black).
    shadow = DialogLook::applyShadow(this, ui->Window);
}

GIFPlayWindow::~GIFPlayWindow()
{
    // The label is detached from the movie because the member movie is destroyed before the child
    // widgets, the label among them, which go with the dialog base.
    movie.stop();
    ui->LoadingGIF->setMovie(nullptr);
    delete ui;
}

void GIFPlayWindow::play(const QString &path)
{
    // Stopping first lets a new file be set while an earlier one is still playing.
    movie.stop();
    movie.setFileName(path);
    // Frames are scaled to the label's fixed size, whatever size the GIF has.
    movie.setScaledSize(QSize(620, 438));
    ui->LoadingGIF->setMovie(&movie);
    movie.start();
}

void GIFPlayWindow::stopMovie()
{
    movie.stop();
}

void GIFPlayWindow::on_CloseButton_clicked()
{
    movie.stop();
    close();
}
