/*
 * Measures level texts in characters rather than bytes and compares record fields with expected
 * wording, reporting mismatches as non-fatal GoogleTest failures.
 */
#include "support/LevelTexts.h"

#include <gtest/gtest.h>

#include "infohelp/LevelText.h"

namespace testsupport {

size_t letters(const std::string& s) {
    size_t n = 0;
    // UTF-8 continuation bytes have the form 10xxxxxx, so the mask gives 0x80 for them alone: "Πa"
    // is three bytes and counts 2.
    for (unsigned char c : s) n += (c & 0xC0) != 0x80;  // count every byte that starts a character
    return n;
}

std::vector<std::string> linesOf(const std::string& s) {
    // Starting with one empty line keeps out.back() valid from the first character, and makes an
    // empty text one line, not none.
    std::vector<std::string> out(1);
    for (char c : s) {
        if (c == '\n')
            out.emplace_back();
        else
            out.back().push_back(c);
    }
    return out;
}

void expectWithin(const std::string& text, TextRoom room) {
    EXPECT_FALSE(text.empty());
    const auto lines = linesOf(text);
    EXPECT_LE(lines.size(), room.lines) << text;
    for (const auto& l : lines) EXPECT_LE(letters(l), room.letters) << l;
}

void expectAsWritten(std::initializer_list<AsWritten> cases) {
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level);
        const auto& r = game::infohelp::infohelplvl(c.level);
        if (c.greekinfo) {
            EXPECT_STREQ(r.greekinfo, c.greekinfo);
        }
        if (c.englishinfo) {
            EXPECT_STREQ(r.englishinfo, c.englishinfo);
        }
        if (c.greekhelp) {
            EXPECT_STREQ(r.greekhelp, c.greekhelp);
        }
        if (c.englishhelp) {
            EXPECT_STREQ(r.englishhelp, c.englishhelp);
        }
    }
}

}  // namespace testsupport
