#pragma once

#include <QBasicTimer>
#include <QClipboard>
#include <QPoint>
#include <QWidget>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "EditModel.h"
#include "TextBoundaries.h"
#include "TextStretch.h"

class QMenu;
class QMimeData;
class QStyleOptionFrame;

// A single-line edit whose text is a byte string in the active ANSI code page, as the fields of
// an 8-bit program hold it. Typed and pasted text goes into the page at once, so a character the
// page lacks is shown as its default character, as it is stored. Only the stretch of the text
// that is in view is laid out and drawn, so a change costs a pass over the bytes and a paint
// costs what is visible, whatever the length of the text. Its look, keys and mouse follow a
// QLineEdit's, and its member names follow QLineEdit's where it has the same member.
class TCustomEdit : public QWidget, private TEditObserver {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText USER true)
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly)
    Q_PROPERTY(QString placeholderText READ placeholderText WRITE setPlaceholderText)

public:
    explicit TCustomEdit(QWidget* parent = nullptr);
    ~TCustomEdit() override;

    // The text as the field holds it: bytes in the active page.
    const std::string& Bytes() const { return model_.Text(); }
    // Replaces the whole text, as setText does: the cursor goes to the end, the selection and
    // the undo history are dropped. Signals a change only when the text differs.
    void SetBytes(std::string_view bytes, const TTextMarks& lacked = {});
    // The same, taking the string itself.
    void TakeBytes(std::string&& bytes);

    QString text() const;
    void setText(const QString& text);
    bool isReadOnly() const { return readOnly_; }
    // Shown in grey while the field is empty, as a line edit's is; never its text.
    QString placeholderText() const { return placeholderText_; }
    void setPlaceholderText(const QString& text);

    // A stretch of the text drawn with a wavy underline, as a spelling error is, whose tooltip
    // says what is wrong there and which screen readers hear as invalid: those set here, and
    // the characters the page lacked, which the field marks itself as they come in.
    struct TMark {
        std::size_t from;
        std::size_t to;
        QString note;
    };
    // In order, none overlapping; they last until they are set again.
    void SetMarks(std::vector<TMark> marks);
    // The mark over the byte at `position`, with what its note says of that byte.
    std::optional<TMark> MarkAt(std::size_t position) const;
    void setReadOnly(bool readOnly);

    int cursorPosition() const { return static_cast<int>(model_.Cursor()); }
    void setCursorPosition(int position);
    bool hasSelectedText() const { return model_.HasSelection(); }
    QString selectedText() const;
    std::string SelectedBytes() const;
    // The selection's first position, or -1 without a selection, as QLineEdit counts.
    int selectionStart() const;
    int selectionEnd() const;
    int selectionLength() const;
    // Selects `length` characters from `start`; a negative length selects backwards.
    void setSelection(int start, int length);
    void selectAll();
    void deselect();
    void home(bool mark);
    void end(bool mark);
    void cursorForward(bool mark, int steps = 1);
    void cursorBackward(bool mark, int steps = 1);
    void cursorWordForward(bool mark);
    void cursorWordBackward(bool mark);

    // Editing, as the keys and the context menu do it. As a QLineEdit's, these are the
    // program's and change a read-only field too; the user's keys, menu, drops and input
    // methods do not.
    void insert(const QString& text);
    void InsertBytes(const std::string& bytes, const TTextMarks& lacked = {});
    void backspace();
    void del();
    void clear();
    void undo();
    void redo();
    bool isUndoAvailable() const { return !readOnly_ && model_.CanUndo(); }
    bool isRedoAvailable() const { return !readOnly_ && model_.CanRedo(); }
    // The clipboard, in both formats: the Unicode text and the page's bytes.
    void copy() const;
    void cut();
    void paste();

    QMenu* createStandardContextMenu();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    // Where a position of the text is drawn, and the position drawn nearest to a point, in the
    // widget's coordinates.
    QRect CursorRect() const;
    int PositionAt(QPoint point) const;
    // As a line edit decides it: the first strong character, the widget's direction without one.
    Qt::LayoutDirection TextDirection() const;

signals:
    // Every change of the text: typed, pasted, cut, undone, or written by the program.
    void textChanged();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    void initStyleOption(QStyleOptionFrame* option) const;

private:
    // The model's news: the view, screen readers and the commands follow the text and cursor.
    void TextWillChange(std::size_t from, std::size_t to, std::size_t inserted) override;
    void TextChanged(std::size_t position, std::size_t removed, std::size_t inserted) override;
    void CursorChanged(std::size_t oldCursor, std::size_t oldAnchor) override;

    void MoveCursor(std::size_t position, bool mark);
    std::size_t ImWindowStart() const;
    void CopyTo(QClipboard::Mode mode) const;
    void CopyToPrimarySelection() const;
    void ProcessKey(QKeyEvent* event);
    bool IsKeyOfOurs(QKeyEvent* event) const;
    void SelectWordAt(std::size_t position);
    void StartDrag();

    QRect LineRect(const TTextStretch* view = nullptr) const;
    // The stretch in view, laid out once per change of text, cursor or size, and where its
    // left end is drawn.
    const TTextStretch& View() const;
    void Invalidate();
    void ShowCursor(bool show);
    void RestartBlinking();

    TLayoutBoundaries boundaries_;
    TEditModel model_{boundaries_, *this};
    QString removedForScreenReaders_;
    bool readOnly_ = false;
    // While the program writes the text whole, rather than the user editing it.
    bool writing_ = false;
    QString placeholderText_;
    std::vector<TMark> marks_;
    mutable Qt::LayoutDirection direction_ = Qt::LeftToRight;
    mutable bool directionKnown_ = false;

    // What is in view: the stretch laid out, where its left end is drawn, and the position that
    // keeps its place on the line between changes (viewAnchor_, at viewAnchorX_ on the line).
    mutable std::optional<TTextStretch> view_;
    mutable int viewOrigin_ = 0;
    mutable std::size_t viewAnchor_ = 0;
    mutable int viewAnchorX_ = 0;

    TTextStretch::Preedit preedit_;
    bool cursorShown_ = false;
    QBasicTimer blinkTimer_;
    QBasicTimer tripleClickTimer_;
    QPoint tripleClickPoint_;
    QPoint pressPoint_;
    bool selecting_ = false;
    bool mayDrag_ = false;
    // The word a double click selected, while a drag after it goes on by words.
    std::optional<std::pair<std::size_t, std::size_t>> wordsFrom_;
    std::optional<std::size_t> dropPosition_;
};
