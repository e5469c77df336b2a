// The desktop store: the confirmation dialog the player answers, and the stub's instant
// answers to prices and restores.

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/testing/tap.h"
#include "engine/ui/graphic.h"
#include "game/scenes/store_scenes.h"
#include "game/scenes/ui_build.h"
#include "game/services/payments/fake_store_dialog.h"
#include "game/services/payments/payment_pc_stub.h"
#include "game/services/service_resources.h"
#include "tests/game/services/store_fixture.h"

namespace pellorks {
namespace {

using testing_store::Answers;
using Heard = std::vector<std::string>;

// Acts as the player at the desktop store, where a purchase opens a dialog in the scene and the
// button pressed there decides which callback is told. The front waits half a second before it
// passes a purchase on, while calls to the stub open the dialog at once. Prices, restores and
// refusals need no dialog and are answered within the call. The dialog's template is registered
// globally, so a test that removes it has to put it back.
constexpr const char* kTip = "brightkeep_donate_type_0";
// The dialog hangs below an object that bears the Android manager's name on the desktop too.
// Messages from outside are addressed to that same name.
constexpr const char* kDialog = "PellorkPaymentAndroidMgr/_Pellorks_FakeStoreDialog";

class DesktopStore : public ::testing::Test {
  protected:
    bk::testkit::TestWorld world;
    Answers answers;
    PellorkPaymentMgr* front = nullptr;
    PellorkPaymentPCStubMgr* stub = nullptr;

    // The template must be registered before a purchase can open the dialog, and the event system
    // is there for the taps. The products are one of each kind, so both success callbacks can be
    // reached.
    void SetUp() override {
        scenes::registerStoreDialog();
        scenes::build::eventSystem();
        front = PellorkPaymentMgr::Instance();
        front->Init();
        front->AddProducts(GameStoreProduct(kTip, E_GameStoreConsumable::NonConsumable));
        front->AddProducts(GameStoreProduct("potion_pack", E_GameStoreConsumable::Consumable));
        stub = PellorkPaymentPCStubMgr::Instance();
        world.step();
    }
    bk::GameObject* dialog() const { return bk::GameObject::find(kDialog); }
    // Call this only while the dialog is open, because the lookup result is used without a null
    // check.
    std::string message() const {
        auto* t = dialog()->transform().find("DialogPanel/DialogMessage");
        return t->gameObject().getComponent<bk::Text>()->text();
    }
};

TEST_F(DesktopStore, TheFrontBuysThroughTheDialogAndOkIsTheSuccess) {
    ASSERT_EQ(front->platform(), stub);
    front->BuyProduct(answers.options(kTip));
    world.advance(0.4);
    EXPECT_EQ(dialog(), nullptr) << "sent 0.5 s after the click";
    // The clock now stands at 0.6 s, past the half-second wait, after 0.4 s was still too early.
    world.advance(0.2);
    ASSERT_NE(dialog(), nullptr);
    EXPECT_EQ(message(), std::string("Buy ") + kTip + " ?");
    EXPECT_TRUE(answers.heard.empty()) << "nothing until the player answers";

    ASSERT_TRUE(bk::testkit::tap(world, std::string(kDialog) + "/DialogPanel/ButtonOK"));
    // The desktop success carries an empty text, so nothing follows the kind.
    EXPECT_EQ(answers.heard, (Heard{"nonconsumable:"}));
    world.step();
    EXPECT_EQ(dialog(), nullptr) << "the dialog goes with its answer";
}

TEST_F(DesktopStore, CancelIsTheFailureAndTheDialogAnswersOnce) {
    stub->BuyConsumable(answers.options("potion_pack"));
    ASSERT_NE(dialog(), nullptr);
    world.step();
    auto* cancel = dialog()
                       ->transform()
                       .find("DialogPanel/ButtonCancel")
                       ->gameObject()
                       .getComponent<bk::Button>();
    auto* ok =
        dialog()->transform().find("DialogPanel/ButtonOK")->gameObject().getComponent<bk::Button>();
    cancel->click();
    // The first click has already asked for the dialog to go, but its objects last until the next
    // step, so this button can still be pressed. The second answer must be ignored.
    ok->click();  // in the dialog's last frame
    EXPECT_EQ(answers.heard, (Heard{"fail:"}));
    world.step();
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(DesktopStore, NoDialogWithoutASuccessCallbackOfTheProductsKind) {
    GameStorePurchaserOptions o = answers.options(kTip);
    // The tip is a non-consumable, so the consumable callback that remains doesn't fit it. The
    // purchase then ends silently: no dialog opens and the failure callback isn't told either.
    o.nonconsumableDelegate = nullptr;  // only a consumable's success is listened for
    stub->BuyConsumable(o);
    world.step();
    EXPECT_EQ(dialog(), nullptr);
    EXPECT_TRUE(answers.heard.empty());
}

TEST_F(DesktopStore, AnUnknownProductFailsAtOnceWithAnAlertInTheLog) {
    stub->BuyConsumable(answers.options("no_such_tip"));
    EXPECT_EQ(answers.heard, (Heard{"fail:product not found"}));
    // The desktop has no system alert to show here, so title and message are checked as one log
    // line joined by a colon.
    EXPECT_TRUE(bk::Log::contains("错误:暂时无法购买指定的商品"));
    EXPECT_EQ(dialog(), nullptr);
}

TEST_F(DesktopStore, PricesAndRestoresAnswerAtOnce) {
    std::string prices = "unset";
    front->GetPriceTable(PriceCallback([&](const std::string& t) { prices = t; }));
    EXPECT_EQ(prices, "{}");
    std::vector<std::vector<std::string>> restored;
    // The result is true because an answer does come, and it comes before the call returns. The
    // list is empty, as nothing is owned.
    EXPECT_TRUE(front->RestorePurchases(
        RestoreCallback([&](const std::vector<std::string>& ids) { restored.push_back(ids); })));
    ASSERT_EQ(restored.size(), 1u);
    EXPECT_TRUE(restored[0].empty());
}

TEST_F(DesktopStore, TheStubHasNoStoreToHearFrom) {
    // The reply functions exist on the stub but throw, since its answers come from the dialog
    // instead.
    EXPECT_THROW(stub->OnProcessPurchaseCallback("x,9000,y"), std::logic_error);
    EXPECT_THROW(stub->OnRestoreCallback("{}"), std::logic_error);
    // From outside, nothing of the stub is reachable.
    stub->BuyConsumable(answers.options(kTip));
    // The dialog is open and this text would be a success on Android. It is addressed to the right
    // object but finds no handler, so the purchase stays unanswered.
    bk::PlatformMessages::post("PellorkPaymentAndroidMgr", "OnProcessPurchaseCallback",
                               std::string(kTip) + ",9000,order");
    world.step();
    EXPECT_TRUE(answers.heard.empty());
    EXPECT_TRUE(bk::Log::contains("has no reply handler"));
}

TEST_F(DesktopStore, TheAnswerOfAWindowThatHasGoneIsDropped) {
    auto* window = bk::GameObject::create("TipWindow");
    stub->BuyConsumable(answers.options(kTip, window));
    bk::destroy(window);
    world.step();
    // The dialog outlives the window that asked for it and can still be pressed, but the callbacks
    // belonged to the window and stay silent.
    ASSERT_TRUE(bk::testkit::tap(world, std::string(kDialog) + "/DialogPanel/ButtonOK"));
    EXPECT_TRUE(answers.heard.empty());
}

TEST_F(DesktopStore, WithoutItsDialogTemplateThePurchaseFailsInsteadOfHanging) {
    // A null builder takes the template away, so the purchase must fail within the call instead of
    // waiting for a dialog that can't appear.
    ServiceResources::setBuilder(FakeStoreDialog::kResourcePath, nullptr);
    stub->BuyConsumable(answers.options(kTip));
    EXPECT_EQ(answers.heard, (Heard{"fail:store dialog not found"}));
    // The registration is shared, so it is restored for the tests that follow.
    scenes::registerStoreDialog();
}

}  // namespace
}  // namespace pellorks
