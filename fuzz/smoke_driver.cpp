// A small seeded stand-in for libFuzzer, so the fuzz targets run in the normal test build
// (GCC, AddressSanitizer) without clang: every seed of the corpus folders, then mutations of
// them (bytes flipped, inserted, deleted, repeated, spliced) from a fixed seed.
//
//   <target>_smoke [--runs N] [--seed S] CORPUS_DIR_OR_FILE...

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/fuzz_target.h"

namespace {

std::string mutate(std::string s, const std::vector<std::string>& seeds, std::mt19937_64& rng) {
    const int steps = 1 + static_cast<int>(rng() % 4);
    for (int i = 0; i < steps; ++i) {
        const size_t at = s.empty() ? 0 : rng() % (s.size() + 1);
        switch (rng() % 7) {
            case 0:  // flip a byte
                if (!s.empty()) {
                    s[at % s.size()] = static_cast<char>(rng());
                }
                break;
            case 1: {  // insert a byte a JSON text cares about
                static const std::string bytes = "{}[]\",:0123456789-.e\\ntfu\xE5\x80\n";
                s.insert(at, 1, bytes[rng() % bytes.size()]);
                break;
            }
            case 2:  // delete a run
                if (!s.empty()) {
                    s.erase(at % s.size(), 1 + rng() % 8);
                }
                break;
            case 3:  // repeat a run (deep nesting, long numbers)
                if (!s.empty()) {
                    const size_t from = at % s.size();
                    const std::string run = s.substr(from, 1 + rng() % 4);
                    for (int k = static_cast<int>(rng() % 64); k > 0; --k) {
                        s.insert(from, run);
                    }
                }
                break;
            case 4:  // splice another seed in
                if (!seeds.empty()) {
                    const std::string& other = seeds[rng() % seeds.size()];
                    s = s.substr(0, at) + other.substr(other.empty() ? 0 : rng() % other.size());
                }
                break;
            case 5:  // cut
                s.resize(at);
                break;
            default:  // a number at its limits
                s.insert(at,
                         std::vector<std::string>{"2147483648", "-2147483649", "1e999",
                                                  "99999999999999999999", "-0", "0.5"}[rng() % 6]);
                break;
        }
    }
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    long runs = 20000;
    unsigned long seed = 1;
    std::vector<std::string> seeds;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--runs" && i + 1 < argc) {
            runs = std::atol(argv[++i]);
        } else if (a == "--seed" && i + 1 < argc) {
            seed = std::strtoul(argv[++i], nullptr, 10);
        } else {
            std::error_code ec;
            std::vector<std::filesystem::path> files;
            if (std::filesystem::is_directory(a, ec)) {
                for (const auto& e : std::filesystem::directory_iterator(a)) {
                    files.push_back(e.path());
                }
            } else {
                files.emplace_back(a);
            }
            for (const auto& f : files) {
                std::ifstream in(f, std::ios::binary);
                std::stringstream ss;
                ss << in.rdbuf();
                seeds.push_back(ss.str());
            }
        }
    }
    if (seeds.empty()) {
        seeds.emplace_back();
    }
    std::mt19937_64 rng(seed);
    long done = 0;
    for (const auto& s : seeds) {
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(s.data()), s.size());
        ++done;
    }
    for (long i = 0; i < runs; ++i) {
        const std::string input = mutate(seeds[rng() % seeds.size()], seeds, rng);
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
        ++done;
    }
    std::printf("%ld inputs, no crash\n", done);
    return 0;
}
