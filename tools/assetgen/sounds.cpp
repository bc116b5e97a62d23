#include "tools/assetgen/sounds.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

extern char** environ;

namespace assetgen {
namespace {

constexpr double kPi = 3.14159265358979323846;

enum class Wave { Sine, Triangle, Square, Saw };

// A fixed-seed generator, so the same build gives the same sounds.
struct Noise {
    uint32_t state;
    explicit Noise(uint32_t seed) : state(seed) {}
    float next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

double waveAt(Wave w, double phase) {  // phase in cycles
    double p = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine: return std::sin(2 * kPi * p);
        case Wave::Triangle: return 4 * std::abs(p - 0.5) - 1;
        case Wave::Square: return p < 0.5 ? 1 : -1;
        case Wave::Saw: return 2 * p - 1;
    }
    return 0;
}

// One note: frequency glides exponentially from f0 to f1; attack then exponential decay.
struct Tone {
    double start, length;  // seconds
    double f0, f1;
    double gain;
    Wave wave = Wave::Sine;
    double attack = 0.005;
    double decay = 0;    // time constant in seconds; 0 = hold then release at the end
    double vibrato = 0;  // depth in semitones at 6 Hz
};

// A buffer of `seconds`; with `wrap` the notes that run past the end continue at the start,
// which is what makes a loop join without a seam.
struct Mix {
    std::vector<float> s;
    bool wrap;
    Mix(double seconds, bool wrapAround = false)
        : s(static_cast<size_t>(std::lround(seconds * kSampleRate)), 0.0f), wrap(wrapAround) {}

    void add(size_t i, double v) {
        if (wrap) i %= s.size();
        if (i < s.size()) s[i] += static_cast<float>(v);
    }

    void tone(const Tone& t) {
        size_t n = static_cast<size_t>(t.length * kSampleRate), at = static_cast<size_t>(t.start * kSampleRate);
        double phase = 0, release = std::min(0.02, t.length / 4);
        for (size_t i = 0; i < n; ++i) {
            double time = static_cast<double>(i) / kSampleRate;
            double f = t.f0 * std::pow(t.f1 / t.f0, time / t.length);
            if (t.vibrato) f *= std::pow(2.0, t.vibrato / 12 * std::sin(2 * kPi * 6 * time));
            phase += f / kSampleRate;
            double env = std::min(1.0, time / t.attack) * std::min(1.0, (t.length - time) / release);
            if (t.decay > 0) env *= std::exp(-time / t.decay);
            add(at + i, t.gain * env * waveAt(t.wave, phase));
        }
    }

    // Noise through a one-pole low-pass (cutoff in Hz), optionally high-passed too.
    void noise(double start, double length, double gain, double decay, double lowpass, double highpass, uint32_t seed) {
        Noise rnd(seed);
        double a = 1 - std::exp(-2 * kPi * lowpass / kSampleRate), h = 1 - std::exp(-2 * kPi * highpass / kSampleRate);
        double lp = 0, hp = 0;
        size_t n = static_cast<size_t>(length * kSampleRate), at = static_cast<size_t>(start * kSampleRate);
        for (size_t i = 0; i < n; ++i) {
            double time = static_cast<double>(i) / kSampleRate;
            lp += a * (rnd.next() - lp);
            hp += h * (lp - hp);
            double env = std::min(1.0, time / 0.002) * std::exp(-time / decay) * std::min(1.0, (length - time) / 0.01);
            add(at + i, gain * env * (highpass > 0 ? lp - hp : lp));
        }
    }

    std::vector<float> done(double peak = 0.8) {
        float m = 0;
        for (float v : s) m = std::max(m, std::abs(v));
        if (m > 0)
            for (float& v : s) v *= static_cast<float>(peak / m);
        return std::move(s);
    }
};

double note(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

std::vector<float> tap() {
    Mix m(0.09);
    m.tone({0, 0.06, 1800, 1200, 0.7, Wave::Sine, 0.001, 0.012});
    m.noise(0, 0.02, 0.4, 0.004, 6000, 1500, 11);
    return m.done(0.7);
}

// Two short flat beeps, the second lower: "no".
std::vector<float> refusal() {
    Mix m(0.42);
    m.tone({0.0, 0.15, 622, 622, 0.5, Wave::Square, 0.004});
    m.tone({0.2, 0.2, 466, 466, 0.5, Wave::Square, 0.004});
    return m.done(0.6);
}

// Bright rising arpeggio with a sparkle on top.
std::vector<float> win() {
    Mix m(0.7);
    const int notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
        m.tone({i * 0.07, 0.4, note(notes[i]), note(notes[i]), 0.5, Wave::Sine, 0.003, 0.15});
        m.tone({i * 0.07, 0.3, note(notes[i] + 12), note(notes[i] + 12), 0.15, Wave::Triangle, 0.003, 0.08});
    }
    return m.done();
}

// A dull, falling "wah-wah".
std::vector<float> wrongMove() {
    Mix m(0.75);
    m.tone({0.0, 0.3, note(55), note(53), 0.5, Wave::Triangle, 0.01, 0, 0.15});
    m.tone({0.3, 0.42, note(52), note(45), 0.5, Wave::Triangle, 0.01, 0.3, 0.25});
    return m.done(0.7);
}

// A crowd: many voices gliding up in a "wooo", over a wash of clapping noise.
std::vector<float> cheer() {
    Mix m(0.95);
    Noise rnd(7);
    for (int v = 0; v < 14; ++v) {
        double f = 170 + 130 * (rnd.next() + 1), start = 0.04 * (rnd.next() + 1);
        m.tone({start, 0.8 - start, f, f * 1.35, 0.08, Wave::Saw, 0.08, 0.6, 0.4});
    }
    for (int c = 0; c < 40; ++c) m.noise(0.45 * (rnd.next() + 1), 0.05, 0.25, 0.012, 5000, 900, 100 + c);
    m.noise(0, 0.95, 0.25, 0.5, 2500, 300, 5);
    return m.done(0.7);
}

// A sharp snap followed by a few splinters.
std::vector<float> crack() {
    Mix m(0.35);
    m.noise(0, 0.2, 1.0, 0.025, 9000, 800, 3);
    Noise rnd(9);
    for (int i = 0; i < 6; ++i) m.noise(0.03 + 0.12 * (rnd.next() + 1), 0.03, 0.35, 0.006, 7000, 1500, 20 + i);
    m.tone({0, 0.08, 900, 300, 0.3, Wave::Saw, 0.001, 0.02});
    return m.done(0.85);
}

// A deep thump with a soft slap at the front.
std::vector<float> punch() {
    Mix m(0.3);
    m.tone({0, 0.25, 160, 45, 1.0, Wave::Sine, 0.002, 0.08});
    m.noise(0, 0.06, 0.6, 0.015, 2500, 0, 4);
    return m.done(0.9);
}

std::vector<float> newTile() {
    Mix m(0.14);
    m.tone({0, 0.12, 700, 1100, 0.6, Wave::Sine, 0.003, 0.04});
    return m.done(0.6);
}

std::vector<float> merge(int root) {
    Mix m(0.32);
    m.tone({0, 0.3, note(root), note(root), 0.5, Wave::Sine, 0.002, 0.09});
    m.tone({0.06, 0.25, note(root + 7), note(root + 7), 0.35, Wave::Sine, 0.002, 0.08});
    return m.done(0.6);
}
std::vector<float> merge3() { return merge(76); }
std::vector<float> merge5() { return merge(79); }

// A short fanfare on a major chord, for reaching 2048.
std::vector<float> success() {
    Mix m(0.95);
    const int notes[] = {67, 72, 76, 79};
    for (int i = 0; i < 4; ++i)
        m.tone({i * 0.09, 0.25, note(notes[i]), note(notes[i]), 0.4, Wave::Triangle, 0.004, 0.12});
    for (int n : {72, 76, 79, 84}) m.tone({0.38, 0.55, note(n), note(n), 0.3, Wave::Triangle, 0.01, 0.35, 0.1});
    return m.done();
}

std::vector<float> click() {
    Mix m(0.05);
    m.noise(0, 0.03, 0.8, 0.005, 8000, 2000, 13);
    m.tone({0, 0.03, 2500, 2000, 0.5, Wave::Sine, 0.0005, 0.006});
    return m.done(0.7);
}

std::vector<float> cantMove() {
    Mix m(0.32);
    m.tone({0, 0.3, 196, 175, 0.5, Wave::Square, 0.005, 0.2});
    m.tone({0, 0.3, 201, 179, 0.3, Wave::Saw, 0.005, 0.2});
    return m.done(0.6);
}

// The menu music: 16 bars at 120 beats a minute (32 s), C - Am - F - G with bass, chords,
// a plucked arpeggio and a light melody; rendered into a wrap-around buffer.
std::vector<float> menuMusic() {
    const double beat = 0.5, bar = 4 * beat;
    const int bars = 16;
    Mix m(bars * bar, true);
    const int roots[4] = {48, 45, 41, 43};  // C, A, F, G (bass octave)
    const int chords[4][3] = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}};
    const int melody[4][8] = {{76, 74, 72, 74, 76, 76, 76, -1},
                              {72, 74, 76, 72, 69, -1, 69, -1},
                              {69, 72, 77, 76, 74, 72, 69, -1},
                              {71, 72, 74, 79, 74, -1, 71, -1}};
    for (int b = 0; b < bars; ++b) {
        int c = b % 4;
        double t0 = b * bar;
        for (int q = 0; q < 4; ++q)
            m.tone({t0 + q * beat, beat * 0.9, note(roots[c]), note(roots[c]), q % 2 ? 0.18 : 0.25, Wave::Triangle,
                    0.01, 0.4});
        for (int n : chords[c]) m.tone({t0, bar, note(n), note(n), 0.05, Wave::Triangle, 0.2, 1.5});
        for (int e = 0; e < 8; ++e) {
            int n = chords[c][e % 3] + 12 * (e / 3 % 2);
            m.tone({t0 + e * beat / 2, 0.35, note(n), note(n), 0.07, Wave::Sine, 0.002, 0.12});
        }
        if (b >= 4 && b < 12)  // melody in the middle half, so the loop point is calm
            for (int e = 0; e < 8; ++e)
                if (melody[c][e] > 0)
                    m.tone({t0 + e * beat / 2, beat * 0.9, note(melody[c][e]), note(melody[c][e]), 0.12, Wave::Sine,
                            0.01, 0.35, 0.1});
        m.noise(t0 + beat, 0.1, 0.05, 0.03, 8000, 3000, 200 + b);
        m.noise(t0 + 3 * beat, 0.1, 0.05, 0.03, 8000, 3000, 300 + b);
    }
    return m.done(0.7);
}

}  // namespace

const std::vector<SoundRecipe>& soundTable() {
    static const std::vector<SoundRecipe> table = {
        {"audio/touch1.mp3", tap, false},        {"audio/twotone.mp3", refusal, false},
        {"audio/point.mp3", win, false},         {"audio/loose.mp3", wrongMove, false},
        {"audio/wowcroud.mp3", cheer, false},    {"audio/crack.mp3", crack, false},
        {"audio/punch.mp3", punch, false},       {"audio/brittlerille.mp3", menuMusic, true},
        {"sounds/Button 5.mp3", newTile, false}, {"sounds/Event 2.mp3", success, false},
        {"sounds/Right 3.mp3", merge3, false},   {"sounds/Right 5.mp3", merge5, false},
        {"sounds/click3.mp3", click, false},     {"sounds/negativebeep.mp3", cantMove, false},
    };
    return table;
}

void writeWav(const std::string& file, const std::vector<float>& samples) {
    std::ofstream out(file, std::ios::binary);
    if (!out) throw std::runtime_error("cannot write " + file);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    u32(36 + bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);  // PCM
    u16(1);  // mono
    u32(kSampleRate);
    u32(kSampleRate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(bytes);
    for (float v : samples) {
        auto s = static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767));
        out.write(reinterpret_cast<const char*>(&s), 2);
    }
    if (!out) throw std::runtime_error("write failed: " + file);
}

void encodeMp3(const std::string& lame, const std::string& wav, const std::string& mp3) {
    // Spawned without a shell: some of the names have spaces in them.
    std::vector<std::string> args = {lame, "--quiet", "-m", "m", "-b", "128", wav, mp3};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawnp(&pid, lame.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
        throw std::runtime_error("cannot run " + lame);
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) throw std::runtime_error("lame failed on " + wav);
}

}  // namespace assetgen
