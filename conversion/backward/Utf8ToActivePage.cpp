/*
 * Picks a kernel for this processor and runs it on a whole string, from UTF-8 to the active code
 * page. The empty string is the answer for empty input, an unknown page and malformed input alike,
 * so a caller cannot tell these apart.
 */
#include "AnsiCodePage.h"
#include "CodePageTable.h"
#include "Utf8ToPageKernels.h"
#include "WrittenString.h"

namespace backward {

namespace {

bool Always() { return true; }

#if defined(__x86_64__)
bool HasAvx2() { return __builtin_cpu_supports("avx2"); }
// Byte permutes and byte compression need VBMI and VBMI2 beside BW.
bool HasAvx512() {
    return __builtin_cpu_supports("avx512bw") && __builtin_cpu_supports("avx512vl") &&
           __builtin_cpu_supports("avx512vbmi") && __builtin_cpu_supports("avx512vbmi2");
}

// The order matters: BestKernel keeps the last entry that runs here, so a faster kernel goes after
// a slower one.
constexpr KernelInfo kKernels[] = {
    {"plain", Utf8ToPagePlain, Always},
    {"sse2", Utf8ToPageSse2, Always},
    {"avx2", Utf8ToPageAvx2, HasAvx2},
    {"avx512", Utf8ToPageAvx512, HasAvx512},
};
#else
constexpr KernelInfo kKernels[] = {{"plain", Utf8ToPagePlain, Always}};
#endif

Kernel BestKernel() {
    Kernel best = Utf8ToPagePlain;
    for (const KernelInfo& info : kKernels)
        if (info.runsHere()) best = info.kernel;
    return best;
}

}  // namespace

std::span<const KernelInfo> Kernels() { return kKernels; }

std::string ConvertWith(Kernel kernel, const std::string& bytes, const CodePageTable& page) {
    if (bytes.empty()) return {};
    // Never more bytes out than in.
    return WrittenString<std::string>(bytes.size() + kSlack, [&](char* room, std::size_t) {
        const std::ptrdiff_t written =
            kernel(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), room, ToPageTable(page));
        // kMalformed is -1 and would become a huge size if cast, so it is turned into length 0
        // first.
        return written == kMalformed ? 0 : static_cast<std::size_t>(written);
    });
}

std::string Utf8ToActivePage(const std::string& bytes) {
    if (bytes.empty()) return {};
    const CodePageTable* page = CodePageTable::Find(GetACP());
    if (!page) return {};
    static const Kernel best = BestKernel();
    // The vector kernels copy ASCII without the table, so a page that changes any of it needs the
    // plain one.
    return ConvertWith(page->KeepsAscii() ? best : Utf8ToPagePlain, bytes, *page);
}

}  // namespace backward
