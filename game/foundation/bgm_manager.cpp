/*
 * Plays music on three channels: 0 and 1 take turns as the current piece, 2 carries intros and
 * jingles. _isAudio1Playing is the index of the current music channel; a new piece starts on the
 * other one and the index then flips. A cross-fade flips it only when the fade is over, an intro
 * start flips it as soon as both clips are scheduled. awake must have collected the audio sources
 * first, since the play methods give up with a warning until ready() holds.
 */
#include "game/foundation/bgm_manager.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "game/foundation/singleton_lookup.h"

// The header names this struct as a friend, which lets the lambda reach the private instance
// reference.
struct BGMManagerReset {
    BGMManagerReset() {
        bk::Engine::addResetHook([] { BGMManager::_instanceBGMManager.reset(); });
    }
};
static BGMManagerReset bgmManagerReset;

namespace {
// Lead time for a start on the audio clock: a device renders ahead of the game, so both the
// intro and the piece after it are placed on the clock, a little in the future, and meet on
// exactly one sample.
constexpr double kDeviceLead = 0.05;
}  // namespace

BGMManager* BGMManager::InstanceBGMManager() {
    return foundation::findInstance(_instanceBGMManager, "BGMManager");
}

void BGMManager::awake() {
    // A second manager removes its own game object and leaves before it is kept across scenes or
    // collects channels.
    if (foundation::anotherInstanceExists(_instanceBGMManager, this)) {
        bk::destroy(&gameObject());
        return;
    }
    bk::Engine::keepAcrossScenes(&gameObject());
    _myAudioSources.clear();
    // The order of the audio sources on the object decides their roles: the first two become
    // music, the third the jingle channel.
    for (bk::AudioSource* s : gameObject().getComponents<bk::AudioSource>()) {
        _myAudioSources.emplace_back(s);
    }
}

bk::AudioSource* BGMManager::channel(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= _myAudioSources.size()) {
        return nullptr;
    }
    return _myAudioSources[static_cast<size_t>(index)].get();
}

bool BGMManager::ready() const {
    return channel(0) != nullptr && channel(1) != nullptr && channel(2) != nullptr;
}

void BGMManager::PlayBGM(bk::AudioClipPtr clip, float fadeTime, bool reset) {
    startRoutine(crossFadeBGM(std::move(clip), fadeTime, reset));
}

bk::Routine BGMManager::crossFadeBGM(bk::AudioClipPtr clip, float fadeTime, bool reset) {
    if (!clip || !ready()) {
        bk::Log::warning("BGMManager: no clip or no audio sources for the music");
        co_return;
    }
    const int playingIndex = _isAudio1Playing;
    const int desiredIndex = 1 - playingIndex;
    bk::AudioSource* desired = channel(desiredIndex);
    desired->setLoop(true);
    if (desired->clip() && desired->clip()->name() == clip->name()) {
        desired->stop();
        // The stored position belongs to the channel about to start and was noted when that
        // channel last gave way, so the same piece can go on from there.
        desired->setTime(reset ? 0.0f : _audioLastTime[static_cast<size_t>(desiredIndex)]);
    } else {
        desired->setClip(clip);
        desired->setTime(0.0f);
    }
    // With a fade time of zero or less the loop below never runs, so the new piece starts at full
    // volume.
    desired->setVolume(fadeTime > 0.0f ? 0.0f : 1.0f);
    desired->play();
    float f = 0.0f;
    while (f < fadeTime) {
        // Looked up again on every pass, because the channels may have gone while the routine
        // waited for the next frame.
        bk::AudioSource* d = channel(desiredIndex);
        bk::AudioSource* p = channel(playingIndex);
        if (d == nullptr || p == nullptr) {
            co_return;
        }
        // The two volumes add up to 1: with a fade of 2 seconds and f at 0.5, the new piece is at
        // 0.25 and the old at 0.75.
        d->setVolume(f / fadeTime);
        p->setVolume(1.0f - f / fadeTime);
        co_await bk::nextFrame();
        f += bk::Time::deltaTime();
    }
    bk::AudioSource* d = channel(desiredIndex);
    bk::AudioSource* p = channel(playingIndex);
    if (d == nullptr || p == nullptr) {
        co_return;
    }
    // The loop ends without setting the final volumes, so they are set exactly here.
    d->setVolume(1.0f);
    p->setVolume(0.0f);
    // Read before the stop, while the channel still holds its playing position.
    _audioLastTime[static_cast<size_t>(playingIndex)] = p->time();
    p->stop();
    _isAudio1Playing = desiredIndex;
    co_await bk::nextFrame();
}

void BGMManager::StartBGMWithIntro(bk::AudioClipPtr intro, bk::AudioClipPtr main) {
    if (!intro || !main || !ready()) {
        bk::Log::warning("BGMManager: no clip or no audio sources for the intro");
        return;
    }
    const int current = _isAudio1Playing;
    bk::AudioSource* cur = channel(current);
    _audioLastTime[static_cast<size_t>(current)] = cur->time();
    cur->setVolume(0.0f);
    cur->stop();

    bk::Mixer& m = mixer();
    const double start = m.dspTime() + (m.deviceActive() ? kDeviceLead : 0.0);
    bk::AudioSource* jingle = channel(2);
    jingle->stop();
    jingle->setClip(intro);
    jingle->setLoop(false);
    jingle->setVolume(1.0f);
    jingle->playScheduled(start);

    bk::AudioSource* next = channel(1 - current);
    next->stop();
    if (next->clip() != main) {
        next->setClip(main);
    }
    next->setTime(0.0f);
    next->setLoop(true);
    next->setVolume(1.0f);
    // The main piece is due when the intro runs out: 66150 samples at 44100 Hz last 1.5 seconds,
    // so it starts at start + 1.5.
    next->playScheduled(start + static_cast<double>(intro->samples()) / intro->frequency());
    _isAudio1Playing = 1 - current;
}

bk::Routine BGMManager::PlayJingle(bk::AudioClipPtr clip) {
    if (!clip || !ready()) {
        bk::Log::warning("BGMManager: no clip or no audio sources for the jingle");
        co_return;
    }
    // No position is noted and the current index stays as it is; nothing here starts the music
    // again.
    channel(0)->stop();
    channel(1)->stop();
    bk::AudioSource* jingle = channel(2);
    jingle->stop();
    jingle->setClip(clip);
    jingle->setLoop(false);
    jingle->setVolume(1.0f);
    jingle->play();
    co_await bk::seconds(clip->length());
}

void BGMManager::PauseBGM(bool pause) {
    bk::AudioSource* cur = channel(_isAudio1Playing);
    if (cur == nullptr) {
        return;
    }
    if (pause) {
        cur->pause();
    } else {
        cur->unPause();
    }
}

void BGMManager::SetMasterVolume(float decibels) {
    mixer().setFloat("MasterVolume", decibels);
}
