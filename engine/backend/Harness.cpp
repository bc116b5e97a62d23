/*
 * Drives the app from a text script, one command a line. run reads the lines and hands each to
 * execute, which splits it into words, checks the numbers, queues input on the app and steps it so
 * that the input is handled before the next line. An empty string means success; any other result
 * is an error message, which run prints with the line number before it stops. Time passes only
 * through steps, so a script does not depend on the real clock.
 */
#include "engine/backend/Harness.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <sstream>

#include "engine/app/App.h"
#include "engine/backend/Backend.h"
#include "engine/backend/Dump.h"

namespace eng {

namespace {
// An optional sign, digits with an optional fraction, an optional exponent: "12", "-0.5",
// ".5", "1e-45". No hexadecimal, no "inf" or "nan", nothing after the number.
bool plainDecimal(const std::string& s) {
    size_t i = 0;
    auto digits = [&] {
        const size_t from = i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i;
        return i - from;
    };
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    size_t mantissa = digits();
    if (i < s.size() && s[i] == '.') {
        ++i;
        mantissa += digits();
    }
    // Digits on either side of the point will do, so "5." and ".5" pass, while "." and "-" do not.
    if (mantissa == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
        if (digits() == 0) return false;
    }
    return i == s.size();
}

// stoi throws on text without a number and on overflow, and stops quietly at the first other
// character; comparing the length used rejects "3x".
bool toInt(const std::string& s, int& out) {
    try {
        size_t used = 0;
        out = std::stoi(s, &used);
        return used == s.size();
    } catch (...) {
        return false;
    }
}

bool parsePhase(const std::string& s, TouchPhase& p) {
    if (s == "began")
        p = TouchPhase::Began;
    else if (s == "moved")
        p = TouchPhase::Moved;
    else if (s == "ended")
        p = TouchPhase::Ended;
    else if (s == "cancelled")
        p = TouchPhase::Cancelled;
    else
        return false;
    return true;
}

}  // namespace

ScriptRunner::ScriptRunner(HeadlessBackend& backend, std::ostream& out) : backend_(backend), out_(out) {}

// Rounds up to whole frames, and to at least one, so a wait of 0 still steps once. The small
// amount taken off keeps an exact multiple of the frame time from gaining a frame through
// rounding.
int ScriptRunner::framesFor(double ms) { return std::max(1, int(std::ceil((ms - 1e-6) / App::frameMs))); }

void ScriptRunner::advance(double ms) {
    // Counted in frames, not read off the clock: the clock stands still while suspended.
    App& a = app();
    for (int i = framesFor(ms); i > 0 && !a.exitRequested(); --i) a.step();
}

std::string ScriptRunner::execute(const std::string& raw) {
    // Everything from the first # on is a comment, even in the middle of a word. A line left empty
    // succeeds without stepping the app.
    std::string line = raw.substr(0, raw.find('#'));
    std::istringstream ss(line);
    std::vector<std::string> w;
    for (std::string t; ss >> t;) w.push_back(t);
    if (w.empty()) return "";
    const std::string& cmd = w[0];
    auto n = w.size();
    App& a = app();
    float f[5];
    // Every command reads its numbers alike: coordinates within kMaxCoordinate either way,
    // times from 0 to kMaxTimeMs.
    std::string bad;
    // Word i lands in f[i - 1], since word 0 is the command; f therefore has room for words 1 to
    // 5. On failure the reason is left in bad.
    auto number = [&](size_t i, double lo, double hi, const std::string& range, const char* what) {
        const std::string said = std::string(what) + " " + w[i];
        if (!plainDecimal(w[i])) {
            bad = said + " is not a plain decimal number";
            return false;
        }
        // Read in double, so that a tiny number reads as about 0 rather than failing; a huge
        // one reads as infinity and is out of range.
        const double d = std::strtod(w[i].c_str(), nullptr);
        // Written as a negated "inside" test, so that a value that compares false with everything
        // would be refused as well.
        if (!(d >= lo && d <= hi)) {
            bad = said + " is out of " + range;
            return false;
        }
        f[i - 1] = float(d);
        return true;
    };
    const std::string coordinates = "±" + std::to_string(long(kMaxCoordinate));
    const std::string times = "0 to " + std::to_string(long(kMaxTimeMs));
    auto point = [&](size_t i) {
        // The && stops at the first bad word, so the message names that one and is not overwritten
        // by a later one.
        return number(i, -kMaxCoordinate, kMaxCoordinate, coordinates, "coordinate") &&
               number(i + 1, -kMaxCoordinate, kMaxCoordinate, coordinates, "coordinate");
    };
    auto time = [&](size_t i) { return number(i, 0, kMaxTimeMs, times, "time"); };
    auto numbers = [&](bool ok) {
        if (!ok && bad.empty()) bad = "cannot read '" + line + "'";
        return ok;
    };

    if (cmd == "wait" && n == 2) {
        if (!numbers(time(1))) return bad;
        advance(f[0]);
    } else if (cmd == "tap" && n == 3) {
        if (!numbers(point(1))) return bad;
        a.queueTouch(kScriptTouch, TouchPhase::Began, f[0], f[1]);
        // Began and Ended each get a step of their own, so the app sees the finger down for a
        // frame instead of both phases at once.
        a.step();
        a.queueTouch(kScriptTouch, TouchPhase::Ended, f[0], f[1]);
        a.step();
    } else if (cmd == "press" && n == 4) {
        if (!numbers(point(1) && time(3))) return bad;
        a.queueTouch(kScriptTouch, TouchPhase::Began, f[0], f[1]);
        a.step();
        advance(f[2]);
        a.queueTouch(kScriptTouch, TouchPhase::Ended, f[0], f[1]);
        a.step();
    } else if (cmd == "drag" && (n == 5 || n == 6)) {
        if (!numbers(point(1) && point(3) && (n == 5 || time(5)))) return bad;
        double ms = n == 6 ? f[4] : 300;
        // Rounds to the nearest frame count, unlike framesFor. At least one step is needed, as the
        // loop divides by it.
        int steps = std::max(1, int(std::lround(ms / App::frameMs)));
        a.queueTouch(kScriptTouch, TouchPhase::Began, f[0], f[1]);
        a.step();
        // Starts at 1 because Began already stands at the start point. From 0 to 100 in 4 steps
        // the moves go to 25, 50, 75 and 100, and Ended then repeats the end point.
        for (int i = 1; i <= steps; ++i) {
            float k = float(i) / float(steps);
            a.queueTouch(kScriptTouch, TouchPhase::Moved, f[0] + (f[2] - f[0]) * k, f[1] + (f[3] - f[1]) * k);
            a.step();
        }
        a.queueTouch(kScriptTouch, TouchPhase::Ended, f[2], f[3]);
        a.step();
    } else if (cmd == "touch" && n == 5) {
        int id = 0;
        TouchPhase p;
        // Ids stop below kScriptTouch, which tap, press and drag use for their own finger, so a
        // scripted touch held down meanwhile cannot be mistaken for it.
        if (!toInt(w[1], id) || id < 0 || id >= kScriptTouch)
            return "touch id " + w[1] + " is not a number from 0 to " + std::to_string(kScriptTouch - 1);
        if (!parsePhase(w[2], p)) return "touch phase " + w[2] + " is not began, moved, ended or cancelled";
        if (!point(3)) return bad;
        // The coordinates are words 3 and 4 here and were read into f[2] and f[3].
        f[0] = f[2];
        f[1] = f[3];
        a.queueTouch(id, p, f[0], f[1]);
        a.step();
    } else if (cmd == "key" && n == 2 &&
               (w[1] == "back" || w[1] == "menu" || w[1] == "volumeUp" || w[1] == "volumeDown")) {
        a.queueKey(w[1], "down");
        a.step();
        a.queueKey(w[1], "up");
        a.step();
    } else if (cmd == "shake" && n == 1) {
        MotionEvent m;
        m.isShake = true;
        a.queueMotion(m);
        a.step();
    } else if (cmd == "orient" && n == 2 &&
               (w[1] == "portrait" || w[1] == "portraitUpsideDown" || w[1] == "landscapeLeft" ||
                w[1] == "landscapeRight" || w[1] == "faceUp" || w[1] == "faceDown")) {
        a.queueOrientation(w[1]);
        a.step();
    } else if ((cmd == "suspend" || cmd == "resume") && n == 1) {
        a.queueSystem(cmd == "suspend" ? "applicationSuspend" : "applicationResume");
        a.step();
    } else if (cmd == "dump" && n == 1) {
        out_ << dumpTree();
    } else if (cmd == "screenshot" && n == 2) {
        if (!backend_.screenshot(w[1])) return "cannot write " + w[1];
    } else if (cmd == "quit" && n == 1) {
        a.requestExit();
        quit_ = true;
    } else if (auto it = extra_.find(cmd); it != extra_.end()) {
        return it->second({w.begin() + 1, w.end()});
    } else {
        return "cannot read '" + line + "'";
    }
    return "";
}

// Stops at the first line that fails and returns 1; the end of the input, quit and an exit asked
// for by the app all return 0. Blank and comment lines are counted too, so the number printed
// matches the script.
int ScriptRunner::run(std::istream& in, const std::string& sourceName) {
    std::string line;
    int number = 0;
    while (!quit_ && std::getline(in, line)) {
        ++number;
        std::string err = execute(line);
        // Flushed after every line, so that a dump is out before an error message or the next
        // command.
        out_.flush();
        if (!err.empty()) {
            std::cerr << sourceName << ":" << number << ": " << err << std::endl;
            return 1;
        }
        // The app can ask to exit during any step, not just through quit, and the remaining lines
        // are then left unread.
        if (app().exitRequested()) break;
    }
    return 0;
}

}  // namespace eng
