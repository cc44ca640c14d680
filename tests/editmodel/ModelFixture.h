#pragma once

// A model with plain boundaries (a character is a byte, a word runs to the next space, as a
// line edit's do for Latin text), what it tells, and its state written out.
#include <string>
#include <string_view>
#include <vector>

#include "EditModel.h"

class SpaceBoundaries : public TTextBoundaries {
public:
    std::size_t Next(std::string_view text, std::size_t position, TUnit unit) const override {
        if (position >= text.size()) return text.size();
        if (unit == kCharacter) return position + 1;
        while (position < text.size() && text[position] != ' ') ++position;
        while (position < text.size() && text[position] == ' ') ++position;
        return position;
    }
    std::size_t Previous(std::string_view text, std::size_t position, TUnit unit) const override {
        if (position == 0) return 0;
        if (unit == kCharacter) return position - 1;
        while (position > 0 && text[position - 1] == ' ') --position;
        while (position > 0 && text[position - 1] != ' ') --position;
        return position;
    }
    bool IsSpace(char byte) const override { return byte == ' '; }
};

// Each change the model reports, as a screen reader and the window would see them.
struct Recorder : TEditObserver {
    void TextWillChange(std::size_t, std::size_t, std::size_t) override {}
    void TextChanged(std::size_t position, std::size_t removed, std::size_t inserted) override {
        changes.push_back({position, removed, inserted});
    }
    void CursorChanged(std::size_t, std::size_t) override {}
    struct Change {
        std::size_t position, removed, inserted;
    };
    std::vector<Change> changes;
};

struct Model {
    explicit Model(std::string_view text = {}) { model.SetText(text); }
    SpaceBoundaries boundaries;
    Recorder recorder;
    TEditModel model{boundaries, recorder};
    // Text, then "|" at the cursor and "^" at the anchor when they differ; a long text shows
    // only its ends and its length.
    std::string State() const {
        std::string shown = model.Text();
        if (model.HasSelection()) shown.insert(model.Anchor(), "^");
        shown.insert(model.Cursor() + (model.HasSelection() && model.Anchor() < model.Cursor() ? 1 : 0), "|");
        if (shown.size() > 48) shown = shown.substr(0, 20) + "...(" + std::to_string(shown.size()) + ")..." + shown.substr(shown.size() - 20);
        return shown;
    }
};

inline void Type(TEditModel& model, std::string_view text) {
    for (char c : text) model.Insert(std::string(1, c));
}
