#include "AnsiText.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include <QCoreApplication>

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

TAnsiText ToAnsiText(const QString& text) {
    TAnsiText result;
    std::string& bytes = result.bytes;
    bytes.assign(static_cast<std::size_t>(text.size()), '\0');
    const auto* units = reinterpret_cast<const char16_t*>(text.constData());
    bool lacked = false;
    for (qsizetype done = 0; done < text.size();) {
        const int count = static_cast<int>(std::min(kPiece, text.size() - done));
        bool pieceLacked = false;
        WideCharToMultiByte(CP_ACP, 0, units + done, count, bytes.data() + done, count, nullptr, &pieceLacked);
        lacked = lacked || pieceLacked;
        done += count;
    }
    if (!lacked) return result;
    // Where the page lacks a character, a canonical equivalent it can write, where it has one;
    // else its default character, marked.
    std::string equivalent;
    equivalent.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const bool replaced = bytes[i] == '?' && units[i] != u'?';
        const std::string* written = replaced ? &InPageAsEquivalentOnce(units[i]) : nullptr;
        if (written && !written->empty()) {
            equivalent += *written;
            continue;
        }
        if (replaced) {
            if (result.lacked.empty() || result.lacked.back().End() != equivalent.size())
                result.lacked.push_back({equivalent.size(), {}});
            result.lacked.back().was += units[i];
        }
        equivalent += bytes[i];
    }
    bytes.swap(equivalent);
    return result;
}

QString LackedNote(const TTextMark& mark, std::size_t position) {
    // The character whose unit stands at `position`: both halves of a surrogate pair.
    std::size_t at = std::min(position - mark.position, mark.was.size() - 1), length = 1;
    const auto unit = [&](std::size_t i) { return QChar(mark.was[i]); };
    if (unit(at).isLowSurrogate() && at > 0 && unit(at - 1).isHighSurrogate()) --at;
    if (unit(at).isHighSurrogate() && at + 1 < mark.was.size() && unit(at + 1).isLowSurrogate()) length = 2;
    const QString character = QString::fromUtf16(mark.was.data() + at, static_cast<qsizetype>(length));
    const char32_t codePoint = length == 2 ? QChar::surrogateToUcs4(unit(at), unit(at + 1)) : mark.was[at];
    const QString number = QString::number(codePoint, 16).toUpper().rightJustified(4, QLatin1Char('0'));
    //: %1 is a character, %2 its code point in hex, %3 a code page such as windows-1251
    return QCoreApplication::translate("TCustomEdit", "Was \u201C%1\u201D (U+%2), which %3 lacks")
        .arg(character, number, ActiveCodePageName());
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
