#include "ui/quiet_alsa.h"

#include <dlfcn.h>

namespace tumblo {

namespace {

// The shape of ALSA's snd_lib_error_handler_t.
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
using SetErrorHandler = int (*)(ErrorHandler);

} // namespace

void silenceAlsaErrors() {
    // Kept loaded for good: the sound library opens the same one later and
    // the handler must stay in place.
    static void* const alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (alsa == nullptr) {
        return;
    }
    const auto setHandler =
        reinterpret_cast<SetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (setHandler != nullptr) {
        setHandler(&ignoreAlsaError);
    }
}

} // namespace tumblo
