/*
 * Value-parameterized suites take a name from the list as their parameter, and the shared fixture
 * turns it into the kernel table that the test bodies call through.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "Utf8Kernels.h"

// Every variant by name, whichever the dispatcher picks; one this processor lacks is skipped.
namespace kernel_variants {

inline const char* const kNames[] = {"plain", "sse2", "avx2", "avx512"};

inline const utf8_kernels::Kernels* Find(const std::string& name) {
    // Static because the returned pointer leads into this list and must outlive the call.
    static const utf8_kernels::KernelList list = utf8_kernels::RunnableKernels();
    for (std::size_t k = 0; k < list.count; ++k) {
        if (name == list.items[k].name) return &list.items[k];
    }
    return nullptr;
}

// The parameter becomes part of the test's name, so each must be unique and hold only letters,
// digits or underscores.
inline std::string NameOf(const testing::TestParamInfo<const char*>& variant) { return variant.param; }

class Variant : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        kernels_ = Find(GetParam());
        // The skip returns from this function only: an override that calls it goes on with a null
        // `kernels_` and must check it.
        if (!kernels_) GTEST_SKIP() << GetParam() << " does not run on this processor";
    }
    const utf8_kernels::Kernels* kernels_ = nullptr;
};

}  // namespace kernel_variants
