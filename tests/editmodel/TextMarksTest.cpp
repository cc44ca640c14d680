// The marks of what the page could not hold: they go where their bytes go, through every edit,
// undo and redo, and a change that fails leaves them as they were.
#include <gtest/gtest.h>

#include <iterator>
#include <map>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ModelFixture.h"
#include "TextMarks.h"
#include "window/FailingAllocation.h"

void PrintTo(const TTextMark& mark, std::ostream* out) {
    *out << mark.position << ":";
    for (char16_t unit : mark.was) *out << " U+" << std::hex << static_cast<unsigned>(unit) << std::dec;
}

namespace {

TEST(TextMarks, AnEditCutsAndMovesThem) {
    struct Case {
        const char* name;
        TTextMarks before;
        std::size_t from, to;
        TTextMarks inserted;
        std::size_t length;
        TTextMarks after;
    };
    const Case cases[] = {
        {"an insertion at a mark's start moves it", {{2, u"ab"}}, 2, 2, {}, 3, {{5, u"ab"}}},
        {"an insertion at its end leaves it", {{2, u"ab"}}, 4, 4, {}, 3, {{2, u"ab"}}},
        {"an insertion inside splits it", {{2, u"ab"}}, 3, 3, {}, 1, {{2, u"a"}, {4, u"b"}}},
        {"a removal of its first byte keeps the rest", {{2, u"ab"}}, 1, 3, {}, 0, {{1, u"b"}}},
        {"a removal of its last byte keeps the rest", {{2, u"ab"}}, 3, 5, {}, 0, {{2, u"a"}}},
        {"a removal of all of it", {{2, u"ab"}, {6, u"c"}}, 0, 10, {}, 0, {}},
        {"a replacement brings its own", {{2, u"ab"}}, 2, 4, {{0, u"x"}}, 1, {{2, u"x"}}},
        {"those after move, those before stay", {{1, u"a"}, {3, u"b"}, {6, u"c"}}, 2, 4, {}, 0, {{1, u"a"}, {4, u"c"}}},
        {"into a text without marks", {}, 5, 5, {{1, u"q"}}, 3, {{6, u"q"}}},
        {"a mark cut on both sides", {{2, u"abcd"}}, 3, 5, {{0, u"x"}}, 1, {{2, u"axd"}}},
        {"marks that come to touch are one", {{1, u"a"}, {3, u"b"}}, 2, 3, {}, 0, {{1, u"ab"}}},
        {"an inserted mark joins its neighbours", {{1, u"a"}, {2, u"b"}}, 2, 2, {{0, u"x"}}, 1, {{1, u"axb"}}},
    };
    for (const Case& c : cases) {
        TTextMarks marks = c.before;
        EditMarks(marks, c.from, c.to, c.inserted, c.length);
        EXPECT_EQ(marks, c.after) << c.name;
    }
    const TTextMarks marks = {{2, u"ab"}, {6, u"c"}};
    EXPECT_EQ(MarksWithin(marks, 3, 7), (TTextMarks{{0, u"b"}, {3, u"c"}}));
    EXPECT_EQ(MarkOver(marks, 3), &marks[0]);
    EXPECT_EQ(MarkOver(marks, 4), nullptr);
    EXPECT_EQ(MarkOver(marks, 6), &marks[1]);
}

TEST(EditModel, MarksGoWhereTheirBytesGo) {
    const TTextMarks cafe = {{3, u"é"}};
    const TTextMarks both = {{3, u"é"}, {5, u"\xD83D\xDE00"}};
    Model m("caf");
    m.model.Insert("?", {{0, u"é"}});
    Type(m.model, " ");
    m.model.Insert("??", {{0, u"\xD83D\xDE00"}});
    ASSERT_EQ(m.model.Text(), "caf? ??");
    EXPECT_EQ(m.model.Marks(), both);

    m.model.MoveCursor(0, false);
    m.model.Delete();
    EXPECT_EQ(m.model.Marks(), (TTextMarks{{2, u"é"}, {4, u"\xD83D\xDE00"}}));
    m.model.Undo();
    EXPECT_EQ(m.model.Marks(), both);

    // Backspace takes the mark with its byte, and undo brings both back.
    m.model.MoveCursor(4, false);
    m.model.Backspace();
    EXPECT_EQ(m.model.Marks(), (TTextMarks{{4, u"\xD83D\xDE00"}}));
    m.model.Undo();
    EXPECT_EQ(m.model.Marks(), both);

    // A drag takes its marks along, and one undo puts them back.
    m.model.Select(3, 4);
    m.model.MoveText(3, 4, 7);
    EXPECT_EQ(m.model.Text(), "caf ???");
    EXPECT_EQ(m.model.Marks(), (TTextMarks{{4, u"\xD83D\xDE00é"}}));
    m.model.Undo();
    EXPECT_EQ(m.model.Marks(), both);
    m.model.Redo();
    EXPECT_EQ(m.model.Marks(), (TTextMarks{{4, u"\xD83D\xDE00é"}}));
    m.model.Undo();

    // Typed over, they go; undone, they come back.
    m.model.SelectAll();
    Type(m.model, "x");
    EXPECT_TRUE(m.model.Marks().empty());
    m.model.Undo();
    EXPECT_EQ(m.model.Marks(), both);

    // A text set anew has only its own.
    m.model.SetText("caf?", cafe);
    EXPECT_EQ(m.model.Marks(), cafe);
    m.model.SetText("caf?");
    EXPECT_TRUE(m.model.Marks().empty());
}

// Random edits, undos and redos, seeded. Each marked character has units of its own, so a mark
// that lands on the wrong bytes, or twice, shows; and the text with its marks after an undo or a
// redo must be the one the history had at that step.
TEST(EditModel, MarksFollowRandomEditsAndTheirUndo) {
    using State = std::pair<std::string, TTextMarks>;
    for (unsigned seed = 1; seed <= 60; ++seed) {
        std::mt19937 random(seed);
        const auto below = [&](std::size_t n) { return n ? std::uniform_int_distribution<std::size_t>(0, n - 1)(random) : 0; };
        Model m;
        char16_t unit = 0x4E00;
        std::map<std::size_t, State> atStep{{0, {}}};
        for (int step = 0; step < 300; ++step) {
            const std::size_t size = m.model.Size();
            const std::size_t doneBefore = m.model.History().Done();
            const State before{m.model.Text(), m.model.Marks()};
            const std::size_t op = below(13);
            std::string trace = "seed " + std::to_string(seed) + " step " + std::to_string(step) + " op " + std::to_string(op);
            switch (op) {
            case 0: m.model.Insert(std::string(1, "ab "[below(3)])); break;
            case 1: m.model.Insert("?", {{0, std::u16string(1, unit++)}}); break;
            case 2: {
                const std::u16string pair = {unit, static_cast<char16_t>(unit + 1)};
                unit += 2;
                m.model.Paste("a??b?", {{1, pair}, {4, std::u16string(1, unit++)}});
                break;
            }
            case 3: m.model.Backspace(); break;
            case 4: m.model.Delete(); break;
            case 5: m.model.DeleteWordBackward(); break;
            case 6: m.model.DeleteWordForward(); break;
            case 7: m.model.MoveCursor(below(size + 1), below(2) == 0); break;
            case 8: m.model.SelectAll(); break;
            case 9:
                if (m.model.HasSelection()) m.model.MoveText(m.model.SelectionStart(), m.model.SelectionEnd(), below(size + 1));
                break;
            case 10:
            case 11: m.model.Undo(); break;
            case 12: m.model.Redo(); break;
            }
            const std::string& text = m.model.Text();
            const TTextMarks& marks = m.model.Marks();
            std::set<char16_t> seen;
            std::size_t end = 0;
            for (const TTextMark& mark : marks) {
                ASSERT_FALSE(mark.was.empty()) << trace;
                ASSERT_TRUE(mark.position > end || (end == 0 && mark.position == 0)) << trace << ": marks out of order, overlapping or touching";
                ASSERT_LE(mark.End(), text.size()) << trace;
                ASSERT_EQ(text.substr(mark.position, mark.was.size()), std::string(mark.was.size(), '?')) << trace;
                for (char16_t u : mark.was) ASSERT_TRUE(seen.insert(u).second) << trace << ": a unit marked twice";
                end = mark.End();
            }
            const std::size_t done = m.model.History().Done();
            if (op >= 10) {
                // An undo may stop after a change's first runs, which change nothing (the
                // separator before it): the state is the one recorded last at or before it.
                const auto recorded = std::prev(atStep.upper_bound(done));
                EXPECT_EQ(text, recorded->second.first) << trace;
                ASSERT_EQ(marks, recorded->second.second) << trace;
            } else if (done != doneBefore || before != State{text, marks}) {
                // A change drops what could have been redone, and stands for its step now.
                atStep.erase(atStep.upper_bound(doneBefore), atStep.end());
                atStep[done] = {text, marks};
            }
        }
    }
}

// A change that fails part way, with every one of its allocations refused in turn, leaves the
// text and its marks as they were.
TEST(EditModel, AChangeThatFailsLeavesTheMarks) {
    struct Case {
        const char* name;
        void (*change)(TEditModel&);
    };
    const Case cases[] = {
        {"typing a marked character", [](TEditModel& m) { m.Insert("?", {{0, u"é"}}); }},
        {"Backspace over a mark", [](TEditModel& m) { m.Backspace(); }},
        {"a move of a mark", [](TEditModel& m) { m.Select(2, 4); m.MoveText(2, 4, 0); }},
        {"undo", [](TEditModel& m) { m.Backspace(); m.Undo(); }},
        {"redo", [](TEditModel& m) { m.Backspace(); m.Undo(); m.Redo(); }},
    };
    const TTextMarks marks = {{2, u"xy"}, {5, u"z"}};
    for (const Case& c : cases) {
        for (int granted = 0;; ++granted) {
            ASSERT_LT(granted, 40) << c.name;
            Model m;
            m.model.SetText("ab??c?d", marks);
            m.model.MoveCursor(4, false);
            const int refused = FailingAllocations::Refused();
            std::string text;
            TTextMarks before;
            try {
                // Up to the step that is tried, nothing is refused.
                text = m.model.Text();
                before = m.model.Marks();
                const FailingAllocations fail(1, granted);
                c.change(m.model);
            } catch (const std::bad_alloc&) {
            }
            if (FailingAllocations::Refused() == refused) break;
            // What it leaves is either the state before the change or after a step of it that
            // had finished; each state's marks stand over its own bytes.
            for (const TTextMark& mark : m.model.Marks())
                ASSERT_EQ(m.model.Text().substr(mark.position, mark.was.size()), std::string(mark.was.size(), '?'))
                    << c.name << ", allocation " << granted + 1 << " refused";
            if (m.model.Text() == text) {
                EXPECT_EQ(m.model.Marks(), before) << c.name << ", allocation " << granted + 1 << " refused";
            }
        }
    }
}

}  // namespace
