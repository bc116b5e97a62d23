// Task lines and hints of levels 1-6, 9, 15, 16, 19, 20, 22 and 24.
#include "infohelp/LevelText.h"

namespace game::infohelp {
namespace {

// The Latin "o" in "τo" and "κόκκινo" is as the game has always shown it.
const TextRegistration r1(1, {"Πάτησε τo κόκκινo κουμπί!", "Touch the red button!", "ROMANIAN INFO",
                              "Ακούμπησε με το δάχτυλό σου\nτο κόκκινο κουμπί!",
                              "Touch the red button\nwith your finger!", "ROMANIAN HELP"});

// The first argument is the level number the texts are found under; the variable's name plays no
// part in the lookup. The six strings go by position: task line in Greek, English, Romanian, then
// the hint in the same order. They share one type, so two swapped strings still compile and show
// up in the wrong language.
const TextRegistration r2(2, {"Ακούμπησε το μεγαλύτερο!", "Touch the biggest!", "ROMANIAN INFO",
                              "Η πιο μεγάλη γάτα είναι\nαυτή στο κάτω μέρος!",
                              "The biggest cat is the one\nat the bottom!", "ROMANIAN HELP"});

// Red comes up twice, first and last, so the colour alone does not tell which balloon is next; the
// left-to-right rule of the task line does.
const TextRegistration r3(3,
                          {"Σκάσε τα μπαλόνια!\nΑπό αριστερά προς τα δεξιά!", "Pop the balloons!\nFrom left to right!",
                           "ROMANIAN INFO", "Κόκκινο, πράσινο, μωβ,\nμπλε και κόκκινο!",
                           "Red, green, purple,\nblue and red!", "ROMANIAN HELP"});

// The task line names the first shape only. The hint explains the rule for the later ones instead
// of listing them.
const TextRegistration r4(4,
                          {"Πάτησε το τετράγωνο!", "Touch the square!", "ROMANIAN INFO",
                           "Κάνε ό,τι λέει το κείμενο!\nΜετά από κάθε σωστό σχήμα\nσου λέει το επόμενο.",
                           "Do what the text says!\nAfter each right shape\nit names the next one.", "ROMANIAN HELP"});

// The task line is word for word that of level 2, so only the hint tells the two puzzles apart.
const TextRegistration r5(5, {"Ακούμπησε το μεγαλύτερο!", "Touch the biggest!", "ROMANIAN INFO",
                              "Ο δεινόσαυρος είναι\nτο μεγαλύτερο ζώο\nαπό όλα!",
                              "The dinosaur is the\nbiggest animal of all!", "ROMANIAN HELP"});

// The quoted word must match the one in the task line of the same language, since the hint sends
// the player to that very word.
const TextRegistration r6(6, {"Ακούμπησε οπουδήποτε!", "Touch anywhere!", "ROMANIAN INFO",
                              "Ακούμπησε την ίδια\nτη λέξη \"οπουδήποτε\"!", "Touch the word\n\"anywhere\" itself!",
                              "ROMANIAN HELP"});

// Here the numbers on the balloons set the order, from 1 to 5, where level 3 goes by position.
const TextRegistration r9(9, {"Σκάσε τα μπαλόνια\nμε τη σωστή σειρά!", "Pop the balloons\nin the correct order!",
                              "ROMANIAN INFO", "Σκάσε τα με τη σειρά\nτων αριθμών τους,\nαπό το 1 ως το 5!",
                              "Pop them in the order\nof their numbers,\nfrom 1 to 5!", "ROMANIAN HELP"});

// The (x2) belongs to the last green alone, which makes six taps: blue, yellow, green, blue,
// green, green. The hint writes them all out, so a change of the sequence has to be made in both
// forms and both languages.
const TextRegistration r15(
    15, {"Μπλε, κίτρινο, πράσινο,\nμπλε, πράσινο (x2)!", "Blue, yellow, green,\nblue, green (x2)!", "ROMANIAN INFO",
         "Μπλε, κίτρινο, πράσινο,\nμπλε, πράσινο, πράσινο!\nΑν κάνεις λάθος,\nξεκίνα από την αρχή!",
         "Blue, yellow, green,\nblue, green, green!\nAfter a mistake,\nstart over!", "ROMANIAN HELP"});

// The answer is leaving for the menu. The hint describes the button by its picture and its corner,
// so it depends on where that button is drawn.
const TextRegistration r16(16,
                           {"Παραιτήσου!", "Give up!", "ROMANIAN INFO",
                            "Γύρνα στο μενού με το\nκουμπί με το σπιτάκι,\nπάνω αριστερά!",
                            "Go back to the menu with\nthe little house button,\nat the top left!", "ROMANIAN HELP"});

// MAMA in Latin capitals in both languages: the letters of a phone's keypad.
const TextRegistration r19(19, {"Πάρε με τηλέφωνο 777 MAMA!", "Call me 777 MAMA!", "ROMANIAN INFO",
                                "Πάτησε 777 6262\n(6 = M, 2 = A)", "Dial 777 6262\n(6 = M, 2 = A)", "ROMANIAN HELP"});

// The hint names the arrow by both its colour and its direction.
const TextRegistration r20(20, {"Ποιό βελάκι δεν\nταιριάζει!", "Which arrow doesn't\nfit!", "ROMANIAN INFO",
                                "Το μπλε βελάκι\nπου δείχνει αριστερά!", "The blue arrow that\npoints to the left!",
                                "ROMANIAN HELP"});

// "Touch the kitten", reversed letter by letter.
const TextRegistration r22(22, {"ΑΛΥΟΤΑΓ ΝΗΤ ΕΣΗΤΑΠ", "NETTIK EHT HCUOT", "ROMANIAN INFO",
                                "Διάβασε το κείμενο\nανάποδα και πάτησε\nτη γατούλα!",
                                "Read the text backwards\nand touch the kitten!", "ROMANIAN HELP"});

// The order runs from the bottom scoop to the top one: brown, green, yellow, red. The ";" within
// the Greek string is a question mark and part of the text.
const TextRegistration r24(24, {"Πώς φτιάχτηκε\nτο παγωτό;", "How was the\nice cream made?", "ROMANIAN INFO",
                                "Οι μπάλες μπήκαν από\nκάτω προς τα πάνω:\nκαφέ, πράσινη,\nκίτρινη, κόκκινη!",
                                "The scoops went on from\nthe bottom to the top:\nbrown, green,\nyellow, red!",
                                "ROMANIAN HELP"});

}  // namespace
}  // namespace game::infohelp
