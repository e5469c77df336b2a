#include "game/foundation/save_deal.h"

#include "engine/io/commit.h"

SaveDeal::SaveDeal(const std::string& name) {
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
    return bk::Commit::close();
}

bool SaveDeal::active() {
    return bk::Commit::isOpen();
}
