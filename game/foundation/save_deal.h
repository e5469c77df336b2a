#pragma once
// One deal, one commit. Every store saved and every preference changed while a SaveDeal lives
// reaches the disk together when the outermost deal ends: after a kill at any instant, all of
// the deal's changes are on disk or none are.
//
//   void ShopConfirmMultiBuyButton::clickBuyButton() {
//       // ...every check first: nothing changes before they all pass...
//       SaveDeal deal("purchase");
//       updatePayment(true);          // the coins: a preference
//       bags->addItem(item, kind, n); // the bag saves its store: it joins the deal
//   }                                 // here: items and coins in one commit
//
// Deals nest: an inner deal joins the outer one, and only the outermost commits. Outside any
// deal a store's Save() already commits that store together with the changed preferences, so
// a deal is needed when one step changes several stores, or a preference that must reach the
// disk with it (an equip choice, a counter) rather than at the next flush.
//
// A deal lives inside one handler or one step of a routine: never hold one across a frame wait
// (the preferences could not be flushed meanwhile).
//
// A commit that cannot be written is logged; what it held stays in memory and joins the next
// commit, so a later flush never writes half of it.

#include <string>

// A scope guard: the deal opens on construction and ends (committing when outermost) at scope exit.
class SaveDeal {
  public:
    // `name` appears in the log lines of its commit.
    explicit SaveDeal(const std::string& name = "deal");
    ~SaveDeal();
    SaveDeal(const SaveDeal&) = delete;
    SaveDeal& operator=(const SaveDeal&) = delete;

    // Ends the deal now instead of at the end of the scope; false when its commit (outermost
    // deal only) could not be written.
    bool commit();
    // Whether a deal is open.
    static bool active();

  private:
    std::string name_;
    bool outermost_ = true;
    bool open_ = true;
};
