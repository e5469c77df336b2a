#pragma once
// The desktop store as the scenes hold it: the confirmation dialog's template, loaded by the
// stub store from "UI/_Pellorks_FakeStoreDialog", and a room for trying the store on its own.
//
// Dialog paths (under the stub store's object "PellorkPaymentAndroidMgr/"):
//   _Pellorks_FakeStoreDialog/DialogPanel/DialogMessage   "Buy <product id> ?"
//   _Pellorks_FakeStoreDialog/DialogPanel/ButtonOK        the purchase succeeds
//   _Pellorks_FakeStoreDialog/DialogPanel/ButtonCancel    the purchase fails
//
// Test room paths (under "MenuCanvas/StoreMenu/"): BuyTip (a tip of 3 yuan, non-consumable),
// BuyUnknown (an id the store does not sell), Restore, Prices, and Answer, the text that
// shows the store's last answer ("成功", "失败：" + message, "恢复：" + count, "价格：" + text).

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace scenes {

// The desktop store's confirmation dialog, as a template the stub store instantiates.
bk::GameObject* buildFakeStoreDialogTemplate();
// Registers the dialog template with the publisher layer's resources.
void registerStoreDialog();

// The store test room with its buttons and its answer line.
void buildStoreTestScene(bk::Scene& scene);
// Registers "StoreTestScene".
void registerStoreTestScene();

}  // namespace scenes
