/*
 * Looks after the stored data at two moments: once before the first scene, and then after each
 * frame, where writes are held to one a second.
 */
#include "app/saved_data.h"

#include <cstdio>
#include <string>

#include "engine/core/time.h"
#include "engine/io/commit.h"
#include "engine/io/files.h"
#include "engine/io/prefs.h"
#include "game/foundation/init_data.h"
#include "game/inventory/inventory_assets.h"

namespace app {

bool prepareSavedData() {
    const std::string dir = contentDir();
    const auto problems = checkContent(dir);
    if (!problems.empty()) {
        for (const auto& p : problems) {
            std::fprintf(stderr, "content: %s\n", p.c_str());
        }
        std::fprintf(stderr,
                     "brightkeep: the content in %s cannot be loaded (%zu problem(s)); no save "
                     "was read or changed\n",
                     dir.c_str(), problems.size());
        return false;
    }
    // Recovery goes first, so that the version rule works on a finished save.
    bk::Commit::ensureRecovered(bk::Files::dataDir());
    InitData::applyVersionRule();
    return true;
}

void PrefsAutoFlush::afterFrame() {
    const double now = bk::Time::unscaledTime();
    if (now - last_ < 1.0) {
        return;
    }
    // Moves on even when nothing has changed, so a change made just after this waits for the next
    // check.
    last_ = now;
    if (bk::Prefs::dirty()) {
        bk::Prefs::flush();
    }
}

}  // namespace app
