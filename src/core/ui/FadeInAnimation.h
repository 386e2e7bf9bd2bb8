// The 150 ms opacity fade shared by the small dialogs: run forward when shown, backward
// before closing (close on its finished signal).
#pragma once

class QAbstractAnimation;
class QWidget;

// A new, unstarted animation of window's "windowOpacity" from 0.0 to 1.0; no parent,
// the caller owns it.
QAbstractAnimation *fadeInAnimation(QWidget *window);
