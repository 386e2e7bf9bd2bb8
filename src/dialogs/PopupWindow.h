// The shared look of the application's dialogs: a borderless, see-through window whose
// only visible part is a dark inner panel with a soft shadow in the transparent margin,
// and, for some of them, a 150 ms fade in on show and fade out before closing.
#pragma once

#include <QDialog>

class QAbstractAnimation;
class QGraphicsDropShadowEffect;

namespace PopupWindow {

// Steps of the frameless look, in the order every dialog runs them. Some windows keep the
// context-help hint (they never had it); Notification sets the translucent attribute first.
enum LookOption {
    RemoveHelpHint = 0x1,
    TranslucentBeforeFrameless = 0x2,
};

// Drop shadow: offset (0, 0), blur radius 10, black with alpha 102. The panel takes
// ownership, so the effect lives exactly as long as the window and is released once.
QGraphicsDropShadowEffect *installShadow(QWidget *panel);

// Removes the help hint (when asked), adds the frameless hint, sets the translucent
// background and puts the shadow on the panel.
void applyFramelessLook(QDialog *dialog, QWidget *panel, int options = RemoveHelpHint);

} // namespace PopupWindow

// Base of the dialogs that fade: the window filters its own Show event to fade in, and its
// close button calls startFadeOut(), which closes the window when the fade has run out.
class FadingDialog : public QDialog
{
    Q_OBJECT
public:
    explicit FadingDialog(QWidget *parent = nullptr);
    ~FadingDialog() override;

    bool isClosing() const { return closing; }
    QAbstractAnimation *fadeAnimation() const { return fade; }

    bool eventFilter(QObject *watched, QEvent *event) override;

protected:
    // Run at the end of the subclass constructor, once its form exists: installs the
    // filter and creates the animation together, so that no Show event can find the
    // filter without its animation.
    void initFading();
    // The close button's action: ignored while a fade in either direction runs.
    void startFadeOut();

protected slots:
    void catchAnimTransitionIsFinished();

private:
    QAbstractAnimation *fade = nullptr; // owned: created without parent, deleted with the window
    bool closing = false;
};
