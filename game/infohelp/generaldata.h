#pragma once

namespace game::infohelp {

// The titles and lines of the title menu, the level select and the settings screen.
struct GeneralData {
    const char* thetitlegreek1;
    const char* thetitlegreek4;
    const char* thetitlegreek2;
    const char* thetitlegreek3;
    const char* thetitleenglish1;
    const char* thetitleenglish2;
    const char* thetitleenglish3;
    const char* chlevelgreek;
    const char* chlevelenglish;
    const char* settingsgreek;
    const char* settingsenglish;
};

const GeneralData& generaldata();

}  // namespace game::infohelp
