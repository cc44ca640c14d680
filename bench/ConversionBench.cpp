// Throughput of the four conversions beside glibc's iconv and ICU (and simdutf, when the build
// found it) doing the same job on the same input in the same run. Prints Google Benchmark's rows
// and, at the end, each ratio to the faster peer from a pass of its own that takes turns between
// Tarnix and its peers.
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

#if defined(TARNIX_SIMDUTF)
#include <simdutf.h>
#endif

#include "AnsiCodePage.h"
#include "KernelContenders.h"
#include "Prose.h"
#include "TextConversion.h"

namespace {

// The ratio pass: each contender runs batches of about kBatchSeconds, taking turns with its peers,
// kRounds times; its best batch counts. Short batches taken in turn see the same machine, and the
// best of many is the one that was least disturbed.
constexpr double kBatchSeconds = 0.001;
constexpr int kRounds = 50;

// Short texts come as this many slices of the prose, taken in turn, so that no call sees the
// input of the call before: a predictor that learned one slice's branches meets another.
constexpr std::size_t kSlices = 64;
constexpr std::size_t kLongest = std::size_t{1} << 20;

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

// The peers of one page's routines.
struct PagePeers {
    PagePeers(const char* iconvName, const char* icuName)
        : toUtf8("UTF-8", iconvName), fromUtf8(iconvName, "UTF-8"), icu(OpenIcu(icuName)) {}
    Iconv toUtf8, fromUtf8;
    UConverter* icu;
};

// One text at one size: its slices in the page, in UTF-8 and in UTF-16.
struct Input {
    std::string name;  // "russian/4096"
    unsigned page;
    bool latin1;  // every byte is its own code point, as simdutf's Latin-1 routines take it
    std::vector<std::string> ansi, utf8;
    std::vector<std::u16string> utf16;
};

std::string_view Bytes(const std::string& text) { return text; }
std::string_view Bytes(const std::u16string& text) {
    return {reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t)};
}

// One way of doing a row's job on one of its slices; `run` returns what it produced, as bytes.
struct Contender {
    std::string name;  // "tarnix", "iconv", "icu", "simdutf", "memcpy", or a kernel variant: "plain", "avx2", ...
    std::function<std::string_view(std::size_t slice)> run;
};

// One routine on one input: "CodePageToUtf8/russian/4096".
struct Row {
    std::string stem;
    unsigned page;                      // active while the row runs
    double bytes;                       // of input a call, on average over the slices, for throughput
    std::vector<std::string> expected;  // what every contender must produce from each slice, as bytes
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
        SetAnsiCodePage(row.page);
        for (const Contender& contender : row.contenders) {
            for (std::size_t slice = 0; slice < row.expected.size(); ++slice) {
                if (contender.run(slice) != row.expected[slice]) {
                    std::fprintf(stderr, "%s/%s gives a different result on slice %zu; no ratio is meaningful\n",
                                 row.stem.c_str(), contender.name.c_str(), slice);
                    std::exit(1);
                }
            }
        }
    }
}

// Runs the contender `iterations` times, over the row's slices in turn.
void RunBatch(const Row& row, const Contender& contender, std::size_t iterations) {
    const std::size_t slices = row.expected.size();
    std::size_t slice = 0;
    for (std::size_t i = 0; i < iterations; ++i) {
        benchmark::DoNotOptimize(contender.run(slice));
        if (++slice == slices) slice = 0;
    }
}

void RegisterWithGoogleBenchmark(const std::vector<Row>& rows) {
    for (const Row& row : rows) {
        for (const Contender& contender : row.contenders) {
            const Row* r = &row;
            const Contender* c = &contender;
            benchmark::RegisterBenchmark((row.stem + "/" + contender.name).c_str(), [r, c](benchmark::State& state) {
                SetAnsiCodePage(r->page);
                const std::size_t slices = r->expected.size();
                std::size_t slice = 0;
                for (auto _ : state) {
                    benchmark::DoNotOptimize(c->run(slice));
                    if (++slice == slices) slice = 0;
                }
                state.SetBytesProcessed(static_cast<std::int64_t>(static_cast<double>(state.iterations()) * r->bytes));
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

double SecondsFor(const Row& row, const Contender& contender, std::size_t iterations) {
    const auto start = Clock::now();
    RunBatch(row, contender, iterations);
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::size_t IterationsPerBatch(const Row& row, const Contender& contender) {
    for (std::size_t iterations = 1;; iterations *= 4) {
        const double seconds = SecondsFor(row, contender, iterations);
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
        SetAnsiCodePage(row->page);
        iterations.emplace_back();
        for (const Contender& contender : row->contenders) iterations.back().push_back(IterationsPerBatch(*row, contender));
    }
    std::map<std::string, double> best;
    for (int round = 0; round < kRounds; ++round) {
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const Row& row = *rows[r];
            SetAnsiCodePage(row.page);
            const std::size_t count = row.contenders.size();
            // Each takes its turn first in some rounds, so none always follows the same one.
            for (std::size_t k = 0; k < count; ++k) {
                const std::size_t i = (k + static_cast<std::size_t>(round)) % count;
                const Contender& contender = row.contenders[i];
                // Untimed, to bring the input back into the cache the other rows took.
                RunBatch(row, contender, row.expected.size());
                const double seconds = SecondsFor(row, contender, iterations[r][i]);
                const double rate = row.bytes * static_cast<double>(iterations[r][i]) / seconds;
                double& kept = best[row.stem + "/" + contender.name];
                kept = std::max(kept, rate);
            }
        }
    }
    return best;
}

// The slices of one text at one size, cut from its prose in the page.
Input Slice(const std::string& label, const std::string& text, unsigned page, bool latin1, std::size_t size) {
    SetAnsiCodePage(page);
    Input input{label + "/" + std::to_string(size), page, latin1, {}, {}, {}};
    const std::size_t slices = size == kLongest ? 1 : kSlices;
    for (std::size_t k = 0; k < slices; ++k) {
        // Single-byte text can be cut anywhere.
        input.ansi.push_back(text.substr(k * size, size));
        // The composition is the meaning of the routines, whatever kernel runs them.
        input.utf16.push_back(CodePageToUtf16(input.ansi.back()));
        input.utf8.push_back(EncodeUtf8(input.utf16.back()));
    }
    return input;
}

template <class Strings>
double AverageBytes(const Strings& strings) {
    double bytes = 0;
    for (const auto& s : strings) bytes += static_cast<double>(Bytes(s).size());
    return bytes / static_cast<double>(strings.size());
}

template <class Strings>
std::vector<std::string> AsBytes(const Strings& strings) {
    std::vector<std::string> out;
    for (const auto& s : strings) out.emplace_back(Bytes(s));
    return out;
}

void PrintRatios(const char* heading, const std::map<std::string, double>& throughput,
                 const std::function<double(const std::string& stem)>& peer) {
    bool shown = false;
    for (const auto& [name, ours] : throughput) {
        const std::string stem = name.substr(0, name.rfind('/'));
        if (!name.ends_with("/tarnix")) continue;
        const double rate = peer(stem);
        if (rate <= 0) continue;
        if (!std::exchange(shown, true)) std::printf("\n%s\n", heading);
        std::printf("  %-32s %6.2fx  (%.0f MB/s)\n", stem.c_str(), ours / rate, ours / 1e6);
    }
}

double Find(const std::map<std::string, double>& throughput, const std::string& key) {
    const auto found = throughput.find(key);
    return found == throughput.end() ? 0 : found->second;
}

}  // namespace

int main(int argc, char** argv) {
    static PagePeers cyrillic("WINDOWS-1251", "windows-1251"), western("WINDOWS-1252", "windows-1252");
    static Iconv iconvEncode("UTF-8", "UTF-16LE"), iconvDecode("UTF-16LE", "UTF-8");
    static UConverter* icuUtf8 = OpenIcu("UTF-8");

    struct Text {
        const char* label;
        prose::Script script;
        unsigned page;
        // Whether simdutf's Latin-1 routines do the page's mapping on this text: ASCII, or
        // windows-1252 without its bytes 80-9F, where it and Latin-1 part.
        bool latin1;
    };
    const Text texts[] = {{"english", prose::Script::English, 1251, true},
                          {"russian", prose::Script::Russian, 1251, false},
                          {"mixed", prose::Script::Mixed, 1251, false},
                          {"latin1", prose::Script::Latin1, 1252, true}};
    const std::size_t sizes[] = {64, 4096, kLongest};
    static std::vector<Input> inputs;
    for (std::uint64_t seed = 1; const Text& text : texts) {
        SetAnsiCodePage(text.page);
        std::string ansi = Utf16ToCodePage(prose::Write(text.script, kLongest, seed++));
        ansi.resize(kLongest);
        for (std::size_t size : sizes) inputs.push_back(Slice(text.label, ansi, text.page, text.latin1, size));
    }

    static std::vector<Row> rows;
    for (std::size_t size : sizes) {
        // ASCII text can go no faster than a copy of its bytes.
        const Input* ascii = nullptr;
        for (const Input& in : inputs)
            if (in.name == "english/" + std::to_string(size)) ascii = &in;
        rows.push_back({"memcpy/" + std::to_string(size), 1251, AverageBytes(ascii->ansi), ascii->ansi,
                        {{"memcpy", [ascii](std::size_t s) {
                              std::memcpy(peerBytes.data(), ascii->ansi[s].data(), ascii->ansi[s].size());
                              benchmark::ClobberMemory();
                              return std::string_view(peerBytes.data(), ascii->ansi[s].size());
                          }}}});
    }
    for (const Input& in : inputs) {
        const Input* p = &in;
        PagePeers* peers = in.page == 1252 ? &western : &cyrillic;
        SetAnsiCodePage(in.page);
        rows.push_back({"CodePageToUtf8/" + in.name, in.page, AverageBytes(in.ansi), in.utf8,
                        {{"tarnix", [p, r = std::string()](std::size_t s) mutable { return Bytes(r = CodePageToUtf8(p->ansi[s])); }},
                         {"iconv", [p, peers](std::size_t s) { return peers->toUtf8.Convert(p->ansi[s].data(), p->ansi[s].size(), peerBytes.data(), peerBytes.size()); }},
                         {"icu", [p, peers](std::size_t s) { return IcuConvert(icuUtf8, peers->icu, p->ansi[s]); }}}});
        rows.push_back({"Utf8ToCodePage/" + in.name, in.page, AverageBytes(in.utf8), in.ansi,
                        {{"tarnix", [p, r = std::string()](std::size_t s) mutable { return Bytes(r = Utf8ToCodePage(p->utf8[s])); }},
                         {"iconv", [p, peers](std::size_t s) { return peers->fromUtf8.Convert(p->utf8[s].data(), p->utf8[s].size(), peerBytes.data(), peerBytes.size()); }},
                         {"icu", [p, peers](std::size_t s) { return IcuConvert(peers->icu, icuUtf8, p->utf8[s]); }}}});
        rows.push_back({"EncodeUtf8/" + in.name, in.page, AverageBytes(in.utf16), in.utf8,
                        {{"tarnix", [p, r = std::string()](std::size_t s) mutable { return Bytes(r = EncodeUtf8(p->utf16[s])); }},
                         {"iconv", [p](std::size_t s) { return iconvEncode.Convert(p->utf16[s].data(), p->utf16[s].size() * 2, peerBytes.data(), peerBytes.size()); }},
                         {"icu", [p](std::size_t s) { return IcuEncode(p->utf16[s]); }}}});
        rows.push_back({"DecodeUtf8/" + in.name, in.page, AverageBytes(in.utf8), AsBytes(in.utf16),
                        {{"tarnix", [p, r = std::u16string()](std::size_t s) mutable { return Bytes(r = DecodeUtf8(p->utf8[s])); }},
                         {"iconv", [p](std::size_t s) { return iconvDecode.Convert(p->utf8[s].data(), p->utf8[s].size(), peerBytes.data(), peerBytes.size()); }},
                         {"icu", [p](std::size_t s) { return IcuDecode(p->utf8[s]); }}}});
        Row* const added = &rows[rows.size() - 4];
#if defined(TARNIX_SIMDUTF)
        // Its UTF-16 routines validate and ours follow loose rules, which agree on these texts; its
        // Latin-1 routines do the page's mapping only on the texts that say so.
        if (in.latin1) {
            added[0].contenders.push_back({"simdutf", [p](std::size_t s) {
                return std::string_view(peerBytes.data(), simdutf::convert_latin1_to_utf8(p->ansi[s].data(), p->ansi[s].size(), peerBytes.data()));
            }});
            added[1].contenders.push_back({"simdutf", [p](std::size_t s) {
                return std::string_view(peerBytes.data(), simdutf::convert_utf8_to_latin1(p->utf8[s].data(), p->utf8[s].size(), peerBytes.data()));
            }});
        }
        added[2].contenders.push_back({"simdutf", [p](std::size_t s) {
            return std::string_view(peerBytes.data(), simdutf::convert_utf16le_to_utf8(p->utf16[s].data(), p->utf16[s].size(), peerBytes.data()));
        }});
        added[3].contenders.push_back({"simdutf", [p](std::size_t s) {
            auto* units = reinterpret_cast<char16_t*>(peerUnits.data());
            return std::string_view(reinterpret_cast<const char*>(units),
                                    2 * simdutf::convert_utf8_to_utf16le(p->utf8[s].data(), p->utf8[s].size(), units));
        }});
#endif
        // Each kernel variant beside the routine.
        const std::vector<kernel_contenders::Run> variants[] = {
            kernel_contenders::Forward(p->ansi), kernel_contenders::Backward(p->utf8),
            kernel_contenders::Encode(p->utf16), kernel_contenders::Decode(p->utf8)};
        for (std::size_t k = 0; k < std::size(variants); ++k)
            for (const auto& [name, run] : variants[k]) added[k].contenders.push_back({name, run});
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

    const auto fasterOfIconvAndIcu = [&](const std::string& stem) {
        return std::max(Find(throughput, stem + "/iconv"), Find(throughput, stem + "/icu"));
    };
    // Each row's kernel variants, in the order the dispatcher ranks them.
    bool variantsShown = false;
    for (const Row* row : selected) {
        std::string line;
        const double peer = fasterOfIconvAndIcu(row->stem);
        for (const Contender& contender : row->contenders) {
            const double rate = Find(throughput, row->stem + "/" + contender.name);
            if (peer <= 0 || rate <= 0) continue;
            if (contender.name == "tarnix" || contender.name == "iconv" || contender.name == "icu" ||
                contender.name == "simdutf")
                continue;
            char cell[64];
            std::snprintf(cell, sizeof cell, "  %s %.2fx (%.0f MB/s)", contender.name.c_str(), rate / peer, rate / 1e6);
            line += cell;
        }
        if (line.empty()) continue;
        if (!std::exchange(variantsShown, true))
            std::printf("\nEach kernel alone, into room made ready, / the faster of iconv and ICU:\n");
        std::printf("  %-32s%s\n", row->stem.c_str(), line.c_str());
    }

    // ASCII text against a copy of its bytes, by the bytes each reads: an encode reads two a
    // character.
    PrintRatios("Tarnix throughput on ASCII / memcpy:", throughput, [&](const std::string& stem) {
        if (stem.find("/english/") == std::string::npos) return 0.0;
        return Find(throughput, "memcpy/" + stem.substr(stem.rfind('/') + 1) + "/memcpy");
    });
    PrintRatios("Tarnix throughput / simdutf, where it does the same conversion:", throughput,
                [&](const std::string& stem) { return Find(throughput, stem + "/simdutf"); });
    PrintRatios("Tarnix throughput / the faster of iconv and ICU:", throughput, fasterOfIconvAndIcu);
    benchmark::Shutdown();
    return 0;
}
