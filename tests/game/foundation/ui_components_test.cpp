/*
 * Drives the small interface components the way a scene would: objects are built, switched on and
 * off, sent messages by name and stepped through time. The effect tests mostly assemble their
 * object while it is inactive, because enabling it is what starts the effect. The sound test mixes
 * real samples and reads the output level to learn which clip was played. Components that remove
 * their own object are watched through handles that can report its death.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/core/engine.h"
#include "engine/core/scene.h"
#include "engine/testing/test_world.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/foundation/base_button.h"
#include "game/foundation/effect_animation.h"
#include "game/foundation/number_image_creator.h"
#include "game/foundation/se_manager.h"
#include "game/foundation/sound_manager.h"
#include "game/foundation/sound_player.h"
#include "game/foundation/ui_components.h"

namespace {

class UiComponentsTest : public ::testing::Test {
  protected:
    // Declared before the world so that it is destroyed after it; audio sources in the world are
    // constructed with this mixer.
    bk::Mixer mixer{48000};
    bk::testkit::TestWorld world;
    UiComponentsTest() {
        bk::SceneManager::registerScene("S", 0, [](bk::Scene&) {});
        bk::SceneManager::loadSceneNow("S");
    }
};

// The smallest concrete button: it counts its presses, so a test can see that a message sent by
// name reached the override.
class MenuButton : public bk::ComponentT<MenuButton, BaseButton> {
  public:
    int presses = 0;
    void handleButton() override { ++presses; }
};

bk::SpritePtr sprite(const std::string& name) {
    return bk::Sprites::addSolid(name, 4, 4, bk::Color::white());
}

}  // namespace

TEST_F(UiComponentsTest, NumberImageCreatorLaysOutTheDigitsAfterTheExtraPicture) {
    auto* prefab = bk::GameObject::createTemplate("Digit");
    // The width of 20 plus the spacing of 2 set below gives each picture a cell of 22.
    bk::rectOf(*prefab).setSizeDelta({20.0f, 30.0f});
    prefab->addComponent<bk::Image>();
    auto* go = bk::GameObject::create("Rent");
    bk::rectOf(*go);
    auto* n = go->addComponent<NumberImageCreator>();
    // The position in the list is the digit it shows, so the ten sprites have to be added in order
    // from 0 to 9.
    for (int d = 0; d < 10; ++d) {
        n->_numberImageList.push_back(sprite("d" + std::to_string(d)));
    }
    n->_anotherImageList.push_back(sprite("coin"));
    n->_prefab = prefab;
    n->_space = 2.0f;
    n->_startX = -50.0f;
    // Setting the string builds the pictures at once; the children are checked without stepping a
    // frame.
    n->NumberString("120");
    EXPECT_EQ(n->NumberString(), "120");
    // One extra picture and three digits make four. The ASSERT stops the test before the loop asks
    // for a child that does not exist.
    ASSERT_EQ(go->transform().childCount(), 4);
    const char* expected[] = {"coin", "d1", "d2", "d0"};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        bk::GameObject& pic = go->transform().child(k)->gameObject();
        EXPECT_EQ(pic.getComponent<bk::Image>()->sprite->name, expected[k]);
        // Pictures are placed by their centres, half a cell in from the start: -50 + 0.5 * 22 =
        // -39 for the coin, then -17, 5 and 27 for the digits.
        EXPECT_FLOAT_EQ(pic.transform().localPosition.x, -50.0f + (k + 0.5f) * 22.0f);
        EXPECT_FLOAT_EQ(pic.transform().localPosition.y, 0.0f);
    }
}

TEST_F(UiComponentsTest, VisibleGameObjectShowsThenHides) {
    auto* a = bk::GameObject::create("A");
    auto* b = bk::GameObject::create("B");
    b->setActive(false);
    auto* both = bk::GameObject::create("Both");
    auto* v = bk::GameObject::create("Switch")->addComponent<VisibleGameObject>();
    v->addVisibleObject(b);
    v->addVisibleObject(both);
    v->addDisableObject(a);
    v->addDisableObject(both);
    // The object listed on both sides shows the order of the two passes; swapping them would leave
    // it visible.
    v->changeVisible();
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(b->activeSelf());
    EXPECT_FALSE(both->activeSelf());  // shown first, hidden second
}

TEST_F(UiComponentsTest, ButtonStatesAndTextColours) {
    auto* m = bk::GameObject::create("Menu")->addComponent<MenuButton>();
    State::changeState(State::STATE_KIND::MANSION_MENU);
    // No state has been added yet, and an empty list means enabled in none, not in all.
    EXPECT_FALSE(m->isEnableState());
    m->addEnableState(State::STATE_KIND::MANSION_MENU);
    // Added twice on purpose: the states are kept as a list with duplicates, so every add needs
    // its own remove.
    m->addEnableState(State::STATE_KIND::MANSION_MENU);
    EXPECT_TRUE(m->isEnableState());
    m->removeEnableState(State::STATE_KIND::MANSION_MENU);  // one of the two goes
    EXPECT_TRUE(m->isEnableState());
    m->removeEnableState(State::STATE_KIND::MANSION_MENU);
    EXPECT_FALSE(m->isEnableState());
    m->gameObject().sendMessage("handleButton");
    EXPECT_EQ(m->presses, 1);

    auto* t = bk::GameObject::create("T")->addComponent<bk::Text>();
    TextColorChanger::changeColor(t, "Red");
    EXPECT_EQ(t->color, bk::Color::red());
    TextColorChanger::changeColor(t, "Blue");
    // "Blue" is not a colour name the changer acts on, and the text keeps the colour it had.
    EXPECT_EQ(t->color, bk::Color::red());
    TextColorChanger::changeColor(t, "White");
    EXPECT_EQ(t->color, bk::Color::white());
}

TEST_F(UiComponentsTest, WindowRowsGoWhenTheWindowCloses) {
    auto* window = bk::GameObject::create("Window");
    window->addComponent<WindowContentDelete>();
    for (int i = 0; i < 3; ++i) {
        bk::GameObject::create("Row", &window->transform());
    }
    // Deactivating the window is the trigger; the rows are counted after a step, when their
    // removal has taken effect.
    window->setActive(false);
    world.step();
    EXPECT_EQ(window->transform().childCount(), 0);

    auto* root = bk::GameObject::create("Effect");
    auto* leaf = bk::GameObject::create("Leaf", &root->transform());
    leaf->addComponent<DestroyRoot>();
    // Sent to the leaf, yet the whole tree goes: the component climbs to the topmost object before
    // destroying.
    leaf->sendMessage("DestroyRootObject");
    EXPECT_TRUE(root->destroyed());

    auto* hidden = bk::GameObject::create("Part");
    hidden->addComponent<SelfDeactivater>();
    world.step();
    EXPECT_FALSE(hidden->activeSelf());
}

TEST_F(UiComponentsTest, EffectAnimationPlaysOncePerEnable) {
    auto* go = bk::GameObject::create("Stamp");
    // Inactive until the fields are filled in, since enabling starts the animation and would
    // otherwise find no animator or state name.
    go->setActive(false);
    auto* anim = go->addComponent<bk::Animator>();
    anim->addState("Idle", std::make_shared<bk::AnimationClip>("Idle", 1.0f, true));
    anim->addState("Stamp", std::make_shared<bk::AnimationClip>("Stamp", 0.5f));
    auto* e = go->addComponent<EffectAnimation>();
    e->_animator = anim;
    e->_animeName = "Stamp";
    e->_onceAnimation = true;
    e->_destoryOK = false;
    go->setActive(true);
    EXPECT_TRUE(e->isStartAnimation());
    EXPECT_TRUE(anim->currentState().isName("Stamp"));
    world.step(3);
    // Puts another state back, so that a second play of "Stamp" would be visible in the next
    // check.
    anim->play("Idle");
    e->startEffectAnimation();  // once per enable: no second play
    EXPECT_TRUE(anim->currentState().isName("Idle"));
    e->endEffectAnimation();  // not destroyed: it stays and reports the end
    world.step();
    EXPECT_FALSE(go->destroyed());
    EXPECT_TRUE(e->isEndAnimation());
    EXPECT_FALSE(e->isStartAnimation());
    // Disabling clears the end mark and the once-only lock, which is why the next enable plays the
    // effect again.
    go->setActive(false);
    EXPECT_FALSE(e->isEndAnimation());
    go->setActive(true);  // plays again after a disable and enable
    EXPECT_TRUE(anim->currentState().isName("Stamp"));
    EXPECT_TRUE(e->isStartAnimation());
}

TEST_F(UiComponentsTest, DelayedEffectAndSelfRemovingEffects) {
    auto* go = bk::GameObject::create("Hammer");
    go->setActive(false);
    auto* anim = go->addComponent<bk::Animator>();
    anim->addState("Idle", nullptr);
    anim->addState("Hit", std::make_shared<bk::AnimationClip>("Hit", 0.5f));
    auto* e = go->addComponent<EffectAnimation>();
    e->_animator = anim;
    e->_animeName = "Hit";
    // The effect waits this long after being enabled: it has not started right away, but has after
    // 0.35 s.
    e->_startSpaceTime = 0.3f;
    go->setActive(true);
    EXPECT_FALSE(e->isStartAnimation());
    world.advance(0.35);
    EXPECT_TRUE(e->isStartAnimation());
    EXPECT_TRUE(anim->currentState().isName("Hit"));

    // AnimEffectDestroy: gone once the clip playing at its first update has played through.
    auto* root = bk::GameObject::create("Smoke");
    // A Ref can be asked whether its object is still alive after the object has been destroyed,
    // which a raw pointer cannot.
    bk::Ref<bk::GameObject> rootRef = root;
    auto* part = bk::GameObject::create("Puff", &root->transform());
    part->setActive(false);
    auto* a2 = part->addComponent<bk::Animator>();
    a2->addState("Puff", std::make_shared<bk::AnimationClip>("Puff", 0.4f));
    part->addComponent<AnimEffectDestroy>();
    part->setActive(true);
    // The clip lasts 0.4 s, so the effect is still there at 0.2 s and gone by 0.6 s. The component
    // sits on the child, but the root is what disappears.
    world.advance(0.2);
    EXPECT_TRUE(rootRef.alive());
    world.advance(0.4);
    EXPECT_FALSE(rootRef.alive());

    // ParticleDestroy: gone when the particles are.
    auto* sparks = bk::GameObject::create("Sparks");
    auto* ps = sparks->addComponent<bk::ParticleEmitter>();
    ps->duration = 0.2f;
    // Emission for 0.2 s plus a lifetime of 0.2 s means the last particle is gone after about 0.4
    // s, between the checks at 0.1 s and 1.1 s.
    ps->lifetime = 0.2f;
    ps->play();
    bk::Ref<bk::GameObject> sparksRef = sparks;
    sparks->addComponent<ParticleDestroy>();
    world.advance(0.1);
    EXPECT_TRUE(sparksRef.alive());
    world.advance(1.0);
    EXPECT_FALSE(sparksRef.alive());
}

TEST_F(UiComponentsTest, SoundPlayerIsSilentWhenTheButtonIsNotInteractable) {
    auto* hubObject = bk::GameObject::create("SoundManager");
    auto* src = hubObject->addComponent<bk::AudioSource>(mixer);
    auto* se = hubObject->addComponent<SEManager>();
    se->_audioSource = src;
    // Each clip is one constant level, 0.25 or 0.5, so a single output sample identifies it. Clip
    // and mixer share the 48000 rate, so 100 samples last exactly 100 mixed frames.
    se->_clipList = {bk::AudioClip::create("click", 1, 48000, std::vector<float>(100, 0.25f)),
                     bk::AudioClip::create("click2", 1, 48000, std::vector<float>(100, 0.5f))};
    hubObject->addComponent<SoundManager>()->_mSE = se;

    auto* go = bk::GameObject::create("Button");
    auto* button = go->addComponent<bk::Button>();
    auto* player = go->addComponent<SoundPlayer>();
    player->_soundInfoList = {{SoundPlayer::MOVE_KIND::POINT_DOWN, "click2"},
                              {SoundPlayer::MOVE_KIND::CLICK, "click"}};
    world.step();
    std::vector<float> out(200);
    // Mixing 100 frames plays a clip to its end, so each call also clears the way for the next
    // check. The 200 floats hold two channels, which makes out[20] a sample of frame 10.
    auto level = [&] {
        mixer.mix(out.data(), 100);
        return out[20];
    };
    button->setInteractable(false);
    player->clickPlaySound();
    player->pointDownPlaySound();
    EXPECT_FLOAT_EQ(level(), 0.0f);
    button->setInteractable(true);
    player->clickPlaySound();  // the first CLICK entry
    // The CLICK entry is second in the list, so 0.25 shows that the lookup goes by kind.
    EXPECT_FLOAT_EQ(level(), 0.25f);
    player->pointDownPlaySound();
    EXPECT_FLOAT_EQ(level(), 0.5f);
    // With an argument the lookup goes by list position and ignores the kind: entry 0 is the
    // pointer-down sound, hence 0.5 from a click.
    player->clickPlaySound(0);  // by position
    EXPECT_FLOAT_EQ(level(), 0.5f);

    // A toggle sounds only once it has settled, and only when it turns on.
    auto* tg = bk::GameObject::create("Toggle");
    auto* toggle = tg->addComponent<bk::Toggle>();
    auto* tp = tg->addComponent<SoundPlayer>();
    tp->_soundInfoList = {{SoundPlayer::MOVE_KIND::CLICK, "click"}};
    // Switched on without notifying, as when a screen restores a setting. The player stays silent
    // through the first step so that such a start makes no click.
    toggle->setIsOnWithoutNotify(true);
    world.step();
    tp->clickPlaySoundOnToggle(true);
    EXPECT_FLOAT_EQ(level(), 0.0f);  // starting up
    world.step();
    tp->clickPlaySoundOnToggle(true);
    EXPECT_FLOAT_EQ(level(), 0.25f);
    toggle->setIsOnWithoutNotify(false);
    // The toggle has settled by now, so the silence here comes from the off value alone.
    tp->clickPlaySoundOnToggle(false);
    EXPECT_FLOAT_EQ(level(), 0.0f);
}
