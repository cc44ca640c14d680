#pragma once

#include <QLineEdit>
#include <QStringView>

// Whether the text needs shaping to be drawn right: a letter of a script other than Latin, Greek
// and Cyrillic (Arabic joins, Thai stacks its marks, ...), or a combining mark anywhere (Hebrew
// points, Vietnamese tone marks).
bool TextNeedsShaping(QStringView text);

// A field lays out its whole text on every change, and shaping text that needs none (Latin,
// Cyrillic, Greek, hex digits) doubled the cost of a keystroke in long texts. So the field's font
// prefers no shaping while its text needs none, and shapes again as soon as it does: on Qt 6.4
// that preference drops shaping for Arabic, Hebrew and Thai too. The field's own font then holds
// only that preference; everything else it takes from the window.
void ShapeOnlyWhereTextNeedsIt(QLineEdit* field);
