/*
 * Lays out one stretch of a field's bytes on a single line and answers in byte offsets of the
 * whole text. The constructor does all layout and measuring; afterwards the const methods only
 * read the result, so a changed text needs a new object. Every question goes through two mappings:
 * LayoutPosition turns an offset into an index of the layout, and TextPosition turns the layout's
 * answer back, leaving out the preedit string. DisplayText supplies the characters.
 */
#include "TextStretch.h"

#include <QPainter>
#include <QPalette>
#include <QTextLine>
#include <algorithm>
#include <atomic>

#include "AnsiText.h"

namespace {

// A running total that is only added to, so what one action laid out is the difference between two
// readings.
std::atomic<std::size_t> laidOut{0};

}  // namespace

std::size_t TTextStretch::LaidOutCharacters() { return laidOut.load(); }

// Each replacement swaps one unit for one, so the length and all offsets stay as they were. Tab,
// 0x09, is kept.
QString DisplayText(std::string_view bytes) {
    QString shown = FromAnsi(bytes);
    // Control characters show as spaces, as in a line edit, rather than as boxes of the font.
    for (QChar& c : shown)
        if ((c.unicode() < 0x20 && c.unicode() != 0x09) || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator || c == QChar::ObjectReplacementCharacter)
            c = QChar(0x20);
    return shown;
}

// from_ is declared before to_, so it is already set when to_ is clamped against it. With 10 bytes
// of text, a from of 12 and a to of 5 both become 10, an empty stretch.
TTextStretch::TTextStretch(std::string_view text, std::size_t from, std::size_t to, const QFont& font,
                           Qt::LayoutDirection direction, const Preedit* preedit)
    : from_(std::min(from, text.size())), to_(std::clamp(to, from_, text.size())) {
    layout_.setText(DisplayText(text.substr(from_, to_ - from_)));
    layout_.setFont(font);
    QTextOption option;
    option.setTextDirection(direction);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    layout_.setTextOption(option);
    layout_.setCacheEnabled(true);
    // Holds counts both ends, so a composition at the very end of the stretch is taken in; one
    // outside it is ignored and preeditLength_ stays 0.
    if (preedit && !preedit->text.isEmpty() && Holds(preedit->position)) {
        preeditAt_ = preedit->position;
        preeditLength_ = static_cast<int>(preedit->text.size());
        preeditCursor_ = std::clamp(preedit->cursor, 0, preeditLength_);
        const int at = static_cast<int>(preeditAt_ - from_);
        layout_.setPreeditArea(at, preedit->text);
        // An input method places its formats in the preedit string; the layout, in its text.
        QList<QTextLayout::FormatRange> formats = preedit->formats;
        for (QTextLayout::FormatRange& format : formats) format.start += at;
        layout_.setFormats(formats);
    }
    laidOut += to_ - from_;
    // As a line edit lays out its line: one line, as wide as the text needs.
    layout_.beginLayout();
    QTextLine line = layout_.createLine();
    layout_.endLayout();
    width_ = line.isValid() ? line.naturalTextWidth() : 0;
    ascent_ = line.isValid() ? line.ascent() : 0;
    height_ = line.isValid() ? line.height() : 0;
}

// A position at the preedit string maps to just before it, a later one skips over it. With from_
// 100 and a preedit of 3 at 105, 105 gives 5 and 106 gives 9.
int TTextStretch::LayoutPosition(std::size_t position) const {
    const std::size_t clamped = std::clamp(position, from_, to_);
    int layoutPosition = static_cast<int>(clamped - from_);
    if (preeditLength_ && clamped > preeditAt_) layoutPosition += preeditLength_;
    return layoutPosition;
}

std::size_t TTextStretch::TextPosition(int layoutPosition) const {
    const std::size_t preeditStart = preeditAt_ - from_;
    auto position = static_cast<std::size_t>(std::max(layoutPosition, 0));
    // Any index inside the preedit string falls back to where it sits: in the same example 7 gives
    // 105, while 9 gives 106.
    if (preeditLength_ && position > preeditStart)
        position = std::max(preeditStart, position - static_cast<std::size_t>(preeditLength_));
    return std::min(from_ + position, to_);
}

qreal TTextStretch::X(std::size_t position) const {
    const QTextLine line = layout_.lineAt(0);
    return line.isValid() ? line.cursorToX(LayoutPosition(position)) : 0;
}

std::size_t TTextStretch::PositionAt(qreal x) const {
    const QTextLine line = layout_.lineAt(0);
    return line.isValid() ? TextPosition(line.xToCursor(x, QTextLine::CursorBetweenCharacters)) : from_;
}

std::size_t TTextStretch::Next(std::size_t position, QTextLayout::CursorMode mode) const {
    return TextPosition(layout_.nextCursorPosition(LayoutPosition(position), mode));
}

std::size_t TTextStretch::Previous(std::size_t position, QTextLayout::CursorMode mode) const {
    return TextPosition(layout_.previousCursorPosition(LayoutPosition(position), mode));
}

void TTextStretch::Draw(QPainter* painter, QPointF origin, std::size_t selectionStart, std::size_t selectionEnd,
                        const QPalette& palette, std::size_t cursor, int cursorWidth,
                        const std::vector<std::pair<std::size_t, std::size_t>>& marked) const {
    QList<QTextLayout::FormatRange> selections;
    for (const auto& [first, last] : marked) {
        // Marks may reach beyond the stretch or miss it; they are cut to it, and those left empty
        // are skipped.
        const std::size_t from = std::max(first, from_), to = std::min(last, to_);
        if (from >= to) continue;
        QTextLayout::FormatRange mark;
        mark.start = LayoutPosition(from);
        mark.length = LayoutPosition(to) - mark.start;
        mark.format.setUnderlineStyle(QTextCharFormat::WaveUnderline);
        mark.format.setUnderlineColor(Qt::red);
        selections.append(mark);
    }
    const std::size_t start = std::max(selectionStart, from_);
    const std::size_t end = std::min(selectionEnd, to_);
    if (start < end) {
        QTextLayout::FormatRange selection;
        selection.start = LayoutPosition(start);
        // The length is taken between mapped ends, so a preedit string within the selection is
        // highlighted too.
        selection.length = LayoutPosition(end) - selection.start;
        selection.format.setBackground(palette.brush(QPalette::Highlight));
        selection.format.setForeground(palette.brush(QPalette::HighlightedText));
        selections.append(selection);
    }
    layout_.draw(painter, origin, selections);
    // LayoutPosition would clamp a cursor from outside to an edge, so it is turned away here
    // first.
    if (cursorWidth <= 0 || !Holds(cursor)) return;
    // While an input method composes, the cursor is its cursor, inside the preedit string.
    const int at = preeditLength_ && cursor == preeditAt_ ? static_cast<int>(preeditAt_ - from_) + preeditCursor_
                                                          : LayoutPosition(cursor);
    layout_.drawCursor(painter, origin, at, cursorWidth);
}
