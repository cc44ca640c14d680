#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Dispatch.h"

// Every table's kernels by name, whichever the dispatcher picks; one this processor lacks is skipped.
namespace kernel_variants {

inline const char* const kNames[] = {"plain", "sse2", "avx2", "avx512"};

// The parameter becomes part of the test's name, so each must be unique and hold only letters,
// digits or underscores.
inline std::string NameOf(const testing::TestParamInfo<const char*>& variant) { return variant.param; }

class Variant : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        kernels_ = dispatch::Find(GetParam());
        if (!kernels_) GTEST_SKIP() << GetParam() << " does not run on this processor";
    }
    const dispatch::Target* kernels_ = nullptr;
};

}  // namespace kernel_variants
