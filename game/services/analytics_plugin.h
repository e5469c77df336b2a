#pragma once
// Stand-in for the analytics service's Android plugin: the calls the tracker makes, recorded in
// order so that tests can read them back, and logged by name only. Nothing leaves the machine.

#include <cstdint>
#include <string>
#include <vector>

namespace pellorks {

class AnalyticsPlugin {
  public:
    enum UserType { ANONYMOUS = 0, REGISTERED = 1 };
    enum Sex { MALE = 0, FEMALE = 1, UNKNOWN = 2 };

    static void start(const std::string& appId, const std::string& channel,
                      const std::string& version, bool askPermissions);
    static void stop();
    static void setUser(const std::string& userId, UserType type, Sex sex, int age,
                        const std::string& userName);
    static void setServer(const std::string& name);
    static void chargeRequest(const std::string& orderId, const std::string& product,
                              int32_t amountFen, const std::string& currency,
                              int32_t virtualCurrency, const std::string& payment);
    static void chargeSuccess(const std::string& orderId);
    static void chargeFail(const std::string& orderId, const std::string& reason);
    static void chargeOnlySuccess(const std::string& orderId, const std::string& product,
                                  int32_t amountFen, const std::string& currency,
                                  int32_t virtualCurrency, const std::string& payment);

    // Every call as "name(arg, arg, ...)", oldest first.
    static const std::vector<std::string>& calls();
    static void reset();
};

}  // namespace pellorks
