#pragma once
// Stand-in for the analytics service's Android plugin: the calls the tracker makes, recorded in
// order so that tests can read them back, and logged by name only. Nothing leaves the machine.

#include <cstdint>
#include <string>
#include <vector>

namespace pellorks {

// The plugin's calls, each recorded as "name(args)".
class AnalyticsPlugin {
  public:
    // Whether the player has an account with the service.
    enum UserType { ANONYMOUS = 0, REGISTERED = 1 };
    // The player's sex as the service records it.
    enum Sex { MALE = 0, FEMALE = 1, UNKNOWN = 2 };

    // Starts the session of `appId` on `channel` for this version.
    static void start(const std::string& appId, const std::string& channel,
                      const std::string& version, bool askPermissions);
    // Ends the session.
    static void stop();
    // Who is playing.
    static void setUser(const std::string& userId, UserType type, Sex sex, int age,
                        const std::string& userName);
    // The game server the player is on.
    static void setServer(const std::string& name);
    // A purchase begins: its order, product, price in fen and payment channel.
    static void chargeRequest(const std::string& orderId, const std::string& product,
                              int32_t amountFen, const std::string& currency,
                              int32_t virtualCurrency, const std::string& payment);
    // The order was paid.
    static void chargeSuccess(const std::string& orderId);
    // The order failed, and why.
    static void chargeFail(const std::string& orderId, const std::string& reason);
    // A paid order reported in one call, without its request.
    static void chargeOnlySuccess(const std::string& orderId, const std::string& product,
                                  int32_t amountFen, const std::string& currency,
                                  int32_t virtualCurrency, const std::string& payment);

    // Every call as "name(arg, arg, ...)", oldest first.
    static const std::vector<std::string>& calls();
    // Forgets the recorded calls.
    static void reset();
};

}  // namespace pellorks
