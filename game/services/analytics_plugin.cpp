/*
 * Turns analytics calls into lines of text and appends them to a journal in memory. The public
 * methods format their arguments, note logs and stores the result for all of them, and calls and
 * reset work on the same list. An engine reset hook empties the journal, so that one world's calls
 * do not show up in the next.
 */
#include "game/services/analytics_plugin.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace pellorks {

namespace {
std::vector<std::string>& journal() {
    // Built at first use, so the journal does not depend on the order in which the program's
    // statics are initialized.
    static std::vector<std::string> j;
    return j;
}
// The bool exists to run the lambda during static initialization, which adds the hook once.
const bool resetWithWorld = [] {
    bk::Engine::addResetHook([] { AnalyticsPlugin::reset(); });
    return true;
}();

// The text must hold a parenthesis after the name: "chargeSuccess(A1)" is logged as
// "chargeSuccess", but without one find gives npos and the whole text would be logged.
void note(std::string call) {
    (void)resetWithWorld;
    // The name only: the arguments carry the device's id and the release's ids.
    bk::Log::info("Analytics: " + call.substr(0, call.find('(')));
    // Moved last, because the log line still reads the text.
    journal().push_back(std::move(call));
}
std::string b(bool v) {
    return v ? "true" : "false";
}
}  // namespace

void AnalyticsPlugin::start(const std::string& appId, const std::string& channel,
                            const std::string& version, bool askPermissions) {
    note("start(" + appId + ", " + channel + ", " + version + ", " + b(askPermissions) + ")");
}
void AnalyticsPlugin::stop() {
    note("stop()");
}
void AnalyticsPlugin::setUser(const std::string& userId, UserType type, Sex sex, int age,
                              const std::string& userName) {
    // The enums are written as numbers: a registered female user of 20 gives "setUser(u1, 1, 1,
    // 20, name)".
    note("setUser(" + userId + ", " + std::to_string(type) + ", " + std::to_string(sex) + ", " +
         std::to_string(age) + ", " + userName + ")");
}
void AnalyticsPlugin::setServer(const std::string& name) {
    note("setServer(" + name + ")");
}
void AnalyticsPlugin::chargeRequest(const std::string& orderId, const std::string& product,
                                    int32_t amountFen, const std::string& currency,
                                    int32_t virtualCurrency, const std::string& payment) {
    note("chargeRequest(" + orderId + ", " + product + ", " + std::to_string(amountFen) + ", " +
         currency + ", " + std::to_string(virtualCurrency) + ", " + payment + ")");
}
void AnalyticsPlugin::chargeSuccess(const std::string& orderId) {
    note("chargeSuccess(" + orderId + ")");
}
void AnalyticsPlugin::chargeFail(const std::string& orderId, const std::string& reason) {
    note("chargeFail(" + orderId + ", " + reason + ")");
}
void AnalyticsPlugin::chargeOnlySuccess(const std::string& orderId, const std::string& product,
                                        int32_t amountFen, const std::string& currency,
                                        int32_t virtualCurrency, const std::string& payment) {
    note("chargeOnlySuccess(" + orderId + ", " + product + ", " + std::to_string(amountFen) + ", " +
         currency + ", " + std::to_string(virtualCurrency) + ", " + payment + ")");
}

const std::vector<std::string>& AnalyticsPlugin::calls() {
    // This is the live list, which later calls extend and reset empties; a test that needs a
    // snapshot must copy it.
    return journal();
}
void AnalyticsPlugin::reset() {
    journal().clear();
}

}  // namespace pellorks
