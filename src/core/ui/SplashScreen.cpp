/*
 * Lays out a fixed 700 x 450 transparent window holding a 600 x 350 frame. The frame holds a
 * background picture, a translucent white header with an icon, a name and a description, a 4 px
 * progress bar under the header and a right-aligned status label. The stylesheet reaches each part
 * by its object name. updateProgress() sets text, range and value together. setMaximumProgress()
 * and incrementProgress() let a caller set the step count first and then advance one step at a
 * time.
 */
#include "SplashScreen.h"
#include "DialogLook.h"

#include <QCoreApplication>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QProgressBar>

SplashScreen::SplashScreen(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SplashScreen"));
    resize(700, 450);
    setMinimumSize(700, 450);
    setMaximumSize(700, 450);
    setAutoFillBackground(false);
    setStyleSheet(QStringLiteral("QWidget#SplashScreen { background-color: transparent; }\n"
                                 "QWidget#header { background-color: rgba(255,255,255,178); }\n"
                                 "QWidget#icon { background-image: url(:/Assets/Images/SplashScreen/lumetra_app_icon); }\n"
                                 "QLabel { color : black; }\n"
                                 "QLabel#Lumetra { font-size : 24px; }\n"
                                 "QLabel#LumetraDescription { font-size : 14px; }\n"
                                 "QLabel#title { font-size : 12px; }\n"
                                 "QProgressBar { background-color: #D8D8D8; border: 0px; }\n"
                                 "QProgressBar::chunk { background-color: #CC9660; }"));

    m_window = new QWidget(this);
    m_window->setObjectName(QStringLiteral("Window"));
    // Centred with a 50 px margin on every side ((700 - 600) / 2, (450 - 350) / 2), which leaves
    // room for the shadow.
    m_window->setGeometry(50, 50, 600, 350);
    m_window->setFixedSize(600, 350);

    // Created bottom to top: each new child is stacked above the previous ones.
    auto *background = new QWidget(m_window);
    background->setObjectName(QStringLiteral("background"));
    background->setGeometry(0, 0, 600, 350);

    auto *header = new QWidget(m_window);
    header->setObjectName(QStringLiteral("header"));
    // Covers the top 90 px of the background; its colour comes from the "header" rule, white at
    // alpha 178.
    header->setGeometry(0, 0, 600, 90);

    auto *name = new QLabel(QStringLiteral("Lumetra"), m_window);
    name->setObjectName(QStringLiteral("Lumetra"));
    name->setGeometry(90, 23, 150, 30);

    auto *description = new QLabel(
        QCoreApplication::translate("SplashScreen", "Drawings, sketches, and creative notes"), m_window);
    description->setObjectName(QStringLiteral("LumetraDescription"));
    description->setGeometry(90, 51, 300, 20);

    auto *icon = new QWidget(m_window);
    icon->setObjectName(QStringLiteral("icon"));
    icon->setGeometry(21, 16, 59, 59);

    m_progress = new QProgressBar(m_window);
    m_progress->setObjectName(QStringLiteral("progress"));
    // Sits directly under the header (y 90) across the frame's full width.
    m_progress->setGeometry(0, 90, 600, 4);
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    m_progress->setFormat(QString());

    m_title = new QLabel(QCoreApplication::translate("SplashScreen", "Initializing..."), m_window);
    m_title->setObjectName(QStringLiteral("title"));
    // Right-aligned in x 400 to 579, so the text ends 21 px before the frame's right edge, on the
    // same line as the description (y 51).
    m_title->setGeometry(400, 51, 179, 20);
    m_title->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    m_progress->setMinimum(0);
    setWindowModality(Qt::ApplicationModal);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    m_shadow = DialogLook::applyShadow(this, m_window);
    background->setStyleSheet(
        QStringLiteral("background-image: url(:/Assets/Images/SplashScreen/splashscreen_pc);"));
}

SplashScreen::~SplashScreen()
{
    // The effect goes before the widgets it draws.
    delete m_shadow;
}

void SplashScreen::updateProgress(const QString &title, int progress, int total)
{
    m_title->setText(title);
    // The maximum goes first because a value outside the bar's current range is ignored. With an
    // old maximum of 100, progress 150 of 200 would not show if the steps were swapped.
    m_progress->setMaximum(total);
    m_progress->setValue(progress);
}

void SplashScreen::setMaximumProgress(int total)
{
    m_progress->setMaximum(total);
}

void SplashScreen::incrementProgress()
{
    // Once the value reaches the maximum, further increments fall outside the range and leave the
    // bar unchanged.
    m_progress->setValue(m_progress->value() + 1);
}

QString SplashScreen::statusText() const
{
    return m_title->text();
}
