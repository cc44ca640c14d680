// The hex digits of Russian text's UTF-8 bytes, as Edit5 shows them: each kernel into room made
// ready, HexDigits making its string, and beside them memcpy writing as many bytes as the digits
// from another buffer, in the same run. Ends with each one's throughput as a multiple of memcpy's.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "AnsiCodePage.h"
#include "Dispatch.h"
#include "HexDigits.h"
#include "HexKernels.h"
#include "KeptFigures.h"
#include "Prose.h"
#include "TextConversion.h"

namespace {

// UTF-8 bytes of Russian prose that never repeats itself, the size of the input a row names.
std::string Utf8Text(std::size_t size) {
    // The prose is encoded in whichever page is active, so the page has to be set before the text
    // is written.
    SetAnsiCodePage(1251);
    std::string utf8 = CodePageToUtf8(prose::WriteInActivePage(prose::Script::Russian, size, 1));
    // A Russian letter is one byte in windows-1251 and two in UTF-8, so the converted text is
    // longer than `size` and this only cuts it. The cut may fall inside a letter, which is fine
    // for digits made byte by byte.
    utf8.resize(size);
    return utf8;
}

// Both the registration and the closing lines walk this list, so the names they build from it
// agree.
const std::size_t kSizes[] = {4096, 65536, std::size_t{1} << 20, std::size_t{10} << 20};

void Memcpy(benchmark::State& state, std::size_t size) {
    const std::string source(2 * size, '0');
    std::vector<char> room(2 * size);
    for (auto _ : state) {
        std::memcpy(room.data(), source.data(), source.size());
        benchmark::DoNotOptimize(room.data());
        benchmark::ClobberMemory();
    }
    // Counts input bytes, not the bytes copied: at 4096 the loop copies 8192 but reports 4096,
    // which puts the rate on the same scale as the kernels'.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

void Kernel(benchmark::State& state, hex::Kernel kernel, std::size_t size) {
    const std::string text = Utf8Text(size);
    std::vector<char> room(2 * size);
    for (auto _ : state) {
        benchmark::DoNotOptimize(kernel(reinterpret_cast<const unsigned char*>(text.data()), size, room.data()));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

void WholeString(benchmark::State& state, std::size_t size) {
    const std::string text = Utf8Text(size);
    // The result is a temporary, so making and freeing the string are both inside the timed
    // iteration.
    for (auto _ : state) benchmark::DoNotOptimize(HexDigits(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}

std::vector<std::string> RegisterRows() {
    std::vector<std::string> contenders = {"memcpy"};
    for (const dispatch::Target& target : dispatch::Targets())
        if (dispatch::RunsHere(target)) contenders.push_back(target.name);
    contenders.push_back("HexDigits");
    for (const std::size_t size : kSizes) {
        const std::string arg = "/" + std::to_string(size);
        // The size goes in as a bound argument, so the name carries it by hand.
        // PrintMultiplesOfMemcpy looks rows up by exactly this "name/size"; a setting that adds a
        // suffix to the name, such as a per-row MinTime, would make that lookup miss.
        benchmark::RegisterBenchmark(("memcpy" + arg).c_str(), Memcpy, size);
        for (const dispatch::Target& target : dispatch::Targets())
            if (dispatch::RunsHere(target))
                benchmark::RegisterBenchmark((std::string(target.name) + arg).c_str(), Kernel, target.digits, size);
        benchmark::RegisterBenchmark(("HexDigits" + arg).c_str(), WholeString, size);
    }
    return contenders;
}

void PrintMultiplesOfMemcpy(const KeptFigures& figures, const std::vector<std::string>& contenders) {
    bool shown = false;
    for (const std::size_t size : kSizes) {
        const std::string arg = "/" + std::to_string(size);
        const auto copy = figures.Least("memcpy" + arg, "seconds");
        // A filter on the command line can leave memcpy out at a size; with nothing to divide by,
        // the whole line is dropped.
        if (!copy || *copy <= 0) continue;
        if (!std::exchange(shown, true))
            std::printf("\nThroughput / memcpy writing as many bytes as the digits (MB/s of input):\n");
        std::string line;
        for (const std::string& name : contenders) {
            const auto seconds = figures.Least(name + arg, "seconds");
            if (!seconds || name == "memcpy") continue;
            char cell[64];
            // Both figures are seconds an iteration, so the ratio of throughputs is memcpy's time
            // over the contender's: 100 ns against 200 ns at 4096 prints 0.50x and 20480 MB/s.
            std::snprintf(cell, sizeof cell, "  %s %.2fx (%.0f)", name.c_str(), *copy / *seconds,
                          static_cast<double>(size) / *seconds / 1e6);
            line += cell;
        }
        std::printf("  %-10zu memcpy (%.0f)%s\n", size, static_cast<double>(size) / *copy / 1e6, line.c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    SetAnsiCodePage(1251);
    const std::vector<std::string> contenders = RegisterRows();
    benchmark::Initialize(&argc, argv);
    KeptFigures figures;
    // Rows must be registered by now, and `figures` is filled as they run, so the multiples can
    // only be printed afterwards.
    benchmark::RunSpecifiedBenchmarks(&figures);
    PrintMultiplesOfMemcpy(figures, contenders);
    benchmark::Shutdown();
    return 0;
}
