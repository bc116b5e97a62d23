/*
 * Evaluates typed-in arithmetic by recursive descent: whole calls expression, which calls term,
 * then factor, and all of them move one shared position through the text. A failure at any depth
 * throws SyntaxError, which evalExp turns into an error result. charMathOperation rewrites quoted
 * characters as numbers first and then takes the same path.
 */
#include "VantelLib/StringUtils.h"

#include <cstdlib>

#include "VantelLib/Pattern.h"

namespace VantelLib::StringUtils {
namespace {

struct SyntaxError {};

class Parser {
public:
    explicit Parser(std::string_view text) : s_(text) {}

    double whole() {
        skipSpace();
        double v = expression();
        // Text left over is an error, so "1 2" fails instead of giving 1.
        if (pos_ != s_.size()) throw SyntaxError{};
        return v;
    }

private:
    void skipSpace() {
        while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\n' || s_[pos_] == '\t')) ++pos_;
    }

    bool eat(char c) {
        if (pos_ < s_.size() && s_[pos_] == c) {
            ++pos_;
            skipSpace();
            return true;
        }
        return false;
    }

    static bool digit(char c) { return c >= '0' && c <= '9'; }

    double number() {
        std::size_t start = pos_;
        // The minus belongs to the number only when a digit follows directly: "2--3" gives 5,
        // while "- 3" is refused.
        if (pos_ < s_.size() && s_[pos_] == '-') ++pos_;
        std::size_t digitsAt = pos_;
        while (pos_ < s_.size() && digit(s_[pos_])) ++pos_;
        if (pos_ == digitsAt) throw SyntaxError{};
        // strtod needs a terminated string, and the copy ends at the last digit, so it cannot read
        // on into something like "e3".
        double v = std::strtod(std::string(s_.substr(start, pos_ - start)).c_str(), nullptr);
        skipSpace();
        return v;
    }

    double factor() {
        if (eat('(')) {
            // Limits the recursion on long runs of "(". The count drops again at ")", so only
            // nesting adds up, not groups side by side.
            if (++depth_ > kMaxNesting) throw SyntaxError{};
            double v = expression();
            if (!eat(')')) throw SyntaxError{};
            --depth_;
            return v;
        }
        return number();
    }

    double term() {
        double v = factor();
        for (;;) {
            if (eat('*'))
                v *= factor();
            else if (eat('/'))
                v /= factor();
            else
                return v;
        }
    }

    // Folds from the left, so "10-4-3" gives 3; products are already complete in term, so "2+3*4"
    // gives 14.
    double expression() {
        double v = term();
        for (;;) {
            if (eat('+'))
                v += term();
            else if (eat('-'))
                v -= term();
            else
                return v;
        }
    }

    std::string_view s_;
    std::size_t pos_ = 0;
    int depth_ = 0;
};

}  // namespace

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    return Pattern::split(text, separator);
}

EvalResult evalExp(std::string_view text) {
    try {
        return {Parser(text).whole(), {}};
    } catch (const SyntaxError&) {
        return {0, "syntax error"};
    }
}

EvalResult charMathOperation(std::string_view text) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        // A quote without a partner is copied as it stands, and evalExp then rejects it.
        std::size_t close = text[i] == '\'' ? text.find('\'', i + 1) : std::string_view::npos;
        if (close == std::string_view::npos) {
            out += text[i++];
            continue;
        }
        // Only the first byte of a run counts: "'a'+1" becomes "97+1". The unsigned type keeps
        // bytes above 127 from turning negative.
        unsigned char code = close == i + 1 ? '\'' : static_cast<unsigned char>(text[i + 1]);
        out += std::to_string(code);
        i = close + 1;
    }
    return evalExp(out);
}

}  // namespace VantelLib::StringUtils
