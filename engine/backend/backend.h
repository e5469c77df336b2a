#pragma once
// The window (or headless) back end, for the host: SDL video, the renderer that draws each
// frame, the event pump, frame timing and screen capture. No SDL types appear here, so the
// host includes this without SDL headers.
//
// open() adds the engine's render and present hooks (draw the frame's list; write queued
// screen captures, then present) and installs the platform hooks: screen capture always,
// opening links only with a window (a headless run never starts a browser).

#include <cstdint>
#include <string>

namespace bk {

// What the renderer did, for tests and benchmarks.
struct RenderStats {
    int spriteUploads = 0;      // sprites uploaded as textures since opening
    int resamples = 0;          // sprite copies made at a display size since opening
    int resampledKept = 0;      // such copies kept now
    int repaints = 0;           // of those copies, sprites painted afresh by their painter
    int draws = 0;              // copies and fills the last frame issued
    int hidden = 0;             // draws of the last frame that opaque art in front hid
    int64_t redrawnPixels = 0;  // pixels the last frame drew again
    int textures = 0;           // sprite textures held now (resampled copies and texts apart)
};

struct BackendConfig {
    bool headless = false;
    std::string font;  // preferred CJK font file ("" finds one)
    int width = 640;   // headless screen size in pixels
    int height = 1136;
    // Headless: a frame is drawn only when it will be captured (a screenshot, a pixel check);
    // the others only keep the renderer's caches as drawing them would have, so the captured
    // frame shows what a window would have shown.
    bool drawOnlyWhenCaptured = false;
};

class Backend {
  public:
    // For a headless run: SDL's dummy video and audio drivers (call before anything opens SDL).
    static void useDummyDrivers();
    static bool open(const BackendConfig& config);
    static void close();
    static bool isOpen();
    static bool headless();

    // SDL events to the pointer and application events; true when the window asked to close
    // (Engine::requestQuit has been called).
    static bool pumpEvents();

    // Seconds on a monotonic clock, and a wait until a point on it.
    static double now();
    static void sleepUntil(double seconds);

    // Writes the next presented frame to a PNG file (before it is shown); false when there is
    // no renderer. The write itself is logged when it fails.
    static bool captureScreen(const std::string& path);
    static int capturesWritten();

    static std::string fontPath();
    // Texts rendered by the text cache since opening (each distinct text once while drawn).
    static int textRenderCount();
    static int textCacheSize();
    // Frames drawn and presented; with drawOnlyWhenCaptured, the captured ones only.
    static int framesPresented();
    static RenderStats renderStats();
    // Benchmarks: draw the whole picture every frame, as if everything had changed (a fade, a
    // scroll), instead of only what changed.
    static void setRedrawEverything(bool on);
};

}  // namespace bk
