/*
 * Supplies the fixed Greek and English menu strings as one constant record, which callers read by
 * reference.
 */
#include "infohelp/generaldata.h"

namespace game::infohelp {

namespace {
// Designated initialisers must follow the declaration order of the struct, which is why
// thetitlegreek4 stands before thetitlegreek2.
const GeneralData kGeneral = {
    .thetitlegreek1 = "Tavrello!",
    .thetitlegreek4 = "(Ταβρέλλο!)",
    .thetitlegreek2 = "Πατήστε εδώ για να ξεκινήσετε!",
    .thetitlegreek3 = "Δοκιμάστε και τα παιχνίδια!",
    .thetitleenglish1 = "Tavrello!\nCan you do it?",
    .thetitleenglish2 = "Touch here to start!",
    .thetitleenglish3 = "Play the games too!",
    .chlevelgreek = "Επιλογή πίστας!",
    .chlevelenglish = "Level select!",
    .settingsgreek = "ΡΥΘΜΙΣΕΙΣ",
    .settingsenglish = "SETTINGS",
};
}  // namespace

const GeneralData& generaldata() { return kGeneral; }

}  // namespace game::infohelp
