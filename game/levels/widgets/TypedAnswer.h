#pragma once
#include <functional>
#include <string>
#include <vector>

namespace game::widgets {

// What a keypad has typed so far, shared by the word keypad and the number keypad: keys
// append to it, a cancel key empties it, a check key compares it with the accepted answers
// as text, character for character (so "014" is not "14", and no case is folded). Nothing
// limits its length. After every change it hands the text to `show`, which draws it the
// keypad's own way; it starts empty, as the keypad draws it.
class TypedAnswer {
public:
    using Show = std::function<void(const std::string&)>;
    explicit TypedAnswer(Show show) : show_(std::move(show)) {}

    void append(const std::string& s) {
        typed_ += s;
        show_(typed_);
    }
    void clear() {
        typed_.clear();
        show_(typed_);
    }
    bool matches(const std::vector<std::string>& accepted) const {
        for (const auto& a : accepted)
            if (typed_ == a) return true;
        return false;
    }
    const std::string& text() const { return typed_; }

private:
    Show show_;
    std::string typed_;
};

}  // namespace game::widgets

// Usage, in a keypad:
//     typed_ = std::make_unique<TypedAnswer>([text](const std::string& s) { text->setText(s); });
//     typed_->append("4");
//     if (typed_->matches({"14"})) hooks_.win();
