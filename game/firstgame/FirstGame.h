#pragma once
// The scene of the sliding-tile game: home and reset buttons, the board and its pictures.
#include <map>
#include <memory>

#include "engine/core/Listeners.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/transition/Transition.h"
#include "engine/widget/Button.h"
#include "firstgame/Board.h"
#include "firstgame/lib/Helper.h"

namespace game::firstgame {

class FirstGameScene : public eng::Scene {
public:
    FirstGameScene();  // module load: the library entry (once per run) and the language
    void create() override;
    void show(eng::ScenePhase phase) override;
    void hide(eng::ScenePhase phase) override;
    void destroy() override;

    firstgame::Board& board() { return *board_; }
    const firstgame::Board& board() const { return *board_; }
    int language() const { return language_; }
    // Puts a position on the board and redraws its tiles at once (tests and the harness).
    void placeTiles(const firstgame::Cells& cells);

    static constexpr float slideMs = 100, spawnMs = 200, pulseMs = 100, successDelayMs = 200;

private:
    struct TilePicture {
        eng::GroupPtr group;
        std::shared_ptr<eng::RoundedRect> rect;
        lib::Helper::BoldText number;
        eng::TweenHandle slide, pulse;
    };

    void buttonReleased(const std::string& id);
    bool onTouch(eng::TouchEvent& ev);
    void apply(const firstgame::MoveResult& result);
    void removeTiles();
    TilePicture& addPicture(int id, int tx, int ty, int number, int level);
    void spawnPicture(const firstgame::Spawn& spawn);
    void slidePicture(int id, int tx, int ty);
    void vanishPicture(int id, int intoId);
    void pictureStep(int id);
    void showTile(TilePicture& picture, int number, int level);

    int language_ = 0;
    float top_ = 0;  // the board's top edge
    std::unique_ptr<firstgame::Board> board_;
    std::shared_ptr<eng::ImageButton> home_, reset_;
    std::shared_ptr<eng::Text> messageLine_;
    std::map<int, TilePicture> pictures_;
    // The swipes, heard on the whole screen while the scene shows.
    eng::Subscription swipeListener_;
};

}  // namespace game::firstgame
