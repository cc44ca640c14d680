#pragma once

#include <QLineEdit>
#include <string>

#include "Control.h"

// A single-line edit. Its text is a byte string in the active ANSI code page; Qt holds it as
// Unicode, and every read and write goes through the system conversions.
class TEdit : public QLineEdit, public TControl {
    Q_OBJECT

public:
    explicit TEdit(QWidget* parent = nullptr);

    // Every change of the text: typed, pasted, cut, or written by the program.
    TNotifyEvent OnChange;
    // The input focus arrives from another control of the window, by Tab or by a click.
    TNotifyEvent OnEnter;

    std::string Text() const;
    // Writes only when the text differs, and only up to the first zero byte, as a
    // zero-terminated string would arrive.
    void SetText(const std::string& text);

    void SelectAll();
    // Puts the selection on the clipboard in both formats; an empty selection leaves the
    // clipboard as it is.
    void CopyToClipboard();

    TNotifyEvent* FindEvent(std::string_view name) override;

protected:
    void focusInEvent(QFocusEvent* event) override;
    // The user's own Copy and Cut, by key or from the context menu, put both formats on the
    // clipboard too.
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void CutToClipboard();
};
