#pragma once
// The publisher's analytics tracker. Once per process, on an Android device only, it starts the
// analytics service with the application id and channel of "TapdbConf.json" in the Android
// package, names the user after the device ("android" + device id) and sets the server to the
// channel. Purchases could be reported too, but start-up turns charge recording off.
//
// A configuration that cannot be read counts as empty (the log line leaves its content out),
// and without an application id the service is not started at all.

#include <cstdint>
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "game/services/framework_utils.h"
#include "game/services/singleton_mono.h"

namespace pellorks {

// The analytics ids read from "TapdbConf.json": application, channel (also the server name)
struct QTapdbConfigRecord {
    // and game version; empty when missing.
    std::string TapDB_Tracker_AppID;
    std::string TapDB_Tracker_ChannelID;
    std::string GameVersion_ID;
};

// Reads the configuration record; missing fields stay empty, nullopt when not an object.
template <>
struct JsonReader<QTapdbConfigRecord> {
    static std::optional<QTapdbConfigRecord> read(const bk::Json& j);
};

// The tracker's configuration, read from the Android package.
class QTapdbConfig {
  public:
    // The configuration's file name in the package's assets.
    static constexpr const char* kFileName = "TapdbConf.json";
    // The record last read; empty until ReadConfig.
    QTapdbConfigRecord Config;
    // The record in a text; an empty one when the text is not a readable configuration.
    static QTapdbConfigRecord Load(const std::string& text);
    void ReadConfig(const std::string& text) { Config = Load(text); }
};

// The tracker interface; every call does nothing here, so a platform without analytics is safe.
class PellorksTrackerTemplate : public bk::ComponentT<PellorksTrackerTemplate> {
  public:
    // Starts the analytics service where there is one.
    virtual void Init() {}
    // Turns purchase reporting on or off.
    virtual void SetChargeRecordEnabled(bool /*on*/) {}
    // Names the analytics user after this device.
    virtual void RecordUser() {}
    // Sets the analytics server name.
    virtual void RecordServer(const std::string& /*serverName*/) {}
    // Reports an order sent to the store, its price in yuan.
    virtual void OnRecordPurchaseRequest(const std::string& /*orderId*/,
                                         const std::string& /*productId*/, float /*priceYuan*/,
                                         const std::string& /*payMethod*/) {}
    // Reports an order the store paid.
    virtual void OnRecordPurchaseSuccess(const std::string& /*orderId*/,
                                         const std::string& /*productId*/) {}
    // Reports an order that failed.
    virtual void OnRecordPurchaseFail(const std::string& /*orderId*/,
                                      const std::string& /*productId*/) {}
    // Reports a paid order alone, with its price, where no request was reported before.
    virtual void OnRecordPurchaseSuccessOnly(const std::string& /*orderId*/,
                                             const std::string& /*productId*/, float /*priceYuan*/,
                                             const std::string& /*payMethod*/) {}
};

// The analytics service tracker; reports only on a device, never in the desktop game.
class PellorksTrackerTapDB : public bk::ComponentT<PellorksTrackerTapDB, PellorksTrackerTemplate> {
  public:
    // Whether InitAndroid has run on Android; whether purchases are reported; its configuration.
    bool m_bInitialized = false;
    bool enableChargeRecord = true;
    QTapdbConfig mConfig;

    void start() override { Init(); }
    void onDestroy() override;

    // Same as InitAndroid.
    void Init() override { InitAndroid(); }
    // On Android only, once: reads the configuration and, with an application id, starts the
    void InitAndroid();
    // service, names the user and sets the server to the channel.
    void SetChargeRecordEnabled(bool on) override { enableChargeRecord = on; }
    // Names the user "android" + device id.
    void RecordUser() override;
    // Sets the analytics server name.
    void RecordServer(const std::string& serverName) override;
    // Each reports the purchase event when charge recording is on and this is a device.
    void OnRecordPurchaseRequest(const std::string& orderId, const std::string& productId,
                                 float priceYuan, const std::string& payMethod) override;
    void OnRecordPurchaseSuccess(const std::string& orderId, const std::string& productId) override;
    void OnRecordPurchaseFail(const std::string& orderId, const std::string& productId) override;
    void OnRecordPurchaseSuccessOnly(const std::string& orderId, const std::string& productId,
                                     float priceYuan, const std::string& payMethod) override;

    // A price in yuan as whole fen, truncated toward zero (3.0 gives 300, 0.999 gives 99).
    static int32_t priceInFen(float priceYuan);

  private:
    // False (after the warning naming `operation`) where no charge may be reported.
    bool mayReportCharge(const char* operation) const;
    bool started_ = false;
};

// The game's one tracker manager (a component singleton).
class PellorksTrackerMgr
    : public bk::ComponentT<PellorksTrackerMgr, SingletonMono<PellorksTrackerMgr>> {
  public:
    // The name the manager's object takes at Init.
    static constexpr const char* kObjectName = "PellorksTrackerMgr";

    // The tracker in use; added by GetPlugin when missing.
    bk::Ref<PellorksTrackerTemplate> trackerTemplate;
    // Whether Init has run; later calls do nothing.
    bool isInit = false;

    // Once: names the object, adds the tracker if needed and starts it.
    void Init();
    // The tracker component of this object, added when missing. Never null.
    PellorksTrackerTemplate* GetPlugin();
};

}  // namespace pellorks
