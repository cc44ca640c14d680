#include "Label.h"

#include "Fonts.h"

TLabel::TLabel(QWidget* parent) : QLabel(parent) {}

void TLabel::setFontName(const QString& name) { SetFontName(this, name); }
void TLabel::setFontHeight(int height) { SetFontHeight(this, height); }
void TLabel::setFontColor(TColor color) { SetFontColor(this, color); }
// Fonts on Linux carry every script; the charset only names the code page's, which is the
// active one anyway.
void TLabel::setFontCharset(TFontCharset) {}

