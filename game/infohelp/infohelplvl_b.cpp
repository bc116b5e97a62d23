// Task lines and hints of levels 7, 8, 10–14, 17, 18, 21, 23 and 25.
#include "infohelp/LevelText.h"

namespace game::infohelp {
namespace {

// The moon is the trap: a player who counts it with the planets gets 12 instead of 11.
const TextRegistration r7(7, {"Μέτρησε τους πλανήτες!", "Count the planets!", "ROMANIAN INFO",
                              "Η απάντηση είναι 11 (έντεκα).\nΤο φεγγάρι δεν είναι\nπλανήτης!",
                              "The answer is 11 (eleven).\nThe moon is not a planet!", "ROMANIAN HELP"});

// Word for word the task line of level 1 (the Latin "o"s included).
const TextRegistration r8(8,
                          {"Πάτησε τo κόκκινo κουμπί!", "Touch the red button!", "ROMANIAN INFO",
                           "Σύρε το μπλε κουμπί στην άκρη\nκαι πάτα το κόκκινο\nαπό κάτω!",
                           "Drag the blue button aside\nand touch the red one\nhidden beneath it!", "ROMANIAN HELP"});

// The flame to drag is the one beside the title, away from the cake, which is why the hint says
// where to find it as well as where to take it.
const TextRegistration r10(10,
                           {"Άναψε το κερί!", "Light the candle!", "ROMANIAN INFO",
                            "Σύρε τη φλόγα δίπλα στον\nτίτλο κοντά στο κερί\nτης τούρτας!",
                            "Drag the flame next to the\ntitle close to the candle\non the cake!", "ROMANIAN HELP"});

// The hint names auto-rotate because the solution relies on the screen turning with the device.
// Levels 21, 28 and 44 carry the same condition in their hints.
const TextRegistration r11(11,
                           {"Πάτησε το πάνω βέλος!", "Touch the up arrow!", "ROMANIAN INFO",
                            "Γύρισε τη συσκευή ανάποδα\n(με την αυτόματη περιστροφή\nανοιχτή) και πάτα\nτο βέλος!",
                            "Turn the device upside down\n(auto-rotate on) and\ntouch the arrow!", "ROMANIAN HELP"});

// The task line mentions neither the apple nor the shaking, so the hint has to give both. Levels
// 25 and 41 ask for a shake too.
const TextRegistration r12(12, {"Το άλογο πεινάει!", "The horse is hungry!", "ROMANIAN INFO",
                                "Κούνησε τη συσκευή για να\nπέσει το μήλο!",
                                "Shake the device so that\nthe apple falls!", "ROMANIAN HELP"});

// Neighbouring literals without a comma join into one string, so each hint here is a single field.
// A comma put between the halves would give too many fields and fail to compile; a comma lost
// between two fields would merge them and leave the last pointer null. The total of 24 includes
// the level number and the number by the heart, so it depends on more than the puzzle's own
// picture.
const TextRegistration r13(13, {"Μέτρησε τους αριθμούς!", "Count the numbers!", "ROMANIAN INFO",
                                "Μέτρα τους αριθμούς της\nοθόνης, τον αριθμό δίπλα\nστην καρδιά, τον αριθμό της\n"
                                "πίστας και τους αριθμούς\nμέσα στα κουτάκια!\nΣύνολο 24.",
                                "Count the numbers on the\nscreen, the number by the\nheart, the level number and\n"
                                "the numbers in the boxes!\n24 in all.",
                                "ROMANIAN HELP"});

// The touch has to come before the comet lands; the hint states that limit without a time in
// seconds.
const TextRegistration r14(14, {"Σώσε τον δεινόσαυρο!", "Save the dinosaur!", "ROMANIAN INFO",
                                "Πάτησε τον κομήτη με το\nδάχτυλο πριν πέσει!",
                                "Touch the comet with your\nfinger before it lands!", "ROMANIAN HELP"});

// The task line is the puzzle: ";" is the Greek question mark.
const TextRegistration r17(17, {"1 + 1 + 1 - 1 + 2 + 2 + 2 = ;", "1 + 1 + 1 - 1 + 2 + 2 + 2 = ?", "ROMANIAN INFO",
                                "Η απάντηση είναι 8 (οκτώ).", "The answer is 8 (eight).", "ROMANIAN HELP"});

// The count of 22 is plain text in both hints, so a different number of touches means editing each
// language. The hint also carries the second rule, that the horse must not be touched.
const TextRegistration r18(18, {"Σπάσε τον πάγο και\nσώσε το άλογο!", "Break the ice\nand save the horse!",
                                "ROMANIAN INFO", "Πάτησε τον πάγο 22 φορές,\nαλλά μην αγγίξεις\nτο άλογο!",
                                "Touch the ice 22 times,\nbut do not touch the horse!", "ROMANIAN HELP"});

// Two steps in a fixed order: turn the device first, then lift the crate with a finger.
const TextRegistration r21(21, {"Σήκωσε το κιβώτιο!", "Lift the crate", "ROMANIAN INFO",
                                "Γύρισε τη συσκευή ανάποδα\n(αυτόματη περιστροφή ανοιχτή)\nκαι σήκωσε το κιβώτιο\n"
                                "με το δάχτυλο!",
                                "Turn the device upside down\n(auto-rotate on) and lift\nthe crate with your finger!",
                                "ROMANIAN HELP"});

// A long touch on the hole is wanted, not a tap. The hint says "a few seconds" and no figure, so
// it holds for small changes of the time.
const TextRegistration r23(23, {"Βοήθησε το μπαλόνι!", "Help the balloon!", "ROMANIAN INFO",
                                "Έχει μια τρύπα! Κράτα το\nδάχτυλο πάνω της για\nλίγα δευτερόλεπτα!",
                                "There is a hole! Keep your\nfinger on it for a few\nseconds!", "ROMANIAN HELP"});

// The two task lines differ: the Greek one says to put out the candle and take the cake, the
// English one to take the cake without getting burned. Both hints give the same solution, the
// shake first and the touch after it.
const TextRegistration r25(25, {"Σβήσε το κερί και\nπάρε την τούρτα!", "Take the cake without\ngetting burned!",
                                "ROMANIAN INFO", "Κούνησε τη συσκευή και\nμετά πάτα την τούρτα!",
                                "Shake the device, then\ntouch the cake!", "ROMANIAN HELP"});

}  // namespace
}  // namespace game::infohelp
