/*
 * Runs the game on screen: it turns touches into calls on the board and animates what each call
 * reports. A touch goes from onTouch to the board, whose result apply hands out to the slide,
 * vanish, merge and spawn pictures. Board and pictures share only tile ids; the board holds the
 * new state before the first tween starts, so code that runs later looks an id up again instead of
 * keeping a reference. create must run before show, because show deals a new game on the board
 * that create builds.
 */
#include "firstgame/FirstGame.h"

#include <string>

#include "VantelLib/AudioUtils.h"
#include "VantelLib/Helper.h"
#include "engine/app/App.h"
#include "firstgame/Scenes.h"
#include "firstgame/scripts/Global.h"
#include "services/Values.h"

namespace game::firstgame {

namespace Helper = lib::Helper;
using firstgame::cellCenterX;
using firstgame::cellCenterY;
using scripts::Global;

namespace {

constexpr float cellSize = 128, cornerRadius = 6, numberSize = 48;
constexpr const char* kClick = "sounds/click3.mp3";

const eng::Color darkNumber = eng::Color::rgb255(119, 110, 101);
const eng::Color lightNumber = eng::Color::rgb255(255, 255, 255);

eng::TweenOptions tween(double ms, eng::easing::Fn easing, const void* owner,
                        std::function<void(eng::DisplayObject&)> done = {}) {
    return {.time = ms, .easing = std::move(easing), .onComplete = std::move(done), .owner = owner};
}

}  // namespace

// The language is read once here and handed to the board in create, so a later change of the
// setting reaches only a newly built scene.
FirstGameScene::FirstGameScene() {
    VantelLib::Helper::load(scripts::global());
    language_ = values::read(values::languagechosen);
}

void FirstGameScene::create() {
    auto& st = eng::stage();
    const float x = st.viewableContentWidth() - st.screenOriginX() - 50;
    const float y = st.safeScreenOriginY() + 60;
    // The handler keeps its own std::string copy of the id, since it runs long after makeButton
    // has returned.
    auto makeButton = [&](const char* id, const char* image, const char* pressed, float by) {
        auto b = eng::newImageButton(
            &view(), {.id = id,
                      .defaultFile = image,
                      .overFile = pressed,
                      .width = 90,
                      .height = 95,
                      .handlers = eng::whenReleased([this, name = std::string(id)] { buttonReleased(name); })});
        b->x = x;
        b->y = by;
        return b;
    };
    home_ = makeButton("tomenu", "graphics/home.png", "graphics/homef.png", y);
    reset_ = makeButton("toreload", "graphics/reset.png", "graphics/resetf.png", y + 100);

    auto& record = scripts::global();
    // The board keeps a reference to record.bestScore, so the settings record must outlive it. The
    // board comes before the message line below, which takes its first text from it.
    board_ = std::make_unique<firstgame::Board>(
        language_, [](int lo, int hi) { return eng::app().random(lo, hi); }, record.bestScore,
        [] { scripts::global().save(); });

    const auto& cfg = Global::configure;
    // Every tile picture is placed from top_, so it is set before any is made. With a bottom edge
    // of 1136 it is (256 + 474) / 2 = 365.
    top_ = static_cast<float>(firstgame::boardTop(VantelLib::Helper::geometry().bottom));
    // The frame leaves 20 units around the cells: they start at 34 and the fourth ends at 478 +
    // 128 = 606, while the frame runs from 14 to 14 + 612 = 626.
    Helper::newRoundedRect(&view(), 14, top_ - 20, 612, 612, cornerRadius, cfg.colors.gray, Helper::topLeft);
    messageLine_ = Helper::newText(&view(), board_->messageLine(), VantelLib::Helper::geometry().centerX,
                                   static_cast<float>(firstgame::messageLineY(top_)), 30, Helper::center,
                                   cfg.colors.black);
    messageLine_->setAlign(eng::TextAlign::Center);
    for (int r = 1; r <= firstgame::boardSize; ++r)
        for (int c = 1; c <= firstgame::boardSize; ++c)
            Helper::newRoundedRect(&view(), static_cast<float>(firstgame::cellLeft(c)),
                                   static_cast<float>(firstgame::cellTop(r, top_)), cellSize, cellSize, cornerRadius,
                                   cfg.colors.lightGray, Helper::topLeft);
}

// Old pictures go before newGame, so the view holds just the two new spawns. Touches are heard
// only from the second phase on, and the active() test keeps a repeated show from subscribing
// twice.
void FirstGameScene::show(eng::ScenePhase phase) {
    if (phase == eng::ScenePhase::Will) {
        removeTiles();
        for (const auto& s : board_->newGame()) spawnPicture(s);
    } else if (!swipeListener_.active()) {
        swipeListener_ = eng::app().input.screenTouch.subscribe([this](eng::TouchEvent& ev) { return onTouch(ev); });
    }
}

void FirstGameScene::hide(eng::ScenePhase phase) {
    if (phase == eng::ScenePhase::Will) swipeListener_.reset();
}

void FirstGameScene::destroy() {
    // Removed without being hidden (the app going away): the listener must not outlive the
    // scene. A list already gone with the app is left alone.
    swipeListener_.reset();
}

// Any id other than "tomenu" counts as the reset button. Reset goes through the blank scene, which
// comes back here with a fresh scene and board.
void FirstGameScene::buttonReleased(const std::string& id) {
    VantelLib::AudioUtils::playSound(kClick);
    const bool home = id == "tomenu";
    const bool going = home ? eng::app().scenes.gotoScene("menu", eng::Effect::fade(400))
                            : eng::app().scenes.gotoScene(kReloadSceneName, eng::Effect::fade(50));
    // Removing the scene on screen with nowhere to go would leave the player a blank screen.
    if (going) eng::app().scenes.removeScene(kSceneName);
}

// Only a moved touch can yield a result; an empty one means no move was tried, so not even the
// refusal sound plays. Ended and cancelled touches fall through.
bool FirstGameScene::onTouch(eng::TouchEvent& ev) {
    if (ev.phase == eng::TouchPhase::Began) {
        board_->touchBegan(ev.x, ev.y);
    } else if (ev.phase == eng::TouchPhase::Moved) {
        if (auto result = board_->touchMoved(ev.x, ev.y)) apply(*result);
    }
    return false;
}

// Plays out one move that the board has already made. Merges with pictureNow false are passed over
// here, because the end of that tile's slide calls pictureStep for them.
void FirstGameScene::apply(const firstgame::MoveResult& result) {
    const auto& sounds = Global::configure.sounds;
    if (!result.made) {
        VantelLib::AudioUtils::playSound(sounds.cantMove);
        return;
    }
    for (const auto& s : result.slides) slidePicture(s.id, s.toX, s.toY);
    for (const auto& v : result.vanishes) vanishPicture(v.id, v.intoId);
    for (const auto& m : result.merges)
        if (m.pictureNow) pictureStep(m.id);
    if (result.spawn) spawnPicture(*result.spawn);
    if (result.messageChanged) messageLine_->setText(board_->messageLine());
    VantelLib::AudioUtils::playSound(sounds.newTile);
    // The timer's function captures nothing, so it can run after this scene is destroyed.
    // Capturing this would break that.
    if (result.wonNow) {
        // Not tied to the scene: a success under way still sounds when the player leaves.
        eng::app().timers.performWithDelay(successDelayMs,
                                           [] { VantelLib::AudioUtils::playSound(Global::configure.sounds.success); });
    }
}

// Clearing the map also disarms late callbacks: pictureStep and the second half of a pulse return
// when the id has no picture.
void FirstGameScene::removeTiles() {
    for (auto& [id, p] : pictures_) p.group->removeSelf();
    pictures_.clear();
}

// setCells comes first because it throws on a bad value, and the old pictures are then still in
// place. Tiles appear at full size, without the spawn animation.
void FirstGameScene::placeTiles(const firstgame::Cells& cells) {
    board_->setCells(cells);
    removeTiles();
    for (const auto* t : board_->tiles()) addPicture(t->id, t->tx, t->ty, t->number, t->level);
}

// The level, not the number, picks the colours: 2 is level 1, 8 is level 3 and 2048 is level 11.
// Text class 2 gives white digits, any other class dark ones.
void FirstGameScene::showTile(TilePicture& p, int number, int level) {
    const auto& row = Global::configure.tileColor(level);
    p.rect->fillColor = row.color();
    p.number.text(std::to_string(number));
    p.number.fill(row.textClass == 2 ? lightNumber : darkNumber);
}

// The group sits at the cell's centre and its parts at (0, 0) within it, so scaling the group
// grows the tile about its middle. The returned reference stays valid until the id is erased from
// the map.
FirstGameScene::TilePicture& FirstGameScene::addPicture(int id, int tx, int ty, int number, int level) {
    TilePicture p;
    p.group = eng::newGroup(&view());
    p.group->x = static_cast<float>(cellCenterX(tx));
    p.group->y = static_cast<float>(cellCenterY(ty, top_));
    p.rect = Helper::newRoundedRect(p.group.get(), 0, 0, cellSize, cellSize, cornerRadius, {}, Helper::center);
    p.number = Helper::newTextBold(p.group.get(), std::to_string(number), 0, 0, numberSize, Helper::center);
    showTile(p, number, level);
    // The view holds the group too, so overwriting the map entry alone would leave the old picture
    // on screen.
    if (auto old = pictures_.find(id); old != pictures_.end()) old->second.group->removeSelf();
    return pictures_[id] = std::move(p);
}

void FirstGameScene::spawnPicture(const firstgame::Spawn& s) {
    auto& p = addPicture(s.id, s.tx, s.ty, s.number, s.level);
    p.group->alpha = 0;
    p.group->xScale = p.group->yScale = 0.01f;
    eng::app().transitions.to(p.group, {.alpha = 1.f, .xScale = 1.f, .yScale = 1.f},
                              tween(spawnMs, eng::easing::inQuad, this));
}

// Slides from wherever the picture is now, not from the slide's fromX and fromY, so a tile caught
// halfway does not jump. The callback captures the id, since the picture may have left the map by
// then.
void FirstGameScene::slidePicture(int id, int tx, int ty) {
    auto it = pictures_.find(id);
    if (it == pictures_.end()) return;
    auto& p = it->second;
    // A newer slide replaces one under way: the tile ends at its newest cell, and the old
    // slide's end must not count as this one's.
    eng::Transitions::cancel(p.slide);
    p.slide = eng::app().transitions.to(
        p.group, {.x = static_cast<float>(cellCenterX(tx)), .y = static_cast<float>(cellCenterY(ty, top_))},
        tween(slideMs, eng::easing::inOutExpo, this, [this, id](eng::DisplayObject&) {
            if (board_->slideEnded(id)) pictureStep(id);
        }));
}

// Taking the picture out of the map first means that later steps for this id find nothing, while
// the tween keeps working on the group. Its own slide is cancelled so that two tweens do not pull
// it to different cells.
void FirstGameScene::vanishPicture(int id, int intoId) {
    auto it = pictures_.find(id);
    if (it == pictures_.end()) return;
    TilePicture p = std::move(it->second);
    pictures_.erase(it);
    eng::Transitions::cancel(p.slide);
    eng::Transitions::cancel(p.pulse);
    p.group->toBack();
    eng::TweenProps to;
    // The board has finished the move, so this is the merging tile's final cell. If that tile is
    // gone, no target is set and the tween only delays the removal by slideMs.
    if (const auto* into = board_->tile(intoId)) {
        to.x = static_cast<float>(cellCenterX(into->tx));
        to.y = static_cast<float>(cellCenterY(into->ty, top_));
    }
    eng::app().transitions.to(p.group, to,
                              tween(slideMs, eng::easing::linear, this, [](eng::DisplayObject& o) { o.removeSelf(); }));
}

// Shows the values the board holds now. A tile that went from 2 to 4 to 8 before its slide ended
// goes straight to 8.
void FirstGameScene::pictureStep(int id) {
    auto it = pictures_.find(id);
    const auto* tile = board_->tile(id);
    if (it == pictures_.end() || !tile) return;
    auto& p = it->second;
    showTile(p, tile->number, tile->level);
    eng::Transitions::cancel(p.pulse);
    // A cancelled pulse can stop at any scale up to 1.2; starting again from 1 keeps repeated
    // merges from enlarging the tile.
    p.group->xScale = p.group->yScale = 1;
    p.pulse = eng::app().transitions.to(p.group, {.xScale = 1.2f, .yScale = 1.2f},
                                        tween(pulseMs, eng::easing::linear, this, [this, id](eng::DisplayObject&) {
                                            auto back = pictures_.find(id);
                                            if (back == pictures_.end()) return;
                                            // The way back is stored in the same handle, so a
                                            // cancel reaches whichever half is running. The whole
                                            // pulse takes 2 x 100 ms.
                                            back->second.pulse = eng::app().transitions.to(
                                                back->second.group, {.xScale = 1.f, .yScale = 1.f},
                                                tween(pulseMs, eng::easing::linear, this));
                                        }));
    const auto& merge = Global::configure.sounds.merge;
    VantelLib::AudioUtils::playRandomSound({merge.begin(), merge.end()});
}

}  // namespace game::firstgame
