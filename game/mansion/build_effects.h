#pragma once
// Building work made visible: the spawner of the dust puffs, sparkles and old builders that a
// room or storey under construction (or being levelled up) throws around itself. The effect
// routines themselves belong to the room (BaseMansionRoom::createBuildEffectAnimation and
// createBuildOldmanAnimation, MansionFloor::createBuildAnimation); each copy the spawner makes
// plays its own short animation and removes itself at its end.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

class MansionFloorCreator;

// The scene's one spawner of building-work effects; rooms reach it through Instance().
class BuildEffectCreator : public bk::ComponentT<BuildEffectCreator> {
  public:
    std::vector<bk::Ref<bk::GameObject>> _effectList;  // [0] dust, [1] sparkle
    // The old builder's template.
    bk::Ref<bk::GameObject> _oldmanObject;
    // The building's effect and figure containers, remade with the building.
    bk::Ref<MansionFloorCreator> _floorCreator;

    // The one in the scene (null, logged, when there is none).
    static BuildEffectCreator* Instance();

    // A copy of effect `index` at `offset` from the room's centre, moved into `container`
    // keeping its place on screen (the building's effect container when null).
    bk::GameObject* createBuildEffect(bk::GameObject& room, bk::Vec2 offset, int index,
                                      bk::GameObject* container = nullptr);
    // An old builder with his feet at (x, y) from the room's centre, facing by `scale` (-1
    // flips him), in the building's figure container.
    bk::GameObject* createBuildOldmanEffect(bk::GameObject& room, float x, float y, float scale);

    void remapRefs(const bk::RefRemap& remap) override;

  private:
    static inline bk::Ref<BuildEffectCreator> _instance;
    friend struct BuildEffectCreatorReset;
};
