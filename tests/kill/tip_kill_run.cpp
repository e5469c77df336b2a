// The kill test of a tip purchase on a phone: the game (this program with --play, over a
// stand-in of the phone's store) is killed (SIGKILL) at a random instant between the tap on a
// tip and its grant, or just as one of its commits begins, then started again on the same
// folder, where the store delivers the success of a purchase it charged once more (as a phone's
// store does until the game has taken it). After the restart:
//  - a purchase the store charged is granted: 2000 coins, the bonus mark, adverts removed, no
//    order left open (never lost once the success arrived);
//  - one it never charged is not: the coins and flags are as before the tap, at most the order
//    is left open;
//  - the grant committed at most once over both runs (the ledger's "deal-end tip").
//
//   tip_kill_run --work DIR [--kills 30] [--lanes 3] [--max-ms 600] [--seed 1]
//   tip_kill_run --play DATA --script FILE --store FILE      (one game: what the lanes start)

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/host.h"
#include "app/options.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/application.h"
#include "engine/platform/java_bridge.h"
#include "engine/platform/platform_messages.h"
#include "tests/kill/run_game.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kBridge = "com.varnel.hostbridge.HostBridge";
constexpr const char* kTip = "brightkeep_donate_type_0";
constexpr const char* kStoreObject = "PellorkPaymentAndroidMgr";

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// ---- the phone ----

// The phone's store as the game's bridge sees it: the network is there; a purchase is charged
// (written to its own file, synced, before anything answers) and answered with a success from
// the store's own thread a little later; at every start (InitPlugin) a charge the store holds
// is answered again.
class PhoneStore final : public bk::JavaImplementation {
  public:
    explicit PhoneStore(std::string file) : file_(std::move(file)) {}
    ~PhoneStore() override {
        for (auto& t : answers_) {
            t.join();
        }
    }

    bk::JavaValue invoke(const bk::JavaCall& call) override {
        if (call.member == "GetNetworkAndIMEI") {
            return true;
        }
        if (call.member == "InitPlugin" && slurp(file_).rfind("charged ", 0) == 0) {
            answerLater(slurp(file_).substr(8), 0);
        }
        if (call.member == "PurchaseItem" && !call.args.empty()) {
            const std::string order = std::get<std::string>(call.args[0]);
            const std::string product = order.substr(0, order.find(','));
            charge(product);
            answerLater(product, std::random_device()() % 400);
        }
        return bk::DesktopJava().invoke(call);
    }

  private:
    void charge(const std::string& product) {
        const std::string text = "charged " + product;
        FILE* f = std::fopen(file_.c_str(), "wb");
        std::fwrite(text.data(), 1, text.size(), f);
        std::fflush(f);
        fsync(fileno(f));
        std::fclose(f);
    }
    void answerLater(const std::string& product, unsigned ms) {
        answers_.emplace_back([product, ms] {
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            bk::PlatformMessages::post(kStoreObject, "OnProcessPurchaseCallback",
                                       product + ",9000,order-" + product);
        });
    }
    std::string file_;
    std::vector<std::thread> answers_;
};

int play(const std::string& data, const std::string& script, const std::string& store) {
    bk::Application::setPlatform(bk::RuntimePlatform::Android);
    bk::JavaBridge::registerClass(kBridge, std::make_shared<PhoneStore>(store));
    app::Options o;
    o.headless = true;
    o.dataDir = data;
    o.scene = "AdvertTestScene";
    o.lang = "zh-CN";
    o.script = script;
    o.seed = 1;
    const int rc = app::run(o);
    bk::JavaBridge::reset();
    return rc;
}

// ---- the lanes ----

constexpr const char* kTapScript =
    "frames 3\n"
    "tap MenuCanvas/AdvertMenu/TipButton\n"
    "tap IAPCanvas/Panel/DonatePanel/PurchaseButton-0\n"
    "wait 1.2\n"
    "quit\n";
constexpr const char* kRestartScript =
    "frames 3\n"
    "wait 1.0\n"
    "quit\n";

struct Options {
    std::string work;
    int kills = 30;
    int lanes = 3;
    int maxMs = 600;
    unsigned seed = 1;
};

struct Totals {
    std::atomic<int> kills{0};
    std::atomic<int> atCommit{0};
    std::atomic<int> charged{0};
    std::atomic<int> beforeCharge{0};      // killed before the store charged
    std::atomic<int> chargedUngranted{0};  // killed after the charge, before the grant ended
    std::atomic<int> afterGrant{0};        // killed once the grant had ended
    std::atomic<int> finished{0};
    std::atomic<int> lost{0};
    std::atomic<int> unpaidGrants{0};
    std::atomic<int> twice{0};
    std::atomic<int> failedRestarts{0};
};

std::string self() {
    return fs::read_symlink("/proc/self/exe").string();
}

// The ledger's notes of that name ("<pid>:<n> note <name, spaces as _>").
int notes(const std::string& ledger, const std::string& note) {
    std::string word = note;
    for (char& c : word) {
        c = c == ' ' ? '_' : c;
    }
    int n = 0;
    std::istringstream in(ledger);
    std::string l;
    while (std::getline(in, l)) {
        const size_t space = l.find(' ');
        n += space != std::string::npos && l.substr(space + 1) == "note " + word ? 1 : 0;
    }
    return n;
}

void report(const std::string& lane, int cycle, const std::string& what) {
    static std::mutex m;
    std::lock_guard<std::mutex> lock(m);
    std::fprintf(stderr, "tip_kill_run %s: cycle %d: %s\n", lane.c_str(), cycle, what.c_str());
}

void lane(const Options& o, int index, Totals& totals, std::atomic<int>& killsLeft) {
    std::mt19937 rng(o.seed * 7919u + static_cast<unsigned>(index));
    const fs::path dir = fs::path(o.work) / ("lane" + std::to_string(index));
    const std::string name = "lane" + std::to_string(index);
    for (int cycle = 0; killsLeft.fetch_sub(1) > 0; ++cycle) {
        fs::remove_all(dir);
        fs::create_directories(dir / "data");
        const fs::path data = dir / "data";
        const fs::path store = dir / "store.txt";
        const fs::path ledger = dir / "ledger.txt";
        const fs::path tap = dir / "tap.txt";
        const fs::path restart = dir / "restart.txt";
        std::ofstream(tap) << kTapScript;
        std::ofstream(restart) << kRestartScript;
        // A game in progress: 100 coins, adverts on, no tip yet.
        std::ofstream(data / "prefs.json")
            << R"({"ints":{"TovaniDatakeyIntGameVersion":100,"TovaniDatakeyIntPlayerRank":1,)"
               R"("TovaniDatakeyIntPlayerCoin":100,"TovaniDatakeyIntPlayerHp":30,)"
               R"("LastUnitTime":)"
            << bk::DeviceClock::utcNow() << R"(,"LastHealCount":30},"floats":{},"strings":{}})";
        const std::vector<std::string> env = {"BK_COMMIT_LEDGER=" + ledger.string()};

        const pid_t pid = killrun::launchGame(
            {self(), "--play", data.string(), "--script", tap.string(), "--store", store.string()},
            env);
        // The tap's order is the first commit of a tip: from there to the grant, kill at a
        // random instant, or (one cycle in three) just as one of the next ledger lines is
        // written (the order's commit, the grant's beginning, its commit, its end).
        const bool atCommit = rng() % 3 == 0;
        const size_t atLine = 1 + rng() % 5;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        bool exited = false;
        int status = 0;
        std::chrono::steady_clock::time_point killAt{};
        size_t seen = 0;
        while (std::chrono::steady_clock::now() < deadline) {
            if (waitpid(pid, &status, WNOHANG) == pid) {
                exited = true;
                break;
            }
            const std::string l = slurp(ledger);
            const auto now = std::chrono::steady_clock::now();
            // The tap's first trace: its order's commit, or the store's charge (a game that
            // holds no order gives no other sign).
            if (killAt == std::chrono::steady_clock::time_point{} &&
                (l.find("note deal-begin_tip-order") != std::string::npos || fs::exists(store))) {
                seen = l.size();
                killAt = now + std::chrono::microseconds(rng() % (o.maxMs * 1000u));
            }
            if (killAt != std::chrono::steady_clock::time_point{}) {
                const auto later = static_cast<size_t>(
                    std::count(l.begin() + static_cast<std::ptrdiff_t>(seen), l.end(), '\n'));
                if (atCommit ? later >= atLine : now >= killAt) {
                    if (atCommit) {
                        std::this_thread::sleep_for(std::chrono::microseconds(rng() % 3000));
                    }
                    break;
                }
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        if (!exited) {
            ::kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            ++totals.kills;
            if (atCommit) {
                ++totals.atCommit;
            }
        } else {
            // It ended by itself: no kill spent, up to a point (a game that never gives the
            // tap's trace would otherwise run for ever).
            if (++totals.finished <= 4 * o.kills) {
                ++killsLeft;
            }
        }

        const pid_t again = killrun::launchGame({self(), "--play", data.string(), "--script",
                                                 restart.string(), "--store", store.string()},
                                                env);
        const int rs = killrun::waitGame(again, 60.0);
        if (rs == -1 || !WIFEXITED(rs) || WEXITSTATUS(rs) != 0) {
            ++totals.failedRestarts;
            report(name, cycle, "the restart did not end cleanly (" + std::to_string(rs) + ")");
            continue;
        }

        const bool charged = slurp(store).rfind("charged ", 0) == 0;
        if (charged) {
            ++totals.charged;
        }
        if (!exited) {
            // Where the kill fell, from the first run's own ledger lines.
            std::string first;
            std::istringstream in(slurp(ledger));
            for (std::string l; std::getline(in, l);) {
                if (l.rfind(std::to_string(pid) + ":", 0) == 0) {
                    first += l + "\n";
                }
            }
            if (!charged) {
                ++totals.beforeCharge;
            } else if (notes(first, "deal-end tip") == 0) {
                ++totals.chargedUngranted;
            } else {
                ++totals.afterGrant;
            }
        }
        const auto prefs = nlohmann::json::parse(slurp(data / "prefs.json"), nullptr, false);
        auto intOf = [&](const char* key) {
            return prefs.is_object() && prefs["ints"].contains(key) ? prefs["ints"][key].get<int>()
                                                                    : -1;
        };
        const std::string order = prefs.is_object() && prefs["strings"].contains("IAP_OPEN_ORDER")
                                      ? prefs["strings"]["IAP_OPEN_ORDER"].get<std::string>()
                                      : "";
        const int coins = intOf("TovaniDatakeyIntPlayerCoin");
        const int bonus = intOf("IS_RESTORE_REC");
        const int removed = intOf("px_ad_remove");
        const std::string seenState = "coins " + std::to_string(coins) + ", IS_RESTORE_REC " +
                                      std::to_string(bonus) + ", px_ad_remove " +
                                      std::to_string(removed) + ", order \"" + order + "\"";
        if (charged && !(coins == 2100 && bonus == 1 && removed == 1 && order.empty())) {
            ++totals.lost;
            report(name, cycle, "charged but not granted: " + seenState);
        }
        if (!charged &&
            !(coins == 100 && bonus == -1 && removed == -1 && (order.empty() || order == kTip))) {
            ++totals.unpaidGrants;
            report(name, cycle, "granted without a charge: " + seenState);
        }
        if (notes(slurp(ledger), "deal-end tip") > 1) {
            ++totals.twice;
            report(name, cycle, "the grant committed twice");
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    std::string playData;
    std::string script;
    std::string store;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        const std::string v = argv[i + 1];
        if (a == "--play") {
            playData = v;
        } else if (a == "--script") {
            script = v;
        } else if (a == "--store") {
            store = v;
        } else if (a == "--work") {
            o.work = v;
        } else if (a == "--kills") {
            o.kills = std::stoi(v);
        } else if (a == "--lanes") {
            o.lanes = std::stoi(v);
        } else if (a == "--max-ms") {
            o.maxMs = std::max(1, std::stoi(v));
        } else if (a == "--seed") {
            o.seed = static_cast<unsigned>(std::stoul(v));
        } else {
            std::fprintf(stderr, "tip_kill_run: unknown option %s\n", a.c_str());
            return 2;
        }
    }
    bk::Log::setPrintLevel(bk::LogLevel::Error);
    if (!playData.empty()) {
        return play(playData, script, store);
    }
    if (o.work.empty()) {
        std::fprintf(stderr,
                     "usage: tip_kill_run --work DIR [--kills N] [--lanes L] [--max-ms M] "
                     "[--seed S]\n");
        return 2;
    }
    fs::create_directories(o.work);
    Totals totals;
    std::atomic<int> killsLeft{o.kills};
    killrun::runLanes(o.lanes, [&](int i) { lane(o, i, totals, killsLeft); });
    std::printf(
        "tip_kill_run: %d kills (%d as a commit began; %d before the store charged, %d after the "
        "charge and before the grant, %d after the grant), %d runs that ended by themselves, %d "
        "purchases charged; charged and not granted %d, granted without a charge %d, granted "
        "twice %d, failed restarts %d\n",
        totals.kills.load(), totals.atCommit.load(), totals.beforeCharge.load(),
        totals.chargedUngranted.load(), totals.afterGrant.load(), totals.finished.load(),
        totals.charged.load(), totals.lost.load(), totals.unpaidGrants.load(), totals.twice.load(),
        totals.failedRestarts.load());
    const bool clean = totals.lost == 0 && totals.unpaidGrants == 0 && totals.twice == 0 &&
                       totals.failedRestarts == 0;
    return clean ? 0 : 1;
}
