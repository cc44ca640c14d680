#pragma once

#include <string>

#include "Control.h"
#include "CustomEdit.h"

// A single-line edit. Its text is a byte string in the active ANSI code page, held as such, and
// the clipboard gets both formats. A read gives the bytes the field holds, as they stay until
// its next change; a write of a string the caller gives up takes it as it is, without a copy.
class TEdit : public TCustomEdit, public TControl {
    Q_OBJECT

public:
    explicit TEdit(QWidget* parent = nullptr);

    // Every change of the text: typed, pasted, cut, or written by the program.
    TNotifyEvent OnChange;
    // The input focus arrives from another control of the window, by Tab or by a click.
    TNotifyEvent OnEnter;

    const std::string& Text() const { return Bytes(); }
    // Writes only when the text differs, and only up to the first zero byte, as a
    // zero-terminated string would arrive.
    void SetText(const std::string& text);
    void SetText(std::string&& text);

    void SelectAll();
    // Puts the selection on the clipboard in both formats; an empty selection leaves the
    // clipboard as it is.
    void CopyToClipboard();

    TNotifyEvent* FindEvent(std::string_view name) override;

    // The field whose text is this one's bytes decoded, as the form description names it
    // (utf8DecodedInto): while these bytes are not UTF-8, the byte where they stop being so is
    // marked here, and that field's placeholder says so, its text staying as it is.
    void SetDecodedInto(TEdit* field);

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void MarkWhereUtf8Stops();

    TEdit* decodedInto_ = nullptr;
};
