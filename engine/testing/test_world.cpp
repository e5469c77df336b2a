/*
 * Gives a test clean engine-wide state and drives it frame by frame. Construction and destruction
 * both reset that shared state, so two worlds must not overlap.
 */
#include "engine/testing/test_world.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"

namespace bk::testkit {

TestWorld::TestWorld(uint64_t seed) {
    Engine::reset();
    std::string tmpl = (std::filesystem::temp_directory_path() / "brightkeep-test-XXXXXX").string();
    // mkdtemp rewrites the XXXXXX in place, hence the mutable buffer. On failure dataDir_ stays
    // empty and the destructor skips the removal.
    if (char* made = ::mkdtemp(tmpl.data())) {
        dataDir_ = made;
    }
    Files::setDataDir(dataDir_);
    Prefs::reset();
    Log::startCapture(std::getenv("BK_TEST_LOG") == nullptr);
    DeviceClock::setSource([this] { return clock_; });
    Random::seed(seed);
}

TestWorld::~TestWorld() {
    Engine::reset();
    Prefs::reset();
    Files::reset();
    Log::stopCapture();
    std::error_code ec;
    if (!dataDir_.empty()) {
        std::filesystem::remove_all(dataDir_, ec);
    }
}

void TestWorld::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        Engine::frame(kFrame);
    }
}

void TestWorld::advance(double seconds) {
    double done = 0.0;
    // Only whole frames run: 0.02 s takes two, as one covers about 0.0167 s. Zero or less runs
    // none.
    while (done + 1e-9 < seconds) {
        Engine::frame(kFrame);
        done += kFrame;
    }
}

void TestWorld::frame(float seconds) {
    Engine::frame(seconds);
}

}  // namespace bk::testkit
