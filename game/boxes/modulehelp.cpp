/*
 * Spends a stored heart on the level's hint, or shows a refusal when there is none, and offers a
 * video and a survey that reveal the hint as well. Both buttons start dim; a repeating timer for
 * each asks the SDK whether something is ready, lights the button and then stops itself. Pressing
 * a button dims it, shows the ad or survey if it can, reveals the hint and starts the polling
 * again. The probe host is held per app, so an override ends with the app.
 */
#include "boxes/modulehelp.h"

#include "HeartsCounter.h"
#include "boxes/Box.h"
#include "engine/net/Net.h"
#include "engine/sdk/Sdk.h"
#include "infohelp/LevelText.h"
#include "services/Fonts.h"
#include "services/Palette.h"
#include "services/Values.h"
#include "services/config.h"

namespace game {

namespace {

struct ProbeHost {
    std::string host;
    bool overridden = false;
};
std::string probeHost() {
    auto& p = eng::app().service<ProbeHost>();
    return p.overridden ? p.host : reachabilityProbeHost();
}

constexpr float kDim = 0.5f, kLit = 1;
constexpr float kBodySize = 40;
constexpr float kBodyMargin = 10;  // between the hint's longest line and the box's edge

struct Texts {
    const char *title, *refusal, *heading, *video, *survey;
};
const Texts kGreek = {"Βοήθεια:", "Δεν έχετε αρκετές καρδούλες!", "Κερδίστε καρδούλες!",
                      "Δείτε μια διαφήμιση\nκαι κερδίστε\nμία καρδούλα!",
                      "Απαντήστε σε μερικές\nερωτήσεις και κερδίστε\nδύο καρδούλες!"};
const Texts kEnglish = {"Help:", "Not enough hearts!", "Get hearts!", "Watch a video ad and\nget one heart!",
                        "Answer a few\nquestions and get two\nhearts! So simple!"};
const Texts kRomanian = {"Help R:", "Not enough hearts R!", "Get hearts R!", "Watch a video ad\nand get\none heart!",
                         "Answer a few questions\nand get two hearts\nSo simple!"};

class HelpBox : public Box {
public:
    HelpBox() {
        sounds.loadStream(sounds::tap);
        // Read before the heart is taken below, because the choice between hint and refusal
        // depends on the count the player came with. With 1 stored, the hint is shown and 0
        // remains; with 0, the refusal is shown and nothing is written.
        G().coinsstackedG = values::read(values::coinsstored);
        language = values::read(values::languagechosen);
        N = values::read(values::playinglevel);
        record_ = &infohelp::infohelplvl(N);
        const Texts& tx = language == 1 ? kGreek : language == 2 ? kEnglish : kRomanian;

        auto& st = eng::stage();
        const float midX = G().W / 2;
        const float boxH = G().H - 150;
        auto box = eng::newRoundedRect(group(), midX, 530, st.actualContentWidth() - 100, boxH, 10);
        box->fillColor = palette::white;
        box->strokeColor = palette::red;
        box->strokeWidth = 6;
        const float boxTop = 530 - boxH / 2, boxBottom = 530 + boxH / 2;

        auto title = text(tx.title, midX, 0, 60, palette::red);
        // The title's centre lies one title height below the box's top, which leaves half a height
        // free above it. For a title 60 high its lower edge is at 90 and the hint starts at 100,
        // both measured from the top.
        title->y = boxTop + title->height();
        bodyTop_ = title->y + title->height() / 2 + 10;
        bodyWidth_ = box->width() - 2 * kBodyMargin;
        body_ = text(G().coinsstackedG >= 1 ? infohelp::hint(*record_, language) : tx.refusal, midX, 0, kBodySize,
                     palette::red);
        placeBody();

        const int stored = values::read(values::coinsstored);
        if (stored > 0) {
            // Writes the reduced count and reads it back into coinsstackedG before the counter is
            // redrawn.
            values::write(values::coinsstored, stored - 1);
            G().coinsstackedG = values::read(values::coinsstored);
            redrawHeartsCounter();
        }

        // The pollers start before the buttons exist; their first ticks are due after 1000 and
        // 1500 ms, when the constructor has set video_ and survey_.
        startVideoPoller();
        startSurveyPoller();

        // Laid out upwards from the bottom edge. The buttons are 110 high, so the survey button
        // ends 25 above the edge and the video button ends 22.5 above the survey button.
        survey_ = button(tx.survey, midX, boxBottom - 80, [this] { showthepoll(); });
        video_ = button(tx.video, midX, survey_->y - 132.5f, [this] { showthead(); });
        auto heading = text(tx.heading, midX, 0, 45, palette::red);
        // video_->y - 55 is the video button's top edge. A heading 50 high is centred 40 above it,
        // leaving a gap of 15.
        heading->y = (video_->y - 55) - heading->height() + 10;
        smallButton("graphics/close.png", "graphics/closef.png", title->x - title->width() / 2 - 37.5f, title->y,
                    [this] { removehelpbox(); });
        survey_->alpha = kDim;
        video_->alpha = kDim;
    }

    // Runs on each tick of the video poller. Once a video is ready it cancels its own timer, so
    // the button is lit once per polling round.
    void checkavaads() {
        if (!eng::sdk::ads().isRewardedVideoReady()) return;
        eng::Timers::cancel(checkavaadstimer);
        video_->alpha = kLit;
    }

    void checkavasurv() {
        if (!eng::sdk::survey().isLoaded()) return;
        eng::Timers::cancel(checkavasurvtimer);
        survey_->alpha = kLit;
    }

    void showthead() {
        // The probe runs before the ready check, so each press makes a connection attempt, even
        // with no video loaded.
        const bool reachable = eng::net::tcpConnect(probeHost(), 80, 2000);
        video_->alpha = kDim;
        if (!eng::sdk::ads().isRewardedVideoReady() || !reachable) return;
        sounds.play(sounds::tap);
        eng::sdk::ads().show(eng::sdk::AdKind::RewardedVideo);
        // The poller may still be running if the press came before its next tick. It has to be
        // cancelled before startVideoPoller overwrites the handle, or two pollers would run.
        eng::Timers::cancel(checkavaadstimer);
        revealHint();
        startVideoPoller();
    }

    // Works as showthead does but without the connection probe. No heart is taken or added here.
    void showthepoll() {
        survey_->alpha = kDim;
        if (!eng::sdk::survey().isLoaded()) return;
        sounds.play(sounds::tap);
        eng::sdk::survey().show();
        eng::Timers::cancel(checkavasurvtimer);
        revealHint();
        startSurveyPoller();
    }

    // The tap is played before close(), which calls letGo on the sound bank.
    void removehelpbox() {
        sounds.play(sounds::tap);
        eng::Timers::cancel(checkavaadstimer);
        eng::Timers::cancel(checkavasurvtimer);
        close();
        boxes::giveBackActive();
    }

private:
    void startVideoPoller() {
        // The callback takes a TimerEvent, which selects the timer overload with an explicit
        // iteration count. The polling goes on until checkavaads, a button press or the closing
        // box cancels it.
        checkavaadstimer = timer(
            1000, [this](eng::TimerEvent&) { checkavaads(); }, 0);
    }
    void startSurveyPoller() {
        checkavasurvtimer = timer(
            1500, [this](eng::TimerEvent&) { checkavasurv(); }, 0);
    }

    // Replaces the refusal, or sets the same hint again, without touching the stored hearts. The
    // new text has another size, so it is placed afresh.
    void revealHint() {
        body_->setText(infohelp::hint(*record_, language));
        placeBody();
    }
    // The hint at its size, or smaller where its longest line would not fit the box.
    void placeBody() {
        // Back to full size first, since an earlier, longer text may have been shrunk. The height
        // is read last, after the final size is known, so that the top edge stays at bodyTop_.
        body_->setFontSize(kBodySize);
        body_->shrinkToWidth(bodyWidth_);
        body_->x = G().W / 2;
        body_->y = bodyTop_ + body_->height() / 2;
    }

    std::shared_ptr<eng::RoundedRectButton> button(const std::string& label, float x, float y,
                                                   std::function<void()> fn) {
        auto b = eng::newRoundedRectButton(group(), {.width = 320,
                                                     .height = 110,
                                                     .cornerRadius = 12,
                                                     .fill = palette::white,
                                                     .overFill = palette::white,
                                                     .stroke = palette::red,
                                                     .overStroke = palette::faded(palette::red, 0.5f),
                                                     .strokeWidth = 4,
                                                     .label = {.text = label,
                                                               .font = fonts::game,
                                                               .fontSize = 30,
                                                               .color = palette::blue,
                                                               .overColor = palette::faded(palette::blue, 0.5f)},
                                                     .handlers = eng::whenReleased(std::move(fn))});
        b->x = x;
        b->y = y;
        return b;
    }

    int N = 0;
    // Points at the record infohelplvl gave for level N, which must outlive the box.
    const infohelp::LevelText* record_ = nullptr;
    float bodyTop_ = 0, bodyWidth_ = 0;
    std::shared_ptr<eng::Text> body_;
    std::shared_ptr<eng::RoundedRectButton> video_, survey_;
    eng::TimerHandle checkavaadstimer, checkavasurvtimer;
};

}  // namespace

// Takes effect from the next press of the video button, as probeHost looks the host up each time.
void overrideProbeHost(const std::string& host) {
    auto& p = eng::app().service<ProbeHost>();
    p.host = host;
    p.overridden = true;
}

void helpbox() { boxes::open<HelpBox>(); }

}  // namespace game
