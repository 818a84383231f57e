#include "sdl/WavFile.hpp"

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace platform::sdl {

namespace {

// SDL's own error, cleared before the call that may set it, so that no earlier one is quoted.
std::string sdlError(const char* otherwise) {
    const char* error = SDL_GetError();
    return error && *error ? error : otherwise;
}

// Why SDL should not convert a sound of this format, or "" when it may. A rate far from the
// mix's makes its resampler misbehave, and a long sound at a low rate grows many times over.
std::string refusedFormat(const SDL_AudioSpec& spec, Uint32 length) {
    if (spec.freq < kLowestWavRate || spec.freq > kHighestWavRate) {
        return "its rate of " + std::to_string(spec.freq) + " Hz is outside " +
               std::to_string(kLowestWavRate) + " to " + std::to_string(kHighestWavRate) + " Hz";
    }
    if (spec.channels < 1 || spec.channels > 2) {
        return "it has " + std::to_string(spec.channels) + " channels, not 1 or 2";
    }
    const std::uint64_t frameBytes =
        std::uint64_t{SDL_AUDIO_BITSIZE(spec.format) / 8u} * spec.channels;
    const std::uint64_t frames = frameBytes == 0 ? 0 : length / frameBytes;
    const std::uint64_t mixed =
        (frames * MixFormat::kRate / static_cast<std::uint64_t>(spec.freq) + 1) *
        MixFormat::kFrameBytes;
    if (mixed > kMostMixedBytes) {
        return "it would take " + std::to_string(mixed) + " bytes once mixed, more than " +
               std::to_string(kMostMixedBytes);
    }
    return {};
}

} // namespace

Samples readWav(SDL_RWops* file) {
    // A data chunk shorter than its header says is a cut file, not a shorter sound. (The RIFF
    // size is not held against a file: writers get it wrong.)
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    SDL_ClearError();
    if (!SDL_LoadWAV_RW(file, 1, &spec, &data, &length)) {
        throw std::runtime_error(sdlError("SDL cannot read it"));
    }
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> wav(data, &SDL_FreeWAV);
    if (length == 0) {
        throw std::runtime_error("it holds no sound");
    }
    if (const std::string refused = refusedFormat(spec, length); !refused.empty()) {
        throw std::runtime_error(refused);
    }
    SDL_ClearError();
    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
        SDL_NewAudioStream(spec.format, spec.channels, spec.freq, MixFormat::kSample,
                           MixFormat::kChannels, MixFormat::kRate),
        &SDL_FreeAudioStream);
    if (!stream || SDL_AudioStreamPut(stream.get(), data, static_cast<int>(length)) != 0 ||
        SDL_AudioStreamFlush(stream.get()) != 0) {
        throw std::runtime_error("cannot convert it: " + sdlError("SDL gave no reason"));
    }
    Samples samples(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream.get())));
    const int got =
        SDL_AudioStreamGet(stream.get(), samples.data(), static_cast<int>(samples.size()));
    if (got <= 0) {
        throw std::runtime_error("cannot convert it: " + sdlError("SDL gave no samples"));
    }
    samples.resize(static_cast<std::size_t>(got - got % MixFormat::kFrameBytes));
    return samples;
}

} // namespace platform::sdl
