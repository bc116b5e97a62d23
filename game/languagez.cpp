/*
 * Shows two language buttons and moves on to the scene that fits the choice and the stored
 * consent. The constructor reads the stored values once, and the later steps work from those
 * copies. If a language is already stored, the scene leaves for the main menu as soon as it has
 * appeared; otherwise a tap stores the language and picks the next scene.
 */
#include <memory>
#include <optional>

#include "Fonts.h"
#include "GameState.h"
#include "ShellScreen.h"
#include "ShellScenes.h"
#include "SoundBank.h"
#include "Values.h"
#include "engine/app/App.h"
#include "engine/device/Device.h"

namespace game {

namespace {

class Languagez : public eng::Scene {
public:
    Languagez() {
        language_ = values::read(values::languagechosen);
        consent_ = values::read(values::gdprchecks);
        gdpr_ = eng::device().preferenceBool("app", "gdpr_result");
    }

    void create() override {
        shell::whiteBackground(&view());
        sounds_.load(sounds::tap);
        const float cx = G().W / 2, cy = G().H / 2;
        button("english", "ENGLISH", {1, 0, 0, 1}, {1, 0, 0, 0.4f}, cx, cy - 80, 2);
        button("greek", "ΕΛΛΗΝΙΚΑ", {0, 0, 1, 1}, {0, 0, 1, 0.4f}, cx, cy + 80, 1);
    }

    // Waits for the Did phase, so the scene is fully shown before it asks for another one. A
    // stored language of 0 or less means no choice yet, and the buttons stay up.
    void show(eng::ScenePhase phase) override {
        if (phase != eng::ScenePhase::Did || language_ <= 0) return;
        leave("mainOriginal");
    }

    // The tap of the choice plays to its end, then the sound goes.
    void destroy() override { sounds_.letGo(); }

private:
    void button(const char* id, const char* label, eng::Color colour, eng::Color pressedFill, float x, float y,
                int choice) {
        eng::RoundedButtonOptions o;
        o.id = id;
        o.width = 300;
        o.height = 60;
        o.cornerRadius = 2;
        o.strokeWidth = 4;
        // At one percent opacity the fill lets the white background through; outline and label
        // carry the colour.
        o.fill = {1, 0, 0, 0.01f};
        o.overFill = pressedFill;
        o.stroke = colour;
        o.overStroke = {0.8f, 0.8f, 1, 1};
        o.label.text = label;
        o.label.font = fonts::game;
        o.label.fontSize = 38;
        o.label.color = colour;
        o.label.overColor = {0, 0.5f, 0, 1};
        // The choice is captured by value because the parameter is gone by the time the button is
        // released.
        o.handlers.onRelease = [this, choice](eng::ButtonEvent&) { choose(choice); };
        auto b = eng::newRoundedRectButton(&view(), o);
        b->x = x;
        b->y = y;
    }

    void choose(int language) {
        if (chosen_) return;  // one choice per visit
        chosen_ = true;
        sounds_.play(sounds::tap);
        values::write(values::languagechosen, language);
        // A missing preference counts the same as a stored false. Either a true preference or a
        // consent value of 2 skips the consent scene.
        const bool answered = gdpr_.value_or(false) || consent_ == 2;
        // For an unanswered consent, 1 (Greek) leads to gdprcheckE and 2 (English) to gdprcheckA.
        leave(answered ? "mainOriginal" : language == 1 ? "gdprcheckE" : "gdprcheckA");
    }

    void leave(const char* next) {
        eng::app().scenes.gotoScene(next);
    }

    int language_ = 0, consent_ = 0;
    std::optional<bool> gdpr_;
    bool chosen_ = false;
    SoundBank sounds_;
};

}  // namespace

std::unique_ptr<eng::Scene> languagez() { return std::make_unique<Languagez>(); }

}  // namespace game
