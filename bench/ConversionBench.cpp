// Throughput of the four conversions beside glibc's iconv and ICU doing the same job on the same
// input in the same run. Prints Google Benchmark's rows and, at the end, each ratio to the faster
// peer from a pass of its own that takes turns between Tarnix and its peers.
#include <benchmark/benchmark.h>
#include <iconv.h>
#include <unicode/ucnv.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <regex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "AnsiCodePage.h"
#include "KernelContenders.h"
#include "TextConversion.h"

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

// The ratio pass: each contender runs batches of about kBatchSeconds, taking turns with its peers,
// kRounds times; its best batch counts. Short batches taken in turn see the same machine, and the
// best of many is the one that was least disturbed.
constexpr double kBatchSeconds = 0.001;
constexpr int kRounds = 50;

std::string Repeat(const std::string& sample, std::size_t size) {
    std::string out;
    while (out.size() < size) out += sample;
    out.resize(size);
    // Single-byte text can be cut anywhere.
    return out;
}

class Iconv {
public:
    Iconv(const char* to, const char* from) : handle_(iconv_open(to, from)) {
        if (handle_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv_open");
    }
    ~Iconv() { iconv_close(handle_); }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;

    // What it wrote; it stops early on a byte it cannot convert, which the start-up check catches.
    std::string_view Convert(const void* source, std::size_t bytes, char* dest, std::size_t room) {
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        char* in = const_cast<char*>(static_cast<const char*>(source));
        char* out = dest;
        iconv(handle_, &in, &bytes, &out, &room);
        return {dest, static_cast<std::size_t>(out - dest)};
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
    std::string ansi;  // windows-1251
    std::string utf8;
    std::u16string utf16;
};

std::string_view Bytes(const std::string& text) { return text; }
std::string_view Bytes(const std::u16string& text) {
    return {reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t)};
}

// One way of doing a row's job; `run` returns what it produced, as bytes.
struct Contender {
    std::string name;  // "tarnix", "iconv", "icu", "memcpy", or a kernel variant: "plain", "avx2", ...
    std::function<std::string_view()> run;
};

// One routine on one input: "CodePageToUtf8/russian/4096".
struct Row {
    std::string stem;
    std::size_t bytes;     // of input, for throughput
    std::string expected;  // what every contender must produce, as bytes
    std::vector<Contender> contenders;
};

// The peers write here; Tarnix's results are its own strings.
std::vector<char> peerBytes(8 << 20);
std::vector<UChar> peerUnits(4 << 20);
std::vector<UChar> icuPivot(1 << 15);

std::string_view IcuConvert(UConverter* to, UConverter* from, const std::string& source) {
    UErrorCode status = U_ZERO_ERROR;
    const char* in = source.data();
    char* o = peerBytes.data();
    UChar* pivotStart = icuPivot.data();
    UChar* pivotSource = pivotStart;
    UChar* pivotTarget = pivotStart;
    ucnv_convertEx(to, from, &o, peerBytes.data() + peerBytes.size(), &in, source.data() + source.size(), pivotStart,
                   &pivotSource, &pivotTarget, pivotStart + icuPivot.size(), true, true, &status);
    return {peerBytes.data(), U_SUCCESS(status) ? static_cast<std::size_t>(o - peerBytes.data()) : 0};
}

std::string_view IcuEncode(const std::u16string& text) {
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    u_strToUTF8(peerBytes.data(), static_cast<int32_t>(peerBytes.size()), &length,
                reinterpret_cast<const UChar*>(text.data()), static_cast<int32_t>(text.size()), &status);
    return {peerBytes.data(), U_SUCCESS(status) ? static_cast<std::size_t>(length) : 0};
}

std::string_view IcuDecode(const std::string& bytes) {
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    u_strFromUTF8(peerUnits.data(), static_cast<int32_t>(peerUnits.size()), &length, bytes.data(),
                  static_cast<int32_t>(bytes.size()), &status);
    return {reinterpret_cast<const char*>(peerUnits.data()), U_SUCCESS(status) ? static_cast<std::size_t>(length) * 2 : 0};
}

// A contender whose result is not the row's would make any ratio meaningless: a peer that stops
// at the first byte it cannot map is fast, and so is a wrong kernel.
void CheckOutputs(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        for (const Contender& contender : row.contenders) {
            if (contender.run() != row.expected) {
                std::fprintf(stderr, "%s/%s gives a different result; no ratio is meaningful\n", row.stem.c_str(),
                             contender.name.c_str());
                std::exit(1);
            }
        }
    }
}

void RegisterWithGoogleBenchmark(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        for (const Contender& contender : row.contenders) {
            const std::size_t bytes = row.bytes;
            const std::function<std::string_view()>* run = &contender.run;
            benchmark::RegisterBenchmark((row.stem + "/" + contender.name).c_str(), [bytes, run](benchmark::State& state) {
                for (auto _ : state) benchmark::DoNotOptimize((*run)());
                state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
            });
        }
    }
}

// Google Benchmark's own filter, read before it takes its flags away, so that a filtered run
// does not spend time on ratios nobody asked for. A row is measured when any of its contenders
// would run, and then with all of them, since the ratio needs its peers.
class Filter {
public:
    Filter(int argc, char** argv) {
        std::string pattern = ".";
        const std::string flag = "--benchmark_filter=";
        for (int i = 1; i < argc; ++i)
            if (std::string_view(argv[i]).starts_with(flag)) pattern = argv[i] + flag.size();
        if (pattern.starts_with('-')) {
            negated_ = true;
            pattern.erase(0, 1);
        }
        if (pattern.empty() || pattern == "all") pattern = ".";
        pattern_ = std::regex(pattern);
    }

    bool Selects(const Row& row) const {
        return std::any_of(row.contenders.begin(), row.contenders.end(), [&](const Contender& contender) {
            return std::regex_search(row.stem + "/" + contender.name, pattern_) != negated_;
        });
    }

private:
    std::regex pattern_;
    bool negated_ = false;
};

using Clock = std::chrono::steady_clock;

double SecondsFor(const Contender& contender, std::size_t iterations) {
    const auto start = Clock::now();
    for (std::size_t i = 0; i < iterations; ++i) benchmark::DoNotOptimize(contender.run());
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::size_t IterationsPerBatch(const Contender& contender) {
    for (std::size_t iterations = 1;; iterations *= 4) {
        const double seconds = SecondsFor(contender, iterations);
        if (seconds >= kBatchSeconds / 4)
            return std::max<std::size_t>(1, static_cast<std::size_t>(static_cast<double>(iterations) * kBatchSeconds / seconds));
    }
}

// Best bytes per second of each contender, keyed "stem/name". Rounds go over all the rows, so
// that each contender's batches are spread over the whole pass: a spell in which the machine is
// busy for longer than a row takes then hurts one round, not all of one row's.
std::map<std::string, double> MeasureInTurns(const std::vector<const Row*>& rows) {
    std::vector<std::vector<std::size_t>> iterations;
    for (const Row* row : rows) {
        iterations.emplace_back();
        for (const Contender& contender : row->contenders) iterations.back().push_back(IterationsPerBatch(contender));
    }
    std::map<std::string, double> best;
    for (int round = 0; round < kRounds; ++round) {
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const Row& row = *rows[r];
            const std::size_t count = row.contenders.size();
            // Each takes its turn first in some rounds, so none always follows the same one.
            for (std::size_t k = 0; k < count; ++k) {
                const std::size_t i = (k + static_cast<std::size_t>(round)) % count;
                const Contender& contender = row.contenders[i];
                // Untimed, to bring the input back into the cache the other rows took.
                benchmark::DoNotOptimize(contender.run());
                const double seconds = SecondsFor(contender, iterations[r][i]);
                const double rate = static_cast<double>(row.bytes * iterations[r][i]) / seconds;
                double& kept = best[row.stem + "/" + contender.name];
                kept = std::max(kept, rate);
            }
        }
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    SetAnsiCodePage(1251);
    static Iconv iconvToUtf8("UTF-8", "WINDOWS-1251"), iconvFromUtf8("WINDOWS-1251", "UTF-8");
    static Iconv iconvEncode("UTF-8", "UTF-16LE"), iconvDecode("UTF-16LE", "UTF-8");
    static UConverter* icuUtf8 = OpenIcu("UTF-8");
    static UConverter* icuAnsi = OpenIcu("windows-1251");

    const std::size_t sizes[] = {64, 4096, std::size_t{1} << 20};
    static std::vector<Input> inputs;
    for (std::size_t size : sizes) {
        for (const auto& [label, sample] : {std::pair{"english", &kEnglish}, {"russian", &kRussian}, {"mixed", &kMixed}}) {
            Input input;
            input.name = std::string(label) + "/" + std::to_string(size);
            input.ansi = Repeat(*sample, size);
            // The composition is the meaning of the routines, whatever kernel runs them.
            input.utf16 = CodePageToUtf16(input.ansi);
            input.utf8 = EncodeUtf8(input.utf16);
            inputs.push_back(std::move(input));
        }
    }

    static std::vector<Row> rows;
    for (std::size_t size : sizes) {
        // ASCII text can go no faster than a copy of its bytes.
        const Input* ascii = &inputs[0];
        for (const Input& in : inputs)
            if (in.name == "english/" + std::to_string(size)) ascii = &in;
        rows.push_back({"memcpy/" + std::to_string(size), size, ascii->ansi, {{"memcpy", [ascii] {
                            std::memcpy(peerBytes.data(), ascii->ansi.data(), ascii->ansi.size());
                            benchmark::ClobberMemory();
                            return std::string_view(peerBytes.data(), ascii->ansi.size());
                        }}}});
    }
    for (const Input& in : inputs) {
        const Input* p = &in;
        rows.push_back({"CodePageToUtf8/" + in.name, in.ansi.size(), in.utf8,
                        {{"tarnix", [p, r = std::string()]() mutable { return Bytes(r = CodePageToUtf8(p->ansi)); }},
                         {"iconv", [p] { return iconvToUtf8.Convert(p->ansi.data(), p->ansi.size(), peerBytes.data(), peerBytes.size()); }},
                         {"icu", [p] { return IcuConvert(icuUtf8, icuAnsi, p->ansi); }}}});
        rows.push_back({"Utf8ToCodePage/" + in.name, in.utf8.size(), in.ansi,
                        {{"tarnix", [p, r = std::string()]() mutable { return Bytes(r = Utf8ToCodePage(p->utf8)); }},
                         {"iconv", [p] { return iconvFromUtf8.Convert(p->utf8.data(), p->utf8.size(), peerBytes.data(), peerBytes.size()); }},
                         {"icu", [p] { return IcuConvert(icuAnsi, icuUtf8, p->utf8); }}}});
        rows.push_back({"EncodeUtf8/" + in.name, in.utf16.size() * 2, in.utf8,
                        {{"tarnix", [p, r = std::string()]() mutable { return Bytes(r = EncodeUtf8(p->utf16)); }},
                         {"iconv", [p] { return iconvEncode.Convert(p->utf16.data(), p->utf16.size() * 2, peerBytes.data(), peerBytes.size()); }},
                         {"icu", [p] { return IcuEncode(p->utf16); }}}});
        rows.push_back({"DecodeUtf8/" + in.name, in.utf8.size(), std::string(Bytes(in.utf16)),
                        {{"tarnix", [p, r = std::u16string()]() mutable { return Bytes(r = DecodeUtf8(p->utf8)); }},
                         {"iconv", [p] { return iconvDecode.Convert(p->utf8.data(), p->utf8.size(), peerBytes.data(), peerBytes.size()); }},
                         {"icu", [p] { return IcuDecode(p->utf8); }}}});
        // The rows just added, in the same order: each kernel variant beside the routine.
        const std::vector<kernel_contenders::Run> variants[] = {
            kernel_contenders::Forward(p->ansi), kernel_contenders::Backward(p->utf8),
            kernel_contenders::Encode(p->utf16), kernel_contenders::Decode(p->utf8)};
        for (std::size_t k = 0; k < std::size(variants); ++k)
            for (const auto& [name, run] : variants[k]) rows[rows.size() - std::size(variants) + k].contenders.push_back({name, run});
    }
    CheckOutputs(rows);

    const Filter filter(argc, argv);
    RegisterWithGoogleBenchmark(rows);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();

    std::vector<const Row*> selected;
    for (const Row& row : rows)
        if (filter.Selects(row)) selected.push_back(&row);
    std::map<std::string, double> throughput = MeasureInTurns(selected);  // "stem/name" -> bytes/s

    bool ceilingShown = false;
    for (const auto& [name, rate] : throughput) {
        if (!name.starts_with("memcpy/")) continue;
        if (!std::exchange(ceilingShown, true)) std::printf("\nCeiling for ASCII text, a copy of its bytes:\n");
        std::printf("  %-32s          (%.0f MB/s)\n", name.substr(0, name.rfind('/')).c_str(), rate / 1e6);
    }

    // Each row's kernel variants, in the order the dispatcher ranks them.
    bool variantsShown = false;
    for (const Row* row : selected) {
        std::string line;
        const double peer = std::max(throughput[row->stem + "/iconv"], throughput[row->stem + "/icu"]);
        for (const Contender& contender : row->contenders) {
            const auto found = throughput.find(row->stem + "/" + contender.name);
            if (peer <= 0 || found == throughput.end()) continue;
            if (contender.name == "tarnix" || contender.name == "iconv" || contender.name == "icu") continue;
            char cell[64];
            std::snprintf(cell, sizeof cell, "  %s %.2fx (%.0f MB/s)", contender.name.c_str(), found->second / peer,
                          found->second / 1e6);
            line += cell;
        }
        if (line.empty()) continue;
        if (!std::exchange(variantsShown, true))
            std::printf("\nEach kernel alone, into room made ready, / the faster of iconv and ICU:\n");
        std::printf("  %-32s%s\n", row->stem.c_str(), line.c_str());
    }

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
