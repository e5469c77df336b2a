#include "game/foundation/save_deal.h"

#include "engine/io/commit.h"

// The kill test's ledger hears where each outermost deal begins and when it commits: a commit
// made inside a deal before that point would be half a deal.
SaveDeal::SaveDeal(const std::string& name) : name_(name), outermost_(!bk::Commit::isOpen()) {
    if (outermost_) {
        bk::Commit::ledgerNote("deal-begin " + name_);
    }
    bk::Commit::open(name);
}

SaveDeal::~SaveDeal() {
    commit();
}

bool SaveDeal::commit() {
    if (!open_) {
        return true;
    }
    open_ = false;
    if (outermost_) {
        bk::Commit::ledgerNote("deal-commit " + name_);
    }
    const bool ok = bk::Commit::close();
    if (outermost_) {
        bk::Commit::ledgerNote("deal-end " + name_);
    }
    return ok;
}

bool SaveDeal::active() {
    return bk::Commit::isOpen();
}
