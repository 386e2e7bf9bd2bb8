// The look the small dialogs share: a dark frame widget named "Window" inset in a
// transparent, frameless window and carrying a soft drop shadow. Where the window system
// does not composite, transparent pixels show black: there the window is cut to its frame
// and goes without the shadow.
#pragma once

class QGraphicsDropShadowEffect;
class QWidget;

namespace DialogLook {
// A drop shadow (offset 0, 0; blur 10; black at alpha 102) applied to frame; parented
// to owner so that it lives as long as the dialog. Without a compositing window system:
// no shadow (nullptr), and frame's window is masked to frame's rectangle instead.
QGraphicsDropShadowEffect *applyShadow(QWidget *owner, QWidget *frame);

// Whether translucent windows are blended with what lies below them: asked of the X11
// display once (a compositing manager owns the _NET_WM_CM_S<screen> selection); true on
// other window systems.
bool windowSystemComposites();
// Tests force either answer; -1 asks the window system again.
void setCompositingForTests(int composites);
} // namespace DialogLook
