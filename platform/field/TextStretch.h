#pragma once

#include <QFont>
#include <QTextLayout>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

// The text as a line edit shows it and finds its words in: control characters as spaces.
QString DisplayText(std::string_view bytes);

// A stretch of a field's text laid out on one line through QTextLayout, so that the cost of a
// layout depends on the stretch, never on the whole text. The text is the field's byte string in
// the active page, where each byte is one UTF-16 unit, so positions are the field's own byte
// offsets. An input method's preedit string may sit inside the stretch.
class TTextStretch {
public:
    struct Preedit {
        std::size_t position = 0;  // where in the text it sits
        QString text;
        int cursor = 0;  // the input method's cursor, within the preedit string
        QList<QTextLayout::FormatRange> formats;
    };

    TTextStretch(std::string_view text, std::size_t from, std::size_t to, const QFont& font,
                 Qt::LayoutDirection direction, const Preedit* preedit = nullptr);

    std::size_t From() const { return from_; }
    std::size_t To() const { return to_; }
    bool Holds(std::size_t position) const { return position >= from_ && position <= to_; }

    // The cursor's x at a position of the text within the stretch (0 is the stretch's left end).
    qreal X(std::size_t position) const;
    // The position nearest to x, within the stretch.
    std::size_t PositionAt(qreal x) const;
    // The next or previous cursor position: a character, or a word with SkipWords.
    std::size_t Next(std::size_t position, QTextLayout::CursorMode mode) const;
    std::size_t Previous(std::size_t position, QTextLayout::CursorMode mode) const;
    qreal Width() const { return width_; }
    qreal Ascent() const { return ascent_; }
    qreal Height() const { return height_; }

    // Draws the stretch with its left end at `origin`'s x and its baseline from `origin`'s y as
    // QTextLayout places it, the selection [selectionStart, selectionEnd) highlighted, and the
    // cursor at `cursor` when `cursorWidth` is not 0.
    // Marked stretches, [first, second), get a wavy underline, as a spelling error does.
    void Draw(QPainter* painter, QPointF origin, std::size_t selectionStart, std::size_t selectionEnd,
              const QPalette& palette, std::size_t cursor, int cursorWidth,
              const std::vector<std::pair<std::size_t, std::size_t>>& marked = {}) const;

    // How many characters all stretches laid out so far held, for tests that a field lays out
    // only what it shows.
    static std::size_t LaidOutCharacters();

private:
    // Layout positions count the preedit string too; the text's do not.
    int LayoutPosition(std::size_t position) const;
    std::size_t TextPosition(int layoutPosition) const;

    QTextLayout layout_;
    std::size_t from_;
    std::size_t to_;
    std::size_t preeditAt_ = 0;
    int preeditLength_ = 0;
    int preeditCursor_ = 0;
    qreal width_ = 0;
    qreal ascent_ = 0;
    qreal height_ = 0;
};
