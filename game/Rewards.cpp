#include "Rewards.h"

#include "HeartsCounter.h"
#include "services/GameState.h"
#include "services/Values.h"

namespace game {

void payHearts(int n) { G().coinsstackedG = values::add(values::coinsstored, n); }

void surveyListener(const eng::sdk::SurveyEvent& ev) {
    using eng::sdk::SurveyPhase;
    auto& survey = eng::sdk::survey();
    switch (ev.phase) {
        case SurveyPhase::Started:
            // Custom mode: the help box decides when a loaded survey shows.
            survey.load();
            break;
        case SurveyPhase::Loaded:
        case SurveyPhase::Closed: survey.hide(); break;
        case SurveyPhase::Completed:
        case SurveyPhase::Failed:
            // Being turned away as not eligible pays like an answer; other failures pay nothing.
            if (ev.phase == SurveyPhase::Failed && !ev.isNotEligible()) break;
            survey.load();
            payHearts(2);
            redrawHeartsCounter();
            break;
    }
}

void adListener(const eng::sdk::AdEvent& ev) {
    // Any advertisement watched to its end pays, whatever its kind.
    if (ev.phase != eng::sdk::AdPhase::PlaybackEnded) return;
    payHearts(1);
    redrawHeartsCounter();
}

}  // namespace game
