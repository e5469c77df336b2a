#pragma once
// The review prompt of the mansion: 2 s after the scene comes up, a hero of rank 3 or more who
// has never seen it gets the review window ("Canvas/ReviewWindow"), once per installation.
// Its button opens the game's page in the store.

#include <string>

#include "engine/core/component.h"

// Shows the review window once per installation to a hero of high enough rank.
class ReviewManager : public bk::ComponentT<ReviewManager> {
  public:
    // Seconds after the scene starts, and the least rank, for the window.
    static constexpr float kDelay = 2.0f;
    static constexpr int kRank = 3;
    // The Android store's page address, followed by the package identifier (services.json:
    // android_store_page).
    static std::string kStorePage();

    ReviewManager();
    ReviewManager(const ReviewManager&) = default;

    void start() override;
    // The window's button: asks for a rating and opens the game's store page.
    void reviewRequest();

  private:
    bk::Routine check();
};
