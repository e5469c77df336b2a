/*
 * Runs SDL video for the engine from one process-wide state object that the static methods and the
 * frame hooks share. Opening starts SDL, makes the window and renderer, looks for a font and
 * registers two frame hooks. The render hook refreshes the sizes, builds the UI draw list and
 * either draws or skips it. The present hook then writes queued captures, shows the frame and ends
 * it; it relies on the drawn flag the render hook left, so rendering has to come first. Closing
 * removes the hooks before it destroys what they use.
 */
#include "engine/backend/backend.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/backend/input_mapper.h"
#include "engine/backend/sdl_renderer.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/platform/device_services.h"
#include "engine/ui/ui_frame.h"
#include "engine/world/render.h"
#include "engine/world/screen.h"

namespace bk {

namespace {
struct BackendState {
    bool open = false;
    bool headless = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
    InputMapper input;
    DrawList list;
    // Paths wait here from captureScreen() until a drawn frame is presented; several paths queued
    // together get the same picture.
    std::vector<std::string> captures;
    // This and framesPresented carry on over a close and reopen, since neither open() nor close()
    // resets them.
    int capturesWritten = 0;
    int framesPresented = 0;
    int renderHook = 0;
    int presentHook = 0;
    bool noFontLogged = false;
    bool drawOnlyWhenCaptured = false;
    bool drawn = false;  // this frame was drawn
};
BackendState& state() {
    static BackendState s;
    return s;
}

// Mouse positions come in window units but drawing is in output pixels, and on a high-DPI display
// these differ: a 640-wide window may have a 1280-wide output. Without a window the two are taken
// as equal. picture() returns a stored rectangle, so setSizes() has to run before it is read.
void updateSizes() {
    auto& s = state();
    int ow = 0;
    int oh = 0;
    SDL_GetRendererOutputSize(s.sdl, &ow, &oh);
    int ww = ow;
    int wh = oh;
    if (s.window != nullptr) {
        SDL_GetWindowSize(s.window, &ww, &wh);
    }
    // The game sees only its picture; a window of another shape shows bars beside it.
    s.input.setSizes(ow, oh, ww, wh);
    const PixelRect picture = s.input.picture();
    Screen::setSize(picture.w, picture.h);
    if (s.renderer) {
        s.renderer->setPicture(picture);
    }
}

// Reads the whole output, bars included. It has to run after drawing and before SDL_RenderPresent,
// which leaves the back buffer's contents undefined.
bool writeCapture(const std::string& path) {
    auto& s = state();
    int w = 0;
    int h = 0;
    SDL_GetRendererOutputSize(s.sdl, &w, &h);
    SDL_Surface* surf = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (surf == nullptr) {
        return false;
    }
    bool ok = SDL_RenderReadPixels(s.sdl, nullptr, SDL_PIXELFORMAT_RGBA32, surf->pixels,
                                   surf->pitch) == 0 &&
              IMG_SavePNG(surf, path.c_str()) == 0;
    SDL_FreeSurface(surf);
    if (!ok) {
        Log::error("Screen capture to " + path + " failed: " + SDL_GetError());
    }
    return ok;
}

void renderFrame() {
    auto& s = state();
    if (!s.renderer) {
        return;
    }
    updateSizes();
    s.list.reset();
    Ui::buildFrame(s.list);
    // Decided once here and reused by presentFrame(), so a capture queued between the two hooks
    // cannot make it present a list that was skipped.
    s.drawn = !s.drawOnlyWhenCaptured || !s.captures.empty();
    if (!s.drawn) {
        s.renderer->skip(s.list);
        return;
    }
    s.renderer->execute(s.list);
    if (!s.renderer->text().hasFont() && !s.noFontLogged) {
        for (const auto& c : s.list.commands()) {
            if (c.kind == DrawCommand::Kind::Text) {
                s.noFontLogged = true;
                Log::warning("Text: no CJK font found; texts are not drawn (use --font)");
                break;
            }
        }
    }
}

void presentFrame() {
    auto& s = state();
    if (!s.renderer) {
        return;
    }
    if (!s.drawn) {
        // Nothing new on the screen. A capture asked for after this frame's drawing step is
        // written from the next one, which is drawn for it.
        s.renderer->endFrame();
        return;
    }
    // The queue is moved out before writing, and clear() is needed because a moved-from vector has
    // no guaranteed contents. A path whose write fails is dropped, not retried.
    auto captures = std::move(s.captures);
    s.captures.clear();
    for (const auto& path : captures) {
        if (writeCapture(path)) {
            ++s.capturesWritten;
        }
    }
    SDL_RenderPresent(s.sdl);
    s.renderer->endFrame();
    ++s.framesPresented;
}
}  // namespace

void Backend::useDummyDrivers() {
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// A second call while open succeeds without looking at its config. Each failure path releases what
// was made so far and leaves the state closed, so a later call can start afresh.
bool Backend::open(const BackendConfig& config) {
    auto& s = state();
    if (s.open) {
        return true;
    }
    s.headless = config.headless;
    s.drawOnlyWhenCaptured = config.headless && config.drawOnlyWhenCaptured;
    s.drawn = false;
    // This has to precede SDL_InitSubSystem, which picks the video driver from the environment.
    if (config.headless) {
        useDummyDrivers();
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::error(std::string("Video: SDL could not start: ") + SDL_GetError());
        return false;
    }
    // "1" asks for linear filtering. A texture takes the hint when it is created, so it is set
    // before the renderer can make one.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    int w = config.width;
    int h = config.height;
    Uint32 flags = SDL_WINDOW_RESIZABLE;
    if (!config.headless) {
        // A portrait window as tall as the display allows, keeping the reference aspect.
        SDL_Rect usable{0, 0, 640, 1136};
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
            // With 900 usable rows the height is 828 and the width 828 * 640 / 1136 = 466, rounded
            // down. If the display gives no bounds, the configured size stays.
            h = std::min(1136, static_cast<int>(static_cast<float>(usable.h) * 0.92f));
            w = h * 640 / 1136;
        }
        flags |= SDL_WINDOW_ALLOW_HIGHDPI;
    }
    s.window =
        SDL_CreateWindow("Brightkeep", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
    if (s.window == nullptr) {
        Log::error(std::string("Video: no window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    if (!config.headless) {
        // No vsync: the host paces frames at 60 per second itself.
        s.sdl = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_ACCELERATED);
    }
    // Software rendering serves the headless run directly and is the fallback when no accelerated
    // renderer can be made. The test relies on s.sdl being null on entry, which close() restores.
    if (s.sdl == nullptr) {
        s.sdl = SDL_CreateRenderer(s.window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (s.sdl == nullptr) {
        Log::error(std::string("Video: no renderer: ") + SDL_GetError());
        SDL_DestroyWindow(s.window);
        s.window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    s.renderer = std::make_unique<SdlRenderer>(s.sdl);
    std::string font = findCjkFont(config.font);
    if (font.empty() || !s.renderer->text().loadFont(font)) {
        Log::warning("Text: no CJK font found; texts are not drawn (use --font)");
        s.noFontLogged = true;
    }
    updateSizes();
    // Hooks are added after the last step that can fail, so a failed open leaves none behind. The
    // ids are kept for close().
    s.renderHook = Engine::addFrameHook(FramePhase::Render, renderFrame);
    s.presentHook = Engine::addFrameHook(FramePhase::Present, presentFrame);
    Ui::install();
    ScreenCapture::setHook([](const std::string& path) { return Backend::captureScreen(path); });
    if (!config.headless) {
        Application::setOpenUrlHook(
            [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
    }
    s.open = true;
    return true;
}

void Backend::close() {
    auto& s = state();
    if (!s.open) {
        return;
    }
    Engine::removeFrameHook(s.renderHook);
    Engine::removeFrameHook(s.presentHook);
    ScreenCapture::setHook(nullptr);
    if (!s.headless) {
        Application::setOpenUrlHook(nullptr);
    }
    // SdlRenderer was built on s.sdl, so it goes while that is still valid; the SDL renderer in
    // turn goes before its window.
    s.renderer.reset();
    SDL_DestroyRenderer(s.sdl);
    SDL_DestroyWindow(s.window);
    s.sdl = nullptr;
    s.window = nullptr;
    s.captures.clear();
    if (TTF_WasInit() != 0) {
        TTF_Quit();
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    s.open = false;
    s.noFontLogged = false;
}

bool Backend::isOpen() {
    return state().open;
}

bool Backend::headless() {
    return state().headless;
}

// Drains the whole queue even after a quit event, so events behind it are still handled. The
// result covers this batch alone: a later call without a quit event returns false although the
// quit was requested.
bool Backend::pumpEvents() {
    auto& s = state();
    if (!s.open) {
        return false;
    }
    bool quit = false;
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            // Applied at once, so pointer events later in the same batch are mapped with the new
            // size.
            updateSizes();
        }
        // SDL sends this when render targets have lost their contents, so a picture kept from
        // earlier frames no longer holds.
        if (e.type == SDL_RENDER_TARGETS_RESET && s.renderer) {
            s.renderer->forgetPicture();
        }
        if (s.input.handle(e)) {
            quit = true;
        }
    }
    if (quit && !Engine::quitRequested()) {
        Engine::requestQuit();
    }
    return quit;
}

double Backend::now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

// SDL_Delay may oversleep, so it covers all but about the last millisecond and a busy loop does
// the rest. With 0.0166 s left it sleeps 15 ms and spins for what remains. With 2 ms or less it
// just spins, and a time already past returns at once.
void Backend::sleepUntil(double seconds) {
    double left = seconds - now();
    if (left > 0.002) {
        SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000.0));
    }
    while (now() < seconds) {
    }
}

// Only queues the path: true means accepted, not written. A request made after drawing but before
// presenting still gets the current frame if that one was drawn.
bool Backend::captureScreen(const std::string& path) {
    auto& s = state();
    if (!s.open || !s.renderer) {
        return false;
    }
    s.captures.push_back(path);
    return true;
}

int Backend::capturesWritten() {
    return state().capturesWritten;
}

std::string Backend::fontPath() {
    auto& s = state();
    return s.renderer ? s.renderer->text().fontPath() : std::string();
}

int Backend::textRenderCount() {
    auto& s = state();
    return s.renderer ? s.renderer->text().renderCount() : 0;
}

int Backend::textCacheSize() {
    auto& s = state();
    return s.renderer ? s.renderer->text().size() : 0;
}

// The figures live in the renderer, so they read as zero while closed and start again with the
// next open().
RenderStats Backend::renderStats() {
    auto& s = state();
    RenderStats r;
    if (s.renderer) {
        r.spriteUploads = s.renderer->spriteUploads();
        r.resamples = s.renderer->resampleCount();
        r.resampledKept = s.renderer->resampledCount();
        r.repaints = s.renderer->repaintCount();
        r.draws = s.renderer->lastFrameDraws();
        r.hidden = s.renderer->lastFrameHidden();
        r.redrawnPixels = s.renderer->lastFrameRedrawn();
        r.textures = s.renderer->textureCount();
    }
    return r;
}

// Has no effect while closed, and the setting is lost on close() because it is stored in the
// renderer.
void Backend::setRedrawEverything(bool on) {
    auto& s = state();
    if (s.renderer) {
        s.renderer->redrawEverything = on;
    }
}

int Backend::framesPresented() {
    return state().framesPresented;
}

}  // namespace bk
