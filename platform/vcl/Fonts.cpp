#include "Fonts.h"

#include <algorithm>

void SetFontName(QWidget* widget, const QString& name) {
    QFont font = widget->font();
    // Where the family does not exist, fontconfig picks the nearest sans-serif face.
    font.setFamilies({name, QStringLiteral("Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    widget->setFont(font);
}

void SetFontHeight(QWidget* widget, int height) {
    QFont font = widget->font();
    if (height < 0) {
        font.setPixelSize(-height);
    } else if (height > 0) {
        // Leading is about a fifth of the cell in the usual sans faces.
        font.setPixelSize(std::max(1, height * 4 / 5));
    }
    widget->setFont(font);
}

// A role, not a colour in the palette: a colour set there stays when the theme changes, and the
// form's would pass down to every control. Fields keep drawing with the theme's Text role, which
// is what clWindowText is for them.
void SetFontColor(QWidget* widget, TColor color) { widget->setForegroundRole(SystemColorRole(color)); }

QPalette::ColorRole SystemColorRole(TColor color) {
    switch (color) {
        case clBtnFace: return QPalette::Button;
        case clWindowText: return QPalette::WindowText;
        case clWindow: return QPalette::Base;
    }
    return QPalette::Window;
}
