#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Text.h"

namespace game::widgets {

// What a keypad has typed so far, shown on its display text: keys append to it, a cancel key
// empties it, a check key compares it with the accepted answers as text, character for
// character (so "014" is not "14"). Nothing limits its length; the display stays where the
// keypad centred it and grows both ways.
class TypedAnswer {
public:
    explicit TypedAnswer(std::shared_ptr<eng::Text> display) : display_(std::move(display)) { show(); }

    void append(const std::string& s) {
        typed_ += s;
        show();
    }
    void clear() {
        typed_.clear();
        show();
    }
    bool matches(const std::vector<std::string>& accepted) const {
        for (const auto& a : accepted)
            if (typed_ == a) return true;
        return false;
    }
    const std::string& text() const { return typed_; }
    const std::shared_ptr<eng::Text>& display() const { return display_; }

private:
    void show() { display_->setText(typed_); }
    std::shared_ptr<eng::Text> display_;
    std::string typed_;
};

}  // namespace game::widgets
