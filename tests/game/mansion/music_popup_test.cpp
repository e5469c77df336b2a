// The mansion's music switch between the hub and its shops, and the coin pop-ups.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/audio/tone.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/io/prefs.h"
#include "engine/testing/test_world.h"
#include "engine/ui/rect_transform.h"
#include "game/foundation/bgm_manager.h"
#include "game/foundation/data_key.h"
#include "game/mansion/popup.h"
#include "game/mansion/rent.h"

namespace {

constexpr int kRate = 48000;

class MansionMusicTest : public ::testing::Test {
  protected:
    bk::Mixer mixer{kRate};  // outlives the world, whose audio sources play on it
    bk::testkit::TestWorld world;
    bk::AudioClipPtr hub = bk::makeTone("hub", bk::ToneShape::Sine, 440, 20.0f, 0.3f, kRate);
    bk::AudioClipPtr shop = bk::makeTone("shop", bk::ToneShape::Sine, 330, 20.0f, 0.3f, kRate);
    BGMManager* music = nullptr;
    MansionBGMFader* fader = nullptr;

    // Sets the sound pref before any object exists, because the manager and the fader act on it
    // when they start. The two steps at the end let both start and the first theme begin.
    void build(int sound) {
        bk::Prefs::setInt(DataKey::DATAKEY_INT_SOUND, sound);
        bk::SceneManager::registerScene("S", 0, [](bk::Scene&) {});
        bk::SceneManager::loadSceneNow("S");
        auto* go = bk::GameObject::create("BGMManager");
        // Kept inactive until its three sources and the mixer are in place, so the manager does
        // not start with any of them missing.
        go->setActive(false);
        for (int i = 0; i < 3; ++i) {
            go->addComponent<bk::AudioSource>(mixer);
        }
        music = go->addComponent<BGMManager>();
        music->_myMixer = &mixer;
        go->setActive(true);
        fader = bk::GameObject::create("MansionBGMFader")->addComponent<MansionBGMFader>();
        fader->_mansionBGM = hub;
        fader->_shopBGM = shop;
        world.step(2);
    }
    // Reports the clip of the first playing channel among 0 and 1, or null for silence. The third
    // source is not looked at, so a sound on it would not count as music here.
    bk::AudioClipPtr playing() const {
        for (int i = 0; i < 2; ++i) {
            if (music->channel(i)->isPlaying()) {
                return music->channel(i)->clip();
            }
        }
        return nullptr;
    }
    float volume() const {
        // Starts at 1, a value that neither test expects, so a mixer without this parameter fails
        // the check instead of passing by chance.
        float v = 1.0f;
        mixer.getFloat("MasterVolume", v);
        return v;
    }
};

TEST_F(MansionMusicTest, TheHubThemeStartsAndAShopSwitchesToItsOwnAndBack) {
    build(1);
    EXPECT_EQ(playing(), hub);
    // The mixer's scale is in decibels: 0 is full level, and -80 is what the sound-off test
    // expects.
    EXPECT_FLOAT_EQ(volume(), 0.0f);
    fader->changeBGM("shop");
    world.step();
    EXPECT_EQ(playing(), shop);
    // The close button is given no reference to the fader, so it has to find it by itself.
    bk::GameObject::create("CloseButton")->addComponent<MansionShopBGMCancel>()->cancelShopBGM();
    world.step();
    EXPECT_EQ(playing(), hub);
    fader->changeBGM("somewhere");  // nothing more
    world.step();
    EXPECT_EQ(playing(), hub);
}

TEST_F(MansionMusicTest, WithSoundOffOnlyTheVolumeGoesDownAndTheMusicIsNotSwitched) {
    build(0);
    EXPECT_EQ(playing(), nullptr);
    EXPECT_FLOAT_EQ(volume(), -80.0f);
    fader->changeBGM("shop");
    world.step();
    EXPECT_EQ(playing(), nullptr);
    EXPECT_FLOAT_EQ(volume(), -80.0f);
}

TEST(CoinPopup, EachCollectionGetsItsOwnPopUpThatRisesAndRemovesItself) {
    bk::testkit::TestWorld world;
    bk::GameObject* holder = bk::GameObject::create("CoinPopups");
    bk::GameObject* house = bk::GameObject::create("House");
    bk::rectOf(*house);
    auto* popup = bk::GameObject::createTemplate("HouseCoinWindow");
    bk::rectOf(*popup);
    popup->addComponent<HouseCoinWindowAnime>();
    auto clip = std::make_shared<bk::AnimationClip>("HouseCoinWindowAnimation", 1.0f);
    // The event calls the pop-up's method by its name, so the string must match it. The pop-up's
    // removal hangs on this call, just before the one-second clip ends.
    clip->event(0.99f, "endAnimation");
    popup->addComponent<bk::Animator>()->addState("HouseCoinWindowAnimation", clip);
    auto* creator = bk::GameObject::create("Coins")->addComponent<CoinAnimationCreator>();
    creator->_prefab = popup;
    creator->_parent = bk::GameObject::createTemplate("Container");
    creator->_parentParent = holder;

    // The pop-ups start at 0 s and 0.5 s. At 1.1 s the first is past its 0.99 s event and gone
    // while the second is 0.6 s old; at 1.7 s the second is gone too.
    creator->createCoinAnimation(20, *house);
    world.advance(0.5);
    creator->createCoinAnimation(45, *house);
    EXPECT_EQ(holder->transform().childCount(), 2);
    // The house is used for the place alone; the pop-up hangs under the holder, so it does not
    // become part of the room.
    EXPECT_EQ(house->transform().childCount(), 0);
    world.advance(0.6);  // the first has ended, the second is half way
    EXPECT_EQ(holder->transform().childCount(), 1);
    world.advance(0.6);
    EXPECT_EQ(holder->transform().childCount(), 0);
}

}  // namespace
