#include "app/host.h"

#include <signal.h>

#include <chrono>
#include <cstdio>
#include <optional>

#include "app/data_folder.h"
#include "app/saved_data.h"
#include "app/script_driver.h"
#include "app/termination.h"
#include "engine/backend/backend.h"
#include "engine/backend/sdl_audio.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "engine/platform/application.h"
#include "engine/platform/system_language.h"
#include "game/inventory/inventory_assets.h"
#include "game/scenes/registry.h"
#include "game/services/service_settings.h"
#include "game/services/service_startup.h"

namespace app {

namespace {
constexpr double kStep = 1.0 / 60.0;

// Says which signal ends the game, once, and gives the exit code for it.
int endedBySignal(int sig) {
    bk::Log::warning(std::string(sig == SIGINT ? "SIGINT" : "SIGTERM") +
                     ": the game ends; the preferences are saved");
    return 128 + sig;
}

// Any other text, the empty default included, sets no override and leaves the device's language in
// force.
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
    return run(o, FrameDriver());
}

int run(const Options& o, const FrameDriver& driver) {
    const auto started = std::chrono::steady_clock::now();
    if (!o.dataDir.empty()) {
        bk::Files::setDataDir(o.dataDir);
    }
    // Nothing is loaded before the saves are known to have somewhere to go.
    if (const std::string problem = dataFolderProblem(bk::Files::dataDir()); !problem.empty()) {
        std::fprintf(stderr, "brightkeep: cannot write to the data folder %s (%s)\n",
                     bk::Files::dataDir().c_str(), problem.c_str());
        return 1;
    }
    applyLanguage(o.lang);
    if (o.seed) {
        bk::Random::seed(*o.seed);
    }

    // Whatever scene comes first: content checked, saves recovered, data version applied.
    if (!prepareSavedData()) {
        return 1;
    }
    // The release's links and ids: a game without them would open made-up pages.
    if (const auto problems = pellorks::ServiceSettings::loadFrom(contentDir());
        !problems.empty()) {
        for (const auto& p : problems) {
            std::fprintf(stderr, "content: %s\n", p.c_str());
        }
        return 1;
    }
    bk::Application::setIdentifier(pellorks::ServiceSettings::current().package_name);
    if (const int sig = terminationSignal()) {
        bk::Prefs::flush();
        return endedBySignal(sig);
    }

    std::optional<ScriptDriver> script;
    if (!o.script.empty()) {
        std::string error;
        script = ScriptDriver::load(o.script, error);
        if (!script) {
            std::fprintf(stderr, "brightkeep: %s\n", error.c_str());
            return 1;
        }
        script->screenshotDir = o.screenshotDir;
        script->capture = [](const std::string& path) { return bk::Backend::captureScreen(path); };
    }

    if (o.headless) {
        bk::Backend::useDummyDrivers();
    }
    bk::BackendConfig config;
    config.headless = o.headless;
    config.font = o.font;
    // A headless run draws the frames it captures, not the others (the start-up benchmark
    // measures the time to a first drawn frame).
    config.drawOnlyWhenCaptured = o.headless && !o.benchStartup;
    const bool draw = !o.headless || o.render;
    if (draw && !bk::Backend::open(config) && !o.headless) {
        std::fprintf(stderr, "brightkeep: cannot open a window\n");
        return 1;
    }
    bk::SdlAudio audio;
    audio.open();

    PrefsAutoFlush autoFlush;

    scenes::registerGameScenes({o.debug});
    pellorks::installStartupServices();
    std::string first = o.scene.empty() ? scenes::firstSceneName() : o.scene;
    int exitCode = 0;
    if (!bk::SceneManager::loadSceneNow(first)) {
        exitCode = 1;
    }

    double last = bk::Backend::now();
    double nextFrame = last + kStep;
    for (int frame = 0; exitCode == 0 && (o.frames < 0 || frame < o.frames); ++frame) {
        // Between two frames, and after the first scene's load however long it took.
        if (const int sig = terminationSignal()) {
            exitCode = endedBySignal(sig);
            break;
        }
        if (script) {
            auto status = script->beforeFrame();
            if (status.finished) {
                exitCode = status.exitCode;
                break;
            }
        }
        if (driver && driver(exitCode)) {
            break;
        }
        bk::Backend::pumpEvents();
        double dt = kStep;
        if (!o.headless) {
            // 60 frames per second without vsync: wait for the frame's slot, then measure.
            bk::Backend::sleepUntil(nextFrame);
            double now = bk::Backend::now();
            dt = now - last;
            last = now;
            nextFrame += kStep;
            if (now - nextFrame > 0.25) {
                nextFrame = now + kStep;  // far behind (a stall): do not race to catch up
            }
        }
        bk::Engine::frame(static_cast<float>(dt));
        audio.update(dt);
        autoFlush.afterFrame();
        if (o.benchStartup) {
            // The first frame of the first scene has been drawn and presented.
            std::chrono::duration<double, std::milli> took =
                std::chrono::steady_clock::now() - started;
            std::printf("startup: %.1f ms to the first frame of %s\n", took.count(), first.c_str());
            break;
        }
        if (bk::Engine::quitRequested()) {
            break;
        }
    }
    bk::Prefs::flush();
    // Routines still waiting when the game closes (a timer, a fade) end with it.
    bk::RoutineScheduler::reset();
    audio.close();
    bk::Backend::close();
    return exitCode;
}

}  // namespace app
