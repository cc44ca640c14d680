#include "Fonts.h"

#include <QApplication>
#include <QPalette>
#include <algorithm>

void SetFontName(QWidget* widget, const QString& name) {
    QFont font = widget->font();
    // Where the family does not exist, fontconfig picks the nearest sans-serif face.
    font.setFamilies({name, QStringLiteral("Sans Serif")});
    // Shaped: labels and buttons keep it, and a field drops it only while its text needs none
    // (Shaping.h).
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

void SetFontColor(QWidget* widget, TColor color) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, SystemColor(color));
    palette.setColor(QPalette::Text, SystemColor(color));
    widget->setPalette(palette);
}

QColor SystemColor(TColor color) {
    const QPalette palette = QApplication::palette();
    switch (color) {
        case clBtnFace: return palette.color(QPalette::Button);
        case clWindowText: return palette.color(QPalette::WindowText);
        case clWindow: return palette.color(QPalette::Base);
    }
    return palette.color(QPalette::Window);
}
