#pragma once

#include <string>

#include "Button.h"
#include "Edit.h"
#include "Form.h"
#include "Label.h"

// The converter window: text in the ANSI code page on the left, its UTF-8 bytes (as code-page
// characters) and their hex dump on the right.
class TForm1 : public TForm {
public:
    TEdit* Edit1;      // ANSI input
    TEdit* Edit2;      // UTF-8 output
    TButton* Button1;  // "->"
    TEdit* Edit3;      // ANSI output
    TButton* Button2;  // "<-"
    TEdit* Edit4;      // UTF-8 input
    TEdit* Edit5;      // HEX
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;

    // Forward: Edit1 to UTF-8 in Edit2, on the clipboard, and in hex in Edit5.
    void Button1Click(TObject* Sender);
    // Reverse: the UTF-8 bytes in Edit4 back to text in Edit3; nothing when they are malformed.
    void Button2Click(TObject* Sender);

    explicit TForm1(TComponent* Owner);
};

extern TForm1* Form1;

// Two upper-case hex digits a byte, no separators.
std::string BytesToHex(const std::string& bytes);
