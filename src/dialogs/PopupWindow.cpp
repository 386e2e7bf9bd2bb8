/*
 * Gives the dialogs their shared frameless, translucent look with a shadowed panel, and gives
 * FadingDialog subclasses a fade tied to show and close. initFading makes the dialog its own event
 * filter and connects the animation's finished signal. Each Show then plays the fade forward;
 * startFadeOut sets closing and plays it backward; the finished handler closes the window only
 * when closing is set.
 */
#include "PopupWindow.h"

#include "core/ui/DialogLook.h"
#include "core/ui/FadeInAnimation.h"

#include <QAbstractAnimation>
#include <QEvent>
#include <QGraphicsDropShadowEffect>

namespace PopupWindow {

QGraphicsDropShadowEffect *installShadow(QWidget *panel)
{
    if (!panel)
        return nullptr;
    // The panel owns the effect once set; no separate owner needed.
    return DialogLook::applyShadow(panel, panel);
}

void applyFramelessLook(QDialog *dialog, QWidget *panel, int options)
{
    // Window flags change through setWindowFlags, which hides a widget that is already visible, so
    // this belongs before the first show.
    if (options & RemoveHelpHint)
        dialog->setWindowFlags(dialog->windowFlags() & ~Qt::WindowContextHelpButtonHint);
    if (options & TranslucentBeforeFrameless) {
        dialog->setAttribute(Qt::WA_TranslucentBackground);
        dialog->setWindowFlags(dialog->windowFlags() | Qt::FramelessWindowHint);
    } else {
        dialog->setWindowFlags(dialog->windowFlags() | Qt::FramelessWindowHint);
        dialog->setAttribute(Qt::WA_TranslucentBackground);
    }
    installShadow(panel);
}

} // namespace PopupWindow

FadingDialog::FadingDialog(QWidget *parent)
    : QDialog(parent)
{
}

FadingDialog::~FadingDialog()
{
    delete fade;
}

void FadingDialog::initFading()
{
    // A second call stops here, so the filter and the finished connection are never installed
    // twice.
    if (fade)
        return;
    installEventFilter(this);
    fade = fadeInAnimation(this);
    closing = false;
    connect(fade, &QAbstractAnimation::finished, this, &FadingDialog::catchAnimTransitionIsFinished);
}

bool FadingDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == this && event->type() == QEvent::Show && fade) {
        fade->setDirection(QAbstractAnimation::Forward);
        fade->start();
    }
    return QDialog::eventFilter(watched, event);
}

void FadingDialog::startFadeOut()
{
    if (!fade || fade->state() == QAbstractAnimation::Running)
        return;
    closing = true;
    fade->setDirection(QAbstractAnimation::Backward);
    fade->start();
}

void FadingDialog::catchAnimTransitionIsFinished()
{
    if (closing) {
        closing = false;
        close();
    }
}
