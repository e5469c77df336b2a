#pragma once
// The audio device: SDL2's audio callback renders the mixer. Without a device (none present,
// or it cannot be opened) the game runs silent and update() keeps the mixer's clock moving.

#include <cstdint>

#include "engine/audio/mixer.h"

namespace bk {

class SdlAudio {
  public:
    explicit SdlAudio(Mixer& mixer = Mixer::main());
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Opens the default device at the mixer's rate, stereo, 32-bit float or else 16-bit, and
    // starts it. False (logged once per process) when there is no usable device.
    bool open();
    void close();
    bool isOpen() const { return device_ != 0; }
    bool floatOutput() const { return float_; }

    // Once per frame from the game loop with the frame's real duration.
    void update(double realSeconds);

  private:
    static void callback(void* self, uint8_t* stream, int bytes);

    Mixer& mixer_;
    uint32_t device_ = 0;
    bool float_ = true;
    bool subsystem_ = false;
};

}  // namespace bk
