/*
 * Builds the fake store's dialog and a test room for trying purchases against the payment manager.
 * The dialog is only registered as a builder under its resource path, and its template is made
 * when that builder is called. In the test room, buttons send messages to StoreTestMenu, which
 * passes the request on and writes the answer into a single text line from callbacks.
 */
#include "game/scenes/store_scenes.h"

#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "game/art/paint.h"
#include "game/art/sprites.h"
#include "game/foundation/init_data.h"
#include "game/scenes/scene_builders.h"
#include "game/scenes/ui_build.h"
#include "game/services/payments/fake_store_dialog.h"
#include "game/services/payments/payment_mgr.h"
#include "game/services/service_resources.h"

namespace scenes {

namespace {

using build::kCentre;
namespace pal = art::palette;

bk::Button* labelledButton(bk::GameObject& parent, const std::string& name,
                           const std::string& label, bk::Vec2 pos, bk::Vec2 size) {
    return build::button(parent, name, "ui_button", kCentre, pos, size, label, 28);
}

// The test room's buttons and the line that shows the store's last answer.
class StoreTestMenu : public bk::ComponentT<StoreTestMenu> {
  public:
    // Shared by start() and buyTip(), so the product on offer and the one being bought stay the
    // same.
    static constexpr const char* kTipId = "brightkeep_donate_type_0";

    StoreTestMenu() {
        onMessage("BuyTip", &StoreTestMenu::buyTip);
        onMessage("BuyUnknown", &StoreTestMenu::buyUnknown);
        onMessage("Restore", &StoreTestMenu::restore);
        onMessage("Prices", &StoreTestMenu::prices);
    }
    bk::Ref<bk::Text> answer;

    void start() override {
        // Opened from the command line, the splash never started the store.
        auto* store = pellorks::PellorkPaymentMgr::Instance();
        // The store is initialised before the product is added, and both happen before a button
        // can ask for it.
        store->Init();
        store->AddProducts(
            pellorks::GameStoreProduct(kTipId, "打赏3元", "打赏后可以去除游戏中的广告",
                                       pellorks::E_GameStoreConsumable::NonConsumable));
    }
    void buyTip() { buy(kTipId); }
    // An id that start() does not add, for trying a purchase of a product the menu never offered.
    void buyUnknown() { buy("brightkeep_no_such_tip"); }
    void restore() {
        // The dots go up before the request, so that an answer arriving during the call itself
        // isn't overwritten by them.
        show("……");
        pellorks::PellorkPaymentMgr::Instance()->RestorePurchases(
            {this, [this](const std::vector<std::string>& ids) {
                 // Shows only how many ids came back: two give "恢复：2", an empty list gives "恢复：0".
                 show("恢复：" + std::to_string(ids.size()));
             }});
    }
    void prices() {
        pellorks::PellorkPaymentMgr::Instance()->GetPriceTable(
            {this, [this](const std::string& text) { show("价格：" + text); }});
    }
    void remapRefs(const bk::RefRemap& remap) override { remap(answer); }

  private:
    // Shared path of both purchase buttons. The same success handler goes to the consumable and
    // the non-consumable delegate, so the line reads alike whichever of them answers; a failure
    // adds the store's message.
    void buy(const std::string& id) {
        show("……");
        pellorks::GameStorePurchaserOptions o;
        o.product = id;
        auto ok = [this](const pellorks::IPaymentCallbackMsg&) { show("成功"); };
        o.consumableDelegate = {this, ok};
        o.nonconsumableDelegate = {this, ok};
        o.failDelegate = {
            this, [this](const pellorks::IPaymentCallbackMsg& m) { show("失败：" + m.GetMsg()); }};
        pellorks::PellorkPaymentMgr::Instance()->BuyProduct(std::move(o));
    }
    // Each answer replaces the last one; without a text object it does nothing.
    void show(const std::string& text) {
        if (bk::Text* t = answer.get()) {
            t->setText(text);
        }
    }
};

}  // namespace

bk::GameObject* buildFakeStoreDialogTemplate() {
    // The panel and buttons below name their pictures "ui_panel" and "ui_button", so the sprites
    // are registered before they are used.
    art::registerUiSprites();
    auto* root = bk::GameObject::createTemplate("_Pellorks_FakeStoreDialog");
    bk::rectOf(*root);
    root->addComponent<bk::Canvas>()->sortingOrder = 500;  // above every window of the game

    // The shade takes every tap that misses the panel: the player answers before going on.
    build::shade(*root, "Shade", 0.55f);

    auto* panelImage =
        build::image(*root, "DialogPanel", "ui_panel", kCentre, {0.0f, 0.0f}, {560.0f, 400.0f});
    // Taps on the panel stay on it instead of falling through to the shade behind.
    panelImage->raycastTarget = true;
    bk::GameObject& panel = panelImage->gameObject();
    build::text(panel, "DialogTitle", "商店", 38, pal::woodDark, bk::TextAnchor::MiddleCenter,
                kCentre, {0.0f, 140.0f}, {480.0f, 56.0f});
    auto* message =
        build::text(panel, "DialogMessage", "", 30, pal::ink, bk::TextAnchor::MiddleCenter, kCentre,
                    {0.0f, 30.0f}, {480.0f, 130.0f});
    message->wrap = true;
    labelledButton(panel, "ButtonOK", "购买", {-130.0f, -120.0f}, {220.0f, 84.0f});
    labelledButton(panel, "ButtonCancel", "取消", {130.0f, -120.0f}, {220.0f, 84.0f});

    // Goes on after the panel, texts and buttons are in place. The buttons get no click binding
    // here.
    root->addComponent<pellorks::FakeStoreDialog>();
    return root;
}

void registerStoreDialog() {
    pellorks::ServiceResources::setBuilder(pellorks::FakeStoreDialog::kResourcePath,
                                           [] { return buildFakeStoreDialogTemplate(); });
}

void buildStoreTestScene(bk::Scene& /*scene*/) {
    bk::GameObject::create("InitData")->addComponent<InitData>();
    build::hubBase();
    buildStatusDisplay();

    // The component comes first because every button below binds to it, by the message names its
    // constructor registers.
    auto* state = build::testMenu<StoreTestMenu>("StoreMenu", "商店测试");
    bk::GameObject* menu = &state->gameObject();
    labelledButton(*menu, "BuyTip", "打赏 ¥3", {0.0f, 170.0f}, {360.0f, 86.0f})
        ->onClick.bindMessage(state, "BuyTip");
    labelledButton(*menu, "BuyUnknown", "未知商品", {0.0f, 60.0f}, {360.0f, 86.0f})
        ->onClick.bindMessage(state, "BuyUnknown");
    labelledButton(*menu, "Restore", "恢复购买", {0.0f, -50.0f}, {360.0f, 86.0f})
        ->onClick.bindMessage(state, "Restore");
    labelledButton(*menu, "Prices", "价格表", {0.0f, -160.0f}, {360.0f, 86.0f})
        ->onClick.bindMessage(state, "Prices");
    auto* answer = build::text(*menu, "Answer", "", 30, pal::ink, bk::TextAnchor::MiddleCenter,
                               kCentre, {0.0f, -270.0f}, {540.0f, 60.0f});
    state->answer = answer;
}

void registerStoreTestScene() {
    bk::SceneManager::registerScene("StoreTestScene", 91, buildStoreTestScene);
}

}  // namespace scenes
