#pragma once
// A fresh world for each test: every engine registry reset, a temporary data folder, a fake
// device clock, a seeded random source, captured log lines, and frame stepping.

#include <cstdint>
#include <string>

namespace bk::testkit {

class TestWorld {
  public:
    explicit TestWorld(uint64_t seed = 12345);
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    // Runs `frames` frames of 1/60 s each.
    void step(int frames = 1);
    // Runs frames of 1/60 s until `seconds` of frame time have passed.
    void advance(double seconds);
    // One frame of the given length.
    void frame(float seconds);

    // The fake device clock (UTC seconds). It does not move on its own.
    int64_t clock() const { return clock_; }
    void setClock(int64_t utc) { clock_ = utc; }
    void moveClock(int64_t seconds) { clock_ += seconds; }

    const std::string& dataDir() const { return dataDir_; }

    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr int64_t kStartClock = 1'800'000'000;  // a fixed moment in 2027

  private:
    std::string dataDir_;
    int64_t clock_ = kStartClock;
};

}  // namespace bk::testkit
