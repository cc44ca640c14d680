#include "TextBoundaries.h"

#include <QTextLayout>
#include <QTextOption>
#include <algorithm>

#include "AnsiText.h"
#include "TextStretch.h"

namespace {

// Where a stretch starts looking, and how much of it an answer must leave on its far side: the
// rules look at a few characters around a break, so one this close to a cut end may be the cut.
constexpr std::size_t kFirstReach = 256;
constexpr std::size_t kContext = 32;

}  // namespace

std::size_t TLayoutBoundaries::Find(std::string_view text, std::size_t position, TUnit unit, bool forward) const {
    position = std::min(position, text.size());
    const QTextLayout::CursorMode mode = unit == kWord ? QTextLayout::SkipWords : QTextLayout::SkipCharacters;
    for (std::size_t reach = kFirstReach;; reach *= 4) {
        const std::size_t from = position > reach ? position - reach : 0;
        const std::size_t to = std::min(text.size(), position + reach);
        // Only the characters' properties are needed, which the layout finds without shaping or
        // any font of the field's.
        QTextLayout layout(DisplayText(text.substr(from, to - from)));
        QTextOption option;
        option.setFlags(QTextOption::IncludeTrailingSpaces);
        layout.setTextOption(option);
        const int at = static_cast<int>(position - from);
        const std::size_t found =
            from + static_cast<std::size_t>(forward ? layout.nextCursorPosition(at, mode) : layout.previousCursorPosition(at, mode));
        const bool farEndIsText = forward ? to == text.size() : from == 0;
        const bool wellInside = forward ? found + kContext <= to : found >= from + kContext;
        const bool nearEndIsText = forward ? from == 0 : to == text.size();
        const bool contextBehind = forward ? position >= from + kContext : position + kContext <= to;
        if ((farEndIsText || wellInside) && (nearEndIsText || contextBehind)) return found;
    }
}

std::size_t TLayoutBoundaries::Next(std::string_view text, std::size_t position, TUnit unit) const {
    return Find(text, position, unit, true);
}

std::size_t TLayoutBoundaries::Previous(std::string_view text, std::size_t position, TUnit unit) const {
    return Find(text, position, unit, false);
}

bool TLayoutBoundaries::IsSpace(char byte) const { return FromAnsi(std::string_view(&byte, 1)).at(0).isSpace(); }
