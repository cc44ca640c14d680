#include "Shaping.h"

#include <QFont>

#include "Guard.h"

namespace {

bool NeedsShaping(char16_t unit) {
    // Latin up to the combining diacritics, and the Greek and Cyrillic letters: no table look-up
    // for the text of most pages.
    if (unit < 0x0300 || (unit >= 0x0370 && unit < 0x0483)) return false;
    const QChar c(unit);
    switch (c.category()) {
        case QChar::Mark_NonSpacing:
        case QChar::Mark_SpacingCombining:
        case QChar::Mark_Enclosing:
        case QChar::Other_Format:     // joiners and direction marks
        case QChar::Other_Surrogate:  // whatever lies beyond the first plane
            return true;
        default: break;
    }
    switch (c.script()) {
        case QChar::Script_Common:
        case QChar::Script_Latin:
        case QChar::Script_Greek:
        case QChar::Script_Cyrillic: return false;
        default: return true;
    }
}

}  // namespace

bool TextNeedsShaping(QStringView text) {
    for (QChar c : text)
        if (NeedsShaping(c.unicode())) return true;
    return false;
}

void ShapeOnlyWhereTextNeedsIt(QLineEdit* field) {
    const auto update = [field] {
        const bool skip = !TextNeedsShaping(field->text());
        if (((field->font().styleStrategy() & QFont::PreferNoShaping) != 0) == skip) return;
        QFont preference;
        preference.setStyleStrategy(skip ? QFont::PreferNoShaping : QFont::PreferDefault);
        field->setFont(preference);
    };
    update();
    QObject::connect(field, &QLineEdit::textChanged, field, [update] { Guarded(update); });
}
