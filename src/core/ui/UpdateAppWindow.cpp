/*
 * Lays out a 600 x 420 transparent, frameless dialog around a dark 500 x 320 frame. The frame
 * holds a 150 px wide picture strip on the left, a bold title and a wrapped description on the
 * right, and an Update button above a small underlined Skip link. The two buttons end the dialog
 * through done() with 1 or 0, which is the value exec() returns.
 */
#include "UpdateAppWindow.h"
#include "DialogLook.h"

#include <QCoreApplication>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPushButton>

UpdateAppWindow::UpdateAppWindow(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("UpdateAppWindow"));
    resize(600, 420);
    setWindowTitle(QString());
    setStyleSheet(QStringLiteral(
        "QDialog#UpdateAppWindow { background-color: transparent; }\n"
        "QWidget#Window { background-color: rgb(52,52,52); }\n"
        "QWidget#LogoButton { background-image : url(:/Assets/Images/General/img_maj); }\n"
        "QLabel#TitleLabel { color : white; font-weight: bold; font-size : 20px; }\n"
        "QLabel#DescriptionLabel { color : white; font-size : 14px; }\n"
        "QPushButton#UpdateButton { background-color : white; border : none; color : rgb(33, 33, 33); "
        "font-size : 14px; font-weight: bold; }\n"
        "QPushButton#SkipButton { background-color : transparent; border : none; color : rgb(255, 255, 255); "
        "font-size : 12px; text-decoration: underline; text-align : right; padding-right : 2px; }"));

    m_window = new QWidget(this);
    m_window->setObjectName(QStringLiteral("Window"));
    // Inset 50 px on every side, the margin the shadow is drawn in.
    m_window->setGeometry(50, 50, 500, 320);

    m_updateButton = new QPushButton(QCoreApplication::translate("UpdateAppWindow", "Update"), m_window);
    m_updateButton->setObjectName(QStringLiteral("UpdateButton"));
    m_updateButton->setGeometry(180, 250, 190, 50);
    QFont bold = m_updateButton->font();
    bold.setWeight(75);
    m_updateButton->setFont(bold);
    m_updateButton->setCursor(Qt::PointingHandCursor);

    m_skipButton = new QPushButton(QCoreApplication::translate("UpdateAppWindow", "Skip"), m_window);
    m_skipButton->setObjectName(QStringLiteral("SkipButton"));
    m_skipButton->setGeometry(380, 285, 100, 15);
    QFont underlined = m_skipButton->font();
    underlined.setUnderline(true);
    m_skipButton->setFont(underlined);
    m_skipButton->setCursor(Qt::PointingHandCursor);

    auto *logo = new QWidget(m_window);
    logo->setObjectName(QStringLiteral("LogoButton"));
    logo->setGeometry(0, 0, 150, 320);

    m_title = new QLabel(QCoreApplication::translate("UpdateAppWindow", "New update available!"), m_window);
    m_title->setObjectName(QStringLiteral("TitleLabel"));
    m_title->setGeometry(180, 30, 300, 50);
    m_title->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    m_description = new QLabel(QCoreApplication::translate("UpdateAppWindow", "Description missing."), m_window);
    m_description->setObjectName(QStringLiteral("DescriptionLabel"));
    m_description->setGeometry(180, 100, 300, 100);
    m_description->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Binds on_UpdateButton_clicked and on_SkipButton_clicked to the buttons through their object
    // names "UpdateButton" and "SkipButton".
    QMetaObject::connectSlotsByName(this);

    // Removes the context-help title button and the native frame.
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    m_shadow = DialogLook::applyShadow(this, m_window);
    // Wrapping keeps longer texts inside the labels' 300 px width instead of running them past it
    // on one line.
    m_title->setWordWrap(true);
    m_description->setWordWrap(true);
}

UpdateAppWindow::~UpdateAppWindow()
{
    // The effect is nullptr when no shadow was applied. Deleting it here frees it before the frame
    // it is attached to is destroyed along with the other children.
    delete m_shadow;
}

void UpdateAppWindow::on_UpdateButton_clicked()
{
    // Result 1 equals QDialog::Accepted, so accepted() is emitted as well as finished(1).
    done(1);
}

void UpdateAppWindow::on_SkipButton_clicked()
{
    done(0);
}
