#include "Unit1.h"

#include "TextConversion.h"
#include "HexDigits.h"
#include "CommandOutputs.h"
#include "ui_Unit1.h"

TForm1* Form1;

namespace {

void BuildTForm1(TForm* form) { Ui::TForm1().setupUi(form); }

const TFormDescription kDescription = {
    &BuildTForm1,
    {Publish<TForm1, &TForm1::Button1Click>("Button1Click"), Publish<TForm1, &TForm1::Button2Click>("Button2Click")},
};

}  // namespace

TForm1::TForm1(TComponent* Owner)
    : TForm(Owner, kDescription),
      Edit1(FindControl<TEdit>("Edit1")),
      Edit2(FindControl<TEdit>("Edit2")),
      Button1(FindControl<TButton>("Button1")),
      Edit3(FindControl<TEdit>("Edit3")),
      Button2(FindControl<TButton>("Button2")),
      Edit4(FindControl<TEdit>("Edit4")),
      Edit5(FindControl<TEdit>("Edit5")),
      Label1(FindControl<TLabel>("Label1")),
      Label2(FindControl<TLabel>("Label2")),
      Label3(FindControl<TLabel>("Label3")) {}

void TForm1::Button1Click(TObject*) {
    const TCommandOutputs outputs(Edit2, Edit5, TCommandOutputs::kAndTheClipboard);
    std::string hex;
    Edit2->SetText(CodePageToUtf8(Edit1->Text()));
    Edit2->SelectAll();
    Edit2->CopyToClipboard();
    // The dump shows what the field really holds, read back, not what was meant for it.
    hex = BytesToHex(Edit2->Text());
    Edit5->SetText(std::move(hex));
}

void TForm1::Button2Click(TObject*) {
    const TCommandOutputs outputs(Edit3);
    Edit3->SetText(Utf8ToCodePage(Edit4->Text()));
}

// The digits IntToHex gives a byte as a signed value, its last two: 0x80 and up show their own.
std::string BytesToHex(const std::string& bytes) { return HexDigits(bytes); }
