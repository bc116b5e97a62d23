// Task lines and hints of levels 91-99 and 101-115.
#include "infohelp/LevelText.h"

namespace game::infohelp {
namespace {

// The position in the hint, eighth row on the right, describes where the level draws the 3. If the
// grid changes, the hint points to the wrong place although nothing here fails to compile.
const TextRegistration r91(91,
                           {"Πού είναι το 3;", "Where is the 3?", "ROMANIAN INFO",
                            "Ψάξε καλά ανάμεσα στα 8!\nΤο 3 είναι στην όγδοη\nσειρά, δεξιά!",
                            "Look closely among the 8s!\nThe 3 is in the eighth\nrow, on the right!", "ROMANIAN HELP"});

// The second line is a run of blanks (as many as the game font needs for the words): the
// level lays the draggable words into it.
const TextRegistration r92(92, {"Φτιάξε ένα σήμα\n                           !", "Make a\n                     sign!",
                                "ROMANIAN INFO", "Σύρε τις λέξεις μέσα στο\nκόκκινο πλαίσιο με\nτο αυτοκίνητο!",
                                "Drag the words into the\nred frame with the car!", "ROMANIAN HELP"});

// The answer is the cat's other ear, so "left" in the task line and "right" in the hint must stay
// opposites in both languages.
const TextRegistration r93(93, {"Τι μοιάζει πιο πολύ με το\nαριστερό αφτί της γάτας;",
                                "What looks most like\nthe cat's left ear?", "ROMANIAN INFO",
                                "Το δεξί της αφτί! Πάτησε\nτο άλλο αφτί της γάτας!",
                                "Its right ear! Touch the\ncat's other ear!", "ROMANIAN HELP"});

// The hotspot lies over the second word of the first line.
const TextRegistration r94(94, {"Μια κότα έκανε 8 αυγά.\nΤίνος είναι;", "A chicken laid 8 eggs\nWhose are they?",
                                "ROMANIAN INFO", "Της κότας φυσικά!\nΠάτησε τη λέξη «κότα»!",
                                "The chicken's of course!\nTouch the word \"chicken\"!", "ROMANIAN HELP"});

// The player is the side marked "You" and moves the O. The hint names a single box, bottom middle,
// because the task line allows one move only.
const TextRegistration r95(95, {"Κέρδισε με μία κίνηση!", "Win with one move!", "ROMANIAN INFO",
                                "Σύρε το Ο δίπλα στο «Εσύ»\nστο κάτω μεσαίο κουτί!",
                                "Drag the O next to \"You\"\ninto the bottom middle box!", "ROMANIAN HELP"});

// The sum has two parts: 28 balloons that show when the crate is enlarged and 3 outside it, 28 + 3
// = 31. A change to either part has to reach the sum in both hints.
const TextRegistration r96(96,
                           {"Πόσα μπαλόνια υπάρχουν;", "How many balloons are there?", "ROMANIAN INFO",
                            "Μεγάλωσε το κιβώτιο με\nδύο δάχτυλα! Έχει 28\nμπαλόνια. 28 + 3 = 31!",
                            "Zoom the crate with two\nfingers! It holds 28\nballoons. 28 + 3 = 31!", "ROMANIAN HELP"});

// A square has 4 sides and a triangle 3. Laid edge to edge on top of the square, each loses the
// side they share: 3 + 2 = 5, the five-sided house. If the triangle's base were shorter or longer
// than the square's side, the outline would have more than five sides.
const TextRegistration r97(97,
                           {"Πού είναι το πολύγωνο\nμε πέντε πλευρές;", "Where is the polygon\nwith five sides?",
                            "ROMANIAN INFO", "Φτιάξ' το! Σύρε το τρίγωνο\nπάνω στο τετράγωνο για\nνα γίνει σπιτάκι!",
                            "Make one! Drag the triangle\non top of the square\nto make a house!", "ROMANIAN HELP"});

// Multiplication comes before addition, so 2 x 10 = 20 is worked out first and 5 + 20 = 25. Going
// from left to right would give 7 x 10 = 70, the mistake that "Multiply first" heads off. The
// values of the three shapes appear both in the list and in the sum and have to agree.
const TextRegistration r98(98, {"Λύσε την τελευταία!", "Solve the last one!", "ROMANIAN INFO",
                                "Πράσινο 10, τετράγωνο 5,\nτρίγωνο 2. Πρώτα ο\nπολλαπλασιασμός:\n"
                                "5 + 2 x 10 = 5 + 20 = 25",
                                "Green 10, square 5,\ntriangle 2. Multiply first:\n5 + 2 x 10 = 5 + 20 = 25",
                                "ROMANIAN HELP"});

// The 99 is the level's own number in the title.
const TextRegistration r99(99, {"Πάτησε με αυτή τη σειρά:\n33, 200, 80, 99, 70",
                                "Touch in this order:\n33, 200, 80, 99, 70", "ROMANIAN INFO",
                                "Το 99 είναι στον τίτλο,\nδίπλα στη λέξη «Πίστα»!",
                                "The 99 is in the title,\nnext to the word \"Level\"!", "ROMANIAN HELP"});

// The digits come in pairs, switch number and then number of presses: "1 4" is switch 1 pressed
// four times, not fourteen. The switches go in the order 1, 2, 3 with 4, 7 and 6 presses, 17 in
// all. An edit that closes up a pair or moves a line break between the two digits makes the hint
// hard to read.
const TextRegistration r101(101, {"Σβήσε το φως!", "Turn off the light!", "ROMANIAN INFO",
                                  "Τα χρώματα μετράνε! Πάτα\nτον διακόπτη 1 4 φορές,\nμετά τον 2 7 φορές και\n"
                                  "μετά τον 3 6 φορές!",
                                  "The colours count! Press\nswitch 1 4 times, then\nswitch 2 7 times, then\n"
                                  "switch 3 6 times!",
                                  "ROMANIAN HELP"});

// The solution is a movement of the device and not a touch, so the hint has to name the shaking
// outright; the task line gives no sign of it.
const TextRegistration r102(102, {"Ποιος έβαλε τον φελλό;\nΒγάλε τον!", "Who put the cork in?\nTake it out!",
                                  "ROMANIAN INFO", "Κούνησε τη συσκευή σαν\nνα ανοίγεις σαμπάνια!",
                                  "Shake the device as if\nyou opened champagne!", "ROMANIAN HELP"});

// The order is fixed by what each step makes: the flame on the wood gives the fire that the pot
// needs, and the pot has to be in place before the pepper goes in.
const TextRegistration r103(103,
                            {"Ώρα να μαγειρέψουμε!", "Time to cook!", "ROMANIAN INFO",
                             "Σύρε τη φλόγα στα ξύλα,\nτην κατσαρόλα στη φωτιά\nκαι μετά το πιπέρι μέσα\n"
                             "στην κατσαρόλα!",
                             "Drag the flame onto the\nwood, the pot onto the fire,\nthen the pepper into\nthe pot!",
                             "ROMANIAN HELP"});

// The task line asks for the lamps that can be seen, so a hidden one no longer counts. That is why
// two lit lamps are enough once the left one lies under its switch.
const TextRegistration r104(104, {"Άναψε όσες λάμπες βλέπεις!", "Turn on all the lamps\nyou can see!", "ROMANIAN INFO",
                                  "Άναψε τις δύο λάμπες και\nκρύψε την αριστερή κάτω\nαπό τον διακόπτη της!",
                                  "Light two lamps and hide\nthe left one under\nits own switch!", "ROMANIAN HELP"});

// The time the line gives is a lie: the level gives 3 seconds.
const TextRegistration r105(
    105,
    {"Βρες τα 5 αντικείμενα\nσε 5 δευτερόλεπτα!", "Find the 5 objects\nin 5 seconds!", "ROMANIAN INFO",
     "Βιάσου! Πάτα γρήγορα το\nδέντρο, τον ήλιο, το κόκκινο\n"
     "σπίτι, το σύννεφο και το\nμωβ μπαλόνι!",
     "Hurry! Quickly touch the\ntree, the sun, the red house,\nthe cloud and the purple\nballoon!", "ROMANIAN HELP"});

// A 9 turned by 180 degrees looks like a 6. The little heart shows which way up the card is, so
// the answer is the 9 and not the digit as it appears.
const TextRegistration r106(106,
                            {"Ποιος αριθμός είναι\nστο χαρτί;", "Which number is\non the card?", "ROMANIAN INFO",
                             "Κοίτα την καρδούλα! Το\nχαρτί είναι ανάποδα,\nάρα είναι το 9!",
                             "Look at the little heart!\nThe card is upside down,\nso it is a 9!", "ROMANIAN HELP"});

// A square pushed halfway over the screen's edge leaves a visible part with one side half as long
// as the other: a side of 100 leaves 100 by 50, which is the rectangle asked for.
const TextRegistration r107(107, {"Που είναι το ορθογώνιο\nπαραλληλόγραμμο;", "Where is the rectangle?",
                                  "ROMANIAN INFO", "Σπρώξε το τετράγωνο μισό\nέξω από την οθόνη!",
                                  "Push the square half\noff the screen!", "ROMANIAN HELP"});

// "3 numbers" counts touches, not different numbers: the 2 is used twice and the 6 once, 2 + 2 + 6
// = 10.
const TextRegistration r108(108, {"Κάνε 10 πατώντας\n3 αριθμούς!", "Make 10 by touching\n3 numbers!", "ROMANIAN INFO",
                                  "Πάτα το 2 δύο φορές\nκαι το 6 μία!\n2 + 2 + 6 = 10",
                                  "Touch the 2 twice\nand the 6 once!\n2 + 2 + 6 = 10", "ROMANIAN HELP"});

// A hole that goes through front and back counts twice, so 5 of them make 10. With the 4 openings
// of the shirt itself, two sleeves, neck and waist, that gives 4 + 10 = 14.
const TextRegistration r109(109,
                            {"Πόσες τρύπες έχει\nτο μπλουζάκι;", "How many holes has\nthe T-shirt?", "ROMANIAN INFO",
                             "Δύο μανίκια, λαιμός, μέση\nκαι 5 τρύπες που περνούν\nμπρος και πίσω: 4 + 10 = 14!",
                             "Two sleeves, neck, waist\nand 5 holes through front\nand back: 4 + 10 = 14!",
                             "ROMANIAN HELP"});

// The run of blanks after the first word holds the small car (as many as the game font needs
// to keep it clear of both words).
const TextRegistration r110(110, {"Ποιο           κινείται πιο αργά;", "Which           is moving slower?",
                                  "ROMANIAN INFO", "Το αυτοκινητάκι μέσα στην\nερώτηση δεν κινείται!",
                                  "The little car in the\nquestion does not move!", "ROMANIAN HELP"});

// The trick lies in the wording: without a table no apple can be on one, however many are drawn.
// The answer stays 0 if the number of apples changes.
const TextRegistration r111(111, {"Πόσα μήλα είναι\nπάνω στο τραπέζι;", "How many apples are\non the table?",
                                  "ROMANIAN INFO", "Δεν υπάρχει τραπέζι!\nΗ απάντηση είναι 0.",
                                  "There is no table!\nThe answer is 0.", "ROMANIAN HELP"});

// The pointer has to reach the river's name: the whole second line in Greek.
const TextRegistration r112(112, {"Κάνε κλικ στον ποταμό\nΒόλγα!", "Click on Volga river!", "ROMANIAN INFO",
                                  "Σύρε το ποντίκι ώσπου ο\nδείκτης να πάει στη λέξη\nΒόλγα και μετά πάτα το\nποντίκι!",
                                  "Drag the mouse until the\npointer is on the word\nVolga, then touch\nthe mouse!",
                                  "ROMANIAN HELP"});

// Both the side and the haste belong to the solution: the sign goes to the left of the frog and
// has to be there before the car arrives. If the car came from the other side, both hints would
// need the opposite side.
const TextRegistration r113(113, {"Σώσε τον βάτραχο!", "Save the frog!", "ROMANIAN INFO",
                                  "Σύρε γρήγορα το STOP\nαριστερά από τον βάτραχο\nπριν έρθει το αυτοκίνητο!",
                                  "Quickly drag the STOP sign\nto the left of the frog\nbefore the car comes!",
                                  "ROMANIAN HELP"});

// Word for word the task line of level 53.
const TextRegistration r114(114,
                            {"Διόρθωσε την ισότητα!", "Make it correct!", "ROMANIAN INFO",
                             "Σπρώξε την ισότητα έξω\nαπό την αριστερή άκρη ώσπου\nνα μείνει μόνο το 5 = 5!",
                             "Push it off the left edge\nof the screen until only\n5 = 5 is left!", "ROMANIAN HELP"});

// A real clock at 12 would show 5 after 5 hours. This one is a picture, so its hands stay where
// they are and the answer is 12, which must match the time drawn.
const TextRegistration r115(115, {"Τι ώρα θα δείχνει το ρολόι\nμετά από 5 ώρες;",
                                  "What time will the clock\nshow in 5 hours?", "ROMANIAN INFO",
                                  "Το ρολόι είναι ζωγραφιά!\nΘα δείχνει πάντα 12.",
                                  "The clock is a picture!\nIt will always show 12.", "ROMANIAN HELP"});

}  // namespace
}  // namespace game::infohelp
