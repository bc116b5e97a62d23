/*
 * Records a win as soon as the box is built: it holds the level, advances the stored progress,
 * lays out the congratulation and may show an interstitial. Both of its buttons lead to
 * removenextbox, which tells them apart by id. NEXT LEVEL closes the box and sets cangoNext,
 * without giving play back. The download button credits its hearts and leaves the box open.
 */
#include "boxes/modulenextlevel.h"

#include "ButtonPresets.h"
#include "boxes/Box.h"
#include "engine/device/Device.h"
#include "engine/sdk/Sdk.h"
#include "services/Palette.h"
#include "services/Values.h"
#include "services/config.h"

namespace game {

namespace {

class WinBox : public Box {
public:
    WinBox() {
        sounds.load(sounds::tap);
        sounds.load(sounds::cheer);
        // The level just won. It is read before the progress is written, and the ad rule at the
        // end still uses this value.
        const int W = values::read(values::playinglevel);
        const int C = values::read(values::completedlevel);
        language = values::read(values::languagechosen);
        const int gotGame = values::read(values::gamegot);

        auto& st = eng::stage();
        const float midX = G().W / 2;
        const float safeTop = st.safeScreenOriginY();
        auto veil = eng::newRect(group(), midX, G().H / 2, st.actualContentWidth(), G().H + 440);
        veil->fillColor = palette::white;
        veil->alpha = 0.9f;
        // The frame is 200 high, so it starts 30 below the safe top and its centre is 100 further
        // down.
        auto box = frame(midX, safeTop + 30 + 100, 450, 200);
        text(language == 1   ? "Μπράβο!\nΤα κατάφερες!"
             : language == 2 ? "Good job!\nYou got it!"
                             : "Good job!\nYou got it R!",
             midX, box->y, 70, palette::blue);

        G().gameActive = false;

        if (W <= G().maxLevels) {
            // Completed progress is raised but not lowered. Replaying level 3 with 7 completed
            // leaves 7, while the level to play becomes 4. Past maxLevels neither value changes.
            if (C < W) values::write(values::completedlevel, W);
            values::write(values::playinglevel, W + 1);
        }

        sounds.play(sounds::cheer);

        const float boxBottom = box->y + 100;
        // Each centre is the edge above plus a gap plus half the height. With the safe top at 0
        // the frame ends at 230, the button is centred at 358 and ends at 414, and the picture is
        // centred at 794.
        auto next = button("gonextlevel", language == 1 ? "ΕΠΟΜΕΝΗ ΠΙΣΤΑ" : "NEXT LEVEL", 30, midX,
                           boxBottom + 72 + 56);
        const float nextBottom = next->y + 56;
        auto picture = eng::newImage(group(), "graphics/winpic.png", midX, nextBottom + 80 + 300, 600, 600);

        if (gotGame == 0 && language == 1) {
            auto offer = frame(midX, nextBottom + 60 + 200, 500, 400);
            const float left = offer->x - 250, top = offer->y - 200;
            auto icon = eng::newImage(group(), "graphics/sorv.png", left + 10 + 50, top + 10 + 50, 100, 100);
            text("Σορβάντα", offer->x, icon->y, 50, palette::blue);
            auto line = text("Το νο1 Ελληνικό παιχνίδι!\nΚατεβάστε το και κερδίστε\nαμέσως 5 καρδούλες!", midX, 0, 40,
                             palette::blue);
            line->y = icon->y + 50 + 15 + line->height() / 2;
            download_ = button("gotgame", "ΚΑΤΕΒΑΣΜΑ", 35, offer->x, offer->y + 200 - 10 - 56);
            // The offer takes the picture's place and pushes it down. In the same example the
            // offer is centred at 674 and ends at 874, so the picture moves to 1254.
            picture->y = offer->y + 200 + 80 + 300;
        }

        // The count goes up on each win because add comes first in the condition. If the level is
        // 6 or lower, or no ad is ready, the count is kept and a later win can show the ad at
        // once. It returns to 0 when one is shown.
        if (values::add(values::availad, 1) >= 3 && W > 6 && eng::sdk::ads().isInterstitialReady()) {
            values::write(values::availad, 0);
            eng::sdk::ads().show(eng::sdk::AdKind::Interstitial);
        }
    }

    void removenextbox(const std::string& id) {
        sounds.play(sounds::tap);
        if (id == "gonextlevel") {
            // cangoNext is set after the box has gone; it is the signal to move on.
            close();
            G().cangoNext = true;
        } else if (id == "gotgame" && download_ && download_->alpha > 0) {
            // Hiding the button also marks the offer as taken, since the test above needs an alpha
            // over 0, so the 5 hearts are given once. They and gamegot are written before the
            // store is opened, and gamegot keeps later win boxes from making the offer.
            download_->alpha = 0;
            values::add(values::coinsstored, 5);
            values::write(values::gamegot, 1);
            eng::device().openURL(otherGameStoreAddress());
        }
    }

private:
    std::shared_ptr<eng::RoundedRect> frame(float x, float y, float w, float h) {
        auto r = eng::newRoundedRect(group(), x, y, w, h, 12);
        r->fillColor = palette::white;
        r->strokeColor = palette::blue;
        r->strokeWidth = 4;
        return r;
    }

    std::shared_ptr<eng::ImageButton> button(const std::string& id, const std::string& label, float size, float x,
                                             float y) {
        // The handler captures id by value because it runs long after this call has returned.
        auto b = eng::newImageButton(group(), {.id = id,
                                               .defaultFile = "graphics/buttonblue.png",
                                               .width = 300,
                                               .height = 112,
                                               .label = presets::whiteLabel(label, size, -8),
                                               .handlers = eng::whenReleased([this, id] { removenextbox(id); })});
        b->x = x;
        b->y = y;
        return b;
    }

    // Null unless the offer was made, which removenextbox checks.
    std::shared_ptr<eng::ImageButton> download_;
};

}  // namespace

void nlbox() { boxes::open<WinBox>(); }

}  // namespace game
