/*
 * Asks in Greek or English whether ads may be personalised, stores the answer and confirms it. One
 * Texts table per language supplies the wording and the scene names, so both variants run through
 * the same two classes. The path is the consent screen, then the yes or no result screen, then
 * mainOriginal, which starts the ad SDK with the stored answer. The answer is kept in two places:
 * the device preference gdpr_result, set on the press, and the value gdprchecks, set when the
 * result screen is constructed.
 */
#include "screens/gdpr.h"

#include <string>
#include <utility>

#include "engine/app/App.h"
#include "engine/device/Device.h"
#include "screens/ShellScreen.h"
#include "services/Fonts.h"
#include "services/GameState.h"
#include "services/Palette.h"
#include "services/Values.h"
#include "services/config.h"

namespace game::gdpr {

namespace {

// Both tables below fill this by position, so a field added or moved here has to move in both.
// Neighbouring literals with no comma between them join into one string; a comma lost after a text
// would shift every later field by one and leave noScreen null.
struct Texts {
    const char *title, *age, *learnMore, *yes, *no, *closing, *close;
    const char *bodyBefore, *bodyAfter;  // around the app's name
    const char *yesMessage, *noMessage;
    const char *check, *yesScreen, *noScreen;  // scene names
};

const Texts kGreek = {
    "Εξατομικεύστε Την Διαφημιστική Σας Εμπειρία",
    "Συμφωνώντας, επιβεβαιώνετε ότι είστε άνω των 16 ετών και θα θέλατε εξατομικευμένη διαφημιστική εμπειρία.",
    "Μάθετε περισσότερα",
    "ΝΑΙ, ΣΥΜΦΩΝΩ",
    "ΟΧΙ, ΕΥΧΑΡΙΣΤΩ",
    "Καταλαβαίνω ότι θα βλέπω ακόμα διαφημίσεις, αλλά ίσως να μην είναι τόσο σχετικές με τα ενδιαφέροντά μου.",
    "ΚΛΕΙΣΙΜΟ",
    "Το ",
    " (Ταβρέλλο) εξατομικεύει την διαφημιστική εμπειρία σας με την Appodeal. Η Appodeal και οι συνεργάτες της "
    "ενδέχεται να συγκεντρώνουν και να επεξεργάζονται προσωπικά δεδομένα όπως το αναγνωριστικό συσκευής, δεδομένα "
    "τοποθεσίας, και άλλα δημογραφικά και γενικού ενδιαφέροντος δεδομένα ώστε να παρέχει μια διαφημιστική εμπειρία "
    "στα μέτρα σας. Δίνοντας την συγκατάθεσή σας για βελτιωμένη διαφημιστική εμπειρία, θα βλέπετε διαφημίσεις οι "
    "οποίες, η Appodeal και οι συνεργάτες της, πιστεύουν ότι θα είναι πιο σχετικές με εσάς.",
    "Υπέροχα. Ελπίζουμε να απολαύσετε την εξατομικευμένη διαφημιστική σας εμπειρία. Σε περίπτωση αλλαγής, πρέπει να "
    "γίνει επανεκκίνηση της εφαρμογής. Πατήστε το κουμπάκι ΚΛΕΙΣΙΜΟ για να συνεχίσετε στο Ταβρέλλο.",
    "Η Appodeal δεν θα συλλέγει τις πληροφορίες σας για εξατομικευμένη διαφήμιση. Αν αποδεχτείτε η Appodeal να "
    "εξατομικεύσει την διαφημιστική εμπειρία σε διαφορετική εφαρμογή, θα συλλέγει τις πληροφορίες σας μέσα από την "
    "άλλη εφαρμογή. Σε περίπτωση αλλαγής, πρέπει να γίνει επανεκκίνηση της εφαρμογής. Πατήστε το κουμπάκι ΚΛΕΙΣΙΜΟ "
    "για να συνεχίσετε στο Ταβρέλλο.",
    "gdprcheckE",
    "gdpryesE",
    "gdprnoE",
};

const Texts kEnglish = {
    "Personalize Your Ad Experience",
    "By agreeing, you confirm that you are over the age of 16 and would like a personalized ad experience.",
    "Learn more",
    "YES, I AGREE",
    "NO, THANKS",
    "I understand that i will still see ads, but they may not be as relevant to my interests.",
    "CLOSE",
    "",
    " personalizes your advertising experience using Appodeal. Appodeal and its partners may collect and process "
    "personal data such as device identifiers, location data, and other demographic and interest data to provide "
    "advertising experience tailored to you. By consenting to this improved ad experience, you'll see ads that "
    "Appodeal and its partners believe are more relevant to you.",
    "Great. We hope you enjoy your personalized ad experience. ",
    "Appodeal won't collect your data through this app for personalized advertising. If you consent yo Appodeal "
    "personalizing your advertising experience in a different app, we will still collect your data through that app.",
    "gdprcheckA",
    "gdpryesA",
    "gdprnoA",
};

// Returns a reference to a constant that lives as long as the program, which is why the screens
// can keep it as a member reference.
const Texts& textsOf(Variant v) { return v == Variant::Greek ? kGreek : kEnglish; }

constexpr float kTitleSize = 36, kSmallestTitleSize = 24;
constexpr float kTitleTopRoom = 10;  // kept free above the consent screen's title

// The consent screen's title stands 80 below the safe top; the result screens' lower down.
float consentTitleY() { return eng::stage().safeScreenOriginY() + 80; }

// These screens use the device's own font, not the game's.
// The title centred at y, in one style on all six screens: set smaller while its lines would
// come near the screen's top on the consent screen.
std::shared_ptr<eng::Text> title(eng::Group* view, const Texts& t, float y) {
    auto s = eng::newText(view, t.title, G().W / 2, y, fonts::systemBold, kTitleSize, G().W / 2,
                          eng::TextAlign::Center);
    // The consent title is centred on consentTitleY(), so half its height must fit above that
    // point with kTitleTopRoom to spare. With a safe top of 0 the limit is 80 - 10 = 70: a title
    // 150 tall (half is 75) shrinks, one 140 tall stays. The test uses the consent screen's place
    // even when y is the result screens' 192, which keeps one size for a given text. It ends at
    // kSmallestTitleSize even if the title is still too tall.
    while (s->height() / 2 > consentTitleY() - kTitleTopRoom && s->size() > kSmallestTitleSize)
        s->setFontSize(s->size() - 1);
    s->fillColor = palette::black;
    return s;
}

std::shared_ptr<eng::Text> body(eng::Group* view, const std::string& text, float y) {
    auto s = eng::newText(view, text, G().W / 2, y, fonts::system, 24, G().W - 20, eng::TextAlign::Left);
    s->fillColor = palette::black;
    return s;
}

// Centred across the screen at y.
std::shared_ptr<eng::RoundedRectButton> button(eng::Group* view, const eng::RoundedButtonOptions& o, float y) {
    auto b = eng::newRoundedRectButton(view, o);
    b->x = G().W / 2;
    b->y = y;
    return b;
}

void leave(const char* to) { eng::app().scenes.gotoScene(to); }

// Asks the question. It leaves the music alone and loads no sounds; the yes and no buttons both
// lead on through answer().
class ConsentScreen : public shell::Screen {
public:
    explicit ConsentScreen(Variant v) : shell::Screen(shell::Music::LeaveAlone), t_(textsOf(v)) {}

    void create() override {
        auto* v = &view();
        const float W = G().W;
        shell::whiteBackground(v);
        title(v, t_, consentTitleY());
        body(v, std::string(t_.bodyBefore) + eng::device().appName() + t_.bodyAfter, 320);
        body(v, t_.age, 543);

        // Opens the privacy page and nothing more: the question stays open and answered_ is
        // untouched.
        button(v,
               {.id = "learnmore",
                .width = 260,
                .height = 40,
                .cornerRadius = 2,
                .fill = palette::white,
                .overFill = palette::white,
                .stroke = palette::blue,
                .overStroke = palette::lightBlue,
                .strokeWidth = 4,
                .label = {.text = t_.learnMore,
                          .font = eng::Paths::systemFont,
                          .fontSize = 24,
                          .color = palette::blue,
                          .overColor = palette::coral},
                .handlers = eng::whenReleased([] { eng::device().openURL(config::settings().privacyPage); })},
               598);
        button(v,
               {.id = "yes",
                .width = W - 20,
                .height = 80,
                .cornerRadius = 2,
                .fill = palette::green,
                .overFill = palette::faded(palette::green, 0.5f),
                .label = {.text = t_.yes,
                          .font = eng::Paths::systemFont,
                          .fontSize = 40,
                          .color = palette::white,
                          .overColor = palette::white},
                .handlers = eng::whenReleased([this] { answer(true); })},
               686);
        button(v,
               {.id = "no",
                .width = W - 200,
                .height = 80,
                .cornerRadius = 1,
                .fill = palette::white,
                .overFill = palette::white,
                .stroke = palette::red,
                .overStroke = palette::lightBlue,
                .strokeWidth = 4,
                .label = {.text = t_.no,
                          .font = eng::Paths::systemFont,
                          .fontSize = 24,
                          .color = palette::black,
                          .overColor = palette::black},
                .handlers = eng::whenReleased([this] { answer(false); })},
               773);
        body(v, t_.closing, 864);
    }

private:
    // Takes the first press and drops later ones, which could otherwise arrive while the scene
    // changes and store the opposite answer. The preference is written before leaving because
    // mainOriginal reads it to set the SDK's consent. A yes in the Greek variant stores true and
    // goes to gdpryesE, whose constructor then adds gdprchecks = 1.
    void answer(bool yes) {
        if (answered_) return;
        answered_ = true;
        eng::device().setPreference("app", "gdpr_result", yes);
        leave(yes ? t_.yesScreen : t_.noScreen);
    }
    const Texts& t_;
    bool answered_ = false;
};

// Confirms the answer and waits for the close button. yes_ picks the message and its height on the
// screen; the answer itself was settled by which scene was opened.
class ResultScreen : public shell::Screen {
public:
    // Works on each visit because the scenes are registered Afresh; a screen kept and shown again
    // would not run its constructor and so would store nothing. languagez takes a stored 2 as an
    // answer given, while after a yes it goes by the gdpr_result preference.
    ResultScreen(Variant v, bool yes) : shell::Screen(shell::Music::LeaveAlone), t_(textsOf(v)), yes_(yes) {
        // Entering the screen is what stores the answer.
        values::write(values::gdprchecks, yes ? 1 : 2);
    }

    void create() override {
        auto* v = &view();
        shell::whiteBackground(v);
        title(v, t_, 192);
        body(v, yes_ ? t_.yesMessage : t_.noMessage, yes_ ? 341 : 395);

        button(v,
               {.id = "close",
                .width = G().W - 20,
                .height = 80,
                .cornerRadius = 2,
                .fill = palette::faded(palette::red, palette::touchableAlpha),
                .overFill = palette::faded(palette::pink, 0.4f),
                .stroke = palette::orange,
                .overStroke = palette::lightBlue,
                .strokeWidth = 4,
                .label = {.text = t_.close,
                          .font = eng::Paths::systemFont,
                          .fontSize = 30,
                          .color = palette::black,
                          .overColor = palette::faded(palette::black, 0.5f)},
                .handlers = eng::whenReleased([this] {
                    // One close per visit: a second release during the change of scene could ask
                    // for mainOriginal again, and with it another start of the ad SDK.
                    if (closed_) return;
                    closed_ = true;
                    leave("mainOriginal");
                })},
               864);
    }

private:
    const Texts& t_;
    bool yes_;
    bool closed_ = false;
};

}  // namespace

std::unique_ptr<eng::Scene> consentScreen(Variant v) { return std::make_unique<ConsentScreen>(v); }
std::unique_ptr<eng::Scene> resultScreen(Variant v, bool yes) { return std::make_unique<ResultScreen>(v, yes); }

// Registers three scenes for each of the two variants, six in all. The names come from the same
// table that answer() reads, so a result screen is found under the name it is asked for by; the
// check names are also written out in languagez and have to match there.
void registerScenes() {
    auto& scenes = eng::app().scenes;
    for (const Variant v : {Variant::Greek, Variant::English}) {
        const Texts& t = textsOf(v);
        // Each factory captures v by value, since it can run after this loop has ended. For Greek
        // the entries are gdprcheckE, gdpryesE and gdprnoE.
        const std::pair<const char*, eng::SceneManager::Factory> made[] = {
            {t.check, [v] { return consentScreen(v); }},
            {t.yesScreen, [v] { return resultScreen(v, true); }},
            {t.noScreen, [v] { return resultScreen(v, false); }},
        };
        for (const auto& [name, make] : made) scenes.registerScene(name, make, eng::SceneManager::Revisit::Afresh);
    }
}

}  // namespace game::gdpr
