// Task lines and hints of levels 71-74, 76-79 and 81-89.
#include "infohelp/LevelText.h"

namespace game::infohelp {
namespace {

// The numbers are two runs woven together. Taken in turn they read 1 5 2 6 3 7 4, so the next
// place belongs to the second run, which goes on from 7 to 8.
const TextRegistration r71(71, {"Ποιος είναι ο επόμενος\nαριθμός;", "Which one is the next\nnumber?", "ROMANIAN INFO",
                                "Δύο σειρές μαζί: 1 2 3 4\nκαι 5 6 7. Ο επόμενος\nείναι ο 8 (οκτώ)!",
                                "Two runs in one: 1 2 3 4\nand 5 6 7. The next one\nis 8 (eight)!", "ROMANIAN HELP"});

// The blanks leave room for the word that can be dragged out of the line.
const TextRegistration r72(72, {"Βάλε όλα τα          στο\nκουτί!", "Put all the         inside\nthe box!",
                                "ROMANIAN INFO", "Σύρε και τη λέξη «φρούτα»\nτης πρότασης μέσα\nστο κουτί!",
                                "Drag the word \"fruits\" of\nthe task line into the\nbox too!", "ROMANIAN HELP"});

// The run 6, 8, 9, 10, 11 skips 7, and the answer is that number as a word. Greek has two accepted
// spellings, ΕΦΤΑ and ΕΠΤΑ, and the hint offers both, while English has one. Whatever compares the
// typed word has to take either Greek form for the hint to hold.
const TextRegistration r73(73, {"6, 8, 9, 10, 11!\nΣχημάτισε τη σωστή λέξη!",
                                "6, 8, 9, 10, 11!\nCreate the correct word!", "ROMANIAN INFO",
                                "Λείπει το 7: γράψε\nΕΦΤΑ ή ΕΠΤΑ!", "The 7 is missing:\ntype SEVEN!", "ROMANIAN HELP"});

// "Again" points back to level 60, so the line makes sense only while that level comes earlier.
// The solution is a different one: there petting helps by day or night, here the sun has to be
// covered.
const TextRegistration r74(74,
                           {"Βοήθησε πάλι την γατούλα\nνα κοιμηθεί!", "Help again the cat to\nsleep!", "ROMANIAN INFO",
                            "Σύρε το σύννεφο πάνω\nαπό τον ήλιο!", "Drag the cloud over\nthe sun!", "ROMANIAN HELP"});

// No full stop of its own: the level lays a draggable one after the last word.
const TextRegistration r76(76, {"Πάτησε τον μικρότερο\nαριθμό από κάτω", "Touch the smallest number\nunder this text",
                                "ROMANIAN INFO",
                                "Σύρε την τελεία της\nπρότασης πάνω στο 24,\nνα γίνει 2.4, και μετά\nπάτα τον αριθμό!",
                                "Drag the full stop of the\ntask line onto 24 to make\nit 2.4, then touch it!",
                                "ROMANIAN HELP"});

// "(x2)" means that the word "down" is touched twice, so the five direction words of the line make
// six touches: right, down, down, right, up, left. "Right" stands in the line twice and is touched
// once at each place. The hint writes the repeat out in full.
const TextRegistration r77(
    77, {"Δεξιά, κάτω (x2), δεξιά,\nπάνω, αριστερά!", "Right, down (x2),\nright, up and finally left!", "ROMANIAN INFO",
         "Πάτα τις λέξεις της\nπρότασης με τη σειρά:\nδεξιά, κάτω, κάτω, δεξιά,\nπάνω, αριστερά!",
         "Touch the words of the\ntask line in order: right,\ndown, down, right, up, left!", "ROMANIAN HELP"});

// The Greek hint describes the background as λευκό but asks for ΑΣΠΡΟ. Both mean white; the word
// in capitals is the one to type, so they are not interchangeable in this text.
const TextRegistration r78(78, {"Ποιο χρώμα κυριαρχεί;", "Which color dominates?", "ROMANIAN INFO",
                                "Κυριαρχεί το λευκό του\nφόντου: γράψε ΑΣΠΡΟ!",
                                "The white background\ndominates: type WHITE!", "ROMANIAN HELP"});

// The cover has to go first, since the hint places the differences in the third frame and sends
// the player there only after the drag. Two things differ, the alien and the comet, and both hints
// name them in the same order.
const TextRegistration r79(79,
                           {"Βρες τα διαφορετικά!", "Spot the differences!", "ROMANIAN INFO",
                            "Σύρε μακριά το κάλυμμα:\nστο τρίτο πλαίσιο ο\nεξωγήινος και ο κομήτης\nκοιτούν ανάποδα!",
                            "Drag the cover away: in\nthe third frame the alien\nand the comet face the\nother way!",
                            "ROMANIAN HELP"});

// The English line stands as the game has always shown it.
const TextRegistration r81(
    81, {"Πάτησε το κουμπί στην\nοθόνη του υπολογιστή!", "Click the button on\ncomputer screen!", "ROMANIAN INFO",
         "Σύρε το ποντίκι ώσπου ο\nδείκτης να σταθεί στο\nπράσινο κουμπί και μετά\nπάτα ξανά το ποντίκι!",
         "Drag the mouse until the\npointer rests on the green\nbutton, then touch the\nmouse again to click!",
         "ROMANIAN HELP"});

// The list is the touch order itself, from biggest to smallest, and runs the same way in both
// languages: apple, orange, peach, tomato. The tomato counts as a fruit and the pepper does not,
// so the sequence has four touches.
const TextRegistration r82(82, {"Ακούμπησε τα φρούτα από το\nμεγαλύτερο στο μικρότερο!",
                                "Touch the fruits from\nbiggest to smallest!", "ROMANIAN INFO",
                                "Μήλο, πορτοκάλι, ροδάκινο,\nντομάτα! Η πιπεριά δεν\nείναι φρούτο.",
                                "Apple, orange, peach,\ntomato! The pepper is not\na fruit.", "ROMANIAN HELP"});

// Setting one disc aside matters when the rings are all taken: two discs that sit in each other's
// rings can only change places once one of them has left.
const TextRegistration r83(83,
                           {"Λάθος χρώματα!", "Wrong colors!", "ROMANIAN INFO",
                            "Βάλε κάθε δίσκο στο\nδαχτυλίδι του χρώματός\nτου! Άφησε πρώτα τον\nέναν στην άκρη.",
                            "Put each disc into the\nring of its own color!\nSet one aside first.", "ROMANIAN HELP"});

// The rule is reversal, letter by letter. ΖΗΘΙΚ gives ΚΙΘΗΖ, so ΩΕΤΑΣ gives ΣΑΤΕΩ; UVWXY gives
// YXWVU, so ZETUL gives LUTEZ. The languages use different words and so have different answers.
// Changing a word in the task line means reversing it anew in the hint of the same language.
const TextRegistration r84(84,
                           {"Αν ΖΗΘΙΚ = ΚΙΘΗΖ,\nτότε ΩΕΤΑΣ = ;", "If UVWXY = YXWVU,\nthen ZETUL = ;", "ROMANIAN INFO",
                            "Γράψε το ΩΕΤΑΣ ανάποδα:\nΣΑΤΕΩ!", "Type ZETUL backwards:\nLUTEZ!", "ROMANIAN HELP"});

// Word for word as the game has it: a Latin "o" in "τo".
const TextRegistration r85(85, {"Πάτησε τo μεγαλύτερο\nπαραλληλόγραμμο!", "Touch the biggest rectangle!",
                                "ROMANIAN INFO", "Το μεγαλύτερο είναι το\nλευκό, πίσω από τα άλλα:\nπάτα μια άκρη του!",
                                "The biggest is the white\none behind the others:\ntouch one of its edges!",
                                "ROMANIAN HELP"});

// The amount added grows by 4 from pair to pair: 1, 5, 9, 13. With 13 added in the last pair, an
// answer of 23 belongs under a 10, as 10 + 13 = 23.
const TextRegistration r86(86, {"Ποιος αριθμός λείπει;", "Which number is missing?", "ROMANIAN INFO",
                                "Κάθε κάτω αριθμός είναι ο\nπάνω συν 1, 5, 9 και 13:\nη απάντηση είναι 23!",
                                "Each lower number is the\nupper one plus 1, 5, 9 and\n13: the answer is 23!",
                                "ROMANIAN HELP"});

// The English line stands as the game has always shown it.
const TextRegistration r87(87, {"Βάλε το ίδιο βάρος και\nστις δύο ζυγαριές!", "Put the same weight\nat both scales!",
                                "ROMANIAN INFO", "Βγάλε όλα τα φρούτα από\nτις ζυγαριές: και οι δύο\nθα δείχνουν 0!",
                                "Take every fruit off the\nscales: both then show 0!", "ROMANIAN HELP"});

// This uses the reversal of level 84, applied twice: RWHO gives OHWR, and OHWR reversed is RWHO
// again, just as ΡΑΤΖΕ leads back to ΕΖΤΑΡ. The answer therefore already stands in the task line
// and is touched there, where level 84 has it typed.
const TextRegistration r88(88, {"Αν ΕΖΤΑΡ = ΡΑΤΖΕ,\nτότε ΡΑΤΖΕ = ;", "If RWHO = OHWR,\nthen OHWR = ;", "ROMANIAN INFO",
                                "Η απάντηση είναι ήδη στην\nπρόταση: πάτα τη λέξη\nΕΖΤΑΡ!",
                                "The answer is already in\nthe task line: touch the\nword RWHO!", "ROMANIAN HELP"});

// "Slowly" is part of the instruction in both languages, not decoration, and should survive a
// rewording. The blue half is the one that moves; the red one is the target.
const TextRegistration r89(89, {"Σχημάτισε έναν κύκλο!", "Create a circle!", "ROMANIAN INFO",
                                "Σύρε αργά το μπλε μισό\nδίπλα στο κόκκινο μισό!",
                                "Drag the blue half slowly\nnext to the red half!", "ROMANIAN HELP"});

}  // namespace
}  // namespace game::infohelp
