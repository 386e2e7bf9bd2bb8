/*
 * Lays out a fixed 350 x 300 transparent dialog around a dark 250 x 200 frame. The frame holds a
 * 120 x 120 looping loading animation, a wrapped, centred text and a close button in its top right
 * corner. The close button starts hidden and disabled; setClosable() shows and enables it, and
 * clicking it closes the dialog.
 */
#include "WaitingWindow.h"
#include "DialogLook.h"

#include <QCoreApplication>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QMovie>
#include <QPushButton>

WaitingWindow::WaitingWindow(const QString &text, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("WaitingWindow"));
    resize(350, 300);
    setMinimumSize(350, 300);
    setMaximumSize(350, 300);
    setWindowModality(Qt::ApplicationModal);
    setModal(true);
    setStyleSheet(QStringLiteral("QDialog#WaitingWindow { background-color : transparent; }\n"
                                 "QWidget#Window { background-color : rgb(52,52,52); }\n"
                                 "QPushButton#CloseButton { background-color : transparent; }\n"
                                 "QLabel#TitleLabel { color : white; font-style : bold; font-size : 12px; }"));

    m_window = new QWidget(this);
    m_window->setObjectName(QStringLiteral("Window"));
    // Inset 50 px on every side, which leaves room for the shadow.
    m_window->setGeometry(50, 50, 250, 200);
    m_window->setFixedSize(250, 200);

    m_loadingGif = new QLabel(m_window);
    m_loadingGif->setObjectName(QStringLiteral("LoadingGif"));
    m_loadingGif->setGeometry(65, 20, 120, 120);

    m_title = new QLabel(QCoreApplication::translate("WaitingWindow", "Please wait"), m_window);
    m_title->setObjectName(QStringLiteral("TitleLabel"));
    m_title->setGeometry(0, 140, 250, 50);
    m_title->setAlignment(Qt::AlignCenter);

    m_closeButton = new QPushButton(m_window);
    m_closeButton->setObjectName(QStringLiteral("CloseButton"));
    m_closeButton->setGeometry(222, 10, 18, 18);
    m_closeButton->setIcon(QIcon(QStringLiteral(":/Assets/Images/General/ico_close")));
    m_closeButton->setIconSize(QSize(26, 26));

    // Binds on_CloseButton_clicked to the button named "CloseButton".
    QMetaObject::connectSlotsByName(this);

    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    m_shadow = DialogLook::applyShadow(this, m_window);
    m_title->setWordWrap(true);

    // Parented to the dialog, which deletes it; it is scaled to the label's 120 x 120 size and
    // started at once.
    m_movie = new QMovie(QStringLiteral(":/Assets/Images/General/loading"), QByteArray(), this);
    m_movie->setScaledSize(QSize(120, 120));
    m_loadingGif->setMovie(m_movie);
    m_movie->start();

    // The dialog stays without a close button until a caller passes true.
    setClosable(false);
    // The caller's text replaces the translated "Please wait" the label was created with.
    m_title->setText(text);
}

WaitingWindow::~WaitingWindow()
{
    delete m_shadow;
}

void WaitingWindow::setClosable(bool closable)
{
    m_closeButton->setVisible(closable);
    m_closeButton->setEnabled(closable);
}

void WaitingWindow::setText(const QString &text)
{
    m_title->setText(text);
}

QString WaitingWindow::text() const
{
    return m_title->text();
}

void WaitingWindow::on_CloseButton_clicked()
{
    close();
}
