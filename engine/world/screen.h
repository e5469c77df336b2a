#pragma once
// The size of the screen in pixels. The backend sets it from the window; headless and tests use
// the 640 x 1136 portrait reference unless told otherwise.

namespace bk {

class Screen {
  public:
    static int width() { return width_; }
    static int height() { return height_; }
    static void setSize(int width, int height);
    // Back to the 640 x 1136 reference (the engine's reset does this).
    static void reset();

    static constexpr int kReferenceWidth = 640;
    static constexpr int kReferenceHeight = 1136;

  private:
    static inline int width_ = kReferenceWidth;
    static inline int height_ = kReferenceHeight;
};

}  // namespace bk
