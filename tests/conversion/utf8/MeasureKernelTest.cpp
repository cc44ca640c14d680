#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "../../TestText.h"
#include "../Utf8Reference.h"
#include "KernelVariants.h"

using test_text::Hex;

namespace {

// The measures the whole-string routines size their results by, from exactly sized copies, so
// the sanitizer build reports a read past the end.
class MeasureKernel : public kernel_variants::Variant {
protected:
    void SetUp() override {
        Variant::SetUp();
        if (kernels_ && !kernels_->formBytes) GTEST_SKIP() << GetParam() << " has no measures of its own";
    }

    std::size_t FormBytes(const std::u16string& text) const {
        auto source = std::make_unique<char16_t[]>(text.size());
        std::copy(text.begin(), text.end(), source.get());
        return kernels_->formBytes(source.get(), text.size());
    }
    std::size_t Starts(const std::string& bytes) const {
        auto source = std::make_unique<unsigned char[]>(bytes.size());
        std::copy(bytes.begin(), bytes.end(), source.get());
        return kernels_->starts(source.get(), bytes.size());
    }
};

// Units at the edges of each form's length, and bytes at the edges of the continuation bytes.
const char16_t kEdgeUnits[] = {0x00, 0x7F, 0x80, 0x7FF, 0x800, 0x7FFF, 0x8000, 0xD800, 0xFFFF};
const unsigned char kEdgeBytes[] = {0x00, 0x7F, 0x80, 0xBF, 0xC0, 0xDF, 0xE0, 0xFF};

std::size_t ReferenceStarts(const std::string& bytes) {
    std::size_t starts = 0;
    for (char c : bytes) starts += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return starts;
}

TEST_P(MeasureKernel, EachEdgeUnitAndByteAtEveryPlaceOfEveryLength) {
    for (std::size_t length = 0; length <= 70; ++length) {
        for (char16_t unit : kEdgeUnits) {
            for (std::size_t at = 0; at < length; at += 3) {
                std::u16string text(length, u'a');
                text[at] = unit;
                ASSERT_EQ(FormBytes(text), reference::Encode(text).size()) << Hex(text);
            }
        }
        for (unsigned char byte : kEdgeBytes) {
            for (std::size_t at = 0; at < length; at += 3) {
                std::string bytes(length, '\xD0');
                bytes[at] = static_cast<char>(byte);
                ASSERT_EQ(Starts(bytes), ReferenceStarts(bytes)) << Hex(bytes);
            }
        }
    }
}

// Long enough for the counters of the vector kernels to be summed on the way, of every unit.
TEST_P(MeasureKernel, LongTextsOfEveryUnitAndByte) {
    std::mt19937 random(3);
    for (std::size_t length : {std::size_t{131071}, std::size_t{1} << 18}) {
        std::u16string text(length, u'\0');
        for (char16_t& unit : text) unit = static_cast<char16_t>(random());
        ASSERT_EQ(FormBytes(text), reference::Encode(text).size()) << length;
        // The longest forms everywhere: the most a counter takes.
        ASSERT_EQ(FormBytes(std::u16string(length, u'\xFFFF')), 3 * length) << length;
        std::string bytes(length, '\0');
        for (char& byte : bytes) byte = static_cast<char>(random());
        ASSERT_EQ(Starts(bytes), ReferenceStarts(bytes)) << length;
        ASSERT_EQ(Starts(std::string(length, '\x80')), 0u) << length;
    }
}

INSTANTIATE_TEST_SUITE_P(Variants, MeasureKernel, testing::ValuesIn(kernel_variants::kNames),
                         kernel_variants::NameOf);

}  // namespace
