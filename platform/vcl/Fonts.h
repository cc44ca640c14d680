#pragma once

#include <QPalette>
#include <QString>
#include <QWidget>

#include "Enums.h"

// A widget's font as the form description gives it. A negative height is the character height
// in pixels; a positive one the cell height, leading included.
void SetFontName(QWidget* widget, const QString& name);
void SetFontHeight(QWidget* widget, int height);
void SetFontColor(QWidget* widget, TColor color);

// The palette role that stands for a system colour. A role, not its colour of the moment, so
// that the window follows the desktop's theme when it changes.
QPalette::ColorRole SystemColorRole(TColor color);
