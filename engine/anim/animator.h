#pragma once
// The animation player: named states on layers (layer 0 at least), each playing a clip.
//
// play(state) restarts the state from its start at once. The state's normalised time keeps
// rising past 1 (looping clips repeat; others hold their last pose). Events of the clip fire once
// each time the normalised time passes them (every loop for looping clips), in the animator's
// update, by sending their message to the animator's object.
//
// When the object is disabled the layers stop; at the next enable a layer that is not playing
// starts its default state (the first state added, unless set).

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace bk {

struct AnimatorStateInfo {
    int fullPathHash = 0;   // identity of the state ("Base Layer." + name on layer 0)
    int shortNameHash = 0;  // hash of the name alone
    std::string name;       // empty when nothing plays
    float normalizedTime = 0.0f;
    float length = 0.0f;
    bool loop = false;
    bool isName(const std::string& n) const { return !name.empty() && name == n; }
};

class Animator : public ComponentT<Animator> {
  public:
    float speed = 1.0f;

    // Adds (or replaces) a state. A null clip is an empty state of length 1 s.
    void addState(const std::string& name, ClipPtr clip, int layer = 0);
    void setDefaultState(const std::string& name, int layer = 0);
    bool hasState(const std::string& name, int layer = 0) const;
    // Starts the state from `normalizedTime` (restarts it when it is already playing).
    // An unknown state is logged and nothing changes.
    void play(const std::string& name, int layer = 0, float normalizedTime = 0.0f);
    AnimatorStateInfo currentState(int layer = 0) const;
    int layerCount() const { return static_cast<int>(layers_.size()); }

    // Stable hash of a text (names to state identities).
    static int stringToHash(const std::string& text);
    static std::string layerName(int layer);

    void onEnable() override;
    void onDisable() override;
    void update() override;
    // Advances every layer by `seconds` (update calls it with the frame time).
    void advance(float seconds);

  private:
    struct State {
        std::string name;
        ClipPtr clip;
    };
    struct Layer {
        std::map<std::string, State> states;
        std::string defaultState;
        std::string current;
        float normalizedTime = 0.0f;
        bool fresh = false;
        uint64_t serial = 0;
    };
    Layer* layer(int index);
    const Layer* layer(int index) const;
    void startDefaults();
    std::vector<Layer> layers_;
};

// A wait for routines: keeps waiting while the state that was playing on the layer when the
// wait was made is still playing and its normalised time is below 1. Ends at once when the
// animator is gone (the wait holds a weak handle) or another state plays. Reusable with init().
class StatePlayedOnce : public CustomYield {
  public:
    StatePlayedOnce() = default;
    StatePlayedOnce(Animator* animator, int layer = 0);
    // Waits on the given state identity (fullPathHash) of the layer.
    void init(Animator* animator, int layer, int stateHash);
    bool keepWaiting() override;

  private:
    Ref<Animator> animator_;
    int layer_ = 0;
    int hash_ = 0;
};

}  // namespace bk
