#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "Dispatch.h"
#include "HexKernels.h"
#include "HexReference.h"

// Test names and messages show a kernel by its table's name.
namespace dispatch {
void PrintTo(const Target& target, std::ostream* out) { *out << target.name; }
}  // namespace dispatch

namespace {

// Each table's hex kernel, as the dispatcher holds them.
struct Variant {
    const char* name;
    hex::Kernel kernel;
    const dispatch::Target* target;
};
void PrintTo(const Variant& variant, std::ostream* out) { *out << variant.name; }

std::vector<Variant> Variants() {
    std::vector<Variant> variants;
    for (const dispatch::Target& target : dispatch::Targets()) variants.push_back({target.name, target.digits, &target});
    return variants;
}

// Room is read and written through blocks of exactly the size asked for, so that the sanitizers
// see any byte a kernel reads or writes past its input or its digits.
constexpr char kUntouched = '#';

class HexKernel : public testing::TestWithParam<Variant> {
protected:
    void SetUp() override {
        if (!dispatch::RunsHere(*GetParam().target)) GTEST_SKIP() << GetParam().name << " needs a newer processor";
    }

    // The digits of `count` bytes copied to `sourceOffset` in a block that ends with them, written
    // at `destOffset` in a block that ends with the digits; whatever lies before them is checked
    // to be untouched.
    ::testing::AssertionResult Matches(const unsigned char* bytes, std::size_t count, std::size_t sourceOffset,
                                       std::size_t destOffset) const {
        const std::unique_ptr<unsigned char[]> source(new unsigned char[sourceOffset + count]);
        if (count) std::memcpy(source.get() + sourceOffset, bytes, count);
        const std::size_t room = destOffset + 2 * count;
        const std::unique_ptr<char[]> dest(new char[room]);
        std::memset(dest.get(), kUntouched, room);
        const std::size_t written = GetParam().kernel(source.get() + sourceOffset, count, dest.get() + destOffset);
        const std::string got(dest.get() + destOffset, std::min(written, 2 * count));
        const std::string want = ReferenceDigits(bytes, count);
        const auto where = [&] {
            return ::testing::AssertionFailure() << GetParam().name << ", " << count << " bytes at offset "
                                                 << sourceOffset << ", digits at offset " << destOffset << ": ";
        };
        if (written != 2 * count) return where() << "wrote " << written << " digits";
        if (std::string(dest.get(), destOffset) != std::string(destOffset, kUntouched))
            return where() << "wrote before its digits";
        if (got != want) {
            std::size_t first = 0;
            while (got[first] == want[first]) ++first;
            return where() << "byte " << first / 2 << " gives " << got.substr(first / 2 * 2, 2) << " not "
                           << want.substr(first / 2 * 2, 2);
        }
        return ::testing::AssertionSuccess();
    }
};

std::vector<unsigned char> RandomBytes(std::size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<unsigned char> bytes(count);
    for (auto& b : bytes) b = static_cast<unsigned char>(random());
    return bytes;
}

// The widest kernel takes 64 bytes a step; every offset within a step and both ends' tails.
constexpr std::size_t kBlock = 64;

TEST_P(HexKernel, EveryByteValueAtEveryPlaceOfABlockAtEveryAlignment) {
    // Byte p of block q is 65 q + p: since 65 is odd, each place p sees all 256 values.
    std::vector<unsigned char> text(256 * kBlock);
    for (std::size_t j = 0; j < text.size(); ++j) text[j] = static_cast<unsigned char>(65 * (j / kBlock) + j % kBlock);
    for (std::size_t offset = 0; offset < kBlock; ++offset) {
        EXPECT_TRUE(Matches(text.data(), text.size(), offset, 0));
        EXPECT_TRUE(Matches(text.data(), text.size(), 0, offset));
    }
}

TEST_P(HexKernel, EveryLengthThroughThreeBlocksAtEveryAlignment) {
    const std::vector<unsigned char> text = RandomBytes(3 * kBlock + 1, 1);
    for (std::size_t count = 0; count <= text.size(); ++count)
        for (std::size_t offset = 0; offset < kBlock; ++offset) {
            ASSERT_TRUE(Matches(text.data(), count, offset, (offset * 7) % kBlock));
        }
}

TEST_P(HexKernel, LongRandomTexts) {
    // Past any cache, and ending on no block.
    for (const std::size_t count : {std::size_t{1} << 20, (std::size_t{1} << 20) + 37, std::size_t{3000017}}) {
        const std::vector<unsigned char> text = RandomBytes(count, static_cast<unsigned>(count));
        EXPECT_TRUE(Matches(text.data(), text.size(), 3, 5));
    }
}

INSTANTIATE_TEST_SUITE_P(Variants, HexKernel, testing::ValuesIn(Variants()),
                         [](const testing::TestParamInfo<Variant>& param) { return param.param.name; });

TEST(HexDispatch, TheDumpRunsOnTheTableTheProcessorRunsBest) {
    const auto targets = dispatch::Targets();
    for (auto target = targets.rbegin(); target != targets.rend(); ++target)
        if (dispatch::RunsHere(*target)) {
            if (!std::getenv("TARNIX_TARGET")) {
                EXPECT_EQ(dispatch::Chosen().digits, target->digits) << "not " << target->name;
            }
            return;
        }
}

}  // namespace
