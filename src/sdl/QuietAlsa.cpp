#include "sdl/QuietAlsa.hpp"

#include <dlfcn.h>

namespace platform::sdl {

namespace {

// ALSA's snd_lib_error_handler_t.
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

using SetHandler = int (*)(void (*)(const char*, int, const char*, int, const char*, ...));

} // namespace

void quietAlsa() {
    // Kept loaded for the life of the process: the handler lives in it.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (!alsa) {
        return;
    }
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler"))) {
        set(ignoreAlsaError);
    }
}

} // namespace platform::sdl
