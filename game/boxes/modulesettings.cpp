/*
 * Shows the stored music and sound settings as two switches beside a close button. Each press
 * passes the current value to the switches service and keeps the value it returns, so M and S
 * follow the buttons while the box is open.
 */
#include "boxes/modulesettings.h"

#include "boxes/Box.h"
#include "services/Values.h"
#include "services/switches.h"

namespace game {

namespace {

class SettingsBox : public Box {
public:
    SettingsBox() {
        sounds.load(sounds::tap);
        language = values::read(values::languagechosen);
        M = values::read(values::musiconoff);
        S = values::read(values::soundsonoff);
        const float midX = G().W / 2;
        const float cy = smallPanel(300, language == 1 ? "Ρυθμίσεις" : language == 2 ? "Settings" : "Settings R");
        music_ = smallButton("graphics/music.png", "graphics/musicf.png", midX, cy + 25, [this] { stopMusic(); });
        sound_ = smallButton("graphics/sounds.png", "graphics/soundsf.png", midX + 85, cy + 25,
                             [this] { stopSound(); });
        smallButton("graphics/close.png", "graphics/closef.png", midX - 85, cy + 25, [this] { removesetbox(); });
        // The buttons are created with their plain images, so the stored values are shown on them
        // before the first press.
        switches::showMusic(*music_, M);
        switches::showSounds(*sound_, S);
    }

    // The returned value must be kept, as the next press starts from it.
    void stopMusic() { M = switches::pressMusic(*music_, M, sounds); }
    void stopSound() { S = switches::pressSounds(*sound_, S, sounds); }
    void removesetbox() {
        sounds.play(sounds::tap);
        close();
        boxes::giveBackActive();
    }

private:
    // Both are overwritten from the stored values in the constructor.
    int M = 1, S = 0;
    std::shared_ptr<eng::ImageButton> music_, sound_;
};

}  // namespace

void setbox() { boxes::open<SettingsBox>(); }

}  // namespace game
