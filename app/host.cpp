#include "app/host.h"

#include <cstdio>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "engine/platform/system_language.h"
#include "game/scenes/registry.h"

namespace app {

namespace {
void applyLanguage(const std::string& lang) {
    if (lang == "zh-CN") {
        bk::setSystemLanguageOverride(bk::SystemLanguage::ChineseSimplified);
    } else if (lang == "zh-TW") {
        bk::setSystemLanguageOverride(bk::SystemLanguage::ChineseTraditional);
    } else if (lang == "ja") {
        bk::setSystemLanguageOverride(bk::SystemLanguage::Japanese);
    }
}
}  // namespace

int run(const Options& o) {
    if (!o.dataDir.empty()) {
        bk::Files::setDataDir(o.dataDir);
    }
    bk::Files::makeDirs(bk::Files::dataDir());
    applyLanguage(o.lang);
    if (o.seed) {
        bk::Random::seed(*o.seed);
    }
    scenes::registerGameScenes({o.debug});
    std::string first = o.scene.empty() ? scenes::firstSceneName() : o.scene;
    if (!bk::SceneManager::loadSceneNow(first)) {
        return 1;
    }
    const float step = 1.0f / 60.0f;
    for (int frame = 0; o.frames < 0 || frame < o.frames; ++frame) {
        bk::Engine::frame(step);
        if (bk::Engine::quitRequested()) {
            break;
        }
    }
    bk::Prefs::flush();
    return 0;
}

}  // namespace app
