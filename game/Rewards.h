#pragma once
#include "engine/sdk/Sdk.h"

namespace game {

// The SDK event handlers that pay hearts into "coinsstored.txt" and redraw the hearts
// counter (only while a level's counter is on screen; elsewhere the hearts are just stored).
void surveyListener(const eng::sdk::SurveyEvent& ev);
void adListener(const eng::sdk::AdEvent& ev);

// Adds n to the stored hearts and reads them back into `coinsstackedG`.
void payHearts(int n);

}  // namespace game
