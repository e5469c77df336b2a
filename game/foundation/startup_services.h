#pragma once
// The services that start-up starts (publisher systems, app rating, adverts) are built by
// other parts of the game; each registers its start call here under a stable name, and the
// splash calls them in order. A name with nothing registered does nothing. Every call is
// guarded: a service that fails is logged and start-up goes on.

#include <functional>
#include <string>

// A registry of start calls by name, for the process.
class StartupServices {
  public:
    // The names the splash calls, in its order.
    static constexpr const char* kPellorksSystem = "PellorksSystem.InitAllSystem";
    static constexpr const char* kAppRate = "PellorksAppRate.Init";
    static constexpr const char* kGameAdManager = "GameAdManager.Init";

    // Registers (or replaces) the call under `name`; whether one is registered.
    static void set(const std::string& name, std::function<void()> start);
    static bool has(const std::string& name);
    // Runs the call registered under `name`; false when it threw (logged) or none is set.
    static bool call(const std::string& name);
    // Runs any function under the same guard.
    static bool guarded(const std::string& name, const std::function<void()>& fn);
    // Forgets every registration.
    static void clear();
};
