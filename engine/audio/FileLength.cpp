// How long a sound file plays, read from the file itself (WAV header or MPEG frames).
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/audio/Audio.h"

namespace eng {

namespace {

// Little-endian: the hex bytes 44 AC 00 00 give 44100. The top byte is widened first, as shifting
// it in a plain int could reach the sign bit.
uint32_t le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }

// Steps from chunk to chunk and divides the size of "data" by the byte rate found in "fmt ", which
// must come first. A 0 sends fileDurationMs on to the MP3 reader.
double wavDurationMs(const std::vector<unsigned char>& d) {
    if (d.size() < 12 || std::memcmp(d.data(), "RIFF", 4) != 0 || std::memcmp(d.data() + 8, "WAVE", 4) != 0) return 0;
    uint32_t byteRate = 0;
    size_t pos = 12;
    while (pos + 8 <= d.size()) {
        uint32_t size = le32(&d[pos + 4]);
        if (std::memcmp(&d[pos], "fmt ", 4) == 0 && pos + 8 + 12 <= d.size()) {
            byteRate = le32(&d[pos + 8 + 8]);
        } else if (std::memcmp(&d[pos], "data", 4) == 0) {
            if (!byteRate) return 0;
            uint64_t avail = d.size() - (pos + 8);
            // A size declared past the end of the file counts only the bytes present; 88200 of
            // them at 176400 a second give 500 ms.
            uint64_t n = std::min<uint64_t>(size, avail);
            return double(n) * 1000.0 / byteRate;
        }
        // Chunk bodies are padded to an even length: one of 5 bytes is stepped over with 8 + 5 + 1
        // = 14.
        pos += 8 + size + (size & 1);
    }
    return 0;
}

// Walks the MPEG audio frames (after an ID3v2 tag) and adds up their samples.
double mp3DurationMs(const std::vector<unsigned char>& d) {
    size_t pos = 0;
    if (d.size() >= 10 && std::memcmp(d.data(), "ID3", 3) == 0) {
        // Seven bits a byte: 00 00 02 01 means 2 * 128 + 1 = 257, not counting the 10-byte header
        // and the optional footer added next.
        size_t tag = (size_t(d[6] & 0x7f) << 21) | (size_t(d[7] & 0x7f) << 14) | (size_t(d[8] & 0x7f) << 7) |
                     size_t(d[9] & 0x7f);
        pos = 10 + tag + ((d[5] & 0x10) ? 10 : 0);
    }
    static const int br[2][3][16] = {// MPEG-1: layer I, II, III
                                     {{0, 32, 64, 96, 128, 160, 192, 224, 256, 288, 320, 352, 384, 416, 448, 0},
                                      {0, 32, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 384, 0},
                                      {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0}},
                                     // MPEG-2 and 2.5
                                     {{0, 32, 48, 56, 64, 80, 96, 112, 128, 144, 160, 176, 192, 224, 256, 0},
                                      {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0},
                                      {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0}}};
    static const int rates[4][3] = {{11025, 12000, 8000}, {0, 0, 0}, {22050, 24000, 16000}, {44100, 48000, 32000}};
    double seconds = 0;
    int frames = 0, misses = 0;
    bool tagChecked = false;
    while (pos + 4 <= d.size()) {
        const unsigned char* h = &d[pos];
        if (h[0] != 0xFF || (h[1] & 0xE0) != 0xE0) {
            // Lost sync: look ahead a little (junk between frames), else stop.
            if (++misses > 4096) break;
            ++pos;
            continue;
        }
        int version = (h[1] >> 3) & 3;      // 0: 2.5, 2: 2, 3: 1
        int layer = 4 - ((h[1] >> 1) & 3);  // 1..3
        int bi = (h[2] >> 4) & 15, si = (h[2] >> 2) & 3, pad = (h[2] >> 1) & 1;
        // Reserved codes and the free-format bitrate index 0 are refused before the lookups: layer
        // 4 would index past br, and a zero rate would be a divisor below.
        if (version == 1 || layer == 4 || bi == 0 || bi == 15 || si == 3) {
            ++pos;
            ++misses;
            continue;
        }
        int rate = rates[version][si];
        int kbps = br[version == 3 ? 0 : 1][layer - 1][bi];
        int samples = layer == 1 ? 384 : (layer == 3 && version != 3) ? 576 : 1152;
        // For MPEG-1 layer III at 128 kbps and 44100 Hz this is 144 * 128000 / 44100 = 417 bytes,
        // or 418 with padding.
        size_t len = layer == 1 ? size_t((12 * kbps * 1000 / rate + pad) * 4)
                                : size_t(samples / 8 * kbps * 1000 / rate + pad);
        if (len < 4) break;
        if (!tagChecked && pos + len <= d.size()) {
            tagChecked = true;
            // A Xing/Info frame first is no audio; its LAME tag tells the encoder's delay and
            // padding, which decoders drop.
            int channels = ((h[3] >> 6) & 3) == 3 ? 1 : 2;
            // The tag follows the 4-byte header and the side information, so in an MPEG-1 stereo
            // frame it starts 36 bytes in.
            size_t side = version == 3 ? (channels == 1 ? 17 : 32) : (channels == 1 ? 9 : 17);
            size_t x = pos + 4 + side;
            if (layer == 3 && x + 8 <= d.size() &&
                (std::memcmp(&d[x], "Xing", 4) == 0 || std::memcmp(&d[x], "Info", 4) == 0)) {
                uint32_t flags = (uint32_t(d[x + 4]) << 24) | (d[x + 5] << 16) | (d[x + 6] << 8) | d[x + 7];
                // Each flag bit announces an optional field ahead of the encoder's part; with all
                // four set, that part begins 8 + 112 = 120 bytes after x.
                size_t t = x + 8 + ((flags & 1) ? 4 : 0) + ((flags & 2) ? 4 : 0) + ((flags & 4) ? 100 : 0) +
                           ((flags & 8) ? 4 : 0);
                if (t + 24 <= pos + len && std::memcmp(&d[t], "LAME", 4) == 0) {
                    // Two 12-bit numbers share three bytes: 24 04 E0 gives a delay of 0x240 = 576
                    // and a padding of 0x4E0 = 1248 samples.
                    int delay = (d[t + 21] << 4) | (d[t + 22] >> 4);
                    int padding = ((d[t + 22] & 0x0f) << 8) | d[t + 23];
                    seconds -= double(delay + padding) / rate;
                }
                pos += len;  // the tag frame itself holds no audio
                misses = 0;
                tagChecked = true;
                continue;
            }
        }
        seconds += double(samples) / rate;
        ++frames;
        misses = 0;
        pos += len;
    }
    return frames > 0 ? std::max(0.0, seconds * 1000.0) : 0;
}

}  // namespace

// The content decides the format, whatever the file is called; a file that cannot be opened gives
// 0.
double Audio::fileDurationMs(const std::string& fullPath) {
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) return 0;
    std::vector<unsigned char> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (double ms = wavDurationMs(d); ms > 0) return ms;
    return mp3DurationMs(d);
}

}  // namespace eng
