#pragma once
// The desktop store's confirmation dialog: "Buy <product id> ?" with OK and Cancel. It is
// made from the resource "UI/_Pellorks_FakeStoreDialog" (see service_resources.h), whose
// template has the children
//   DialogPanel/DialogTitle     text
//   DialogPanel/DialogMessage   text
//   DialogPanel/ButtonOK        button: the purchase's success, then the dialog goes
//   DialogPanel/ButtonCancel    button: the purchase's failure, then the dialog goes
// Each button answers once: the first click closes the dialog.

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "game/services/payments/game_store.h"

namespace pellorks {

// The desktop dialog confirming a purchase; its buttons answer the purchase once.
class FakeStoreDialog : public bk::ComponentT<FakeStoreDialog> {
  public:
    // The resource the dialog is made from.
    static constexpr const char* kResourcePath = "UI/_Pellorks_FakeStoreDialog";
    // The message template; {@@purchase_id} becomes the product id.
    static constexpr const char* mDefaultMsg = "Buy {@@purchase_id} ?";

    // The dialog's children, found by path at start.
    bk::Ref<bk::Text> mDialogTitle;
    bk::Ref<bk::Text> mDialogMessage;
    bk::Ref<bk::Button> mButtonOK;
    bk::Ref<bk::Button> mButtonCancel;
    // The purchase's two answers; only one of them is ever called.
    PaymentCallback t_successCallback;
    PaymentCallback t_failCallback;

    void start() override;
    void remapRefs(const bk::RefRemap& remap) override;

    // Sets the title text.
    void SetTitle(const std::string& title);
    // Fills the message, keeps the two callbacks and arms the buttons.
    void ButItem(const std::string& productId, PaymentCallback success, PaymentCallback fail);

    // The message for a product id.
    static std::string messageFor(const std::string& productId);

  private:
    void findChildren();
    void bindButtons();
    void answer(bool ok);
    bool answered_ = false;
    bool bound_ = false;
};

}  // namespace pellorks
