#include "sdl/WavFile.hpp"

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace platform::sdl {

Samples readWav(SDL_RWops* file) {
    // A data chunk shorter than its header says is a cut file, not a shorter sound. (The RIFF
    // size is not held against a file: writers get it wrong.)
    SDL_SetHint(SDL_HINT_WAVE_TRUNCATION, "strict");
    SDL_AudioSpec spec{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(file, 1, &spec, &data, &length)) {
        throw std::runtime_error(SDL_GetError());
    }
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> wav(data, &SDL_FreeWAV);
    if (length == 0) {
        throw std::runtime_error("it holds no sound");
    }
    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
        SDL_NewAudioStream(spec.format, spec.channels, spec.freq, MixFormat::kSample,
                           MixFormat::kChannels, MixFormat::kRate),
        &SDL_FreeAudioStream);
    if (!stream || SDL_AudioStreamPut(stream.get(), data, static_cast<int>(length)) != 0 ||
        SDL_AudioStreamFlush(stream.get()) != 0) {
        throw std::runtime_error(std::string("cannot convert it: ") + SDL_GetError());
    }
    Samples samples(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream.get())));
    const int got =
        SDL_AudioStreamGet(stream.get(), samples.data(), static_cast<int>(samples.size()));
    if (got <= 0) {
        throw std::runtime_error(std::string("cannot convert it: ") + SDL_GetError());
    }
    samples.resize(static_cast<std::size_t>(got - got % MixFormat::kFrameBytes));
    return samples;
}

} // namespace platform::sdl
