// Task lines and hints of levels 26–50.
#include "infohelp/LevelText.h"

namespace game::infohelp {
namespace {

// The task line is a riddle: "4 settings" means four presses of the gear button. The number stands
// in the task line and again in the hint, as a word and a digit, so all of them change together.
const TextRegistration r26(26, {"4 ρυθμίσεις!", "4 settings!", "ROMANIAN INFO",
                                "Πάτησε το κουμπί με το\nγρανάζι (ρυθμίσεις)\nτέσσερις (4) φορές!",
                                "Touch the button with the\ngear (settings)\nfour (4) times!", "ROMANIAN HELP"});

// The order is in the task line only: it vanishes at the first right tap.
const TextRegistration r27(27, {"Δεξιά, κάτω (x2), δεξιά,\nπάνω, αριστερά!", "Right, down (x2), right, up,\nleft!",
                                "ROMANIAN INFO",
                                "Πάτησε τα βέλη με τη\nσωστή σειρά!\nΔεξιά, κάτω δύο φορές (x2),\n"
                                "δεξιά, πάνω, αριστερά!\nΓράψ' το σε ένα χαρτί!",
                                "Touch the arrows in the\ncorrect order!\nRight, down twice (x2),\n"
                                "right, up, left!\nWrite it on paper!",
                                "ROMANIAN HELP"});

// The Greek hint takes six lines and the English one five, since the line breaks are set by hand
// for each language. Text added here needs its own breaks.
const TextRegistration r28(28, {"Σώσε την μπάλα!", "Save the ball!", "ROMANIAN INFO",
                                "Γύρισε τη συσκευή σου\nανάποδα!\nΠΡΟΣΟΧΗ!\nΗ αυτόματη περιστροφή\nοθόνης πρέπει να\n"
                                "είναι ενεργοπιημένη!",
                                "Turn your device\nupside down!\nIMPORTANT!\nSet Auto-rotate screen\nON!",
                                "ROMANIAN HELP"});

// The sum behind the hint is 8 x 5 = 40: eight touches of the button marked 5. Changing the target
// or the value on the button changes the count in both languages.
const TextRegistration r29(29, {"Φτιάξε τον αριθμό\n40!", "Create the number\n40!", "ROMANIAN INFO",
                                "Πάτησε το κουμπί με\nτον αριθμό πέντε (5)\nοκτώ (8) φορές!",
                                "Touch the button with\nthe number five (5)\neight (8) times!", "ROMANIAN HELP"});

// The ice goes by dragging the sun near it, where level 18 has the player tap the ice, so the hint
// names the sun as the thing to move.
const TextRegistration r30(30,
                           {"Κατέστρεψε τον πάγο!", "Destroy the ice!", "ROMANIAN INFO",
                            "Σύρε τον ήλιο κοντά\nστον πάγο!", "Move the sun closer\nto the ice!", "ROMANIAN HELP"});

// The sum is the level's own number: the answer is in the title. ";" is the Greek question mark.
const TextRegistration r31(31, {"17 + 14 + 1 - 1 = ;", "17 + 14 + 1 - 1 = ?", "ROMANIAN INFO",
                                "Η απάντηση είναι 31.\nΑυτή είναι η πίστα 31!\nΠάτησε τον αριθμό\nτης πίστας!",
                                "The answer is 31.\nThis is level 31!\nTouch the level's\nnumber!", "ROMANIAN HELP"});

// Only the sounds have to be off; the hint says outright that the music may stay on, so that the
// player does not take the two settings for one. The settings come first, the red button after.
const TextRegistration r32(32, {"Πάτησε το κόκκινο κουμπί\nχωρίς να κάνεις θόρυβο!",
                                "Touch the red button\nwithout making noise!", "ROMANIAN INFO",
                                "Άνοιξε τις ρυθμίσεις με το\nγρανάζι, κλείσε τους ήχους\n(η μουσική μπορεί να\n"
                                "μείνει) και πάτα το\nκόκκινο κουμπί!",
                                "Open the settings with the\ngear button, switch the\nsounds off (the music may\n"
                                "stay on) and touch the\nred button!",
                                "ROMANIAN HELP"});

// The task line says nothing of the circles, so the hint alone carries the solution: red ones to
// the left, the green one to the right. The sides must stay the same in both languages.
const TextRegistration r33(33, {"Κρύψου!", "Hide!", "ROMANIAN INFO",
                                "Σύρε τους κόκκινους κύκλους\nαριστερά και τον πράσινο\nδεξιά!",
                                "Move the red circles to\nthe left and the green\none to the right!", "ROMANIAN HELP"});

// Seven hits are needed according to both hints. The task line gives no count, so this is the one
// place where the player reads it.
const TextRegistration r34(34, {"Θυμωμένος τυραννόσαυρος\nΠάλεψε για τη ζωή σου!",
                                "Angry tyrannosaurus\nFight for your life!", "ROMANIAN INFO",
                                "Χτύπα με το δάχτυλο τον\nτυραννόσαυρο 7 φορές!",
                                "With your finger tap on\ntyrannosaurus 7 times!", "ROMANIAN HELP"});

// The order matters in the hint: the burnt-out bulb leaves its place before the new one goes in.
const TextRegistration r35(35, {"Άλλαξε την λάμπα!", "Change the lamp!", "ROMANIAN INFO",
                                "Βγάλε την καμένη λάμπα\nκαι βάλε την καινούργια\nστη θέση της!",
                                "Move the used bulb away\nand put the new one\nin its place!", "ROMANIAN HELP"});

// The hint gives the reasoning with the answer, 4 + 4 = 8. The task line does not show the sum, so
// a change of the puzzle's numbers touches both hints but not the question.
const TextRegistration r36(36, {"Ποιός αριθμός λείπει;", "Which number is missing?", "ROMANIAN INFO",
                                "Ο αριθμός που λείπει\nείναι το οκτώ (8),\nγιατί 4 + 4 = 8!",
                                "The missing number is\neight (8), since\n4 + 4 = 8!", "ROMANIAN HELP"});

// The Earth is out of view at first. Dragging the background to the left brings it in from the
// right, so the two directions in the hint are opposite on purpose and must be changed as a pair.
const TextRegistration r37(37, {"Ακούμπησε την Γη!", "Touch the Earth!", "ROMANIAN INFO",
                                "Ακούμπησε το φόντο και\nσύρε το προς τα αριστερά!\nΗ Γη θα έρθει από\nτα δεξιά!",
                                "Touch the background and\nmove it to the left!\nThe Earth will come\nfrom the right!",
                                "ROMANIAN HELP"});

// The hint explains the controls and not a trick: the finger moves the paddle, the paddle hits the
// ball. The second line of the task line is a warning about the ball's behaviour.
const TextRegistration r38(38, {"Κατέστρεψε τα τουβλάκια!\nΠροσοχή! Τρελή μπάλα!",
                                "Destroy the bricks!\nWatch out! Crazy ball!", "ROMANIAN INFO",
                                "Με το δάχτυλό σου κούνα\nτη ρακέτα και χτύπα την\nμπάλα για να σπάσεις\n"
                                "τα τουβλάκια!",
                                "With your finger move the\npaddle and hit the ball to\ndestroy the bricks!",
                                "ROMANIAN HELP"});

// The swipe goes from right to left, the way one turns to the next picture in a gallery. The
// direction is spelled out because the task line leaves it open.
const TextRegistration r39(39, {"Επόμενη εικόνα!", "Next picture!", "ROMANIAN INFO",
                                "Σύρε το δάχτυλό σου στην\nοθόνη! Από δεξιά προς τα\nαριστερά!",
                                "Swipe with your finger on\nscreen! From right to\nleft!", "ROMANIAN HELP"});

// The question plays on height: what counts is the tree placed highest on the screen, not the one
// with the longest trunk. A new wording of the hint must keep that difference.
const TextRegistration r40(40, {"Ακούμπησε το ψηλότερο\nδέντρο!", "Touch the highest tree!", "ROMANIAN INFO",
                                "Ακούμπησε το δέντρο που\nείναι πιο ψηλά!",
                                "Touch the tree that is\nin the highest position!", "ROMANIAN HELP"});

// The two hints describe the right house differently: in Greek it is the one left standing after
// the quake, in English the one that did not change direction. Both need the shake first, because
// the answer shows only after it.
const TextRegistration r41(41,
                           {"Ποιό σπίτι είναι κατασκευασμένο\nκαλύτερα;", "Which house is more\ndurable?",
                            "ROMANIAN INFO",
                            "Ταρακούνησε τη συσκευή σου \nγια να γίνει σεισμός!\nΑκούμπησε το σπίτι που θα\n"
                            "μείνει όρθιο!",
                            "Shake your device and\ntouch the house that didn't\nchange direction!", "ROMANIAN HELP"});

// The buttons disappear after a while, so speed is the difficulty. The hint warns of it without a
// time.
const TextRegistration r42(42, {"Ακούμπησε όλα τα κουμπιά!", "Touch all the buttons", "ROMANIAN INFO",
                                "Πάτησε τα κουμπιά πριν\nεξαφανιστούν!\nΝα είσαι γρήγορος!",
                                "Touch the buttons before\nthey disappear!\nBe fast!", "ROMANIAN HELP"});

// The cat counts 8 and the upside-down 6 of the dinosaur reads as 9, so the sum is 8 + 9 = 17. A
// player who misses the turn gets 8 + 6 = 14. The English task line names the two animals, while
// the Greek one asks only for the result of the addition.
const TextRegistration r43(43, {"Ποιο είναι το αποτέλεσμα\nτης πρόσθεσης;", "Calculate the sum of\ndinosaur and cat!",
                                "ROMANIAN INFO",
                                "Η γάτα είναι 8 και ο\nδεινόσαυρος 6. Ο δεινόσαυρος\nείναι ανάποδα, άρα το 6\n"
                                "γίνεται 9. Το άθροισμα\nείναι 17!",
                                "The cat is 8 and the\ndinosaur is 6. The dinosaur\nis upside down, so the 6\n"
                                "becomes 9. The sum\nis 17!",
                                "ROMANIAN HELP"});

// This record alone has other Romanian placeholders.
const TextRegistration r44(44, {"Βοήθησε τον ανεμόμυλο!\nΔεν φυσάει σήμερα!",
                                "Help the windmill!\nThere is no wind today!", "ROMANIAN PLIROFORIES",
                                "Περιέστρεψε τέσσερις φορές\nτη συσκευή σου!\nΠΡΟΣΟΧΗ!\nΗ αυτόματη περιστροφή\n"
                                "οθόνης πρέπει να\nείναι ενεργοπιημένη!",
                                "Rotate your device four\n (4) times!\nIMPORTANT!\nSet Auto-rotate screen\nON!",
                                "ROMANIAN VOITHEIA"});

// One letter of each task line is missing: a tiny circle stands in its blank.
const TextRegistration r45(45, {"Ακούμπησε τον μικρότερο\nμπλε κύκλ !", "T uch the smallest\nblue circle!",
                                "ROMANIAN INFO", "Ένα γράμμα έγινε ένας\nμικρός κύκλος! Ακούμπησέ\nτον!",
                                "A letter was replaced by\na small circle!\nTouch it!", "ROMANIAN HELP"});

// These task lines run to four lines, where the others in this file take one or two, so they need
// the most height on the screen. The text misleads on purpose: the ball is lifted with a finger,
// not with the mind.
const TextRegistration r46(46, {"Έφτασε η ώρα!\nΕκπαιδεύτηκες αρκετά!\nΣήκωσε την μπάλα με την\n"
                                "δύναμη του μυαλού σου!",
                                "You have trained enough!\nIt's time to do it!\nLift the ball with the\n"
                                "power of your mind!",
                                "ROMANIAN INFO", "Σήκωσε την μπάλα με το\nδάχτυλό σου, ψηλά!",
                                "Lift the ball with your\nfinger, high!", "ROMANIAN HELP"});

// The instructions are on the buttons themselves, which this record does not hold. The hint gives
// the outcome: every button is touched but the red one.
const TextRegistration r47(47, {"Κάνε ό,τι σου λένε τα κουμπιά!", "Do what the buttons say!", "ROMANIAN INFO",
                                "Πάτησε όλα τα κουμπιά\nεκτός από το κόκκινο!",
                                "Touch all the buttons\nexcept the red one!", "ROMANIAN HELP"});

// "Biggest" refers to the size of the letters and not to the length of the word. The answer is the
// word for "Level" in the title, so the puzzle depends on that word staying the largest text
// shown. The English quotes are escaped; the Greek ones are other characters and need no
// backslash.
const TextRegistration r48(48, {"Ακούμπησε τη μεγαλύτερη λέξη!", "Touch the biggest word!", "ROMANIAN INFO",
                                "Η μεγαλύτερη λέξη είναι\nη λέξη «Πίστα» του τίτλου:\nέχει τα μεγαλύτερα\n"
                                "γράμματα!",
                                "The biggest word is the\nword \"Level\" of the title:\nit has the biggest\nfont size!",
                                "ROMANIAN HELP"});

// Morse: dash, dot, dash.
const TextRegistration r49(49, {"_ . _", "_ . _", "ROMANIAN INFO",
                                "Κώδικας Μορς! Για την παύλα\nκράτα το κουμπί πολύ ώρα,\nγια την τελεία άγγιξέ το\n"
                                "και άφησέ το αμέσως!",
                                "Morse code! For a dash\nhold the button a long\ntime, for a dot touch it\n"
                                "and let go at once!",
                                "ROMANIAN HELP"});

// The touch has to last until the glass is full, so the end is set by what the player sees and not
// by a number in the hint. Level 23 asks for a long touch as well.
const TextRegistration r50(50, {"Γέμισε το ποτήρι!", "Fill the glass!", "ROMANIAN INFO",
                                "Κράτα το δάχτυλό σου\nπάνω στο σύννεφο μέχρι\nνα γεμίσει το ποτήρι!",
                                "Keep touching the cloud\nuntil the glass is\nfilled!", "ROMANIAN HELP"});

}  // namespace
}  // namespace game::infohelp
