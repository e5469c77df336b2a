/*
 * Asks the player to confirm a purchase and turns the click into one of two callbacks. ButItem
 * supplies the message and the callbacks, bindButtons connects the buttons, and answer closes the
 * dialog and replies. SetTitle and ButItem look the children up themselves, so they work whether
 * or not start has run.
 */
#include "game/services/payments/fake_store_dialog.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace pellorks {

std::string FakeStoreDialog::messageFor(const std::string& productId) {
    std::string msg = mDefaultMsg;
    const std::string slot = "{@@purchase_id}";
    // Only the first slot is replaced: "brightkeep_donate_type_0" gives "Buy
    // brightkeep_donate_type_0 ?". A text without the slot comes back unchanged.
    if (size_t at = msg.find(slot); at != std::string::npos) {
        msg.replace(at, slot.size(), productId);
    }
    return msg;
}

void FakeStoreDialog::remapRefs(const bk::RefRemap& remap) {
    remap(mDialogTitle);
    remap(mDialogMessage);
    remap(mButtonOK);
    remap(mButtonCancel);
}

void FakeStoreDialog::findChildren() {
    // A missing path gives null, and the matching field then keeps its earlier value.
    auto child = [this](const char* path) -> bk::GameObject* {
        bk::Transform* t = transform().find(path);
        return t != nullptr ? &t->gameObject() : nullptr;
    };
    if (bk::GameObject* g = child("DialogPanel/DialogTitle")) {
        mDialogTitle = g->getComponent<bk::Text>();
    }
    if (bk::GameObject* g = child("DialogPanel/DialogMessage")) {
        mDialogMessage = g->getComponent<bk::Text>();
    }
    if (bk::GameObject* g = child("DialogPanel/ButtonOK")) {
        mButtonOK = g->getComponent<bk::Button>();
    }
    if (bk::GameObject* g = child("DialogPanel/ButtonCancel")) {
        mButtonCancel = g->getComponent<bk::Button>();
    }
}

void FakeStoreDialog::start() {
    findChildren();
    bindButtons();
}

void FakeStoreDialog::SetTitle(const std::string& title) {
    if (!mDialogTitle) {
        findChildren();
    }
    if (bk::Text* t = mDialogTitle.get()) {
        t->setText(title);
    }
}

void FakeStoreDialog::ButItem(const std::string& productId, PaymentCallback success,
                              PaymentCallback fail) {
    findChildren();
    if (bk::Text* m = mDialogMessage.get()) {
        m->setText(messageFor(productId));
    }
    t_successCallback = std::move(success);
    t_failCallback = std::move(fail);
    bindButtons();
}

// Both start and ButItem come here, in either order; bound_ keeps a click from being connected
// twice. While either button is missing nothing is bound and bound_ stays false, so a later call
// can try again.
void FakeStoreDialog::bindButtons() {
    if (bound_) {
        return;
    }
    bk::Button* ok = mButtonOK.get();
    bk::Button* cancel = mButtonCancel.get();
    if (ok == nullptr || cancel == nullptr) {
        return;
    }
    bound_ = true;
    bk::Ref<FakeStoreDialog> self(this);
    // The listener reads the callbacks through the dialog at click time, so those stored by
    // ButItem are used even if start bound the buttons earlier.
    ok->onClick.addListener([self] {
        if (FakeStoreDialog* d = self.get()) {
            d->answer(true);
        }
    });
    cancel->onClick.addListener([self] {
        if (FakeStoreDialog* d = self.get()) {
            d->answer(false);
        }
    });
}

void FakeStoreDialog::answer(bool ok) {
    if (answered_) {
        return;  // the dialog is already going; a second click in its last frame is not a second
                 // answer
    }
    answered_ = true;
    // Copied out of the dialog before it is destroyed, so the reply does not depend on its
    // members. Both answers carry an empty message, and a callback that is unset or whose owner
    // has gone does nothing.
    PaymentCallback reply = ok ? t_successCallback : t_failCallback;
    bk::destroy(&gameObject());
    reply(PaymentCallbackMsg());
}

}  // namespace pellorks
