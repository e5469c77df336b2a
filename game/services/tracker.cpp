/*
 * Reads the analytics configuration, starts the analytics plugin on Android and reports purchases
 * to it. PellorksTrackerMgr makes sure a tracker component exists on its object and initializes it
 * once. InitAndroid reads the configuration file from the Android package, starts the plugin, then
 * reports the user and the server. Purchase reports pass through mayReportCharge first, and prices
 * in yuan are sent as whole fen.
 */
#include "game/services/tracker.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "game/services/analytics_plugin.h"
#include "game/services/payments/store_replies.h"
#include "game/services/pxcore_utils.h"

namespace pellorks {

namespace {
bool onAndroid() {
    return !bk::Application::isEditor() &&
           bk::Application::platform() == bk::RuntimePlatform::Android;
}
}  // namespace

std::optional<QTapdbConfigRecord> JsonReader<QTapdbConfigRecord>::read(const bk::Json& j) {
    // Only a root that is not an object is refused here; the record starts out default-built and
    // is filled field by field.
    if (!j.is_object()) {
        return std::nullopt;
    }
    QTapdbConfigRecord c;
    bk::readField(j, "TapDB_Tracker_AppID", c.TapDB_Tracker_AppID);
    bk::readField(j, "TapDB_Tracker_ChannelID", c.TapDB_Tracker_ChannelID);
    bk::readField(j, "GameVersion_ID", c.GameVersion_ID);
    return c;
}

QTapdbConfigRecord QTapdbConfig::Load(const std::string& text) {
    // Text without braces, such as the "" that a failed asset read gives, ends here with a default
    // record and an info line. Text that has braces but cannot be read is logged as an error
    // below.
    if (!store_replies::looksLikeJson(text)) {
        bk::Log::info("Load QTapdbConfig... failed");
        return {};
    }
    if (auto c = FrameworkUtils::JsonDeserialize<QTapdbConfigRecord>(text).value) {
        bk::Log::info("Load QTapdbConfig... ok");
        return *c;
    }
    // The reader's message would quote the file; the release's ids stay out of the log.
    bk::Log::error("TapdbConf.json cannot be read; analytics stays off");
    return {};
}

// ---- the tracker ----

void PellorksTrackerTapDB::InitAndroid() {
    if (m_bInitialized || !onAndroid()) {
        return;
    }
    // Set before the file is read, so there is one attempt per component: a missing application id
    // is not looked for again. Calls off Android return earlier and leave the flag clear.
    m_bInitialized = true;
    mConfig = QTapdbConfig();
    mConfig.ReadConfig(PXCoreUtils::ReadTextFileFromAssets(QTapdbConfig::kFileName));
    const QTapdbConfigRecord& c = mConfig.Config;
    if (c.TapDB_Tracker_AppID.empty()) {
        bk::Log::warning("PellorksTrackerTapDB: no application id; analytics not started");
        return;
    }
    AnalyticsPlugin::start(c.TapDB_Tracker_AppID, c.TapDB_Tracker_ChannelID,
                           PXCoreUtils::GetAppVersion(), true);
    // Kept apart from m_bInitialized, which is also true when no id was found; onDestroy stops the
    // plugin only if this point was reached.
    started_ = true;
    // User and server are reported only after start. The channel id is what is sent as the server
    // name.
    RecordUser();
    RecordServer(c.TapDB_Tracker_ChannelID);
}

void PellorksTrackerTapDB::onDestroy() {
    if (started_ && onAndroid()) {
        AnalyticsPlugin::stop();
    }
}

void PellorksTrackerTapDB::RecordUser() {
    // When the Java query fails, GetDeviceCRC gives "unknown" and the id becomes "androidunknown".
    const std::string id = "android" + PXCoreUtils::GetDeviceCRC();
    AnalyticsPlugin::setUser(id, AnalyticsPlugin::REGISTERED, AnalyticsPlugin::MALE, 0, id);
}

void PellorksTrackerTapDB::RecordServer(const std::string& serverName) {
    AnalyticsPlugin::setServer(serverName);
}

int32_t PellorksTrackerTapDB::priceInFen(float priceYuan) {
    const float fen = priceYuan * 100.0f;
    // Negative, zero, NaN and infinite amounts all become 0, including a price so large that the
    // multiplication overflows to infinity.
    if (!std::isfinite(fen) || fen <= 0.0f) {
        return 0;
    }
    // Converting a float beyond the int32_t range is undefined behaviour, so large amounts are
    // capped before the cast.
    if (fen >= 2147483520.0f) {  // the largest float below 2^31
        return INT32_MAX;
    }
    // The cast drops any fraction of a fen: 6 yuan gives 600, while 0.005 yuan gives about 0.5 and
    // so 0.
    return static_cast<int32_t>(fen);
}

bool PellorksTrackerTapDB::mayReportCharge(const char* operation) const {
    // Tested first, so switched-off recording stays silent; the warning below is for recording
    // that is on but runs in the editor or on another platform.
    if (!enableChargeRecord) {
        return false;
    }
    const bk::RuntimePlatform p = bk::Application::platform();
    if (bk::Application::isEditor() ||
        (p != bk::RuntimePlatform::Android && p != bk::RuntimePlatform::IPhonePlayer)) {
        bk::Log::warning(std::string("PellorksTrackerTapDB::") + operation);
        return false;
    }
    return true;
}

void PellorksTrackerTapDB::OnRecordPurchaseRequest(const std::string& orderId,
                                                   const std::string& productId, float priceYuan,
                                                   const std::string& payMethod) {
    if (mayReportCharge("OnRecordPurchaseRequest")) {
        AnalyticsPlugin::chargeRequest(orderId, productId, priceInFen(priceYuan), "CNY", 1,
                                       payMethod);
    }
}

void PellorksTrackerTapDB::OnRecordPurchaseSuccess(const std::string& orderId,
                                                   const std::string& /*productId*/) {
    if (mayReportCharge("OnRecordPurchaseSuccess")) {
        // Carries the order id alone; product, price and pay method are sent only with the
        // request, so both reports need the same order id.
        AnalyticsPlugin::chargeSuccess(orderId);
    }
}

void PellorksTrackerTapDB::OnRecordPurchaseFail(const std::string& orderId,
                                                const std::string& /*productId*/) {
    if (mayReportCharge("OnRecordPurchaseFail")) {
        AnalyticsPlugin::chargeFail(orderId, "Fail");
    }
}

void PellorksTrackerTapDB::OnRecordPurchaseSuccessOnly(const std::string& orderId,
                                                       const std::string& productId,
                                                       float priceYuan,
                                                       const std::string& payMethod) {
    if (mayReportCharge("OnRecordPurchaseSuccessOnly")) {
        // Sends the full purchase details in one call, for a success reported without a separate
        // request.
        AnalyticsPlugin::chargeOnlySuccess(orderId, productId, priceInFen(priceYuan), "CNY", 1,
                                           payMethod);
    }
}

// ---- the manager ----

void PellorksTrackerMgr::Init() {
    // The flag is set before the work, so a failed first Init is not repeated by a later call.
    if (isInit) {
        return;
    }
    isInit = true;
    gameObject().setName(kObjectName);
    // A tracker that is already assigned is kept; otherwise GetPlugin fills trackerTemplate, which
    // the call below relies on.
    if (!trackerTemplate) {
        GetPlugin();
    }
    trackerTemplate->Init();
}

PellorksTrackerTemplate* PellorksTrackerMgr::GetPlugin() {
    // An existing component is reused, so repeated calls do not add a second tracker to the
    // object.
    auto* tracker = gameObject().getComponent<PellorksTrackerTapDB>();
    if (tracker == nullptr) {
        tracker = gameObject().addComponent<PellorksTrackerTapDB>();
    }
    trackerTemplate = tracker;
    return tracker;
}

}  // namespace pellorks
