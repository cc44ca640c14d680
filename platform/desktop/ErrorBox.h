#pragma once

#include <QMessageBox>

#include "CompositorDecorations.h"

// Whose title bar an error box has: the desktop's, or one of its own where the compositor draws
// none.
enum class TBoxTitleBar { Desktop, Own };

inline TBoxTitleBar BoxTitleBarHere() { return WindowsDrawOwnTitleBars() ? TBoxTitleBar::Own : TBoxTitleBar::Desktop; }

// Shows a modal box with an error icon, the text and an OK button over the parent (alone without
// one), captioned with the title, and returns once it is closed. However it is closed (OK,
// Return, Escape, the close button of either title bar), it answers OK.
QMessageBox::StandardButton ShowErrorBox(QWidget* parent, const QString& title, const QString& text,
                                         TBoxTitleBar titleBar = BoxTitleBarHere());
