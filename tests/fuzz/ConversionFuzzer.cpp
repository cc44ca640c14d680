// Feeds arbitrary bytes to every conversion and checks what must hold for any input.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <tuple>

#include "TextConversion.h"
#include "AnsiCodePage.h"
#include "CodePageTable.h"
#include "Dispatch.h"

namespace {

void Require(bool condition) {
    if (!condition) std::abort();
}

// Well-formed in the strict sense: sequences of three bytes or fewer, no overlong forms.
// Surrogates are allowed, because the encoder writes them one half at a time.
bool IsStrictShortUtf8(const std::string& bytes) {
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    for (std::size_t i = 0; i < n;) {
        const unsigned b = s[i];
        std::size_t length;
        unsigned minimum;
        if (b < 0x80) { i += 1; continue; }
        if (b >= 0xC2 && b <= 0xDF) { length = 2; minimum = 0x80; }
        else if (b >= 0xE0 && b <= 0xEF) { length = 3; minimum = 0x800; }
        else return false;
        if (i + length > n) return false;
        unsigned value = b & (length == 2 ? 0x1F : 0x0F);
        for (std::size_t k = 1; k < length; ++k) {
            if ((s[i + k] & 0xC0) != 0x80) return false;
            value = (value << 6) | (s[i + k] & 0x3F);
        }
        if (value < minimum) return false;
        i += length;
    }
    return true;
}

// Every table this processor runs, not only the chosen one, gives the plain kernels' results.
void CheckEveryTable(const std::string& bytes, const std::u16string& wide, const CodePageTable& page) {
    const auto* source = reinterpret_cast<const unsigned char*>(bytes.data());
    const forward::Utf8Forms& forms = forward::FormsFor(page);
    const unsigned char* toPage = backward::ToPageTable(page);
    const auto run = [&](const dispatch::Target& target) {
        std::string out(forward::Room(bytes.size()), '\0');
        auto* room = reinterpret_cast<unsigned char*>(out.data());
        out.resize(target.forward(forms, source, bytes.size(), room));
        std::string back(bytes.size() + backward::kSlack, '\0');
        const std::ptrdiff_t written = target.backward(source, bytes.size(), back.data(), toPage);
        back.resize(written < 0 ? 0 : static_cast<std::size_t>(written));
        std::string encoded(3 * wide.size(), '\0');
        encoded.resize(target.encode(reinterpret_cast<unsigned char*>(encoded.data()), encoded.size(), wide.data(), wide.size()));
        std::u16string decoded(bytes.size(), u'\0');
        const std::ptrdiff_t units = target.decode(decoded.data(), decoded.size(), source, bytes.size());
        decoded.resize(units < 0 ? 0 : static_cast<std::size_t>(units));
        return std::tuple{out, back, written < 0, encoded, decoded, units < 0};
    };
    const auto plain = run(dispatch::Targets()[0]);
    // The vector kernels of the pages take pages that keep ASCII, as the routines give them.
    if (!page.KeepsAscii()) return;
    for (const dispatch::Target& target : dispatch::Targets())
        if (dispatch::RunsHere(target)) Require(run(target) == plain);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte picks the code page; the rest is the input.
    const auto pages = CodePageTable::SupportedNumbers();
    SetAnsiCodePage(pages[data[0] % pages.size()]);
    const std::string bytes(reinterpret_cast<const char*>(data + 1), size - 1);

    // Decoding: a strictly well-formed input decodes and re-encodes to the same bytes.
    const std::u16string text = DecodeUtf8(bytes);
    if (IsStrictShortUtf8(bytes)) Require(EncodeUtf8(text) == bytes);

    // The two routines give exactly what their composition through UTF-16 gives, whatever kernel
    // is behind them. Here on any bytes, mostly malformed, or well-formed where the fuzzer found
    // its way to them.
    Require(Utf8ToCodePage(bytes) == Utf16ToCodePage(text));

    // The buffer routine agrees with the string routine, from an unterminated exact copy.
    auto block = std::make_unique<char[]>(bytes.size() + 1);
    std::copy(bytes.begin(), bytes.end(), block.get());
    auto units = std::make_unique<char16_t[]>(bytes.size() + 1);
    const std::int32_t stored = Utf8ToUtf16Units(units.get(), static_cast<std::uint32_t>(bytes.size() + 1),
                                                 block.get(), static_cast<std::uint32_t>(bytes.size()));
    Require(stored == -1 || std::u16string(units.get(), static_cast<std::size_t>(stored - 1)) == text);
    Require(bytes.empty() ? stored == 1 : (stored == -1) == text.empty());

    // Encoding: the input read as UTF-16 units encodes to bytes that decode back to it.
    std::u16string wide(bytes.size() / 2, u'\0');
    for (std::size_t i = 0; i < wide.size(); ++i)
        wide[i] = static_cast<char16_t>(data[1 + 2 * i] | (data[2 + 2 * i] << 8));
    const std::string encoded = EncodeUtf8(wide);
    Require(DecodeUtf8(encoded) == wide);

    // Well-formed UTF-8 of arbitrary units, most of which the page lacks: the backward routine
    // against its composition on text that decodes, unmappable units and surrogates included.
    Require(Utf8ToCodePage(encoded) == Utf16ToCodePage(wide));

    // Code page: the forward routine against its composition, and every byte string converts to
    // UTF-8 and back unchanged.
    const std::string forward = CodePageToUtf8(bytes);
    Require(forward == EncodeUtf8(CodePageToUtf16(bytes)));
    Require(Utf8ToCodePage(forward) == bytes);

    CheckEveryTable(bytes, wide, *CodePageTable::Find(GetACP()));
    return 0;
}
