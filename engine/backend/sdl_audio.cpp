/*
 * Connects the mixer to an SDL audio device. open() starts the audio subsystem, opens a device and
 * unpauses it; from then on SDL calls callback() on its own thread, which asks the mixer for
 * samples in the format that was agreed. While no device is open, update() advances the mixer
 * instead, so its clock has one driver at a time.
 */
#include "engine/backend/sdl_audio.h"

#include <SDL.h>

#include <string>

#include "engine/core/log.h"

namespace bk {
namespace {
// One flag for the whole process, shared by all SdlAudio objects, so repeated open() attempts do
// not fill the log.
bool& noDeviceLogged() {
    static bool logged = false;
    return logged;
}

void logNoDevice(const std::string& why) {
    if (!noDeviceLogged()) {
        noDeviceLogged() = true;
        Log::warning("Audio: no audio device (" + why + "); the game runs without sound");
    }
}
}  // namespace

SdlAudio::SdlAudio(Mixer& mixer) : mixer_(mixer) {}

// The callback holds a bare pointer to this object, so the device has to be closed before the
// object goes.
SdlAudio::~SdlAudio() {
    close();
}

bool SdlAudio::open() {
    if (isOpen()) {
        return true;
    }
    // Remembers our own start of the subsystem, so that it is quit exactly once for it.
    if (!subsystem_) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            logNoDevice(SDL_GetError());
            return false;
        }
        subsystem_ = true;
    }

    SDL_AudioSpec want{};
    want.freq = mixer_.sampleRate();
    want.format = AUDIO_F32SYS;
    want.channels = Mixer::kOutputChannels;
    want.samples = 1024;
    want.callback = [](void* self, Uint8* stream, int bytes) {
        SdlAudio::callback(self, stream, bytes);
    };
    want.userdata = this;

    // Rate and layout are the mixer's; SDL converts if the hardware differs. The sample format
    // may change, and anything but float or 16-bit gets a second try asking for 16-bit exactly.
    SDL_AudioSpec have{};
    SDL_AudioDeviceID id =
        SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FORMAT_CHANGE);
    if (id != 0 && have.format != AUDIO_F32SYS && have.format != AUDIO_S16SYS) {
        SDL_CloseAudioDevice(id);
        want.format = AUDIO_S16SYS;
        id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    }
    if (id == 0) {
        // The error text is read before the subsystem is quit, which could change it.
        logNoDevice(SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem_ = false;
        return false;
    }
    device_ = id;
    float_ = have.format == AUDIO_F32SYS;
    const char* driver = SDL_GetCurrentAudioDriver();
    Log::info(std::string("Audio: ") + (driver != nullptr ? driver : "?") + " device at " +
              std::to_string(have.freq) + " Hz, " + (float_ ? "float" : "16-bit") + ", " +
              std::to_string(have.samples) + " frames a block");
    // SDL opens devices paused. The sample format and the mixer's state must be set before
    // unpausing, because the callback may run at once and reads float_.
    mixer_.setDeviceActive(true);
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void SdlAudio::close() {
    if (device_ != 0) {
        // Closing waits for a running callback, so the mixer is ours again afterwards.
        SDL_CloseAudioDevice(device_);
        device_ = 0;
        mixer_.setDeviceActive(false);
    }
    if (subsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem_ = false;
    }
}

void SdlAudio::update(double realSeconds) {
    if (!isOpen()) {
        mixer_.advanceWithoutDevice(realSeconds);
    }
}

// SDL gives the block in bytes, the mixer wants frames: with two channels, 8192 bytes of float or
// 4096 bytes of 16-bit are both 1024 frames.
void SdlAudio::callback(void* self, uint8_t* stream, int bytes) {
    auto* audio = static_cast<SdlAudio*>(self);
    if (audio->float_) {
        const int frames = bytes / static_cast<int>(sizeof(float) * Mixer::kOutputChannels);
        audio->mixer_.mix(reinterpret_cast<float*>(stream), frames);
    } else {
        const int frames = bytes / static_cast<int>(sizeof(int16_t) * Mixer::kOutputChannels);
        audio->mixer_.mix(reinterpret_cast<int16_t*>(stream), frames);
    }
}

}  // namespace bk
