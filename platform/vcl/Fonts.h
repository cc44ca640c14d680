#pragma once

#include <QString>
#include <QWidget>

#include "Enums.h"

// A widget's font as the form description gives it. A negative height is the character height
// in pixels; a positive one the cell height, leading included.
void SetFontName(QWidget* widget, const QString& name);
void SetFontHeight(QWidget* widget, int height);
void SetFontColor(QWidget* widget, TColor color);

// The palette colour that stands for a system colour.
QColor SystemColor(TColor color);
