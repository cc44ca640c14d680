// The field's model on its own, without Qt: its edits, its undo history, and that every change
// is all or nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Exception.h"
#include "ModelFixture.h"
#include "window/FailingAllocation.h"

namespace {

TEST(EditModel, EditsAsALineEditDoes) {
    struct Case {
        const char* name;
        const char* text;
        std::size_t anchor, cursor;
        void (*edit)(TEditModel&);
        const char* state;
    };
    const Case cases[] = {
        // Once took the next character, and one more with each press.
        {"Ctrl+Backspace at the start does nothing", "abc", 0, 0,
         [](TEditModel& m) { m.DeleteWordBackward(); m.DeleteWordBackward(); }, "|abc"},
        {"Ctrl+Delete at the end does nothing", "abc", 3, 3, [](TEditModel& m) { m.DeleteWordForward(); }, "abc|"},
        {"Ctrl+Backspace takes the word before", "foo bar baz", 11, 11, [](TEditModel& m) { m.DeleteWordBackward(); },
         "foo bar |"},
        // With a selection, the cursor still steps by a word from its anchor, and only then is
        // what is selected taken.
        {"Ctrl+Backspace, cursor after its anchor", "foo bar baz", 4, 7, [](TEditModel& m) { m.DeleteWordBackward(); },
         "foo |bar baz"},
        {"Ctrl+Backspace, cursor before its anchor", "foo bar baz", 7, 4, [](TEditModel& m) { m.DeleteWordBackward(); },
         "| baz"},
        {"Ctrl+Delete, cursor after its anchor", "foo bar baz", 4, 7, [](TEditModel& m) { m.DeleteWordForward(); },
         "foo |baz"},
        {"Backspace takes the selection", "abcd", 1, 3, [](TEditModel& m) { m.Backspace(); }, "a|d"},
        {"Delete at the end does nothing", "ab", 2, 2, [](TEditModel& m) { m.Delete(); }, "ab|"},
        {"typing replaces the selection", "abcd", 0, 4, [](TEditModel& m) { Type(m, "x"); }, "x|"},
        // A drag moves the selection to the drop, and it stays selected there.
        {"a move to the right", "ab[cd]ef", 2, 6, [](TEditModel& m) { m.MoveText(2, 6, 8); }, "abef^[cd]|"},
        {"a move to the left", "ab[cd]ef", 6, 2, [](TEditModel& m) { m.MoveText(2, 6, 0); }, "^[cd]|abef"},
        {"a move onto itself does nothing", "ab[cd]ef", 2, 6, [](TEditModel& m) { m.MoveText(2, 6, 4); }, "ab^[cd]|ef"},
    };
    for (const auto& c : cases) {
        Model m(c.text);
        m.model.Select(c.anchor, c.cursor);
        c.edit(m.model);
        EXPECT_EQ(m.State(), c.state) << c.name;
    }
}

TEST(EditModel, UndoStepsAreTheOnesALineEditTakes) {
    struct Case {
        const char* name;
        void (*edit)(TEditModel&);
        std::vector<const char*> undone;  // the state after each Undo
    };
    const Case cases[] = {
        {"a run of typing is one step", [](TEditModel& m) { Type(m, "abc"); }, {"|"}},
        {"a run of Backspace is one step",
         [](TEditModel& m) { Type(m, "abcd"); m.MoveCursor(4, false); m.Backspace(); m.Backspace(); }, {"abcd|", "|"}},
        {"a run of Delete is one step",
         [](TEditModel& m) { Type(m, "abcd"); m.MoveCursor(0, false); m.Delete(); m.Delete(); }, {"|abcd", "|"}},
        {"typing after a move of the cursor is a step of its own",
         [](TEditModel& m) { Type(m, "ab"); m.MoveCursor(0, false); Type(m, "x"); }, {"|ab", "|"}},
        {"Backspace after typing is a step of its own", [](TEditModel& m) { Type(m, "ab"); m.Backspace(); }, {"ab|", "|"}},
        // Once two steps, with the moved text in neither place after the first.
        {"a move is one step", [](TEditModel& m) { Type(m, "abcd"); m.Select(0, 2); m.MoveText(0, 2, 4); }, {"^ab|cd", "|"}},
        // The selection typed over comes back selected, and the typing before it is a step of
        // its own.
        {"typing over a selection", [](TEditModel& m) { Type(m, "ab"); m.SelectAll(); Type(m, "x"); }, {"^ab|", "|"}},
        {"a paste is a step of its own", [](TEditModel& m) { Type(m, "ab"); m.Paste("cd"); Type(m, "e"); }, {"abcd|", "ab|", "|"}},
    };
    for (const auto& c : cases) {
        Model m;
        c.edit(m.model);
        for (const char* state : c.undone) {
            ASSERT_TRUE(m.model.CanUndo()) << c.name;
            m.model.Undo();
            EXPECT_EQ(m.State(), state) << c.name;
        }
        EXPECT_FALSE(m.model.CanUndo()) << c.name;
        // And all of it made again.
        while (m.model.CanRedo()) m.model.Redo();
        Model again;
        c.edit(again.model);
        EXPECT_EQ(m.model.Text(), again.model.Text()) << c.name;
    }
}

// Every change, undo and redo run again with one more of its allocations granted each time:
// the ones that fail leave the text, cursor, selection and history as they were. Once, a
// typed character that failed left its step behind, and Ctrl+Z then took the Y of "XYZ".
TEST(EditModel, AChangeThatFailsChangesNothing) {
    const std::string text = "XYZ" + std::string(300000, 'a');
    struct Case {
        const char* name;
        void (*prepare)(TEditModel&);
        void (*change)(TEditModel&);
        // Undo and redo work within the room the text has had, and may need no more.
        bool allocates;
    };
    const Case cases[] = {
        {"typing", [](TEditModel& m) { m.MoveCursor(0, false); }, [](TEditModel& m) { Type(m, "b"); }, true},
        {"a paste over the selection", [](TEditModel& m) { m.Select(1, 2); },
         [](TEditModel& m) { m.Paste(std::string(300000, 'p')); }, true},
        {"Ctrl+Backspace", [](TEditModel& m) { m.MoveCursor(m.Size(), false); }, [](TEditModel& m) { m.DeleteWordBackward(); },
         true},
        {"a move", [](TEditModel& m) { m.Select(0, 3); }, [](TEditModel& m) { m.MoveText(0, 3, m.Size()); }, true},
        {"undo", [](TEditModel& m) { m.MoveCursor(0, false); Type(m, "b"); }, [](TEditModel& m) { m.Undo(); }, false},
        {"redo", [](TEditModel& m) { m.MoveCursor(0, false); Type(m, "b"); m.Undo(); }, [](TEditModel& m) { m.Redo(); },
         false},
    };
    for (const auto& c : cases) {
        int failures = 0;
        for (int granted = 0;; ++granted) {
            ASSERT_LT(granted, 20) << c.name;
            Model m(text);
            c.prepare(m.model);
            const std::string before = m.State();
            const bool couldUndo = m.model.CanUndo(), couldRedo = m.model.CanRedo();
            const int refused = FailingAllocations::Refused();
            bool threw = false;
            try {
                const FailingAllocations fail(64 * 1024, granted);
                c.change(m.model);
            } catch (const std::bad_alloc&) {
                threw = true;
            }
            if (FailingAllocations::Refused() == refused) break;
            ASSERT_TRUE(threw) << c.name << ": a refused allocation with no way around it";
            ++failures;
            EXPECT_EQ(m.State(), before) << c.name << ", allocation " << granted + 1 << " refused";
            EXPECT_EQ(m.model.CanUndo(), couldUndo) << c.name;
            EXPECT_EQ(m.model.CanRedo(), couldRedo) << c.name;
            // What the history still holds takes the text back to where it was made.
            while (m.model.CanUndo()) m.model.Undo();
            EXPECT_EQ(m.model.Text(), text) << c.name << ", allocation " << granted + 1 << " refused";
        }
        if (c.allocates) {
            EXPECT_GE(failures, 1) << c.name << ": nothing was refused";
        }
    }
}

// Whole-text pastes of 1 MB: the history keeps to its budget, the oldest steps going first,
// and the newest still undoes.
TEST(EditModel, TheHistoryKeepsToItsBudget) {
    Model m;
    const std::size_t megabyte = std::size_t{1} << 20;
    for (char c = 'a'; c < 'a' + 30; ++c) {
        m.model.SelectAll();
        m.model.Paste(std::string(megabyte, c));
    }
    EXPECT_LE(m.model.History().Held(), TEditHistory::kDefaultBudget);
    ASSERT_TRUE(m.model.CanUndo());
    m.model.Undo();
    EXPECT_EQ(m.model.Text(), std::string(megabyte, 'a' + 28));
    int steps = 1;
    while (m.model.CanUndo()) {
        m.model.Undo();
        ++steps;
    }
    EXPECT_LT(steps, 30);
    EXPECT_GE(steps, 10);
    // A single step over the budget stays, so that the last paste can always be taken back.
    Model big;
    big.model.Paste(std::string(TEditHistory::kDefaultBudget + 1, 'x'));
    ASSERT_TRUE(big.model.CanUndo());
    big.model.Undo();
    EXPECT_EQ(big.model.Text(), "");
}

// Positions go to Qt as int: a text past that is refused with a clear error, rather than wrap.
// Runs of a byte each, typed and taken back again and again, count by their own room as well
// as their bytes: without it the history of a long session grew without bound.
TEST(EditHistory, ManySmallRunsKeepToTheBudget) {
    TEditHistory history(64 * sizeof(TEditRun));
    for (std::size_t i = 0; i < 10000; ++i) {
        std::vector<TEditRun> runs(1);
        runs[0].type = i % 2 ? TEditCommand::kRemove : TEditCommand::kInsert;
        runs[0].position = 5;
        runs[0].text = "x";
        history.Commit(history.Prepare(std::move(runs), false, false, 6, 6));
        ASSERT_LE(history.Held(), 64 * sizeof(TEditRun) + 1) << i;
    }
    EXPECT_TRUE(history.CanUndo());
}

TEST(EditModel, RefusesATextLongerThanItCanIndex) {
    SpaceBoundaries boundaries;
    Recorder recorder;
    TEditModel model(boundaries, recorder, 10);
    model.SetText("0123456789");
    model.MoveCursor(5, false);
    try {
        model.Insert("x");
        ADD_FAILURE() << "an eleventh byte was taken";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), "A field holds at most 10 bytes; this text would have 11.");
    }
    EXPECT_THROW(model.SetText("0123456789a"), Exception);
    EXPECT_EQ(model.Text(), "0123456789");
    EXPECT_EQ(model.Cursor(), 5u);
    EXPECT_FALSE(model.CanUndo());
    model.Select(0, 3);
    model.Insert("abc");  // the same length is taken
    EXPECT_EQ(model.Text(), "abc3456789");
}

TEST(EditModel, TellsEachChangeAsItWas) {
    Model m("hello world");
    m.recorder.changes.clear();
    m.model.Select(6, 11);
    m.model.Insert("there");
    m.model.Undo();
    m.model.SetText("hello world");  // the same text: no change to tell
    ASSERT_EQ(m.recorder.changes.size(), 2u);
    EXPECT_EQ(m.recorder.changes[0].position, 6u);
    EXPECT_EQ(m.recorder.changes[0].removed, 5u);
    EXPECT_EQ(m.recorder.changes[0].inserted, 5u);
}

}  // namespace
