// The look the small dialogs share: a dark frame widget named "Window" inset in a
// transparent, frameless window and carrying a soft drop shadow.
#pragma once

class QGraphicsDropShadowEffect;
class QWidget;

namespace DialogLook {
// A drop shadow (offset 0, 0; blur 10; black at alpha 102) applied to frame; parented
// to owner so that it lives as long as the dialog.
QGraphicsDropShadowEffect *applyShadow(QWidget *owner, QWidget *frame);
} // namespace DialogLook
