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

struct QTapdbConfigRecord {
    std::string TapDB_Tracker_AppID;
    std::string TapDB_Tracker_ChannelID;
    std::string GameVersion_ID;
};

template <>
struct JsonReader<QTapdbConfigRecord> {
    static std::optional<QTapdbConfigRecord> read(const bk::Json& j);
};

class QTapdbConfig {
  public:
    static constexpr const char* kFileName = "TapdbConf.json";
    QTapdbConfigRecord Config;
    // The record in a text; an empty one when the text is not a readable configuration.
    static QTapdbConfigRecord Load(const std::string& text);
    void ReadConfig(const std::string& text) { Config = Load(text); }
};

class PellorksTrackerTemplate : public bk::ComponentT<PellorksTrackerTemplate> {
  public:
    virtual void Init() {}
    virtual void SetChargeRecordEnabled(bool /*on*/) {}
    virtual void RecordUser() {}
    virtual void RecordServer(const std::string& /*serverName*/) {}
    virtual void OnRecordPurchaseRequest(const std::string& /*orderId*/,
                                         const std::string& /*productId*/, float /*priceYuan*/,
                                         const std::string& /*payMethod*/) {}
    virtual void OnRecordPurchaseSuccess(const std::string& /*orderId*/,
                                         const std::string& /*productId*/) {}
    virtual void OnRecordPurchaseFail(const std::string& /*orderId*/,
                                      const std::string& /*productId*/) {}
    virtual void OnRecordPurchaseSuccessOnly(const std::string& /*orderId*/,
                                             const std::string& /*productId*/, float /*priceYuan*/,
                                             const std::string& /*payMethod*/) {}
};

class PellorksTrackerTapDB : public bk::ComponentT<PellorksTrackerTapDB, PellorksTrackerTemplate> {
  public:
    bool m_bInitialized = false;
    bool enableChargeRecord = true;
    QTapdbConfig mConfig;

    void start() override { Init(); }
    void onDestroy() override;

    void Init() override { InitAndroid(); }
    void InitAndroid();
    void SetChargeRecordEnabled(bool on) override { enableChargeRecord = on; }
    void RecordUser() override;
    void RecordServer(const std::string& serverName) override;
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

class PellorksTrackerMgr
    : public bk::ComponentT<PellorksTrackerMgr, SingletonMono<PellorksTrackerMgr>> {
  public:
    static constexpr const char* kObjectName = "PellorksTrackerMgr";

    bk::Ref<PellorksTrackerTemplate> trackerTemplate;
    bool isInit = false;

    void Init();
    // The tracker component of this object, added when missing. Never null.
    PellorksTrackerTemplate* GetPlugin();
};

}  // namespace pellorks
