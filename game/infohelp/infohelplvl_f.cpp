// Task lines and hints of the four arcade levels: 75, 80, 90 and 100.
#include "infohelp/LevelText.h"

namespace game::infohelp {
namespace {

// One full row is the whole goal, and the hint has to say so, since the task line gives nothing
// but the name of the game.
const TextRegistration r75(75, {"Τέτρις!", "Tetris!", "ROMANIAN INFO",
                                "Γέμισε μία ολόκληρη σειρά\nμε τα κομμάτια που πέφτουν!",
                                "Fill one whole row with\nthe falling pieces!", "ROMANIAN HELP"});

// The hint carries both conditions: the 10 hits that win and the touch that must not happen. The
// 10 is plain text and must agree with the level's own count.
const TextRegistration r80(
    80, {"Δεχόμαστε επίθεση!", "We are under attack!", "ROMANIAN INFO",
         "Σύρε το διαστημόπλοιο δεξιά\nκαι αριστερά, πέτυχε 10\nεχθρούς και μην τους αφήσεις\nνα σε αγγίξουν!",
         "Drag your ship left and right,\nhit 10 enemies and do not\nlet them touch you!", "ROMANIAN HELP"});

// The count of 50 appears in both hints and nowhere in the task line, so a new target means two
// edits here.
const TextRegistration r90(90, {"Τάισε το βατραχάκι!", "Feed the frog!", "ROMANIAN INFO",
                                "Άγγιξε τις μύγες για να τις\nπιάσει η γλώσσα του!\nΠιάσε 50 μύγες!",
                                "Touch the flies so that\nits tongue catches them!\nCatch 50 flies!", "ROMANIAN HELP"});

// The two tens are separate: 10 gaps passed win the level, while 10 falls bring up a button that
// leads on without winning. Changing one does not change the other.
const TextRegistration r100(
    100,
    {"Πέτα μέσα από τα κενά!", "Fly through the gaps!", "ROMANIAN INFO",
     "Άγγιξε την οθόνη για να\nπετάξει το πουλί. Πέρνα 10\nκενά χωρίς να πέσεις! Μετά\nαπό 10 πτώσεις ένα κουμπί\nσε πάει παρακάτω.",
     "Touch the screen to flap.\nPass 10 gaps without falling!\nAfter 10 falls a button takes\nyou to the next level.",
     "ROMANIAN HELP"});

}  // namespace
}  // namespace game::infohelp
