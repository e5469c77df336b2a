// The buttons, popups and icons over the mansion: the rent label and room popups, the popup's
// buttons, the menu board's icons, the option switches and the move frames.
#include <cmath>
#include <string>
#include <utility>

#include "game/art/mansion_sprites.parts.h"

namespace art::mansion_parts {

namespace {

// A round button face of the room popup, with its shine.
void roundButton(Painter& p, Color face, Color edge) {
    // The edge runs from y 4 to 64 and the face drawn over it stops at 58, so a 6 px lip of the
    // darker colour shows below and the button looks raised. The two together fill the 96 x 64
    // canvas the callers register, so a new height has to be set in both places.
    p.roundRect(0, 4, 96, 60, 22, edge);
    p.roundRect(0, 0, 96, 58, 22, face);
    p.roundRect(8, 5, 80, 18, 9, withAlpha(Color::white(), 0.3f));
}

// A round icon of the menu board, with its shadow and shine.
void roundIcon(Painter& p, Color face, Color edge) {
    // The shadow sits 3 px below the edge and ends at y 100, the bottom of the 100 x 100 canvas
    // the icons register, so a larger radius or offset would run past it.
    p.circle(50, 53, 47, withAlpha(Color::black(), 0.2f));
    p.circle(50, 50, 47, edge);
    // Smaller than the edge and 2 px higher, which leaves a rim of 2 px above and 6 px below.
    p.circle(50, 48, 43, face);
    p.ellipse(50, 26, 28, 12, withAlpha(Color::white(), 0.3f));
}

// The option switches: the orange face reads ON, the grey one laid over it OFF.
void toggleFace(Painter& p, Color face, Color edge, const std::string& word) {
    p.roundRect(0, 5, 160, 59, 24, edge);
    p.roundRect(0, 0, 160, 56, 24, face);
    // Taking half the word's width from 80, the middle of the 160 px switch, centres ON and OFF
    // alike. The scale 4 must be the same in the measuring and the drawing, or the word drifts off
    // centre.
    p.outlinedText(word, 80 - Painter::textWidth(word, 4.0f) / 2, 14, 4.0f, Color::white(), edge);
}

}  // namespace

void registerRentAndPopups() {
    once("mansion_coin_label", 56, 62, [](Painter& p) {
        p.roundRect(2, 2, 52, 48, 16, pal::woodDark);
        p.roundRect(4, 4, 48, 44, 14, pal::cream);
        p.polygon({{20, 48}, {36, 48}, {28, 60}}, pal::woodDark);
        // Starts at y 46, 2 px inside the cream face that ends at 48, so it paints over the dark
        // rim between them and bubble and tail read as one outline.
        p.polygon({{22, 46}, {34, 46}, {28, 56}}, pal::cream);
        p.circle(28, 26, 15, pal::goldDark);
        // Set 1 px higher than the dark disc, so the rim is 1.5 px thick above and 3.5 px below.
        p.circle(28, 25, 12.5f, pal::gold);
        p.rect(26, 17, 4, 16, pal::goldDark);
        p.circle(23, 20, 3, withAlpha(Color::white(), 0.8f));
    });
    once("mansion_coin_popup", 150, 56, [](Painter& p) {
        p.roundRect(0, 4, 150, 52, 26, withAlpha(Color::black(), 0.25f));
        p.roundRect(0, 0, 150, 50, 25, pal::woodDark);
        // The inset is 3 px and the corner radius drops by the same 3, from 25 to 22, so the
        // border keeps its width round the corners.
        p.roundRect(3, 3, 144, 44, 22, Color::rgb8(255, 244, 200));
    });
    once("mansion_plus", 30, 40, [](Painter& p) {
        // Both dark bars come before both gold ones. Drawing a bar with its outline and then the
        // other would leave a dark seam across the middle of the plus.
        p.roundRect(0, 13, 30, 14, 4, pal::woodDark);
        p.roundRect(8, 5, 14, 30, 4, pal::woodDark);
        p.roundRect(3, 16, 24, 8, 3, pal::gold);
        p.roundRect(11, 8, 8, 24, 3, pal::gold);
    });
    once("mansion_popup_house", 231, 130,
         [](Painter& p) { p.panel(0, 0, 231, 130, 18, 5, pal::wood, pal::parchment); });
    once("mansion_popup_shop", 336, 90,
         [](Painter& p) { p.panel(0, 0, 336, 90, 18, 5, pal::wood, pal::parchment); });
    once("mansion_plate_house", 230, 40, [](Painter& p) {
        p.roundRect(0, 0, 230, 40, 14, pal::woodDark);
        p.roundRect(3, 3, 224, 34, 11, pal::wood);
    });
    once("mansion_plate_shop", 336, 40, [](Painter& p) {
        p.roundRect(0, 0, 336, 40, 14, pal::woodDark);
        p.roundRect(3, 3, 330, 34, 11, pal::wood);
    });
    once("mansion_popup_arrow", 40, 24, [](Painter& p) {
        p.polygon({{0, 0}, {40, 0}, {20, 24}}, pal::wood);
        // Both triangles start at y 0, so the border runs down the two slopes and leaves the top
        // open, where the arrow meets the popup.
        p.polygon({{6, 0}, {34, 0}, {20, 16}}, pal::parchment);
    });
}

void registerRoomButtons() {
    once("mansion_button_enter", 96, 64, [&](Painter& p) {
        roundButton(p, pal::orange, pal::orangeDark);
        // The door stands on y 50 and is 34 high, so it starts at 16 and stays within the face,
        // which ends at 58.
        door(p, 48, 50, 22, 34, pal::wood, false);
    });
    once("mansion_button_move", 96, 64, [&](Painter& p) {
        roundButton(p, Color::rgb8(80, 170, 220), Color::rgb8(40, 110, 170));
        p.polygon({{18, 29}, {34, 15}, {34, 43}}, Color::white());
        p.polygon({{78, 29}, {62, 15}, {62, 43}}, Color::white());
        // The bar spans x 32 to 64 and the arrowheads end at 34 and 62, so they overlap by 2 px
        // and no gap shows in the double arrow.
        p.rect(32, 26, 32, 6, Color::white());
    });
    once("mansion_button_levelup", 96, 64, [&](Painter& p) {
        roundButton(p, pal::green, Color::rgb8(40, 140, 60));
        // The outline turns inwards where the head meets the shaft, so it needs a polygon fill
        // that copes with concave shapes.
        p.polygon({{48, 10}, {70, 34}, {56, 34}, {56, 50}, {40, 50}, {40, 34}, {26, 34}},
                  Color::white());
    });
    once("mansion_max_level", 96, 40, [](Painter& p) {
        p.roundRect(0, 0, 96, 40, 14, pal::goldDark);
        p.roundRect(2, 2, 92, 36, 12, pal::gold);
        p.outlinedText("MAX", 48 - Painter::textWidth("MAX", 3.0f) / 2, 10, 3.0f, Color::white(),
                       pal::goldDark);
    });
    once("mansion_time_gauge", 200, 44, [](Painter& p) {
        p.roundRect(0, 0, 200, 44, 20, pal::woodDark);
        p.roundRect(3, 3, 194, 38, 17, Color::rgb8(60, 44, 36));
        // The clock face ends at x 38, which leaves the plate to its right free.
        p.circle(24, 22, 14, pal::cream);
        p.circle(24, 22, 11, Color::white());
        // The two hands overlap at the clock's centre, (24, 22), one pointing up and one to the
        // right.
        p.rect(23, 13, 2.5f, 10, pal::ink);
        p.rect(23, 21, 8, 2.5f, pal::ink);
    });
}

void registerMenuButtonAndToggles() {
    once("mansion_menu_button", 100, 100, [&](Painter& p) {
        roundIcon(p, pal::wood, pal::woodDark);
        for (int i = 0; i < 3; ++i) {
            // The bars start at y 30, 44 and 58 and the last ends at 66, so the stack is centred
            // on 48, the middle of the icon's face rather than of the canvas.
            p.roundRect(28, 30 + 14 * static_cast<float>(i), 44, 8, 4, pal::cream);
        }
    });
    once("mansion_toggle_on", 160, 64,
         [&](Painter& p) { toggleFace(p, pal::orange, pal::orangeDark, "ON"); });
    once("mansion_toggle_off", 160, 64,
         [&](Painter& p) { toggleFace(p, pal::grey, Color::rgb8(110, 110, 110), "OFF"); });
}

void registerMoveFrames() {
    for (int w = 1; w <= 3; ++w) {
        // A slot counts 81 px and the gap between two slots 12, which gives 81, 174 and 267 px for
        // widths 1 to 3.
        const int px = w * 81 + (w - 1) * 12;
        const std::string n = std::to_string(w);
        // Only the edge is drawn: the room shows through.
        auto edge = [](Painter& p, float fw, Color c) {
            // The four strips overlap in the corners. That stays unseen with an opaque colour; a
            // translucent one would show darker squares there.
            p.rect(0, 0, fw, 6, c);
            p.rect(0, 94, fw, 6, c);
            p.rect(0, 0, 6, 100, c);
            p.rect(fw - 6, 0, 6, 100, c);
        };
        // The width and the edge painter are captured by value because both are locals of this
        // loop pass.
        once("mansion_move_frame_" + n, px, 100, [px, edge](Painter& p) {
            const float fw = static_cast<float>(px);
            edge(p, fw, Color::rgb8(60, 200, 90));
            // The tint starts 6 px in and is 12 px shorter both ways, so it meets the edge without
            // lying over it and the room stays visible through it.
            p.rect(6, 6, fw - 12, 88, withAlpha(Color::rgb8(120, 255, 140), 0.15f));
        });
        once("mansion_move_error_" + n, px, 100, [px, edge](Painter& p) {
            const float fw = static_cast<float>(px);
            edge(p, fw, pal::red);
            p.rect(6, 6, fw - 12, 88, withAlpha(Color::rgb8(255, 120, 120), 0.3f));
            // The strokes are placed from the frame's middle and keep their 44 px width for all
            // three sizes. At 81 px the middle is 40.5, so the cross runs from x 18.5 to 62.5.
            p.polygon({{fw / 2 - 22, 28}, {fw / 2 - 14, 20}, {fw / 2 + 22, 64}, {fw / 2 + 14, 72}},
                      pal::red);
            p.polygon({{fw / 2 + 22, 28}, {fw / 2 + 14, 20}, {fw / 2 - 22, 64}, {fw / 2 - 14, 72}},
                      pal::red);
        });
    }
}

void registerMenuBoard() {
    once("mansion_menu_badge", 30, 30, [](Painter& p) {
        p.circle(15, 15, 14, Color::white());
        p.circle(15, 15, 11, pal::red);
        // A bar above and a square dot below, both centred on x 15, make the exclamation mark.
        p.rect(13.5f, 7, 3, 10, Color::white());
        p.rect(13.5f, 19, 3, 3, Color::white());
    });
    once("mansion_menu_board", 620, 200,
         [](Painter& p) { p.panel(0, 0, 620, 200, 26, 6, pal::wood, pal::parchment); });
    once("mansion_menu_heal", 100, 100, [&](Painter& p) {
        roundIcon(p, Color::rgb8(236, 110, 140), Color::rgb8(170, 60, 90));
        p.roundRect(42, 20, 16, 14, 3, pal::wood);
        p.roundRect(30, 32, 40, 46, 14, Color::rgb8(200, 240, 255));
        // The red fill lies inside the pale bottle and starts 18 px below its top, so the flask
        // looks part full. The white cross is centred on the fill at (50, 62).
        p.roundRect(34, 50, 32, 24, 10, pal::red);
        p.rect(47, 54, 6, 16, Color::white());
        p.rect(42, 59, 16, 6, Color::white());
    });
    once("mansion_menu_dungeon", 100, 100, [&](Painter& p) {
        roundIcon(p, Color::rgb8(110, 100, 160), Color::rgb8(60, 50, 110));
        p.polygon({{26, 80}, {26, 46}, {50, 22}, {74, 46}, {74, 80}}, Color::rgb8(150, 140, 130));
        // The dark opening shares the wall's base line at y 80 and is 10 px narrower on both
        // sides, which leaves the jambs standing.
        p.polygon({{36, 80}, {36, 52}, {50, 38}, {64, 52}, {64, 80}}, pal::night);
    });
    once("mansion_menu_build", 100, 100, [&](Painter& p) {
        roundIcon(p, pal::orange, pal::orangeDark);
        p.polygon({{30, 74}, {62, 36}, {68, 42}, {36, 80}}, pal::wood);
        p.roundRect(52, 22, 30, 18, 4, pal::grey);
    });
    once("mansion_menu_mission", 100, 100, [&](Painter& p) {
        roundIcon(p, pal::green, Color::rgb8(40, 140, 60));
        p.roundRect(28, 24, 44, 54, 6, pal::cream);
        for (int i = 0; i < 3; ++i) {
            p.rect(36, 36 + 12 * static_cast<float>(i), 28, 4, pal::woodDark);
        }
    });
    once("mansion_menu_achievement", 100, 100, [&](Painter& p) {
        roundIcon(p, Color::rgb8(240, 190, 60), Color::rgb8(190, 130, 30));
        p.roundRect(34, 24, 32, 30, 8, pal::cream);
        p.rect(46, 54, 8, 12, pal::cream);
        p.roundRect(34, 66, 32, 10, 3, pal::cream);
    });
    once("mansion_menu_option", 100, 100, [&](Painter& p) {
        roundIcon(p, Color::rgb8(120, 130, 140), Color::rgb8(70, 80, 90));
        for (int i = 0; i < 8; ++i) {
            // The step is an eighth of a turn in radians, so the eight teeth close the ring
            // evenly. They reach 30 px from the centre, 10 beyond the gear's body, which is drawn
            // over their inner halves.
            const float a = static_cast<float>(i) * 0.785398f;
            p.circle(50 + 22 * std::cos(a), 50 + 22 * std::sin(a), 8, pal::cream);
        }
        p.circle(50, 50, 20, pal::cream);
        // The hole is the icon's face colour painted on top, so it has to change together with the
        // colour given to roundIcon above.
        p.circle(50, 50, 9, Color::rgb8(120, 130, 140));
    });
    once("mansion_menu_advert", 100, 100, [&](Painter& p) {
        roundIcon(p, Color::rgb8(80, 170, 220), Color::rgb8(40, 110, 170));
        p.roundRect(24, 30, 52, 38, 6, pal::night);
        p.polygon({{44, 38}, {60, 49}, {44, 60}}, Color::white());
        p.rect(40, 70, 20, 6, pal::night);
    });
    // The tip jar of the top menu: a heart, not the video heal's screen.
    once("mansion_menu_tip", 100, 100, [&](Painter& p) {
        roundIcon(p, Color::rgb8(240, 130, 150), Color::rgb8(190, 70, 100));
        p.circle(40, 44, 13, Color::white());
        p.circle(60, 44, 13, Color::white());
        // The triangle's flat top cuts through the lower part of both circles, which joins the
        // three shapes into one heart.
        p.polygon({{28, 50}, {72, 50}, {50, 76}}, Color::white());
    });
    once("mansion_collect_all", 120, 120, [](Painter& p) {
        p.circle(60, 64, 54, withAlpha(Color::black(), 0.2f));
        p.circle(60, 60, 54, pal::woodDark);
        p.circle(60, 58, 50, pal::orange);
        // A bag of coins.
        p.ellipse(60, 74, 30, 26, Color::rgb8(190, 140, 80));
        p.polygon({{44, 44}, {76, 44}, {68, 54}, {52, 54}}, Color::rgb8(170, 120, 64));
        p.rect(48, 50, 24, 5, pal::woodDark);
        p.circle(60, 76, 12, pal::gold);
        p.rect(58, 68, 4, 16, pal::goldDark);
        // The list is deduced from its elements, so both pairs must have the same type; the float
        // suffixes see to that.
        for (auto [x, y] : {std::pair{34.0f, 96.0f}, std::pair{86.0f, 94.0f}}) {
            p.circle(x, y, 9, pal::goldDark);
            // The gold is 1 px higher and 2 px smaller than the rim, so the rim shows 1 px above
            // and 3 px below.
            p.circle(x, y - 1, 7, pal::gold);
        }
    });
}

}  // namespace art::mansion_parts
