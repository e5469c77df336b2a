/*
 * Paints monster portraits in code and hands back the name of the sprite to draw. A monster's name
 * is looked up in a table to get its kind, and a second table maps that kind to a painter
 * function. The painters share one drawing frame, a 220-unit square with y growing downwards, and
 * a small palette derived from one body colour. Shapes go on back to front, so the order of calls
 * inside a painter decides what hides what. Variation comes from a generator seeded with the name,
 * and many painters also test the name to add features of a single monster.
 */
#include "game/art/monster_sprites.h"

#include <cmath>
#include <cstdint>
#include <iterator>
#include <tuple>
#include <vector>

#include "engine/world/sprite.h"
#include "game/art/paint.h"

namespace art {

namespace {

using bk::Color;

Color shade(Color c, float f) {
    return {std::min(1.0f, c.r * f), std::min(1.0f, c.g * f), std::min(1.0f, c.b * f), c.a};
}

// A small deterministic generator seeded by the name, so a monster always looks the same.
struct Dice {
    // The whole state is this one word. Its arithmetic wraps modulo 2^32, which is well defined
    // only because the type is unsigned.
    uint32_t s;
    explicit Dice(const std::string& name) : s(2166136261u) {
        for (unsigned char ch : name) {
            // The unsigned char in the loop keeps bytes above 127 positive, so names outside ASCII
            // seed the same way whether or not plain char is signed.
            s = (s ^ ch) * 16777619u;
        }
    }
    // Advances the state, then builds the result from bits 8 to 23, since the lowest bits of such
    // a generator repeat with short periods. Dividing by 65535 makes both 0 and 1 possible
    // results.
    float next() {
        s = s * 1664525u + 1013904223u;
        return static_cast<float>((s >> 8) & 0xFFFF) / 65535.0f;
    }
    // Returns 0 to n - 1 by rounding, so the two end values get half the share of the inner ones.
    // With n = 3, a draw below 0.25 gives 0, one from 0.25 up to 0.75 gives 1, and the rest give
    // 2. Because next() can return exactly 1, scaling by n - 1 is what keeps the result in range.
    int pick(int n) { return static_cast<int>(next() * static_cast<float>(n - 1) + 0.5f); }
};

// Picks one of three base colours from the row for the element, using up one draw from the dice.
Color bodyColour(int element, Dice& d) {
    static const Color kinds[4][3] = {
        {Color::rgb8(160, 120, 90), Color::rgb8(130, 130, 150), Color::rgb8(150, 100, 160)},
        {Color::rgb8(230, 90, 50), Color::rgb8(240, 140, 40), Color::rgb8(200, 60, 70)},
        {Color::rgb8(70, 140, 230), Color::rgb8(60, 190, 200), Color::rgb8(110, 110, 220)},
        {Color::rgb8(90, 180, 70), Color::rgb8(150, 190, 60), Color::rgb8(60, 150, 110)},
    };
    // An element outside 0 to 3 falls back to row 0, so the table is never indexed out of bounds.
    const int e = element < 0 || element > 3 ? 0 : element;
    return kinds[e][d.pick(3)];
}

// Works in canvas pixels, not design units; Look::eyes scales the position and radius before
// calling it. All offsets are fractions of r, so the eye keeps its proportions at any size.
void eye(Painter& p, float x, float y, float r, bool angry) {
    p.circle(x, y, r, Color::white());
    p.circle(x + r * 0.15f, y + r * 0.1f, r * 0.55f, Color::rgb8(40, 30, 30));
    p.circle(x - r * 0.1f, y - r * 0.2f, r * 0.2f, Color::white());
    // The brow goes on last so it cuts across the top of the eye. It slopes down to the right on
    // every eye and is not mirrored within a pair.
    if (angry) {
        p.polygon({{x - r * 1.2f, y - r * 1.5f},
                   {x + r * 1.2f, y - r * 0.9f},
                   {x + r * 1.2f, y - r * 0.5f},
                   {x - r * 1.2f, y - r * 1.1f}},
                  Color::rgb8(40, 30, 30));
    }
}

// Which kind each monster is drawn as.
struct KindOf {
    const char* name;
    MonsterKind kind;
};
// Names must match exactly, including case. The painters compare against the same spellings, so
// renaming a monster here also means changing the tests in its painter, or it loses its special
// features. A name that is not listed is drawn as a Blob.
constexpr KindOf kKinds[] = {
    {"Beatoldier", MonsterKind::Bug},
    {"BoarRider", MonsterKind::Beast},
    {"EvilVegetable", MonsterKind::Plant},
    {"FossilDinosaur", MonsterKind::Serpent},
    {"KickerBird", MonsterKind::Bird},
    {"Koronuts", MonsterKind::Plant},
    {"MohicanTiger", MonsterKind::Beast},
    {"MotherTree", MonsterKind::Plant},
    {"MurderBear", MonsterKind::Beast},
    {"ObakeCobra", MonsterKind::Serpent},
    {"Papanuts", MonsterKind::Plant},
    {"Raffllergie", MonsterKind::Plant},
    {"SaruDMonkey", MonsterKind::Beast},
    {"SoySoyBeans", MonsterKind::Plant},
    {"Yowamushi", MonsterKind::Bug},
    {"AtrocityMachine", MonsterKind::Golem},
    {"BlackBat", MonsterKind::Bird},
    {"CurseBall", MonsterKind::Blob},
    {"JellyFace", MonsterKind::Blob},
    {"JewelChimera", MonsterKind::Beast},
    {"OneManFrog", MonsterKind::Blob},
    {"OniTaurus", MonsterKind::Beast},
    {"PoisonGust", MonsterKind::Blob},
    {"PunkWolf", MonsterKind::Beast},
    {"RedElement", MonsterKind::Blob},
    {"RockGorilla", MonsterKind::Golem},
    {"Tararantula", MonsterKind::Bug},
    {"TatsujinAnt", MonsterKind::Bug},
    {"TwinWizard", MonsterKind::Caster},
    {"WildGolem", MonsterKind::Golem},
    {"ClabClub", MonsterKind::Shell},
    {"DeathLobster", MonsterKind::Shell},
    {"Elescargot", MonsterKind::Shell},
    {"GorgeousWhale", MonsterKind::Fish},
    {"HotateArmor", MonsterKind::Shell},
    {"Manboon", MonsterKind::Fish},
    {"MechPoseidon", MonsterKind::Golem},
    {"MedusaOctopas", MonsterKind::Tentacle},
    {"NunchakusStarfish", MonsterKind::Shell},
    {"PiranhanKnight", MonsterKind::Fish},
    {"PoisonousJellyfish", MonsterKind::Tentacle},
    {"SamuraiTurtle", MonsterKind::Shell},
    {"TodoHermit", MonsterKind::Shell},
    {"TornadoSquid", MonsterKind::Tentacle},
    {"ZakoFish", MonsterKind::Fish},
    {"BlazeGorilla", MonsterKind::Beast},
    {"BombLizard", MonsterKind::Serpent},
    {"GasGasBurst", MonsterKind::Blob},
    {"IronBird", MonsterKind::Bird},
    {"KarakuriRock", MonsterKind::Golem},
    {"MaisonDragon", MonsterKind::Serpent},
    {"MuddyLava", MonsterKind::Blob},
    {"PanicWorm", MonsterKind::Bug},
    {"ParadisePhoenix", MonsterKind::Bird},
    {"Pydra", MonsterKind::Serpent},
    {"RowdyMammoth", MonsterKind::Beast},
    {"SaberLion", MonsterKind::Beast},
    {"SnakeRee", MonsterKind::Serpent},
    {"Tsuyomushi", MonsterKind::Bug},
    {"WrestlerScorpion", MonsterKind::Bug},
};
// These names get the larger canvas. Being a boss does not change the drawing itself, only its
// scale.
constexpr const char* kBosses[] = {"MotherTree", "AtrocityMachine", "MechPoseidon", "MaisonDragon"};

// Everything a kind's painter needs: the canvas frame (a 220-pixel design scaled by `k`) and
// the colours.
struct Look {
    // The painter and the dice are borrowed, so a Look must not outlive the paint callback that
    // builds it. Because d is a reference, the const painters can still advance the generator.
    Painter& p;
    Dice& d;
    // Canvas pixels per design unit: 200 / 220, about 0.91, for ordinary monsters and 270 / 220,
    // about 1.23, for bosses.
    float k;
    Color body;
    Color dark;
    Color light;
    Color outline;
    int element;
    std::string name;

    float X(float x) const { return x * k; }
    // This and the helpers below take design units and scale positions, sizes and corner radii
    // alike, so painters never multiply by k themselves.
    void circle(float x, float y, float r, Color c) const { p.circle(x * k, y * k, r * k, c); }
    void ellipse(float x, float y, float rx, float ry, Color c) const {
        p.ellipse(x * k, y * k, rx * k, ry * k, c);
    }
    // Takes the points by value because it scales them in place; the caller's own list stays in
    // design units.
    void poly(std::vector<bk::Vec2> v, Color c) const {
        for (auto& q : v) {
            q = {q.x * k, q.y * k};
        }
        p.polygon(v, c);
    }
    void rect(float x, float y, float w, float h, float r, Color c) const {
        p.roundRect(x * k, y * k, w * k, h * k, r * k, c);
    }
    // An outlined ellipse: the body parts all carry a dark rim, so they read on any ground.
    void blob(float x, float y, float rx, float ry, Color c) const {
        // The rim is a larger ellipse underneath, 4 units wider on each side. It scales with the
        // canvas, to about 3.6 pixels at size 200 and 4.9 at size 270.
        ellipse(x, y, rx + 4, ry + 4, outline);
        ellipse(x, y, rx, ry, c);
    }
    // Spreads n eyes evenly around cx. Two eyes with gap 46 around 110 land at 87 and 133; a
    // single eye sits on cx whatever the gap, which is why such callers pass 0.
    void eyes(float cx, float y, int n, float r, float gap, bool angry) const {
        for (int i = 0; i < n; ++i) {
            const float ex = cx + (static_cast<float>(i) - static_cast<float>(n - 1) * 0.5f) * gap;
            eye(p, ex * k, y * k, r * k, angry);
        }
    }
    // Here w is the horizontal radius, so the mouth is 2w wide. The two fangs spread with w but
    // keep a fixed height of 11 units, from y - 5 to y + 6.
    void mouth(float cx, float y, float w) const {
        ellipse(cx, y, w, w * 0.45f, Color::rgb8(90, 30, 40));
        poly({{cx - w * 0.7f, y - 5}, {cx - w * 0.45f, y + 6}, {cx - w * 0.2f, y - 5}},
             Color::white());
        poly({{cx + w * 0.2f, y - 5}, {cx + w * 0.45f, y + 6}, {cx + w * 0.7f, y - 5}},
             Color::white());
    }
    // Every painter calls this first, so the body covers the shadow's upper part. It reaches down
    // to 217, just inside the 220-unit frame.
    void shadow(float rx) const { ellipse(110, 208, rx, 9, withAlpha(Color::black(), 0.25f)); }
};

void paintBlob(const Look& m) {
    m.shadow(80);
    // The height radius varies from 70 to 84, and the centre is worked out from it so the bottom
    // stays at 200. A radius of 70 puts the centre at 130, and 84 puts it at 116.
    const float ry = 70.0f + m.d.next() * 14.0f;
    const float cy = 200.0f - ry;
    // Drawn before the body, which hides the base of the flames. The points are relative to the
    // top of the body, so the crown follows its random height.
    if (m.element == 1) {  // a flame crown
        m.poly({{70, cy - ry + 30},
                {88, cy - ry - 36},
                {108, cy - ry + 10},
                {128, cy - ry - 46},
                {150, cy - ry + 30}},
               Color::rgb8(255, 200, 60));
    }
    m.blob(110, cy, 84, ry, m.body);
    m.ellipse(110, cy + ry * 0.35f, 50, ry * 0.4f, m.light);
    m.ellipse(80, cy - ry * 0.5f, 20, 11, withAlpha(Color::white(), 0.4f));
    // Drips or wisps at the foot.
    for (int i = 0; i < 3; ++i) {
        const float x = 60.0f + static_cast<float>(i) * 50.0f;
        m.ellipse(x, 198, 16, 9, m.dark);
    }
    m.eyes(110, cy - ry * 0.15f, 1 + m.d.pick(2), 20, 46, m.d.next() > 0.5f);
    m.mouth(110, cy + ry * 0.35f, 22);
}

void paintBug(const Look& m) {
    m.shadow(90);
    // Six legs, eight for the spider.
    const int legs = m.name == "Tararantula" ? 4 : 3;
    for (int i = 0; i < legs; ++i) {
        // Spreads the legs of the visible side over the same width: three stand at 70, 110 and
        // 150, four at 70, 100, 130 and 160. They are drawn first so the body covers their tops.
        const float x = 70.0f + static_cast<float>(i) * (120.0f / static_cast<float>(legs));
        m.poly({{x - 4, 150}, {x - 26, 202}, {x - 18, 204}, {x + 4, 152}}, m.outline);
    }
    // Abdomen, thorax, head.
    m.blob(150, 140, 52, 44, m.dark);
    for (int i = 0; i < 3; ++i) {
        m.ellipse(150 + static_cast<float>(i - 1) * 18.0f, 140, 5, 36, withAlpha(m.outline, 0.4f));
    }
    // The body runs from back to front, each part overlapping the one before, so the head at the
    // left ends up nearest the viewer.
    m.blob(100, 132, 38, 34, m.body);
    m.blob(64, 110, 40, 38, m.body);
    // Antennae, or a horn for the beetles.
    if (m.name == "Beatoldier" || m.name == "Tsuyomushi") {
        m.poly({{44, 92}, {20, 20}, {38, 24}, {70, 86}}, m.light);
        m.poly({{24, 44}, {6, 40}, {22, 30}}, m.light);
    } else {
        m.poly({{52, 80}, {30, 28}, {36, 26}, {60, 78}}, m.outline);
        m.poly({{72, 76}, {80, 22}, {86, 24}, {80, 78}}, m.outline);
        m.circle(32, 28, 7, m.light);
        m.circle(83, 22, 7, m.light);
    }
    // Drawn after the body, unlike the legs, because the tail has to pass in front of it.
    if (m.name == "WrestlerScorpion") {  // the tail over the back
        m.poly({{180, 130}, {206, 60}, {170, 24}, {160, 40}, {186, 64}, {166, 126}}, m.dark);
        m.poly({{160, 20}, {150, 44}, {176, 34}}, Color::rgb8(250, 240, 210));
    }
    m.eyes(64, 104, 2, 12, 30, true);
    m.mouth(62, 128, 12);
}

void paintPlant(const Look& m) {
    m.shadow(80);
    // The tree shares only the shadow with the other plants, so it returns before the roots and
    // the common face. It uses no dice and its eyes are always angry.
    if (m.name == "MotherTree") {
        m.rect(86, 110, 48, 96, 10, m.outline);
        m.rect(90, 112, 40, 94, 8, Color::rgb8(120, 80, 50));
        // The first entry spells out std::tuple so the list's type can be deduced; the bare braces
        // after it are then converted to that type.
        for (auto [x, y, r] :
             {std::tuple{60.0f, 80.0f, 50.0f}, {160.0f, 80.0f, 50.0f}, {110.0f, 52.0f, 60.0f}}) {
            m.blob(x, y, r, r * 0.8f, m.body);
        }
        m.eyes(110, 150, 2, 12, 26, true);
        m.mouth(110, 180, 14);
        return;
    }
    const bool nut = m.name == "Koronuts" || m.name == "Papanuts";
    const bool beans = m.name == "SoySoyBeans";
    // Roots for feet.
    for (float x : {80.0f, 110.0f, 140.0f}) {
        m.poly({{x - 6, 180}, {x - 14, 206}, {x + 2, 204}, {x + 6, 180}}, m.outline);
    }
    if (beans) {
        for (int i = 0; i < 3; ++i) {
            const float x = 70.0f + static_cast<float>(i) * 40.0f;
            m.blob(x, 140, 26, 44, m.body);
            // Each pod has one eye, and only the middle pod is angry.
            m.eyes(x, 130, 1, 11, 0, i == 1);
        }
        m.poly({{90, 90}, {110, 40}, {130, 90}}, m.dark);
        return;
    }
    // Nuts are brown whatever their element; their body colour is still used, through its dark
    // shade, for the cap.
    m.blob(110, 132, 72, 60, nut ? Color::rgb8(170, 110, 60) : m.body);
    if (nut) {  // the cap
        m.ellipse(110, 86, 76, 34, m.outline);
        m.ellipse(110, 84, 72, 30, m.dark);
        for (int i = 0; i < 5; ++i) {
            m.ellipse(70 + static_cast<float>(i) * 20.0f, 82, 6, 14, withAlpha(m.outline, 0.5f));
        }
        m.poly({{104, 58}, {110, 30}, {118, 58}}, m.outline);
    } else {  // leaves on top
        m.ellipse(84, 66, 18, 40, Color::rgb8(60, 150, 50));
        m.ellipse(136, 66, 18, 40, Color::rgb8(80, 170, 60));
        m.ellipse(110, 56, 16, 44, Color::rgb8(100, 190, 70));
        if (m.name == "Raffllergie") {  // a flower
            for (int i = 0; i < 6; ++i) {
                // The step is about a sixth of a full turn, so six petals of radius 12 form a ring
                // of radius 20 around the yellow centre, which is drawn last to cover the gap in
                // the middle.
                const float a = static_cast<float>(i) * 1.047f;
                m.circle(110 + std::cos(a) * 20, 40 + std::sin(a) * 20, 12,
                         Color::rgb8(250, 120, 180));
            }
            m.circle(110, 40, 12, Color::rgb8(255, 220, 60));
        }
    }
    // Angry for roughly seven names in ten. This is the only draw from the dice in this painter,
    // and the tree and the beans return before reaching it.
    m.eyes(110, 128, 2, 15, 38, m.d.next() > 0.3f);
    m.mouth(110, 160, 18);
    if (m.name == "Papanuts") {  // the father nut's moustache
        m.ellipse(94, 148, 18, 7, m.outline);
        m.ellipse(126, 148, 18, 7, m.outline);
    }
}

void paintBeast(const Look& m) {
    m.shadow(92);
    // Four legs.
    for (float x : {54.0f, 84.0f, 140.0f, 168.0f}) {
        // Rectangles have no outlining helper, so the rim is made by hand: a dark one first, then
        // a slightly smaller one inside it.
        m.rect(x - 12, 150, 24, 56, 10, m.outline);
        m.rect(x - 9, 152, 18, 52, 8, m.dark);
    }
    m.blob(118, 132, 80, 46, m.body);  // body
    m.ellipse(124, 150, 50, 20, m.light);
    // Head at the front (left: the monsters face the hero).
    const float hx = 56.0f;
    const float hy = 92.0f;
    const bool mane = m.name == "SaberLion" || m.name == "MohicanTiger" ||
                      m.name == "JewelChimera" || m.name == "BlazeGorilla";
    // The mane must come before the head. Its radius of 58 against the head's 44 by 40, plus the
    // 4-unit rim, leaves a ring of 10 to 14 units showing.
    if (mane) {
        m.circle(hx, hy, 58, m.element == 1 ? Color::rgb8(255, 170, 50) : m.dark);
    }
    // Ears or horns.
    if (m.name == "OniTaurus" || m.name == "RowdyMammoth") {
        m.poly({{hx - 30, hy - 30}, {hx - 50, hy - 80}, {hx - 14, hy - 40}},
               Color::rgb8(250, 240, 210));
        m.poly({{hx + 30, hy - 30}, {hx + 50, hy - 80}, {hx + 14, hy - 40}},
               Color::rgb8(250, 240, 210));
    } else {
        m.blob(hx - 30, hy - 36, 16, 16, m.dark);
        m.blob(hx + 30, hy - 36, 16, 16, m.dark);
    }
    m.blob(hx, hy, 44, 40, m.body);
    m.blob(hx - 8, hy + 18, 24, 16, m.light);  // snout
    m.circle(hx - 16, hy + 12, 6, m.outline);
    if (m.name == "BoarRider" || m.name == "RowdyMammoth" || m.name == "SaberLion") {  // tusks
        m.poly({{hx - 26, hy + 26}, {hx - 38, hy + 56}, {hx - 18, hy + 30}},
               Color::rgb8(250, 245, 225));
        m.poly({{hx + 4, hy + 28}, {hx - 2, hy + 58}, {hx + 12, hy + 30}},
               Color::rgb8(250, 245, 225));
    }
    if (m.name == "MohicanTiger" || m.name == "PunkWolf") {  // a crest of hair
        m.poly({{hx - 10, hy - 36}, {hx, hy - 80}, {hx + 10, hy - 36}}, Color::rgb8(230, 60, 150));
    }
    m.eyes(hx + 4, hy - 8, 2, 11, 26, true);
    // The pale patch covers part of the eyes drawn just above, so a second, calm pair goes on top
    // of it. The early return skips the ordinary tail.
    if (m.name == "SaruDMonkey") {  // a monkey's long curled tail and pale face
        m.poly({{190, 120}, {214, 40}, {204, 36}, {182, 118}}, m.dark);
        m.circle(209, 38, 10, m.dark);
        m.ellipse(hx + 4, hy + 4, 26, 22, withAlpha(Color::rgb8(250, 220, 190), 0.8f));
        m.eyes(hx + 4, hy - 2, 2, 10, 24, false);
        return;
    }
    // Tail.
    m.poly({{196, 120}, {216, 92}, {208, 128}}, m.dark);
}

void paintBird(const Look& m) {
    m.shadow(60);
    for (float x : {96.0f, 124.0f}) {  // legs
        m.poly({{x - 3, 160}, {x - 6, 204}, {x + 6, 204}, {x + 3, 160}}, Color::rgb8(240, 170, 50));
    }
    const bool bat = m.name == "BlackBat";
    const Color wing = bat ? m.outline : m.dark;
    // Wings spread.
    m.poly({{90, 100}, {14, 50}, {20, 100}, {6, 140}, {86, 130}}, wing);
    // The left wing mirrored about the centre line, x becoming 220 - x: 14 turns into 206. Change
    // both lists together to keep the wings even.
    m.poly({{130, 100}, {206, 50}, {200, 100}, {214, 140}, {134, 130}}, wing);
    // Painted before the body so that the body hides where the tail joins.
    if (m.name == "ParadisePhoenix") {  // a fire tail
        m.poly({{100, 150}, {70, 210}, {110, 180}, {150, 210}, {120, 150}},
               Color::rgb8(255, 190, 50));
    }
    m.blob(110, 120, 46, 52, m.body);
    m.ellipse(110, 138, 28, 28, m.light);
    m.blob(110, 66, 32, 30, m.body);                                    // head
    m.poly({{88, 70}, {60, 80}, {88, 86}}, Color::rgb8(250, 190, 40));  // beak, facing left
    m.poly({{104, 40}, {112, 14}, {120, 40}}, m.dark);                  // crest
    m.eyes(112, 62, 2, 9, 20, true);
}

void paintSerpent(const Look& m) {
    m.shadow(90);
    const bool dragon =
        m.name == "MaisonDragon" || m.name == "FossilDinosaur" || m.name == "BombLizard";
    // The legged shape is complete in itself and returns before the coil is drawn, so only the
    // other serpents get rings and raised heads.
    if (dragon) {
        if (m.name == "MaisonDragon") {  // wings
            m.poly({{130, 100}, {200, 20}, {210, 80}, {190, 130}}, m.dark);
            m.poly({{110, 100}, {150, 10}, {170, 60}, {150, 120}}, m.dark);
        }
        for (float x : {80.0f, 140.0f}) {
            m.rect(x - 14, 150, 28, 56, 10, m.outline);
            m.rect(x - 11, 152, 22, 52, 8, m.dark);
        }
        m.poly({{150, 150}, {214, 196}, {160, 176}}, m.dark);  // tail
        m.blob(112, 140, 60, 44, m.body);
        m.ellipse(112, 156, 40, 22, m.light);
        m.blob(64, 78, 40, 32, m.body);
        m.poly({{30, 82}, {12, 92}, {40, 98}}, Color::white());
        for (int i = 0; i < 4; ++i) {  // back plates
            // The plates stand at 96, 116, 136 and 156 and are drawn after the body, so their
            // bases show against it.
            const float x = 96.0f + static_cast<float>(i) * 20.0f;
            m.poly({{x - 10, 104}, {x, 78}, {x + 10, 104}}, m.dark);
        }
        m.eyes(64, 70, 1, 12, 0, true);
        return;
    }
    // A coil of rings and a raised head; the hydra raises three.
    for (int i = 0; i < 4; ++i) {
        // Lays the rings from right to left at 170, 144, 118 and 92, each over the previous one,
        // alternating both height and colour so they can be told apart.
        const float x = 170.0f - static_cast<float>(i) * 26.0f;
        m.blob(x, 176 - static_cast<float>(i % 2) * 6.0f, 34, 26, i % 2 == 0 ? m.body : m.dark);
    }
    const int heads = m.name == "Pydra" ? 3 : 1;
    for (int h = 0; h < heads; ++h) {
        // With three heads they stand at x 70, 104 and 138, the middle one 20 units lower. A
        // single head uses only the first position.
        const float hx = 70.0f + static_cast<float>(h) * 34.0f;
        const float hy = 70.0f + static_cast<float>(h % 2) * 20.0f;
        // The neck's height is 150 - hy, so it always ends at 150 and sinks into the coil however
        // high the head is. The hood and then the head are painted over it.
        m.rect(hx - 14, hy, 28, 150 - hy, 12, m.body);
        if (m.name == "ObakeCobra") {  // the hood
            m.blob(hx, hy + 10, 40, 34, m.dark);
        }
        m.blob(hx, hy, 28, 22, m.body);
        m.eyes(hx, hy - 4, 2, 7, 16, true);
        m.poly({{hx - 8, hy + 14}, {hx - 4, hy + 26}, {hx, hy + 14}}, Color::white());
        m.poly({{hx + 2, hy + 14}, {hx + 6, hy + 26}, {hx + 10, hy + 14}}, Color::white());
    }
}

void paintFish(const Look& m) {
    m.shadow(86);
    const bool big = m.name == "GorgeousWhale" || m.name == "Manboon";
    const float rx = big ? 88.0f : 70.0f;
    // The radii come out as 88 by 78 for Manboon, 88 by 56 for GorgeousWhale and 70 by 44 for the
    // rest. The centre is then set so the belly always rests at 192, for example 192 - 44 = 148.
    const float ry = m.name == "Manboon" ? 78.0f : (big ? 56.0f : 44.0f);
    const float cy = 200.0f - ry - 8.0f;
    // The root moves with the body's width, 10 units inside its edge, while the tips stay at 214,
    // so wide fish show a shorter tail. It is painted before the body, which hides the root.
    m.poly({{110 + rx - 10, cy}, {214, cy - 44}, {200, cy}, {214, cy + 44}}, m.dark);  // tail
    m.poly({{100, cy - ry + 4}, {130, cy - ry - 30}, {150, cy - ry + 10}}, m.dark);    // fin
    m.blob(110, cy, rx, ry, m.body);
    m.ellipse(104, cy + ry * 0.4f, rx * 0.7f, ry * 0.35f, m.light);
    for (int i = 0; i < 3; ++i) {  // scales
        m.ellipse(120 + static_cast<float>(i) * 18.0f, cy - 6, 8, 14, withAlpha(m.dark, 0.5f));
    }
    if (m.name == "PiranhanKnight") {  // a helmet and teeth
        m.ellipse(70, cy - ry * 0.4f, 34, 20, Color::rgb8(190, 195, 210));
    }
    // Fish are seen from the side, so there is one eye and the gap has no effect.
    m.eyes(70, cy - 8, 1, 16, 0, true);
    m.mouth(56, cy + ry * 0.35f, 16);
}

void paintShell(const Look& m) {
    m.shadow(92);
    const bool crab = m.name == "ClabClub" || m.name == "DeathLobster" || m.name == "TodoHermit";
    if (m.name == "NunchakusStarfish") {
        std::vector<bk::Vec2> star;
        for (int i = 0; i < 10; ++i) {
            // Ten points at steps of a tenth of a turn, starting straight up. Alternating radii of
            // 94 and 40 make five arms; the first tip lands at (110, 24).
            const float a = static_cast<float>(i) * 0.6283f - 1.5708f;
            const float r = i % 2 == 0 ? 94.0f : 40.0f;
            star.push_back({110 + std::cos(a) * r, 118 + std::sin(a) * r});
        }
        std::vector<bk::Vec2> rim;
        for (auto v : star) {
            // blob can only outline ellipses, so the star is enlarged by 6 percent about its own
            // centre and drawn first. The rim is therefore wider at the tips, about 5.6 units,
            // than in the notches, about 2.4.
            rim.push_back({110 + (v.x - 110) * 1.06f, 118 + (v.y - 118) * 1.06f});
        }
        m.poly(rim, m.outline);
        m.poly(star, m.body);
        m.eyes(110, 112, 2, 12, 28, true);
        m.mouth(110, 138, 12);
        return;
    }
    if (crab) {  // claws raised
        for (float s : {-1.0f, 1.0f}) {
            // Multiplying the offsets by s mirrors the claw, so one set of numbers serves both
            // sides, at x 34 and 186.
            const float x = 110 + s * 76;
            m.blob(x, 74, 26, 22, m.dark);
            m.poly({{x - 14 * s, 60}, {x + 10 * s, 34}, {x + 6 * s, 66}}, m.outline);
        }
    }
    for (int i = 0; i < 3; ++i) {  // legs
        for (float s : {-1.0f, 1.0f}) {
            const float x = 110 + s * (40 + static_cast<float>(i) * 18.0f);
            m.poly({{x, 170}, {x + s * 18, 204}, {x + s * 24, 202}, {x + s * 6, 168}}, m.outline);
        }
    }
    // Returns with a face of its own, so the dome and the common eyes and mouth below are skipped.
    if (m.name == "Elescargot") {  // a snail's spiral shell
        m.blob(130, 120, 62, 62, m.dark);
        m.circle(130, 120, 40, m.body);
        m.circle(130, 120, 18, m.dark);
        m.blob(70, 170, 56, 26, m.light);
        m.eyes(40, 120, 2, 9, 20, false);
        return;
    }
    // A ridged dome.
    m.blob(110, 144, 84, 56, m.body);
    // Counting from -2 to 2 keeps the five ridges symmetric about the middle of the dome: 54, 82,
    // 110, 138 and 166.
    for (int i = -2; i <= 2; ++i) {
        m.ellipse(110 + static_cast<float>(i) * 28.0f, 132, 5, 40, withAlpha(m.dark, 0.5f));
    }
    if (m.name == "SamuraiTurtle") {  // a helmet's horns
        m.poly({{90, 96}, {70, 50}, {104, 90}}, Color::rgb8(240, 200, 60));
        m.poly({{130, 96}, {150, 50}, {116, 90}}, Color::rgb8(240, 200, 60));
    }
    m.eyes(110, 140, 2, 12, 32, true);
    m.mouth(110, 166, 14);
}

void paintTentacle(const Look& m) {
    m.shadow(86);
    const int arms = m.name == "TornadoSquid" ? 8 : 6;
    for (int i = 0; i < arms; ++i) {
        // Dividing by arms - 1 puts the first arm at 40 and the last at 180: eight arms are 20
        // apart, six are 28 apart. The count must stay at 2 or more.
        const float x = 40.0f + static_cast<float>(i) * (140.0f / static_cast<float>(arms - 1));
        const float sway = (i % 2 == 0 ? -1.0f : 1.0f) * 10.0f;
        m.poly({{x - 9, 120},
                {x + sway - 6, 168},
                {x - sway - 4, 206},
                {x + 4, 206},
                {x - sway + 8, 168},
                {x + 9, 120}},
               i % 2 == 0 ? m.body : m.dark);
    }
    const bool squid = m.name == "TornadoSquid";
    if (squid) {
        // An outline triangle with a smaller one inside it. Both come before the head, which
        // covers their base; the head is also flatter for the squid, so the point stands clear of
        // it.
        m.poly({{60, 110}, {110, 6}, {160, 110}}, m.outline);
        m.poly({{66, 108}, {110, 14}, {154, 108}}, m.body);
    }
    m.blob(110, 100, 72, squid ? 40 : 58, m.body);
    m.ellipse(86, 74, 18, 10, withAlpha(Color::white(), 0.45f));
    if (m.name == "MedusaOctopas") {  // snakes for hair
        for (int i = 0; i < 5; ++i) {
            const float x = 60.0f + static_cast<float>(i) * 25.0f;
            m.poly({{x - 5, 60}, {x + 6, 20}, {x + 12, 24}, {x + 5, 60}}, m.dark);
            m.circle(x + 9, 20, 6, m.dark);
        }
    }
    m.eyes(110, 98, 2, 14, 34, true);
}

void paintGolem(const Look& m) {
    m.shadow(94);
    const bool machine = m.name == "AtrocityMachine" || m.name == "MechPoseidon";
    // Machines ignore the element's colours and share one grey, so only the other golems take
    // their hide from the palette.
    const Color metal = machine ? Color::rgb8(160, 170, 185) : m.body;
    const Color metalDark = machine ? Color::rgb8(90, 100, 115) : m.dark;
    // Uses neither the limbs nor the separate head, so it returns before them.
    if (m.name == "KarakuriRock") {  // a boulder with a hidden face
        m.blob(110, 140, 92, 66, m.body);
        m.ellipse(80, 116, 30, 16, m.light);
        m.rect(60, 150, 100, 6, 3, m.outline);
        m.eyes(110, 130, 2, 10, 40, false);
        return;
    }
    for (float x : {80.0f, 140.0f}) {  // legs
        m.rect(x - 18, 160, 36, 46, 6, m.outline);
        m.rect(x - 15, 162, 30, 42, 5, metalDark);
    }
    m.rect(20, 80, 40, 90, 14, m.outline);  // arms
    m.rect(160, 80, 40, 90, 14, m.outline);
    m.rect(23, 83, 34, 84, 12, metalDark);
    m.rect(163, 83, 34, 84, 12, metalDark);
    // Comes after the arms and overlaps them by 8 units on each side, which hides the joints. The
    // head follows and overlaps the top of the body in the same way.
    m.rect(52, 70, 116, 100, 16, m.outline);  // body
    m.rect(56, 74, 108, 92, 14, metal);
    m.rect(78, 18, 64, 56, 12, m.outline);  // head
    m.rect(82, 22, 56, 48, 10, metal);
    if (machine) {  // a glowing core and rivets
        m.circle(110, 118, 20, Color::rgb8(255, 80, 60));
        m.circle(110, 118, 10, Color::rgb8(255, 220, 160));
        for (float x : {66.0f, 154.0f}) {
            m.circle(x, 84, 4, metalDark);
            m.circle(x, 156, 4, metalDark);
        }
        if (m.name == "MechPoseidon") {  // the trident
            // The prongs reach y 0 and x 219, the very edge of the frame, so there is no room to
            // move the trident up or right without clipping it.
            m.rect(196, 10, 8, 190, 3, Color::rgb8(240, 200, 60));
            for (float x : {186.0f, 200.0f, 214.0f}) {
                m.poly({{x - 5, 30}, {x, 0}, {x + 5, 30}}, Color::rgb8(240, 200, 60));
            }
        }
        m.rect(90, 38, 40, 12, 6, Color::rgb8(255, 60, 60));
    } else {
        m.ellipse(90, 110, 16, 10, withAlpha(m.light, 0.6f));
        m.ellipse(132, 140, 12, 8, withAlpha(m.light, 0.6f));
        m.eyes(110, 44, 2, 9, 26, true);
    }
}

void paintCaster(const Look& m) {
    m.shadow(80);
    // Two robed figures side by side: a wizard pair.
    for (float s : {-1.0f, 1.0f}) {
        // The figures stand at x 68 and 152. Multiplying by s makes the hats lean outwards and
        // puts each glowing hand on the outer side; the two robes stay 4 units apart.
        const float x = 110 + s * 42;
        const Color robe = s < 0 ? m.body : m.dark;
        m.poly({{x - 40, 206}, {x, 92}, {x + 40, 206}}, m.outline);
        m.poly({{x - 35, 204}, {x, 98}, {x + 35, 204}}, robe);
        m.blob(x, 92, 22, 22, Color::rgb8(250, 220, 190));
        m.poly({{x - 30, 82}, {x + s * 10, 12}, {x + 30, 82}}, robe);  // hat
        m.eyes(x, 92, 2, 6, 14, true);
        m.circle(x + s * 36, 130, 10, Color::rgb8(255, 240, 120));  // a glowing hand
    }
}

using Paint = void (*)(const Look&);
struct KindPainter {
    MonsterKind kind;
    Paint paint;
};
// Rows are found by their kind field, so their order does not matter.
constexpr KindPainter kPainters[] = {
    {MonsterKind::Blob, paintBlob},         {MonsterKind::Bug, paintBug},
    {MonsterKind::Plant, paintPlant},       {MonsterKind::Beast, paintBeast},
    {MonsterKind::Bird, paintBird},         {MonsterKind::Serpent, paintSerpent},
    {MonsterKind::Fish, paintFish},         {MonsterKind::Shell, paintShell},
    {MonsterKind::Tentacle, paintTentacle}, {MonsterKind::Golem, paintGolem},
    {MonsterKind::Caster, paintCaster},
};
// Fails the build when the number of rows and MonsterKind::Count drift apart. It counts rows only,
// so each kind still has to be listed exactly once.
static_assert(std::size(kPainters) == static_cast<size_t>(MonsterKind::Count),
              "one painter per monster kind");

}  // namespace

// Searches the table in order and compares text, not pointers. Never fails: an unknown or empty
// name gives Blob, so a new monster can be drawn before it is listed.
MonsterKind monsterKind(const std::string& name) {
    for (const KindOf& k : kKinds) {
        if (name == k.name) {
            return k.kind;
        }
    }
    return MonsterKind::Blob;
}

bool monsterIsBoss(const std::string& name) {
    for (const char* b : kBosses) {
        if (name == b) {
            return true;
        }
    }
    return false;
}

// The side of the square canvas in pixels. monsterSprite derives its scale from this value, so a
// change here resizes the drawing along with the canvas.
int monsterSpriteSize(const std::string& name) {
    return monsterIsBoss(name) ? 270 : 200;
}

// Paints a monster on first use and returns the sprite's name. When a sprite of that name exists
// already, it is returned at once and the element is not looked at, because the key is built from
// the name alone.
std::string monsterSprite(const std::string& name, int element) {
    const std::string sprite = "monster_" + name;
    if (bk::Sprites::has(sprite)) {
        return sprite;
    }
    const int size = monsterSpriteSize(name);
    // The lambda captures by reference, so it relies on name, element and size, which are valid
    // only while this call is running.
    paintSprite(sprite, size, size, [&](Painter& p) {
        // Starts afresh from the name for each painting. Two draws go to the body colour before
        // the kind's painter gets the dice, so adding a draw ahead of others changes the look of
        // existing monsters.
        Dice d(name);
        // A shade of its own, so two monsters of one kind and element never share a hide.
        const Color body = shade(bodyColour(element, d), 0.8f + 0.4f * d.next());
        // Filled in the order the fields are declared. The four colours share one type, so
        // swapping two of them would still compile and only show in the picture. The shades derive
        // from body: 0.6 for dark, 1.3 for light and 0.4 for the outline.
        const Look look{p,
                        d,
                        static_cast<float>(size) / 220.0f,
                        body,
                        shade(body, 0.6f),
                        shade(body, 1.3f),
                        shade(body, 0.4f),
                        element,
                        name};
        const MonsterKind kind = monsterKind(name);
        for (const KindPainter& k : kPainters) {
            if (k.kind == kind) {
                k.paint(look);
            }
        }
    });
    return sprite;
}

}  // namespace art
