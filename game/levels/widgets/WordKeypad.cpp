/*
 * Builds the field and its buttons once, then works through their release handlers. A letter key
 * appends to `typed_`, whose callback runs showTyped to redraw the field; CANCEL empties it by the
 * same path, and CHECK compares the whole text with the accepted words. `language_` picks both the
 * key letters and the word list: 2 means English, any other value Greek.
 */
#include "levels/widgets/WordKeypad.h"

#include <algorithm>

#include "engine/app/Stage.h"
#include "levels/widgets/Places.h"
#include "levels/widgets/RedOutlineButton.h"
#include "services/Fonts.h"
#include "services/Palette.h"

namespace game::widgets {

namespace {
// showTyped takes this off both sides of the field: 640 / 1.3 is about 492, which leaves about 484
// for the text.
constexpr float kFieldStroke = 4;
constexpr float kLetterSize = 80, kCommandSize = 40;
// Shown in front of the typed text once its beginning no longer fits the field.
constexpr const char* kMore = "…";

// Drops the first character (a whole UTF-8 sequence) of s.
void dropFirstChar(std::string& s) {
    // The lead byte goes first, then the loop takes its continuation bytes: a Greek capital loses
    // 2 bytes, a Latin one 1.
    size_t n = 1;
    while (n < s.size() && (static_cast<unsigned char>(s[n]) & 0xC0) == 0x80) ++n;
    s.erase(0, n);
}
}  // namespace

WordKeypad::Layout WordKeypad::layout(float actualContentWidth, float fieldY) {
    Layout l;
    const float midX = contentMidX();
    // At an actual width of 640 a key is 160 - 12 = 148 wide, and CHECK and CANCEL are 312 / 1.38,
    // about 226.
    const float w = actualContentWidth / 4 - 12;
    l.keyWidth = w;
    l.checkWidth = (2 * (actualContentWidth / 4) - 8) / 1.38f;
    // Rows are key centres: 60 below the field's bottom edge, less half a key, leaves 20 clear.
    const float row1 = fieldY + fieldHeight / 2 + 60;
    const float rows[] = {row1, row1 + keyHeight + 8, row1 + 2 * keyHeight + 14};
    // Keys 1-4 on the first row, 5-8 under them, 9 alone under key 5.
    for (int i = 0; i < 9; ++i) {
        const int column = i < 8 ? i % 4 : 0;
        // Integer division picks the row: 0 for keys 1-4, 1 for 5-8, 2 for 9. At width 640 the
        // columns' centres start near 88 and stand 154 apart.
        l.keys[size_t(i)] = {midX - 1.57f * w + float(column) * (w + 6), rows[i / 4]};
    }
    const eng::Vec2 nine = l.keys[8];
    l.check = {nine.x + w / 2 + l.checkWidth / 2 + 7, nine.y};
    l.cancel = {l.check.x + l.checkWidth + 7, nine.y};
    return l;
}

// The callback in `typed_` and the key handlers capture `this`, so the keypad must stay at one
// address while they can run. Creating `typed_` does not call showTyped, which needs the field and
// the text made below.
WordKeypad::WordKeypad(LevelHooks hooks, eng::Group* view, int language, Settings settings)
    : hooks_(std::move(hooks)), language_(language), s_(std::move(settings)) {
    const float midX = contentMidX();
    const Layout l = layout(eng::stage().actualContentWidth(), s_.fieldY);
    const bool english = language_ == 2;

    field_ = eng::newRoundedRect(view, midX, s_.fieldY, contentWidth() / 1.3f, fieldHeight, 2);
    field_->fillColor = palette::white;
    field_->strokeColor = palette::brightGreen;
    field_->strokeWidth = kFieldStroke;
    display_ = eng::newText(view, "", midX, s_.fieldY, fonts::game, kLetterSize);
    display_->fillColor = palette::red;

    auto make = [&](const std::string& id, const std::string& label, float w, float size, eng::Vec2 at,
                    std::function<void()> act, eng::Color labelColor = palette::red) {
        auto btn = newRedOutlineButton(view, {.id = id,
                                              .label = label,
                                              .width = w,
                                              .height = keyHeight,
                                              .labelSize = size,
                                              .labelColour = labelColor,
                                              .onRelease = std::move(act)});
        btn->x = at.x;
        btn->y = at.y;
        return btn;
    };
    for (int n = 1; n <= 9; ++n) {
        const Letters& k = s_.letters[size_t(n - 1)];
        // `n` is captured by value, so each key keeps its own number; the arrays count from 0, so
        // key 5 uses slot 4.
        keys_[size_t(n - 1)] = make(std::to_string(n), english ? k.english : k.greek, l.keyWidth, kLetterSize,
                                    l.keys[size_t(n - 1)], [this, n] { letter(n); });
    }
    check_ = make(
        "eisago", english ? "CHECK" : "ΕΙΣΑΓΩΓΗ", l.checkWidth, kCommandSize, l.check, [this] { checkPressed(); },
        palette::brightGreen);
    cancel_ = make("akyro", english ? "CANCEL" : "ΑΚΥΡΩΣΗ", l.checkWidth, kCommandSize, l.cancel,
                   [this] { cancelPressed(); });
}

bool WordKeypad::accepts(const std::string& word) const {
    const auto& words = language_ == 2 ? s_.englishWords : s_.greekWords;
    // Compared byte for byte: accepted words must use the same characters as the letter table,
    // since a Latin K does not equal a Greek Κ.
    return std::find(words.begin(), words.end(), word) != words.end();
}

void WordKeypad::letter(int n) {
    hooks_.refusal();
    const Letters& k = s_.letters[size_t(n - 1)];
    typed_.append(language_ == 2 ? k.english : k.greek);
}

void WordKeypad::checkPressed() {
    if (!hooks_.active()) return;
    if (!accepts(typed_.text())) {
        hooks_.lose();
        return;
    }
    hooks_.win();
    if (s_.winChange) s_.winChange();
}

void WordKeypad::cancelPressed() {
    hooks_.lose();
    // Clearing also redraws the field, through the callback in `typed_`.
    typed_.clear();
}

void WordKeypad::showTyped() {
    // The typed text has no limit; what is shown stays inside the field: once the text is
    // wider, its last letters show behind a mark, so no text ever grows past the screen.
    const float room = field_->width() - 2 * kFieldStroke;
    // No more letters than the field could ever show are measured.
    constexpr size_t kMostShown = 64;
    const std::string& typed = typed_.text();
    // Only this copy is shortened; CHECK still judges the full text.
    std::string tail = typed;
    size_t chars = 0;
    // Counts the bytes that are not UTF-8 continuations, so six Greek capitals count as 6 although
    // they take 12 bytes.
    for (unsigned char c : tail) chars += (c & 0xC0) != 0x80;
    if (chars <= kMostShown) {
        display_->setText(typed);
        // The width can be read only once the text is set, so the whole text is tried first and
        // stays, without the mark, if it fits.
        if (display_->width() <= room) return;
    }
    // A text of 70 characters loses its first 6 here, before any measuring.
    for (; chars > kMostShown; --chars) dropFirstChar(tail);
    display_->setText(kMore + tail);
    // Drops one character at a time from the front; the empty test ends the loop even if the mark
    // alone is wider than the room.
    while (display_->width() > room && !tail.empty()) {
        dropFirstChar(tail);
        display_->setText(kMore + tail);
    }
}

}  // namespace game::widgets
