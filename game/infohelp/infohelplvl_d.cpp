// Task lines and hints of levels 51–70.
#include "infohelp/LevelText.h"

namespace game::infohelp {
namespace {

// Each entry is a namespace-scope object built during static initialisation, so its constructor
// runs without any call from this file. The six strings go by position: Greek and English task
// line and a third string, then Greek and English hint and a sixth. They all have the same type,
// so two swapped strings still compile and put text in the wrong place. The number passed first,
// not the variable's name, ties the text to level 51; a copied entry needs both changed.
const TextRegistration r51(51, {"Κάτι είναι λάθος εδώ!", "There is something wrong here!", "ROMANIAN INFO",
                                "Σύρε το 20 στη δεξιά\nπλευρά ή το 37 στην\nαριστερή!",
                                "Move the 20 to the right\nside or the 37 to the\nleft side!", "ROMANIAN HELP"});

// The hint rests on colour mixing: yellow laid over blue gives the green the task line asks for.
// The order matters to the wording, as the yellow marker is the one that moves and the blue one is
// the target.
const TextRegistration r52(52, {"Ακούμπησε τον πράσινο\nμαρκαδόρο!", "Touch the green\nmarker!", "ROMANIAN INFO",
                                "Σύρε τον κίτρινο μαρκαδόρο\nπάνω στον μπλε!\nΚίτρινο και μπλε\nκάνουν πράσινο!",
                                "Move the yellow marker\nonto the blue one!\nYellow and blue\nmakes green!",
                                "ROMANIAN HELP"});

// The Greek hint is two adjacent literals that the compiler joins into one string. A comma between
// them would turn them into two strings and push the English hint one position back.
const TextRegistration r53(53, {"Διόρθωσε την ισότητα!", "Make it correct!", "ROMANIAN INFO",
                                "Ακούμπησε το 15 και κούνησε\nτο δάχτυλο: κρύβεται ένας\nάσσος! Βάλε τον δίπλα\n"
                                "στο μηδέν!",
                                "Touch the 15 and move your\nfinger: an ace is hiding!\nPut it next to the zero!",
                                "ROMANIAN HELP"});

// "τo": the Latin "o" of level 1's line.
const TextRegistration r54(54, {"Πάτησε τo μικρότερο κουμπί!", "Touch the smallest button!", "ROMANIAN INFO",
                                "Το μικρότερο κουμπί είναι\nδίπλα στον αριθμό\nτης πίστας!",
                                "The smallest button is\nnext to the level's\nnumber!", "ROMANIAN HELP"});

// The steps build on each other: with the eyes below the mouth the face is upside down, so turning
// the device by 180 degrees sets it upright and happy. Auto-rotate is named because the step
// depends on that device setting. The first "τo" of the task line ends in a Latin "o" here too, so
// a search typed in Greek misses it.
const TextRegistration r55(55, {"Ακούμπησε τo χαρούμενο\nπρόσωπο!", "Touch the happy face!", "ROMANIAN INFO",
                                "Σύρε τα μάτια κάτω και\nτο στόμα πάνω, γύρισε\nτη συσκευή ανάποδα\n"
                                "(αυτόματη περιστροφή\nανοιχτή) και πάτα το\nχαρούμενο πρόσωπο!",
                                "Move the eyes down and the\nmouth up, turn the device\nupside down (auto-rotate\n"
                                "on) and touch the\nhappy face!",
                                "ROMANIAN HELP"});

// The 9 is plain text and follows nothing by itself; if the number of resets the level waits for
// changes, both hints have to change with it.
const TextRegistration r56(56, {"Ωχ, ωχ, ωχ! Κόλλησε η πίστα;", "Oopsy daisy! Did the level stuck?", "ROMANIAN INFO",
                                "Πάτησε 9 φορές το κουμπί\nμε το βελάκι (επανεκκίνηση)!",
                                "Touch the button with the\narrow (reset) 9 times!", "ROMANIAN HELP"});

// The hint stops at the move and does not name the missing number, unlike hints such as that of
// level 61, which state the answer.
const TextRegistration r57(57, {"Χμμμμ!\nΠοιός αριθμός λείπει τώρα;", "Hmmmm!\nWhich number is missing now?",
                                "ROMANIAN INFO", "Μετακίνησε το ερωτηματικό\nμε το δάχτυλο!",
                                "Move the question mark\nwith your finger!", "ROMANIAN HELP"});

// The English hint opens with "Pinch to zoom!", which the Greek one lacks, so the two do not match
// line for line. Both keep the order of the solution: first enlarge the crate, then put the
// dinosaur in.
const TextRegistration r58(
    58, {"Βάλε τον δεινόσαυρο\nμέσα στο κουτί!", "Move the dinosaur\ninside the crate!", "ROMANIAN INFO",
         "Μεγάλωσε το κουτί με δύο\nδάχτυλα, όπως μια\nφωτογραφία, και βάλε\nμέσα τον δεινόσαυρο!",
         "Pinch to zoom!\nMake the crate bigger,\nlike a photo, and move\nthe dinosaur inside!", "ROMANIAN HELP"});

// Alphabetical order gives the same picture sequence in both languages: Βέλος is Arrow, Γάτα Cat,
// Δεινόσαυρος Dinosaur, Καρδιά Heart, Λάμπα Lamp, Πορτοκάλι Orange, Τρίγωνο Triangle. One touch
// order therefore suits both. A renamed or added picture has to keep its place in both alphabets,
// or the two hints would ask for different orders.
const TextRegistration r59(59,
                           {"Πάτησε τις εικόνες με τη σωστή\nσειρά! Χμμμ... σκέψου!",
                            "Touch the images in the right\norder! Find the pattern!", "ROMANIAN INFO",
                            "Πάτησε τις εικόνες με\nαλφαβητική σειρά! Βέλος,\nΓάτα, Δεινόσαυρος,\nΚαρδιά, Λάμπα,\n"
                            "Πορτοκάλι, Τρίγωνο!",
                            "Touch the images in\nalphabetical order!\nArrow, Cat, Dinosaur,\nHeart, Lamp, Orange,\n"
                            "Triangle!",
                            "ROMANIAN HELP"});

// The last sentence rules out day and night as part of the solution. Level 74 asks for the same
// cat with "again", and there the sun does matter, so the two hints must not be merged.
const TextRegistration r60(60, {"Βοήθησε την γατούλα να\nκοιμηθεί!", "Help the cat to sleep!", "ROMANIAN INFO",
                                "Χάιδεψε τη γατούλα με το\nδάχτυλο, δεξιά και πίσω!\nΔεν την νοιάζει αν είναι\n"
                                "μέρα ή νύχτα!",
                                "Pet the cat with your\nfinger, right and back!\nShe does not care if it is\n"
                                "day or night!",
                                "ROMANIAN HELP"});

// The total is the sum of the two groups: 6 stacked stars + 8 under the box = 14. A change to
// either group has to reach the total in both languages.
const TextRegistration r61(61, {"Πόσα αστεράκια υπάρχουν;", "Count the stars!", "ROMANIAN INFO",
                                "Έξι μεγάλα αστέρια, το ένα\nπίσω από το άλλο, και οκτώ\nκάτω από το κουτί ανάμεσα\n"
                                "στο + και στο -!\nΣύνολο 14.",
                                "Six big stars, each behind\nanother, and eight more\nunder the box between\n"
                                "+ and -! 14 in all.",
                                "ROMANIAN HELP"});

// The answer is typed, so the word in each hint is the one to enter in that language: ΚΛΕΙΔΙ or
// KEY. The button's caption differs as well, ΕΙΣΑΓΩΓΗ or CHECK, and must read as it does on the
// screen.
const TextRegistration r62(62, {"Τι χρειάζεσαι;", "What do you need?", "ROMANIAN INFO",
                                "Ένα κλειδί για το λουκέτο!\nΓράψε ΚΛΕΙΔΙ και πάτα\nΕΙΣΑΓΩΓΗ!",
                                "A key for the padlock!\nType KEY and touch\nCHECK!", "ROMANIAN HELP"});

// Three fires take two merges: the first two make a new one, and that one goes onto the third. The
// biggest fire exists only after the second merge, hence the touch comes last.
const TextRegistration r63(63, {"Ακούμπησε τη μεγαλύτερη\nφωτιά!", "Touch the biggest fire!", "ROMANIAN INFO",
                                "Σύρε μια φωτιά πάνω σε\nμια άλλη, μετά τη νέα\nπάνω στην τρίτη, και πάτα\n"
                                "τη μεγαλύτερη φωτιά!",
                                "Drop one fire onto another,\nthen the new one onto the\nthird, and touch the\n"
                                "biggest fire!",
                                "ROMANIAN HELP"});

// "thrash" stands as the level was written.
const TextRegistration r64(64, {"Πέταξε το σκουπίδι στο\nκαλάθι!", "Throw the thrash inside\nthe can!", "ROMANIAN INFO",
                                "Πάτα το σκουπίδι να πέσει.\nΣύρε τη μπλε μπάρα κάτω\nαπό αυτό για να αναπηδήσει\n"
                                "μέχρι το καλάθι!",
                                "Touch the trash to drop it.\nDrag the blue bar under it\nso that it bounces\n"
                                "into the can!",
                                "ROMANIAN HELP"});

// The 14 coins are a fact about this level's piggybank; nothing here links them to the 14 stars of
// level 61, so each can change alone.
const TextRegistration r65(65, {"Βάλε τα νομίσματα μέσα στον\nκουμπαρά!", "Put the coins inside the\npiggybank!",
                                "ROMANIAN INFO",
                                "Βάλε τα νομίσματα στον\nκουμπαρά και πάτα τον\nμέχρι να σπάσει! Μέσα\n"
                                "έχει 14 νομίσματα.",
                                "Put the coins in the\npiggybank and touch it\nuntil it breaks! There\n"
                                "are 14 coins inside.",
                                "ROMANIAN HELP"});

// The answer is given as digit and as word, which leaves no doubt between a zero and the letter O.
const TextRegistration r66(66, {"Μέτρησε τα άλογα!", "Count the horses!", "ROMANIAN INFO",
                                "Κοίτα καλά: είναι όλοι\nμονόκεροι! Η απάντηση\nείναι 0 (μηδέν).",
                                "Look closely: they are all\nunicorns! The answer\nis 0 (zero).", "ROMANIAN HELP"});

// "This text" is the task line itself, which is also the thing to drag. Once it lies below the
// apple, the apple is over the text and the sentence has become true.
const TextRegistration r67(67, {"Ακούμπησε το μήλο πάνω\nαπό αυτό το κείμενο!", "Touch the apple over this text!",
                                "ROMANIAN INFO", "Σύρε αυτό το κείμενο κάτω\nαπό το μήλο και μετά\nπάτα το μήλο!",
                                "Drag this text below the\napple, then touch\nthe apple!", "ROMANIAN HELP"});

// "τo": the Latin "o" of level 1's line.
const TextRegistration r68(68, {"Πάτησε τo κίτρινο και μετά\nτο μπλε κουμπί! Κάποιος\nπήγε βόλτα!",
                                "Touch the yellow and\nthen the blue button!", "ROMANIAN INFO",
                                "Το κίτρινο κουμπί πήγε\nστο αρχικό μενού! Πάτησέ\nτο εκεί, γύρνα στην πίστα\n"
                                "και πάτα το μπλε!",
                                "The yellow button went to\nthe title menu! Touch it\nthere, come back to this\n"
                                "level and touch the blue!",
                                "ROMANIAN HELP"});

// The answer is the dish, the one thing there that cannot be eaten; the food comes off first and
// the touch follows.
const TextRegistration r69(69, {"Τι δεν τρώγεται;", "What isn't edible?", "ROMANIAN INFO",
                                "Σύρε όλα τα φαγητά έξω\nαπό το πιάτο και πάτα\nτο πιάτο!",
                                "Drag all the food off\nthe dish, then touch\nthe dish!", "ROMANIAN HELP"});

// The hint depends on the entry's own number: the 0 to touch is the last digit of 70. Under a
// level number without a 0, such as 71, the hint could not be followed.
const TextRegistration r70(70, {"Πόσοι κουβάδες έχουν\nνερό;", "How many buckets have\nwater inside?", "ROMANIAN INFO",
                                "Κανένας! Πάτα το 0 του\nαριθμού της πίστας!",
                                "None! Touch the 0 of\nthe level's number!", "ROMANIAN HELP"});

}  // namespace
}  // namespace game::infohelp
