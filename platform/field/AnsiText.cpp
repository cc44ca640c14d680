#include "AnsiText.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "AnsiCodePage.h"
#include "WideCharConversion.h"

namespace {

// The system conversions count in int; a single-byte page can be cut anywhere.
constexpr qsizetype kPiece = qsizetype{1} << 29;

// A character the page lacks, as the page can write a text canonically equivalent to it: its
// canonical decomposition, with as many of its marks as the page has a precomposed letter for
// composed back onto its base (Vietnamese ế under windows-1258 is ê and a combining acute).
// Never a lossy best fit; empty when the page has no such text.
std::string InPageAsEquivalent(char16_t unit) {
    const QString decomposed = QString(QChar(unit)).normalized(QString::NormalizationForm_D);
    if (decomposed.size() < 2 || decomposed.size() > 5) return {};
    const QStringView marks = QStringView(decomposed).mid(1);
    const auto inPage = [](const QString& candidate, std::string& bytes) {
        bytes.assign(static_cast<std::size_t>(candidate.size()), '\0');
        bool lacked = false;
        WideCharToMultiByte(CP_ACP, 0, reinterpret_cast<const char16_t*>(candidate.constData()),
                            static_cast<int>(candidate.size()), bytes.data(), static_cast<int>(bytes.size()), nullptr,
                            &lacked);
        return !lacked;
    };
    std::string best;
    int bestComposed = -1;
    // Each choice of marks to compose onto the base, the rest kept as combining marks.
    for (unsigned choice = 0; choice < (1u << marks.size()); ++choice) {
        QString composed(decomposed.at(0)), rest;
        int count = 0;
        for (qsizetype i = 0; i < marks.size(); ++i) {
            if (choice & (1u << i)) {
                composed += marks.at(i);
                ++count;
            } else {
                rest += marks.at(i);
            }
        }
        if (count <= bestComposed) continue;
        composed = composed.normalized(QString::NormalizationForm_C);
        if (composed.size() != 1) continue;
        const QString candidate = composed + rest;
        std::string bytes;
        if (candidate.normalized(QString::NormalizationForm_D) != decomposed || !inPage(candidate, bytes)) continue;
        best = std::move(bytes);
        bestComposed = count;
    }
    return best;
}

// The same, worked out once a page and character, on the thread that asks.
const std::string& InPageAsEquivalentOnce(char16_t unit) {
    thread_local std::unordered_map<std::uint32_t, std::string> known;
    const std::uint32_t key = (GetACP() << 16) | unit;
    auto found = known.find(key);
    if (found == known.end()) found = known.emplace(key, InPageAsEquivalent(unit)).first;
    return found->second;
}

}  // namespace

std::string ToAnsi(const QString& text) {
    std::string bytes(static_cast<std::size_t>(text.size()), '\0');
    const auto* units = reinterpret_cast<const char16_t*>(text.constData());
    bool lacked = false;
    for (qsizetype done = 0; done < text.size();) {
        const int count = static_cast<int>(std::min(kPiece, text.size() - done));
        bool pieceLacked = false;
        WideCharToMultiByte(CP_ACP, 0, units + done, count, bytes.data() + done, count, nullptr, &pieceLacked);
        lacked = lacked || pieceLacked;
        done += count;
    }
    if (!lacked) return bytes;
    // Where the page lacks a character, a canonical equivalent it can write, where it has one.
    std::string equivalent;
    equivalent.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const std::string* written = nullptr;
        if (bytes[i] == '?' && units[i] != u'?') written = &InPageAsEquivalentOnce(units[i]);
        if (written && !written->empty())
            equivalent += *written;
        else
            equivalent += bytes[i];
    }
    return equivalent;
}

QString FromAnsi(std::string_view bytes) {
    QString text(static_cast<qsizetype>(bytes.size()), Qt::Uninitialized);
    auto* units = reinterpret_cast<char16_t*>(text.data());
    for (std::size_t done = 0; done < bytes.size();) {
        const int count = static_cast<int>(std::min<std::size_t>(kPiece, bytes.size() - done));
        MultiByteToWideChar(CP_ACP, 0, bytes.data() + done, count, units + done, count);
        done += static_cast<std::size_t>(count);
    }
    return text;
}

QString ActiveCodePageName() { return QStringLiteral("windows-%1").arg(GetACP()); }
