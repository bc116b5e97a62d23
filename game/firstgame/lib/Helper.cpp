/*
 * Wraps the engine's display, text, audio and file calls for the mini-game. The makers create an
 * object at (0, 0) and then anchor and position it through one shared step; text also gets a
 * vertical shift that depends on the platform. Bold, outlined and shadowed texts are stacks of
 * plain copies, so a change must reach each copy. Music keeps its channel numbers in a state held
 * by the app, which playBgm fills and the stop, pause and resume calls read by key.
 */
#include "firstgame/lib/Helper.h"

#include <fstream>
#include <map>
#include <sstream>

#include "VantelLib/Pattern.h"
#include "engine/app/App.h"
#include "engine/audio/Audio.h"
#include "engine/device/Device.h"

namespace game::firstgame::lib::Helper {

namespace {

// Only the vertical part counts here, so top left and top right are both top, while isCenter needs
// both halves at 0.5. A left-centre anchor is therefore neither and takes the last value in
// textNudge.
bool isTop(Anchor a) { return a.y == 0; }
bool isCenter(Anchor a) { return a.x == 0.5f && a.y == 0.5f; }

void place(eng::DisplayObject& o, float x, float y, Anchor anchor) {
    setReferencePoint(o, anchor);
    o.x = x;
    o.y = y;
}

// Channels counted by this module for its music, and which key holds which.
struct BgmState {
    // Raised before use, so the first music gets channel 1 and 0 stays free to mean no channel.
    int lastChannel = 0;
    std::map<std::string, int> channels;
    std::map<std::string, eng::SoundHandle> streams;
};
BgmState& bgm() { return eng::app().service<BgmState>(); }

}  // namespace

// The result is added to y, which moves text down: on "Win" a centred text asked for at y = 100
// lands at 102. Platforms not named here get no shift.
float textNudge(const std::string& platform, Anchor anchor) {
    if (platform == "Win") return isTop(anchor) ? 5.f : isCenter(anchor) ? 2.f : 4.f;
    if (platform == "Android") return isTop(anchor) ? 6.f : isCenter(anchor) ? 1.f : 6.f;
    return 0;
}

// Without a fill the text keeps the engine's own colour, unlike the rectangles below, which turn
// white.
std::shared_ptr<eng::Text> newText(eng::Group* parent, const std::string& text, float x, float y,
                                   const std::string& font, float size, Anchor anchor, std::optional<eng::Color> fill,
                                   float width, float /*height*/) {
    auto t = eng::newText(parent, text, 0, 0, font, size, width);
    place(*t, x, y + textNudge(eng::device().platformName(), anchor), anchor);
    if (fill) t->fillColor = *fill;
    return t;
}

std::shared_ptr<eng::Text> newText(eng::Group* parent, const std::string& text, float x, float y, float size,
                                   Anchor anchor, std::optional<eng::Color> fill, float width, float height) {
    return newText(parent, text, x, y, std::string(defaultFont), size, anchor, fill, width, height);
}

// All three copies must change together, or the old text would show through behind the new one.
void BoldText::text(const std::string& value) {
    for (auto& p : parts) p->setText(value);
}

void BoldText::fill(const eng::Color& color) {
    for (auto& p : parts) p->fillColor = color;
}

// Three copies at x - 0.75, x + 0.75 and x make the strokes about 1.5 units wider. The height of
// the text stays the same.
BoldText newTextBold(eng::Group* parent, const std::string& text, float x, float y, const std::string& font, float size,
                     Anchor anchor, std::optional<eng::Color> fill) {
    BoldText b;
    b.parts[0] = newText(parent, text, x - 0.75f, y, font, size, anchor, fill);
    b.parts[1] = newText(parent, text, x + 0.75f, y, font, size, anchor, fill);
    b.parts[2] = newText(parent, text, x, y, font, size, anchor, fill);
    return b;
}

BoldText newTextBold(eng::Group* parent, const std::string& text, float x, float y, float size, Anchor anchor,
                     std::optional<eng::Color> fill) {
    return newTextBold(parent, text, x, y, std::string(defaultFont), size, anchor, fill);
}

// A null parent puts the object on the engine's stage (its overlay layer).
static eng::Group* orStage(eng::Group* parent) { return parent; }

// The position is that of the anchor point: a 128 wide square placed at 34 by its top left covers
// 34 to 162, but by its centre it would cover -30 to 98.
std::shared_ptr<eng::RoundedRect> newRoundedRect(eng::Group* parent, float x, float y, float width, float height,
                                                 float radius, std::optional<eng::Color> fill, Anchor anchor) {
    auto r = eng::newRoundedRect(orStage(parent), 0, 0, width, height, radius);
    place(*r, x, y, anchor);
    r->fillColor = fill.value_or(white);
    return r;
}

std::shared_ptr<eng::RectShape> newRect(eng::Group* parent, float x, float y, float width, float height,
                                        std::optional<eng::Color> fill, Anchor anchor) {
    auto r = eng::newRect(orStage(parent), 0, 0, width, height);
    place(*r, x, y, anchor);
    r->fillColor = fill.value_or(white);
    return r;
}

eng::GroupPtr newGroup(eng::Group* parent) { return eng::newGroup(orStage(parent)); }

void setReferencePoint(eng::DisplayObject& object, Anchor anchor) {
    object.anchorX = anchor.x;
    object.anchorY = anchor.y;
}

// Changes the text of the outline copies and the face alike; their colours stay as they were.
void OutlinedText::setText(const std::string& value) {
    for (auto& p : parts) p->setText(value);
}

// Eight copies in the outline colour surround the position, up to one unit away, and the face is
// added last so that it lies on top. parts.back() is therefore the face.
OutlinedText newOLText(eng::Group* parent, const std::string& text, float x, float y, const std::string& font,
                       float size, Anchor anchor, eng::Color fill, eng::Color outline) {
    static constexpr float offsets[8][2] = {{-1, 0},        {1, 0},        {0, -1},       {0, 1},
                                            {-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}};
    OutlinedText o;
    for (const auto& d : offsets)
        o.parts.push_back(newText(parent, text, x + d[0], y + d[1], font, size, anchor, outline));
    o.parts.push_back(newText(parent, text, x, y, font, size, anchor, fill));
    return o;
}

// A positive offset puts the shadow to the right and above: 2 at (100, 100) gives (102, 98). The
// shadow is made first, to lie behind, and is also first in the returned pair.
std::array<std::shared_ptr<eng::Text>, 2> newSDText(eng::Group* parent, const std::string& text, float x, float y,
                                                    const std::string& font, float size, Anchor anchor, eng::Color fill,
                                                    eng::Color shadow, float offset) {
    auto s = newText(parent, text, x + offset, y - offset, font, size, anchor, shadow);
    auto f = newText(parent, text, x, y, font, size, anchor, fill);
    return {s, f};
}

std::shared_ptr<eng::Image> newImage(eng::Group* parent, const std::string& file, float x, float y, Anchor anchor) {
    auto i = eng::newImage(parent, file, 0, 0);
    place(*i, x, y, anchor);
    return i;
}

std::shared_ptr<eng::Image> newImageRect(eng::Group* parent, const std::string& file, float width, float height,
                                         float x, float y, Anchor anchor) {
    auto i = eng::newImage(parent, file, 0, 0, width, height);
    place(*i, x, y, anchor);
    return i;
}

// Alpha is set to 0 first, so the fade covers the full range whatever the object showed before.
void fadeIn(const eng::ObjectPtr& object, double time, std::function<void(eng::DisplayObject&)> onComplete) {
    object->alpha = 0;
    eng::app().transitions.to(object, {.alpha = 1.f}, {.time = time, .onComplete = std::move(onComplete)});
}

// The object starts fully opaque and stays in its group at alpha 0; removing it is left to
// onComplete.
void fadeOut(const eng::ObjectPtr& object, double time, std::function<void(eng::DisplayObject&)> onComplete) {
    object->alpha = 1;
    eng::app().transitions.to(object, {.alpha = 0.f}, {.time = time, .onComplete = std::move(onComplete)});
}

// Returns what the audio service's play gives, or 0 when the count has passed the last channel.
// Unless nonStop is set, other sound is stopped first. A stream is loaded once per file and
// reused, and a key refers to the channel most recently started under it; without a key the file
// name serves.
int playBgm(const std::string& file, const BgmOptions& options) {
    auto& state = bgm();
    if (!options.nonStop) eng::audio().stop();
    auto& stream = state.streams[file];
    if (!stream) stream = eng::audio().loadStream(file);
    const int channel = ++state.lastChannel;
    if (channel > eng::Audio::numChannels) return 0;  // the channels ran out; a bad channel would play nothing anyway
    state.channels[options.key.empty() ? file : options.key] = channel;
    return eng::audio().play(stream, {.channel = channel, .loops = -1});
}

// Looks up with find, because operator[] would add an entry for each unknown key.
static int bgmChannel(const std::string& key) {
    auto& ch = bgm().channels;
    auto it = ch.find(key);
    return it == ch.end() ? 0 : it->second;
}

// Channel 0 would mean every channel to the audio service: an unknown key must touch none.
void stopBgm(const std::string& key) {
    if (int c = bgmChannel(key)) eng::audio().stop(c);
}
void pauseBgm(const std::string& key) {
    if (int c = bgmChannel(key)) eng::audio().pause(c);
}
void resumeBgm(const std::string& key) {
    if (int c = bgmChannel(key)) eng::audio().resume(c);
}

// Covers the screen outside the content area. With screenOriginX at -40, one bar 40 wide starts at
// -40 and another at W; an origin of 0 or more needs none on that axis. The null parent keeps the
// bars out of any scene's view.
void drawLetterbox() {
    auto& s = eng::stage();
    const float ox = s.screenOriginX(), oy = s.screenOriginY();
    const float W = eng::Stage::contentWidth, H = eng::Stage::contentHeight;
    const float aw = s.actualContentWidth(), ah = s.actualContentHeight();
    if (ox < 0) {
        newRect(nullptr, ox, oy, -ox, ah, black, topLeft);
        newRect(nullptr, W, oy, -ox, ah, black, topLeft);
    }
    if (oy < 0) {
        newRect(nullptr, ox, oy, aw, -oy, black, topLeft);
        newRect(nullptr, ox, H, aw, -oy, black, topLeft);
    }
}

void groupClear(eng::Group& group) { group.clear(); }

// Nothing is returned when the path does not resolve or the file does not open, whereas an empty
// file gives an empty string. Binary mode keeps the line endings as stored.
std::optional<std::string> readFromFile(const std::string& name, VantelLib::Paths::Folder folder) {
    auto path = VantelLib::Paths::resolve(folder, name);
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Drops at most one empty piece at each end and keeps those inside: pieces "", "a", "", "b", ""
// become "a", "", "b". The second empty() test matters when the first removal took the only piece.
std::vector<std::string> split(const std::string& text, const std::string& separator) {
    std::vector<std::string> out = VantelLib::Pattern::split(text, separator);
    if (!out.empty() && out.back().empty()) out.pop_back();
    if (!out.empty() && out.front().empty()) out.erase(out.begin());
    return out;
}

}  // namespace game::firstgame::lib::Helper
