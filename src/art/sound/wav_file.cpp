/*
 * Serialises samples into an in-memory WAV file: a 44-byte header, then the samples, with numbers
 * written byte by byte so the little-endian layout doesn't depend on the host.
 */
#include "art/sound/wav_file.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace platform::art {

namespace {

void put16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

void put32(std::string& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

} // namespace

std::string wavBytes(const synth::Samples& samples) {
    constexpr std::uint16_t kChannels = 1;
    constexpr std::uint16_t kBits = 16;
    constexpr std::uint32_t kRate = synth::kSampleRate;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kChannels * kBits / 8);

    std::string out;
    out.reserve(44 + dataBytes);
    out += "RIFF";
    // Counts everything after this field: the 44 header bytes less the first 8, plus the data. One
    // second of sound gives 88200 data bytes and 88236 here.
    put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1); // PCM
    put16(out, kChannels);
    put32(out, kRate);
    put32(out, kRate * kChannels * kBits / 8);
    put16(out, kChannels * kBits / 8);
    put16(out, kBits);
    out += "data";
    put32(out, dataBytes);
    for (float s : samples) {
        // Clamping first keeps an overshoot from wrapping to the opposite sign; -1 becomes -32767,
        // so the scale is symmetric.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }

    return out;
}

} // namespace platform::art
