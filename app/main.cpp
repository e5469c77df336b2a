#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "app/content_pacing.h"
#include "app/host.h"
#include "app/install_paths.h"
#include "app/options.h"
#include "app/termination.h"
#include "game/dungeon/dungeon_content.h"
#include "game/inventory/inventory_assets.h"
#include "game/mansion/room_catalogue.h"
#include "game/progression/progression_content.h"
#include "game/services/service_settings.h"

namespace {
// Loads every piece of content and text table and lists what is wrong with it.
int checkContentAndReport() {
    const std::string dir = contentDir();
    auto problems = checkContent(dir);
    for (auto& p : checkRoomContent(dir)) {
        problems.push_back(std::move(p));
    }
    for (auto& p : checkDungeonContent(dir)) {
        problems.push_back(std::move(p));
    }
    for (auto& p : checkProgressionContent(dir)) {
        problems.push_back(std::move(p));
    }
    for (auto& p : pellorks::checkServiceSettings(dir)) {
        problems.push_back(std::move(p));
    }
    for (auto& p : app::checkRankAffordability(dir)) {
        problems.push_back(std::move(p));
    }
    if (problems.empty()) {
        std::printf("content in %s: no problems\n", dir.c_str());
        return 0;
    }
    for (const auto& p : problems) {
        std::fprintf(stderr, "content: %s\n", p.c_str());
    }
    std::fprintf(stderr, "content in %s: %zu problem(s)\n", dir.c_str(), problems.size());
    return 1;
}
}  // namespace

int main(int argc, char** argv) {
    // An installed game reads the content installed with it, not a source tree.
    if (std::string installed = app::contentBesideProgram(); !installed.empty()) {
        setContentDir(std::move(installed));
    }
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto options = app::parseOptions(args, error);
    if (!options) {
        std::fprintf(stderr, "brightkeep: %s\n%s", error.c_str(), app::usage().c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(app::usage().c_str(), stdout);
        return 0;
    }
    if (options->checkContent) {
        return checkContentAndReport();
    }
    app::installTerminationHandlers();
    return app::run(*options);
}
