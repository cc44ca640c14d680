// The keystroke path: from a key event in Edit1 to Edit2, Edit5 and the clipboard updated and
// the window repainted, offscreen, with Edit1 already holding Russian text of a given size.
// Beside it, the same keystrokes into a bare QLineEdit holding the same text, and the floor: the
// bytes a keystroke must write, copied. The closing lines give each per-key time as a multiple of
// the floor at its size.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "TextConversion.h"

#include "AnsiCodePage.h"
#include "KeptFigures.h"
#include "Prose.h"
#include "Unit1.h"

namespace {

// Russian prose in windows-1251 that never repeats itself, as the conversion bench's.
std::string RussianText(std::size_t size) {
    SetAnsiCodePage(1251);
    return prose::WriteInActivePage(prose::Script::Russian, size, 1);
}

// Types one letter and takes it back: two changes, two full conversions.
void TypeAndErase(QWidget* field) {
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("ж"));
    QApplication::sendEvent(field, &letter);
    QApplication::processEvents();
    QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
    QApplication::sendEvent(field, &erase);
    QApplication::processEvents();
}

void PerKeystroke(benchmark::State& state) {
    // Seconds per keystroke: each iteration is two.
    state.counters["per_key"] = benchmark::Counter(static_cast<double>(2 * state.iterations()),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void Tarnix(benchmark::State& state) {
    SetAnsiCodePage(1251);
    TForm1 form(nullptr);
    form.show();
    form.Edit1->SetText(RussianText(static_cast<std::size_t>(state.range(0))));
    form.Edit1->setFocus();
    form.Edit1->end(false);
    QApplication::processEvents();
    for (auto _ : state) TypeAndErase(form.Edit1);
    PerKeystroke(state);
}

void BareLineEdit(benchmark::State& state) {
    SetAnsiCodePage(1251);
    QLineEdit edit;
    edit.setMaxLength(std::numeric_limits<int>::max());
    edit.show();
    const std::string bytes = RussianText(static_cast<std::size_t>(state.range(0)));
    edit.setText(QString::fromUtf8(CodePageToUtf8(bytes)));
    edit.setFocus();
    edit.end(false);
    QApplication::processEvents();
    for (auto _ : state) TypeAndErase(&edit);
    PerKeystroke(state);
}

// What a keystroke must write at the least: Edit2's UTF-8, its hex digits and the 8-bit clipboard
// copy of the same bytes, each a memcpy into room made ready (and touched) beforehand.
void Floor(benchmark::State& state) {
    SetAnsiCodePage(1251);
    const std::string utf8 = CodePageToUtf8(RussianText(static_cast<std::size_t>(state.range(0))));
    const std::string digits(2 * utf8.size(), '0');
    std::vector<char> edit2(utf8.size()), edit5(digits.size()), clipboard(utf8.size());
    for (auto _ : state) {
        std::memcpy(edit2.data(), utf8.data(), utf8.size());
        std::memcpy(edit5.data(), digits.data(), digits.size());
        std::memcpy(clipboard.data(), utf8.data(), utf8.size());
        benchmark::DoNotOptimize(edit2.data());
        benchmark::DoNotOptimize(edit5.data());
        benchmark::DoNotOptimize(clipboard.data());
        benchmark::ClobberMemory();
    }
    state.counters["per_key"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// A paste of the whole text into an empty Edit1, until the fields, the clipboard and the
// window are done; the process's peak memory so far, as a multiple of the text's size.
void PasteIntoEdit1(benchmark::State& state) {
    SetAnsiCodePage(1251);
    TForm1 form(nullptr);
    form.show();
    const auto size = static_cast<std::size_t>(state.range(0));
    const QString text = QString::fromUtf8(CodePageToUtf8(RussianText(size)));
    form.Edit1->setFocus();
    QApplication::processEvents();
    for (auto _ : state) {
        state.PauseTiming();
        form.Edit1->SetText("");
        QApplication::clipboard()->setText(text);
        QApplication::processEvents();
        state.ResumeTiming();
        QKeyEvent paste(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
        QApplication::sendEvent(form.Edit1, &paste);
        QApplication::processEvents();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_per_byte"] = static_cast<double>(usage.ru_maxrss) * 1024.0 / static_cast<double>(size);
}

BENCHMARK(PasteIntoEdit1)->Arg(10000000)->Arg(100000000)->Unit(benchmark::kMillisecond)->Iterations(3);
constexpr long kSizes[] = {100, 1000, 10000, 100000, 1000000, 10000000};
void Sizes(benchmark::internal::Benchmark* row) {
    for (const long size : kSizes) row->Arg(size);
}
BENCHMARK(Tarnix)->Apply(Sizes)->Unit(benchmark::kMillisecond);
BENCHMARK(Floor)->Apply(Sizes)->Unit(benchmark::kMicrosecond);
// A bare QLineEdit lays out its whole line on every change: at 10 MB one keystroke takes it
// minutes, so it stops at 1 MB.
BENCHMARK(BareLineEdit)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

std::string Duration(double seconds) {
    char text[32];
    if (seconds >= 1e-3) std::snprintf(text, sizeof text, "%.2f ms", seconds * 1e3);
    else if (seconds >= 1e-6) std::snprintf(text, sizeof text, "%.2f us", seconds * 1e6);
    else std::snprintf(text, sizeof text, "%.1f ns", seconds * 1e9);
    return text;
}

void PrintMultiplesOfTheFloor(const KeptFigures& figures) {
    bool shown = false;
    for (const long size : kSizes) {
        const std::string arg = "/" + std::to_string(size);
        const auto floor = figures.Least("Floor" + arg, "per_key");
        if (!floor || *floor <= 0) continue;
        if (!std::exchange(shown, true))
            std::printf("\nPer key / the floor (memcpy of the UTF-8, the hex digits and the clipboard copy):\n");
        std::string line;
        for (const char* row : {"Tarnix", "BareLineEdit"}) {
            const auto perKey = figures.Least(row + arg, "per_key");
            if (!perKey) continue;
            char cell[96];
            std::snprintf(cell, sizeof cell, "  %s %8.1fx (%s)", row, *perKey / *floor, Duration(*perKey).c_str());
            line += cell;
        }
        std::printf("  %-10ld floor %-10s%s\n", size, Duration(*floor).c_str(), line.c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    KeptFigures figures;
    benchmark::RunSpecifiedBenchmarks(&figures);
    PrintMultiplesOfTheFloor(figures);
    benchmark::Shutdown();
    return 0;
}
