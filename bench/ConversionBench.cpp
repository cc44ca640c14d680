// Throughput of the four conversions beside glibc's iconv and ICU doing the same job on the same
// input in the same run. Prints bytes per second and, at the end, each ratio to the faster peer.
#include <benchmark/benchmark.h>
#include <iconv.h>
#include <unicode/ucnv.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "TextConversion.h"
#include "AnsiCodePage.h"

namespace {

// Sample prose, as windows-1251 bytes.
const std::string kEnglish =
    "The quick brown fox jumps over the lazy dog, and then it runs back home again. ";
const std::string kRussian =
    "\xD1\xFA\xE5\xF8\xFC \xE6\xE5 \xE5\xF9\xB8 \xFD\xF2\xE8\xF5 \xEC\xFF\xE3\xEA\xE8\xF5 "
    "\xF4\xF0\xE0\xED\xF6\xF3\xE7\xF1\xEA\xE8\xF5 \xE1\xF3\xEB\xEE\xEA, \xE4\xE0 \xE2\xFB\xEF\xE5\xE9 "
    "\xE6\xE5 \xF7\xE0\xFE. ";
const std::string kMixed =
    "Price \xAB\xF6\xE5\xED\xE0\xBB: 100 \x88 \x97 \xB9 7, \x93quoted\x94 \xE8 \xF2\xE5\xEA\xF1\xF2. ";

std::string Repeat(const std::string& sample, std::size_t size) {
    std::string out;
    while (out.size() < size) out += sample;
    out.resize(size);
    // Never end inside nothing in particular: single-byte text can be cut anywhere.
    return out;
}

class Iconv {
public:
    Iconv(const char* to, const char* from) : handle_(iconv_open(to, from)) {
        if (handle_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv_open");
    }
    ~Iconv() { iconv_close(handle_); }
    std::size_t Convert(const void* source, std::size_t bytes, char* dest, std::size_t room) {
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        char* in = const_cast<char*>(static_cast<const char*>(source));
        char* out = dest;
        iconv(handle_, &in, &bytes, &out, &room);
        return static_cast<std::size_t>(out - dest);
    }

private:
    iconv_t handle_;
};

UConverter* OpenIcu(const char* name) {
    UErrorCode status = U_ZERO_ERROR;
    UConverter* converter = ucnv_open(name, &status);
    if (U_FAILURE(status)) throw std::runtime_error(name);
    return converter;
}

struct Input {
    std::string name;
    std::string ansi;      // windows-1251
    std::string utf8;
    std::u16string utf16;
};

std::map<std::string, double> throughput;  // benchmark name -> bytes per second

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        // With repetitions, the best one counts: on a busy machine the slow ones measure the machine.
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate) continue;
            auto it = run.counters.find("bytes_per_second");
            if (it == run.counters.end()) continue;
            double& best = throughput[run.benchmark_name()];
            best = std::max(best, it->second.value);
        }
    }
};

void Register(const std::string& name, std::size_t bytes, std::function<void()> body) {
    benchmark::RegisterBenchmark(name.c_str(), [bytes, body](benchmark::State& state) {
        for (auto _ : state) body();
        state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
    });
}

}  // namespace

int main(int argc, char** argv) {
    SetAnsiCodePage(1251);
    static Iconv iconvToUtf8("UTF-8", "WINDOWS-1251"), iconvFromUtf8("WINDOWS-1251", "UTF-8");
    static Iconv iconvEncode("UTF-8", "UTF-16LE"), iconvDecode("UTF-16LE", "UTF-8");
    static UConverter* icuUtf8 = OpenIcu("UTF-8");
    static UConverter* icuAnsi = OpenIcu("windows-1251");
    static std::vector<char> out(8 << 20);
    static std::vector<UChar> wide(4 << 20);
    static std::vector<char> pivot(1 << 16);

    static std::vector<Input> inputs;
    for (std::size_t size : {std::size_t{64}, std::size_t{4096}, std::size_t{1} << 20}) {
        for (const auto& [label, sample] : {std::pair{"english", &kEnglish}, {"russian", &kRussian}, {"mixed", &kMixed}}) {
            Input input;
            input.name = std::string(label) + "/" + std::to_string(size);
            input.ansi = Repeat(*sample, size);
            input.utf16 = CodePageToUtf16(input.ansi);
            input.utf8 = EncodeUtf8(input.utf16);
            inputs.push_back(std::move(input));
        }
    }

    auto icuConvert = [](UConverter* to, UConverter* from, const std::string& source) {
        UErrorCode status = U_ZERO_ERROR;
        const char* in = source.data();
        char* o = out.data();
        UChar* pivotStart = reinterpret_cast<UChar*>(pivot.data());
        UChar* pivotSource = pivotStart;
        UChar* pivotTarget = pivotStart;
        ucnv_convertEx(to, from, &o, out.data() + out.size(), &in, source.data() + source.size(), pivotStart,
                       &pivotSource, &pivotTarget, pivotStart + pivot.size() / sizeof(UChar), true, true, &status);
        benchmark::DoNotOptimize(o);
    };

    for (const Input& in : inputs) {
        const Input* p = &in;
        Register("CodePageToUtf8/" + in.name + "/tarnix", in.ansi.size(), [p] { benchmark::DoNotOptimize(CodePageToUtf8(p->ansi)); });
        Register("CodePageToUtf8/" + in.name + "/iconv", in.ansi.size(), [p] {
            benchmark::DoNotOptimize(iconvToUtf8.Convert(p->ansi.data(), p->ansi.size(), out.data(), out.size()));
        });
        Register("CodePageToUtf8/" + in.name + "/icu", in.ansi.size(), [p, icuConvert] { icuConvert(icuUtf8, icuAnsi, p->ansi); });

        Register("Utf8ToCodePage/" + in.name + "/tarnix", in.utf8.size(), [p] { benchmark::DoNotOptimize(Utf8ToCodePage(p->utf8)); });
        Register("Utf8ToCodePage/" + in.name + "/iconv", in.utf8.size(), [p] {
            benchmark::DoNotOptimize(iconvFromUtf8.Convert(p->utf8.data(), p->utf8.size(), out.data(), out.size()));
        });
        Register("Utf8ToCodePage/" + in.name + "/icu", in.utf8.size(), [p, icuConvert] { icuConvert(icuAnsi, icuUtf8, p->utf8); });

        const std::size_t units = in.utf16.size() * 2;
        Register("EncodeUtf8/" + in.name + "/tarnix", units, [p] { benchmark::DoNotOptimize(EncodeUtf8(p->utf16)); });
        Register("EncodeUtf8/" + in.name + "/iconv", units, [p] {
            benchmark::DoNotOptimize(iconvEncode.Convert(p->utf16.data(), p->utf16.size() * 2, out.data(), out.size()));
        });
        Register("EncodeUtf8/" + in.name + "/icu", units, [p] {
            UErrorCode status = U_ZERO_ERROR;
            int32_t length = 0;
            u_strToUTF8(out.data(), static_cast<int32_t>(out.size()), &length,
                        reinterpret_cast<const UChar*>(p->utf16.data()), static_cast<int32_t>(p->utf16.size()), &status);
            benchmark::DoNotOptimize(length);
        });

        Register("DecodeUtf8/" + in.name + "/tarnix", in.utf8.size(), [p] { benchmark::DoNotOptimize(DecodeUtf8(p->utf8)); });
        Register("DecodeUtf8/" + in.name + "/iconv", in.utf8.size(), [p] {
            benchmark::DoNotOptimize(iconvDecode.Convert(p->utf8.data(), p->utf8.size(), out.data(), out.size()));
        });
        Register("DecodeUtf8/" + in.name + "/icu", in.utf8.size(), [p] {
            UErrorCode status = U_ZERO_ERROR;
            int32_t length = 0;
            u_strFromUTF8(wide.data(), static_cast<int32_t>(wide.size()), &length, p->utf8.data(),
                          static_cast<int32_t>(p->utf8.size()), &status);
            benchmark::DoNotOptimize(length);
        });
    }

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);

    std::printf("\nTarnix throughput / the faster of iconv and ICU:\n");
    for (const auto& [name, ours] : throughput) {
        const std::string stem = name.substr(0, name.rfind('/'));
        if (name.size() < 7 || name.compare(name.size() - 7, 7, "/tarnix") != 0) continue;
        const double peer = std::max(throughput[stem + "/iconv"], throughput[stem + "/icu"]);
        if (peer > 0) std::printf("  %-32s %6.2fx  (%.0f MB/s)\n", stem.c_str(), ours / peer, ours / 1e6);
    }
    benchmark::Shutdown();
    return 0;
}
