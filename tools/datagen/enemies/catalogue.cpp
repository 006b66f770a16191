/*
 * Maps an asset path to a Recipe: its authoring direction, whether it is cut out or drawn as
 * light, and the CellPainter that draws each cell. recipeFor first looks for an exact path in the
 * hand-made table, whose rows build their painter only when matched. A wreck or death picture next
 * reuses the recipe of the living machine it names and wrecks the result. Any other path falls to
 * ruleRecipe, which picks a painter from substrings of the file name and from the stage look of
 * the path, varying generic parts and enemies by a hash of the file seed.
 */
#include "enemies/catalogue.h"

#include <cstring>
#include <string_view>

#include "enemies/craft.h"
#include "enemies/energy.h"
#include "enemies/ground.h"
#include "enemies/nature.h"
#include "enemies/one_offs.h"
#include "enemies/stage02_art.h"
#include "enemies/stage03_art.h"
#include "enemies/stage04_art.h"
#include "enemies/stage05_art.h"
#include "enemies/stage06_art.h"
#include "enemies/stage07_art.h"
#include "enemies/stage11_art.h"

namespace enemies {

namespace {

using paint::Output;

// A short wrapper so table rows can write hex(0x...) without the Color:: prefix.
constexpr Color hex(uint32_t rgb) {
    return Color::hex(rgb);
}

// ---- Hand-made recipes -------------------------------------------------------------------

CraftPlan craft(int look, float span, float body, float wingAt, float chord, float sweep,
                int engines) {
    // Sets only the seven positional fields; every other CraftPlan field keeps its default unless
    // a table row sets it afterwards.
    CraftPlan s;
    s.look = look, s.span = span, s.body = body, s.wingAt = wingAt, s.chord = chord;
    s.sweep = sweep, s.engines = engines;
    return s;
}

// The plan is captured by value and copied per cell, so banking never builds up across calls; bank
// is bankPerFrame times the frame, e.g. 0.2 gives 0, 0.2, 0.4 and so on, and 0 makes all frames
// the same.
CellPainter craftPainter(CraftPlan spec, float bankPerFrame = 0) {
    return [spec, bankPerFrame](Cell& c) {
        CraftPlan s = spec;
        s.bank = bankPerFrame * c.frame;
        paintCraft(c, s);
    };
}

CellPainter vehiclePainter(int look, float body, float length, bool skirts) {
    return [=](Cell& c) {
        VehiclePlan s;
        s.look = look, s.body = body, s.length = length, s.skirts = skirts;
        paintVehicle(c, s);
    };
}

// The default for base is read from a default-built TurretPlan, so leaving it out keeps the plan's
// own default. Recoil follows the cell's phase only on multi-frame sheets and stays at 0 on a
// single picture.
CellPainter turretPainter(int look, int barrels, float length, float width, bool square = false,
                          float base = TurretPlan{}.base) {
    return [=](Cell& c) {
        TurretPlan s;
        s.base = base;
        s.look = look, s.barrels = barrels, s.barrelLength = length, s.barrelWidth = width;
        s.square = square;
        s.recoil = c.frames > 1 ? c.phase() : 0;
        paintTurret(c, s);
    };
}

CellPainter bulletPainter(uint32_t hot, uint32_t halo, float stretch = 1, bool ringed = false) {
    // The hex values are turned into colours inside the painter, each time a cell is drawn.
    return [=](Cell& c) { paintBullet(c, {hex(hot), hex(halo), stretch, ringed}); };
}

// One hand-made row: an exact path, its authoring and output, and a factory that builds the
// painter only when recipeFor finds the row.
struct HandMadeRecipe {
    const char* path;
    Authoring authoring;
    Output output;
    CellPainter (*make)();
};

// One- and four-letter aliases keep each table row to one or two lines.
constexpr Authoring T = Authoring::upright;
constexpr Authoring U = Authoring::forwardIsX;
constexpr Output CUT = Output::cutout;
constexpr Output LIGHT = Output::light;

// Rows are matched by exact, case-sensitive string equality against the whole path (note b10.PNG),
// and the first equal row wins.
const HandMadeRecipe kHandMade[] = {
    // Shared aircraft.
    {"data/enemy/standard1/teki00.bmp", T, CUT,
     [] { return craftPainter(craft(0, 0.95f, 0.2f, 0.42f, 0.34f, 0.26f, 2)); }},
    {"data/enemy/standard1/teki08.bmp", T, CUT,
     [] { return craftPainter(craft(0, 0.9f, 0.22f, 0.5f, 0.28f, -0.08f, 1)); }},
    {"data/enemy/standard1/teki12.bmp", T, CUT,
     [] {
         // Fields that craft() does not take are set on the plan after it and before the painter
         // is built.
         CraftPlan s = craft(0, 0.86f, 0.2f, 0.25f, 0.62f, 0.55f, 1);
         s.tipChord = 0.05f, s.tailSpan = 0;
         return craftPainter(s);
     }},
    {"data/enemy/standard1/teki03.bmp", T, CUT,
     [] {
         // The twin-boom layout with four engines is set the same way, after the positional
         // fields.
         CraftPlan s = craft(0, 0.98f, 0.16f, 0.3f, 0.46f, 0.06f, 4);
         s.twinBoom = true, s.tipChord = 0.3f, s.tailSpan = 0.55f;
         return craftPainter(s);
     }},
    {"data/enemy/standard1/teki05.bmp", T, CUT,
     [] {
         // pods and the tail and tip sizes are set the same way before the painter is built.
         CraftPlan s = craft(0, 0.96f, 0.28f, 0.32f, 0.42f, 0.18f, 2);
         s.pods = 1, s.tailSpan = 0.5f, s.tipChord = 0.16f;
         return craftPainter(s);
     }},
    {"data/enemy/standard1/teki14.bmp", T, CUT,
     [] {
         CraftPlan s = craft(0, 0.94f, 0.22f, 0.4f, 0.4f, 0.2f, 2);
         s.pods = 1;
         // A bank of 0.2 per frame turns the aircraft a little more in each cell.
         return craftPainter(s, 0.2f);
     }},
    {"data/enemy/standard1/teki15.bmp", T, CUT,
     [] { return craftPainter(craft(0, 0.92f, 0.24f, 0.45f, 0.35f, 0.2f, 1), 0.2f); }},
    {"data/enemy/standard1/teki09.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintSaucer(c, 0); }); }},
    {"data/enemy/standard2/teki05.bmp", T, CUT,
     [] {
         // The same twin-boom recipe with look 12 and three engines.
         CraftPlan s = craft(12, 0.98f, 0.3f, 0.28f, 0.5f, 0.1f, 3);
         s.twinBoom = true, s.tipChord = 0.3f, s.tailSpan = 0.3f;
         return craftPainter(s);
     }},
    {"data/enemy/standard2/teki13.bmp", T, CUT,
     [] { return craftPainter(craft(12, 0.9f, 0.22f, 0.35f, 0.45f, 0.35f, 1)); }},
    // Shared ground machines.
    {"data/enemy/standard1/teki01.bmp", T, CUT,
     [] { return vehiclePainter(0, 0.62f, 0.8f, true); }},
    {"data/enemy/standard1/teki01_02.bmp", T, CUT,
     [] { return vehiclePainter(0, 0.64f, 0.84f, true); }},
    {"data/enemy/standard1/teki01_03.bmp", T, CUT,
     [] { return vehiclePainter(0, 0.7f, 0.86f, true); }},
    {"data/enemy/standard1/teki01_04.bmp", T, CUT,
     [] { return vehiclePainter(0, 0.58f, 0.78f, false); }},
    {"data/enemy/standard1/teki01_05.bmp", T, CUT,
     [] { return vehiclePainter(0, 0.66f, 0.86f, false); }},
    {"data/enemy/standard1/teki06.bmp", T, CUT,
     [] { return vehiclePainter(0, 0.6f, 0.86f, true); }},
    {"data/enemy/standard1/teki07.bmp", T, CUT,
     [] { return vehiclePainter(0, 0.6f, 0.92f, true); }},
    {"data/enemy/standard1/teki13.bmp", T, CUT,
     [] { return vehiclePainter(0, 0.7f, 0.8f, false); }},
    {"data/enemy/standard1/teki13_02.bmp", T, CUT,
     [] { return vehiclePainter(0, 0.7f, 0.84f, false); }},
    {"data/enemy/standard1/teki13_03.bmp", T, CUT,
     [] { return vehiclePainter(0, 0.72f, 0.86f, false); }},
    {"data/enemy/standard2/teki07.bmp", T, CUT,
     [] { return vehiclePainter(12, 0.62f, 0.92f, false); }},
    {"data/enemy/standard1/teki02.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintCrate(c, 0); }); }},
    {"data/enemy/standard1/teki02shadow.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintCamoNet(c, 0); }); }},
    {"data/enemy/standard1/teki04.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintEmplacement(c, 0); }); }},
    {"data/enemy/standard1/teki04_2.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintEmplacement(c, 0); }); }},
    {"data/enemy/standard1/teki10.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintWalkerBody(c, 0, 4); }); }},
    {"data/enemy/standard1/teki11.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintWalkerBody(c, 0, 6); }); }},
    // Shared parts.
    {"data/enemy/standard1/part01_00.bmp", T, CUT,
     [] { return turretPainter(0, 1, 0.46f, 0.08f); }},
    {"data/enemy/standard1/part01_02_00.bmp", T, CUT,
     [] { return turretPainter(0, 2, 0.46f, 0.07f); }},
    {"data/enemy/standard1/part01_03_00.bmp", T, CUT,
     [] { return turretPainter(0, 1, 0.3f, 0.14f, true); }},
    {"data/enemy/standard1/part01_04_00.bmp", T, CUT,
     [] { return turretPainter(0, 3, 0.44f, 0.06f); }},
    {"data/enemy/standard1/part01_05_00.bmp", T, CUT,
     [] { return turretPainter(0, 2, 0.48f, 0.08f, true); }},
    {"data/enemy/standard1/part03_00.bmp", T, CUT, [] { return turretPainter(0, 2, 0.4f, 0.07f); }},
    {"data/enemy/standard1/part04_00.bmp", T, CUT,
     [] { return turretPainter(0, 1, 0.48f, 0.09f); }},
    {"data/enemy/standard1/part09_00.bmp", T, CUT, [] { return turretPainter(0, 1, 0.46f, 0.1f); }},
    {"data/enemy/standard1/part04_02.bmp", T, CUT,
     [] { return turretPainter(0, 2, 0.5f, 0.05f, true); }},
    {"data/enemy/standard1/part05_00.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintPod(c, 0); }); }},
    {"data/enemy/standard1/part06_00.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintHatch(c, 0, 4); }); }},
    {"data/enemy/standard1/part06_01.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintStarGun(c, 0); }); }},
    {"data/enemy/standard1/part07_00.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintHatch(c, 0, 4); }); }},
    {"data/enemy/standard1/part07_01.bmp", T, CUT,
     [] { return turretPainter(0, 2, 0.46f, 0.08f, true); }},
    {"data/enemy/standard1/part10_00.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintBossLeg(c, 0); }); }},
    {"data/enemy/standard1/part10_01.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintHatch(c, 0, 4); }); }},
    {"data/enemy/standard1/part10_02.bmp", T, CUT,
     [] { return turretPainter(0, 2, 0.46f, 0.07f); }},
    {"data/enemy/standard1/part11_00.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintBossLeg(c, 0); }); }},
    {"data/enemy/standard1/part11_01.bmp", T, CUT,
     [] { return turretPainter(0, 3, 0.44f, 0.06f, true); }},
    {"data/enemy/standard1/part11_02.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintHatch(c, 0, 5); }); }},
    {"data/enemy/standard1/part13_00.bmp", T, CUT,
     [] { return turretPainter(0, 1, 0.46f, 0.09f); }},
    {"data/enemy/standard1/part13_02.bmp", T, CUT,
     [] { return turretPainter(0, 2, 0.46f, 0.08f); }},
    {"data/enemy/standard1/part13_03.bmp", T, CUT,
     [] { return turretPainter(0, 2, 0.48f, 0.08f, true); }},
    {"data/enemy/standard2/part05_00.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintPod(c, 12); }); }},
    {"data/enemy/standard2/part05_01.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintHatch(c, 12, 3); }); }},
    {"data/enemy/standard2/part07_00.bmp", T, CUT,
     [] { return turretPainter(12, 2, 0.46f, 0.08f, true); }},
    {"data/enemy/standard2/part07_01.bmp", T, CUT,
     [] { return turretPainter(12, 2, 0.46f, 0.07f); }},
    // Exhausts, tracks, glows, missiles.
    {"data/enemy/jet.bmp", U, LIGHT,
     [] { return CellPainter([](Cell& c) { paintFlame(c, hex(0xfff0c0), hex(0xff6a18)); }); }},
    {"data/enemy/cata.bmp", U, CUT, [] { return CellPainter([](Cell& c) { paintTread(c, 0); }); }},
    {"data/enemy/zencho.png", U, LIGHT,
     [] { return CellPainter([](Cell& c) { paintGlowOrb(c, hex(0xffc070), hex(0xff3010)); }); }},
    {"data/enemy/standard1/fly00.bmp", U, CUT,
     [] { return CellPainter([](Cell& c) { paintMissile(c, hex(0xd8d8d0), hex(0xd03020)); }); }},
    {"data/enemy/standard1/fly01.bmp", U, CUT,
     [] { return CellPainter([](Cell& c) { paintMissile(c, hex(0x8a9068), hex(0xf0c020)); }); }},
    // Shared bullets: each kind its own colour.
    {"data/bullet/standard1/b0.bmp", U, CUT, [] { return bulletPainter(0xff80c8, 0xe0208c); }},
    {"data/bullet/standard1/b1.bmp", U, CUT, [] { return bulletPainter(0xffc070, 0xff5a10); }},
    {"data/bullet/standard1/b2.bmp", U, CUT, [] { return bulletPainter(0xfff080, 0xffa000); }},
    {"data/bullet/standard1/b3.bmp", U, CUT,
     [] { return bulletPainter(0xff9070, 0xe01818, 1, true); }},
    {"data/bullet/standard1/b4.bmp", U, CUT, [] { return bulletPainter(0xe0b0ff, 0x9030ff); }},
    {"data/bullet/standard1/b5.bmp", U, CUT, [] { return bulletPainter(0xb0ffff, 0x10b0ff); }},
    {"data/bullet/standard1/b6.bmp", U, CUT,
     [] { return bulletPainter(0xb0c8ff, 0x3050ff, 1, true); }},
    {"data/bullet/standard1/b07.bmp", U, CUT,
     [] { return bulletPainter(0xe0ffff, 0x30e0ff, 2.4f); }},
    {"data/bullet/standard1/b10.PNG", U, CUT,
     [] { return CellPainter([](Cell& c) { paintMissile(c, hex(0xc8c8c0), hex(0xff3a20)); }); }},
    {"data/bullet/standard1/b11.bmp", U, CUT, [] { return bulletPainter(0xc0ffc0, 0x20d040); }},
    {"data/bullet/standard1/b12.bmp", U, CUT, [] { return bulletPainter(0xf8ffa0, 0x90d000); }},
    {"data/bullet/standard1/b13.bmp", U, CUT,
     [] { return bulletPainter(0xffb0d8, 0xff2070, 2.2f); }},
    {"data/bullet/standard1/tail_r.png", U, CUT,
     [] {
         // Streak with its last argument false; railEff_ below passes true.
         return CellPainter([](Cell& c) { paintStreak(c, hex(0xffa060), hex(0xff3010), false); });
     }},
    {"data/bullet/standard1/railEff_.bmp", U, LIGHT,
     [] {
         return CellPainter([](Cell& c) { paintStreak(c, hex(0xc0ffff), hex(0x2090ff), true); });
     }},
    {"data/enemy/standard1/rail_before_0.png", U, CUT,
     [] { return CellPainter([](Cell& c) { paintAimLine(c, hex(0xff4030), false); }); }},
    {"data/enemy/standard1/rail_before.png", U, CUT,
     [] { return CellPainter([](Cell& c) { paintAimLine(c, hex(0xff2020), true); }); }},
    {"data/bullet/standard1/laser01.bmp", U, LIGHT,
     [] { return CellPainter([](Cell& c) { paintFlare(c, hex(0xe8b0ff), hex(0x8020ff), 0); }); }},
    {"data/bullet/standard1/laser02.bmp", U, LIGHT,
     [] { return CellPainter([](Cell& c) { paintFlare(c, hex(0xb0ffff), hex(0x10a0ff), 0); }); }},
    {"data/bullet/standard1/laser03.bmp", U, LIGHT,
     [] { return CellPainter([](Cell& c) { paintFlare(c, hex(0xffc0a0), hex(0xff3010), 0); }); }},
    {"data/bullet/standard1/laser01maz.bmp", U, LIGHT,
     [] { return CellPainter([](Cell& c) { paintFlare(c, hex(0xf0d0ff), hex(0x9040ff), 6); }); }},
    {"data/bullet/standard1/laser01hit.bmp", U, LIGHT,
     [] { return CellPainter([](Cell& c) { paintFlare(c, hex(0xf0d0ff), hex(0x9040ff), 8); }); }},
    {"data/bullet/standard1/missilekemu.png", U, CUT, [] { return CellPainter(&paintSmokeTrail); }},
    {"data/bullet/standard1/laser1.bmp", U, LIGHT,
     [] { return CellPainter([](Cell& c) { paintBeamBand(c, hex(0xe0b0ff), hex(0x7020ff)); }); }},
    {"data/bullet/standard1/laser2.bmp", U, LIGHT,
     [] { return CellPainter([](Cell& c) { paintBeamBand(c, hex(0xb0ffff), hex(0x1090ff)); }); }},
    // Stage 1: the desert front.
    {"data/enemy/stage01/boss.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintHeavyChassis(c, 1); }); }},
    {"data/enemy/stage01/bokan.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintCarrierDeck(c, 1); }); }},
    {"data/enemy/stage01/teki28.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintFortress(c, 1); }); }},
    {"data/enemy/stage01/teki28_kage.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintShadowShape(c, false); }); }},
    {"data/enemy/stage01/chuboss.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintMidBoss(c, 0); }); }},
    {"data/enemy/stage01/chuboss_death.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintMidBoss(c, 1); }); }},
    {"data/enemy/stage01/chuboss_death2.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintMidBoss(c, 2); }); }},
    {"data/enemy/stage01/bossparts01.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintTurretBase(c, 1); }); }},
    {"data/enemy/stage01/bossparts02.bmp", U, CUT,
     [] { return CellPainter([](Cell& c) { paintBarrel(c, 1, 1); }); }},
    {"data/enemy/stage01/bossparts03.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintArm(c, 1); }); }},
    {"data/enemy/stage01/bossparts04.bmp", U, CUT,
     [] { return CellPainter([](Cell& c) { paintBarrel(c, 1, 2); }); }},
    {"data/enemy/stage01/bossparts05.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintProw(c, 1); }); }},
    {"data/enemy/stage01/bossparts06.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintHatch(c, 1, 4); }); }},
    {"data/enemy/stage01/bossparts07.bmp", T, CUT,
     [] { return turretPainter(1, 3, 0.46f, 0.06f); }},
    {"data/enemy/stage01/part28_1.bmp", T, CUT, [] { return turretPainter(1, 1, 0.46f, 0.1f); }},
    {"data/enemy/stage01/part28_2.bmp", T, CUT,
     [] {
         // Frame 0 shows a large closed base with no barrels; every later frame shows a smaller
         // base carrying two barrels.
         return CellPainter([](Cell& c) {
             TurretPlan s;
             s.look = 1, s.square = true;
             s.barrels = c.frame == 0 ? 0 : 2, s.base = c.frame == 0 ? 0.42f : 0.2f;
             s.barrelLength = 0.5f, s.barrelWidth = 0.07f;
             paintTurret(c, s);
         });
     }},
    {"data/enemy/stage01/chubosspart01.bmp", T, CUT,
     [] { return turretPainter(1, 0, 0, 0.1f, true); }},
    {"data/enemy/stage01/chubosspart02.bmp", T, CUT,
     [] { return turretPainter(1, 3, 0.44f, 0.05f); }},
    {"data/enemy/stage01/chubosspart03.bmp", T, CUT,
     [] {
         return CellPainter([](Cell& c) {
             // Cells 0..3 a missile hatch opening, 4..5 its ruin, 6..9 an aimed gun opening.
             if (c.frame < 6) {
                 // Frames 0 to 5 paint a four-frame hatch with the frame clamped to 4, so frames 4
                 // and 5 draw the same picture.
                 Cell hatch{c.canvas, c.k, std::min(c.frame, 4), 4, c.seed};
                 paintHatch(hatch, 1, 4);
                 return;
             }
             // Frames 6 to 9 are re-indexed from 0 as a second four-frame run, e.g. frame 8
             // becomes frame 2 of that run.
             Cell gun{c.canvas, c.k, c.frame - 6, 4, c.seed};
             // The hatch is drawn first so that the turret covers it; the barrel length is 0.12
             // plus 0.3 times the run's phase.
             paintHatch(gun, 1, 4);
             TurretPlan s;
             s.look = 1, s.base = 0.16f, s.barrels = 1, s.barrelLength = 0.12f + 0.3f * gun.phase();
             paintTurret(gun, s);
         });
     }},
    {"data/enemy/stage01/chubosspart04.bmp", T, CUT,
     [] {
         return CellPainter([](Cell& c) {
             TurretPlan s;
             s.look = 1, s.square = true, s.barrels = 2, s.barrelWidth = 0.05f;
             // The barrels lengthen with the phase, from 0.2 to 0.48 of the cell.
             s.barrelLength = 0.2f + 0.28f * c.phase();
             paintTurret(c, s);
             // The glow is drawn after the turret so it sits on top; its radius scales with the
             // phase, so it is absent at phase 0.
             paint::glow(c.canvas, c.at(0.5f, 0.2f), c.w() * 0.1f * c.phase(), lookPalette(1).glow,
                         2);
         });
     }},
    {"data/enemy/stage01/bokan_parts.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintHatch(c, 1, 4); }); }},
    {"data/bullet/stage01/b16.bmp", U, CUT, [] { return bulletPainter(0xffd080, 0xff4020, 1.6f); }},
    // Stage 2: the jungle and its walking boss.
    {"data/enemy/stage02/boss.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintWalkerBoss(c, 2); }); }},
    {"data/enemy/stage02/bossparts01.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintBossLeg(c, 2); }); }},
    {"data/enemy/stage02/bossparts02.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintHatch(c, 2, 5); }); }},
    {"data/enemy/stage02/bossparts03.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintTurretSet(c, 2, 1); }); }},
    {"data/enemy/stage02/bossparts04.bmp", T, CUT, [] { return CellPainter(&paintHatchGun); }},
    {"data/enemy/stage02/teki25.bmp", T, CUT, [] { return CellPainter(&paintRiverHovercraft); }},
    {"data/enemy/stage02/bossparts05.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintHatch(c, 2, 5); }); }},
    {"data/enemy/stage02/bossparts06.bmp", T, CUT,
     [] { return turretPainter(2, 2, 0.48f, 0.07f, true, 0.4f); }},
    {"data/enemy/stage02/bossparts08.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintHatch(c, 2, 4); }); }},
    {"data/enemy/stage02/bossparts09.bmp", T, CUT,
     [] { return turretPainter(2, 3, 0.46f, 0.06f); }},
    {"data/enemy/stage02/asiato.png", T, CUT, [] { return CellPainter(&paintFootprint); }},
    {"data/enemy/stage02/bossparts07.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintCore(c, 2); }); }},
    // Stage 3: the air base and its runway boss, rust and teal.
    {"data/enemy/stage03/boss.bmp", T, CUT, [] { return CellPainter(&paintRunwayBoss); }},
    {"data/enemy/stage03/bossparts01.bmp", T, CUT,
     [] { return turretPainter(3, 2, 0.5f, 0.08f, false, 0.38f); }},
    {"data/enemy/stage03/bossparts02.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintHatch(c, 3, 6); }); }},
    {"data/enemy/stage03/bossparts03.bmp", T, CUT, [] { return CellPainter(&paintRunwayBossEngine); }},
    {"data/enemy/stage03/bossparts04.bmp", T, CUT, [] { return CellPainter(&paintRunwayBossArmour); }},
    {"data/enemy/stage03/bossparts05.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintCore(c, 3); }); }},
    {"data/enemy/stage03/bossparts06.bmp", T, CUT, [] { return CellPainter(&paintSponsonGun); }},
    {"data/enemy/stage03/bossparts07.bmp", U, LIGHT,
     [] {
         // A teal flame with a 0.3 third argument, drawn as light.
         return CellPainter([](Cell& c) { paintFlame(c, hex(0xe0fff8), hex(0x20b8b0), 0.3f); });
     }},
    {"data/enemy/stage03/teki25.bmp", T, CUT, [] { return CellPainter(&paintSmallCraft); }},
    {"data/enemy/stage03/part25_00.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintCraftGun(c, 0); }); }},
    {"data/enemy/stage03/part25_01.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintCraftGun(c, 1); }); }},
    {"data/enemy/stage03/teki28.bmp", T, CUT, [] { return CellPainter(&paintGunboat); }},
    {"data/enemy/stage03/part28_00.bmp", T, CUT, [] { return CellPainter(&paintGunboatTurret); }},
    {"data/enemy/stage03/teki29.bmp", T, CUT, [] { return CellPainter(&paintCrawler); }},
    {"data/enemy/stage03/part29_00.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintCoilGun(c, false); }); }},
    {"data/enemy/stage03/part29_01.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintCoilGun(c, true); }); }},
    {"data/enemy/stage03/cover.bmp", T, CUT, [] { return CellPainter(&paintHangarCover); }},
    {"data/enemy/stage03/under.bmp", T, CUT, [] { return CellPainter(&paintHangarBay); }},
    {"data/enemy/stage03/ion.png", U, CUT, [] { return bulletPainter(0xffc0ea, 0xff2aa8); }},
    // Stage 4: the coast and the sea fort.
    {"data/enemy/stage04/teki28.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintPatrolBoat(c, false); }); }},
    {"data/enemy/stage04/teki28_2.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintPatrolBoat(c, true); }); }},
    {"data/enemy/stage04/teki29.bmp", T, CUT, [] { return CellPainter(&paintSubmarine); }},
    {"data/enemy/stage04/teki30.bmp", T, CUT, [] { return CellPainter(&paintCruiser); }},
    {"data/enemy/stage04/boss1.bmp", T, CUT, [] { return CellPainter(&paintSeaFortress); }},
    {"data/enemy/stage04/boss2.bmp", T, CUT, [] { return CellPainter(&paintHydrofoil); }},
    {"data/enemy/stage04/part28_00.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintWakeFoam(c, 0.6f); }); }},
    {"data/enemy/stage04/part28_01.bmp", T, CUT, [] { return turretPainter(4, 2, 0.42f, 0.08f); }},
    {"data/enemy/stage04/part28_02.bmp", T, CUT, [] { return CellPainter(&paintLauncher); }},
    {"data/enemy/stage04/part29_0.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintHatch(c, 4, 6); }); }},
    {"data/enemy/stage04/part30_00.bmp", T, CUT, [] { return turretPainter(4, 3, 0.5f, 0.06f); }},
    {"data/enemy/stage04/part30_01.bmp", T, CUT, [] { return turretPainter(4, 2, 0.44f, 0.07f); }},
    {"data/enemy/stage04/part30_02.bmp", T, CUT, [] { return CellPainter(&paintLamp); }},
    {"data/enemy/stage04/bosspart00.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintCore(c, 4); }); }},
    {"data/enemy/stage04/bosspart01.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintHatch(c, 4, 4); }); }},
    {"data/enemy/stage04/bosspart02.bmp", T, CUT, [] { return CellPainter(&paintShutter); }},
    {"data/enemy/stage04/bosspart03.bmp", T, CUT,
     [] { return turretPainter(4, 2, 0.5f, 0.09f, false, 0.4f); }},
    {"data/enemy/stage04/bosspart04.bmp", T, CUT, [] { return turretPainter(4, 1, 0.46f, 0.1f); }},
    {"data/enemy/stage04/bosspart05.bmp", T, CUT, [] { return CellPainter(&paintRadar); }},
    {"data/enemy/stage04/bosspart06.bmp", T, CUT, [] { return CellPainter(&paintDockGate); }},
    {"data/enemy/stage04/bosspart07.bmp", T, CUT, [] { return CellPainter(&paintBridgeTower); }},
    {"data/enemy/stage04/bosspart08.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintWakeFoam(c, 1.0f); }); }},
    {"data/enemy/stage04/bosspart09.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintBowCannon(c, false); }); }},
    {"data/enemy/stage04/bosspart10.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintBowCannon(c, true); }); }},
    {"data/enemy/stage04/boss2part00.bmp", T, CUT, [] { return CellPainter(&paintWingPod); }},
    {"data/enemy/stage04/boss2part01.bmp", T, CUT, [] { return CellPainter(&paintTailHousing); }},
    {"data/enemy/stage04/boss2part02.bmp", T, CUT,
     [] { return turretPainter(4, 2, 0.46f, 0.07f); }},
    {"data/enemy/stage04/boss2part03.bmp", T, CUT,
     [] { return turretPainter(4, 1, 0.46f, 0.09f); }},
    {"data/enemy/stage04/boss2part05.bmp", T, CUT, [] { return CellPainter(&paintCanopy); }},
    {"data/enemy/stage04/fune.png", T, CUT, [] { return CellPainter(&paintAttackBoat); }},
    {"data/enemy/stage04/ion.png", T, CUT, [] { return CellPainter(&paintIonShot); }},
    // Stage 5: the rail yard, its armoured trains and the rail fortress.
    {"data/enemy/stage05/boss.bmp", T, CUT, [] { return CellPainter(&paintRailFortress); }},
    {"data/enemy/stage05/bosspart00.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintCore(c, 5); }); }},
    {"data/enemy/stage05/bosspart01.bmp", U, CUT, [] { return CellPainter(&paintRailCannon); }},
    {"data/enemy/stage05/bosspart02.bmp", T, CUT,
     [] { return lastFrameBurnt(turretPainter(5, 2, 0.46f, 0.08f)); }},
    {"data/enemy/stage05/bosspart03.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintHatch(c, 5, 5); }); }},
    {"data/enemy/stage05/bosspart04.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintHatch(c, 5, 5); }); }},
    {"data/enemy/stage05/bosspart05.bmp", T, CUT,
     [] { return lastFrameBurnt(CellPainter([](Cell& c) { paintRotor(c, 5); })); }},
    {"data/enemy/stage05/teki25.bmp", T, CUT, [] { return CellPainter(&paintSentry); }},
    {"data/enemy/stage05/part25_00.bmp", T, CUT, [] { return turretPainter(5, 2, 0.46f, 0.08f); }},
    {"data/enemy/stage05/part25_01.bmp", T, CUT,
     [] {
         // Draws the same turret as part25_00 and then a pale glow near the top edge of every
         // cell; a fresh turret painter is built for each cell.
         return CellPainter([](Cell& c) {
             turretPainter(5, 2, 0.46f, 0.08f)(c);
             paint::glow(c.canvas, c.at(0.5f, 0.08f), c.w() * 0.22f, hex(0xfff0b0), 2);
         });
     }},
    {"data/enemy/stage05/part25_02.bmp", T, CUT,
     [] { return turretPainter(5, 0, 0.0f, 0.0f, true, 0.4f); }},
    {"data/enemy/stage05/train.bmp", T, CUT, [] { return CellPainter(&paintTrainCar5); }},
    {"data/enemy/stage05/trainpart0.bmp", T, CUT,
     [] { return lastFrameBurnt(turretPainter(5, 2, 0.44f, 0.08f)); }},
    {"data/enemy/stage05/trainpart1.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintHatch(c, 5, 4); }); }},
    {"data/enemy/stage05/trainpart2.bmp", T, CUT,
     [] { return turretPainter(5, 1, 0.5f, 0.14f, true); }},
    {"data/bullet/stage05/b16.bmp", U, CUT,
     [] { return bulletPainter(0xfff4a0, 0xff8a10, 2.4f, true); }},
    // Stage 6: the sky fortress.
    {"data/enemy/stage06/boss.bmp", T, CUT, [] { return CellPainter(&paintFlagshipHull); }},
    {"data/enemy/stage06/bossparts01.bmp", T, CUT,
     [] { return CellPainter(&paintFlagshipNacelle); }},
    {"data/enemy/stage06/bossparts02.bmp", T, CUT, [] { return CellPainter(&paintFlakDome); }},
    {"data/enemy/stage06/bossparts03.bmp", T, CUT, [] { return CellPainter(&paintRotaryGun); }},
    {"data/enemy/stage06/bossparts04.bmp", T, CUT, [] { return CellPainter(&paintFlagshipWing); }},
    {"data/enemy/stage06/bossparts05.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintBayGun(c, false); }); }},
    {"data/enemy/stage06/bossparts06.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintBayGun(c, true); }); }},
    {"data/enemy/stage06/bossparts07.bmp", T, CUT,
     [] { return turretPainter(6, 2, 0.48f, 0.08f, true); }},
    {"data/enemy/stage06/bossparts08.bmp", T, CUT, [] { return CellPainter(&paintBeamEmitter); }},
    {"data/enemy/stage06/bossparts09.bmp", T, CUT, [] { return CellPainter(&paintReactor); }},
    {"data/enemy/stage06/parts29_0.bmp", T, CUT, [] { return CellPainter(&paintFlakGun); }},
    {"data/enemy/stage06/teki29.bmp", T, CUT, [] { return CellPainter(&paintFlakBattery); }},
    {"data/enemy/stage06/teki32.bmp", T, CUT, [] { return CellPainter(&paintHovercraft); }},
    {"data/enemy/stage06/part32.bmp", T, CUT, [] { return CellPainter(&paintFortressPod); }},
    {"data/enemy/stage06/lift.bmp", T, CUT, [] { return CellPainter(&paintLiftPlatform); }},
    {"data/enemy/stage06/lift2.bmp", T, CUT, [] { return CellPainter(&paintShaftDoor); }},
    // Stage 7: the orbital fleet and its flagship.
    {"data/enemy/stage07/earth.png", T, CUT, [] { return CellPainter(&paintPlanet); }},
    {"data/enemy/stage07/btlsp_s.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintOrbitBattleship(c, 0); }); }},
    {"data/enemy/stage07/btlsp_m.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintOrbitBattleship(c, 1); }); }},
    {"data/enemy/stage07/btlsp_l.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintOrbitBattleship(c, 2); }); }},
    {"data/enemy/stage07/btlsp_s_death.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintOrbitBattleshipHalves(c, 0); }); }},
    {"data/enemy/stage07/btlsp_m_death.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintOrbitBattleshipHalves(c, 1); }); }},
    {"data/enemy/stage07/btlsp_l_death.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintOrbitBattleshipHalves(c, 2); }); }},
    {"data/enemy/stage07/btlsp_ms_part0.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintOrbitTurret(c, false); }); }},
    {"data/enemy/stage07/btlsp_l_part0.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintOrbitTurret(c, true); }); }},
    {"data/enemy/stage07/btlsp_s_part1.bmp", T, CUT, [] { return CellPainter(&paintOrbitBridge); }},
    {"data/enemy/stage07/btlsp_m_part1.bmp", T, CUT, [] { return CellPainter(&paintOrbitBridge); }},
    {"data/enemy/stage07/btlsp_l_part1.bmp", T, CUT, [] { return CellPainter(&paintOrbitBridge); }},
    {"data/enemy/stage07/btlsp_m_part2.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintHatch(c, 7, 8); }); }},
    {"data/enemy/stage07/mob_bs.bmp", T, CUT, [] { return CellPainter(&paintOrbitCorvette); }},
    {"data/enemy/stage07/boss.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintOrbitFlagship(c, false); }); }},
    {"data/enemy/stage07/boss_death.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintOrbitFlagship(c, true); }); }},
    // The core cannon is the beam turret at full charge, drawn large.
    {"data/enemy/stage07/bossparts01.bmp", T, CUT, [] {
         // Every cell passes frame 9 of 15 to the turret painter, so the whole sheet repeats that
         // single state whatever its own frame is.
         return CellPainter([](Cell& c) {
             Cell charged{c.canvas, c.k, 9, 15, c.seed};
             paintOrbitTurret(charged, true);
         });
     }},
    {"data/enemy/stage07/bossparts02.bmp", T, CUT,
     [] { return turretPainter(7, 2, 0.46f, 0.08f, true, 0.4f); }},
    {"data/enemy/stage07/bossparts03.bmp", T, CUT, [] { return turretPainter(7, 1, 0.46f, 0.1f); }},
    {"data/enemy/stage07/bossparts04.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintHatch(c, 7, 1); }); }},
    {"data/enemy/stage07/bossparts05.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintHatch(c, 7, 1); }); }},
    {"data/enemy/stage11/bokan.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintCarrierDeck(c, 11); }); }},
    // The ending: the fleet, far to near.
    {"data/enemy/stage11/bokan1.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintFleetCarrier(c, 1); }); }},
    {"data/enemy/stage11/bokan2.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintFleetCarrier(c, 2); }); }},
    {"data/enemy/stage11/bokan3.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintFleetCarrier(c, 3); }); }},
    {"data/enemy/stage11/bokan4.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintFleetCarrier(c, 4); }); }},
    {"data/enemy/stage11/bokan5.bmp", T, CUT,
     [] { return CellPainter([](Cell& c) { paintFleetCarrier(c, 5); }); }},
};

// ---- Rules for everything else -----------------------------------------------------------

bool has(std::string_view s, const char* what) {
    // A plain, case-sensitive substring test.
    return s.find(what) != std::string_view::npos;
}

// Stages whose own machines mostly drive on the ground.
bool groundLook(int look) {
    // Looks 1, 2, 3, 5 and 8 count as ground stages; generic bosses and enemies of these looks get
    // tracked or wheeled bodies more often.
    return look == 1 || look == 2 || look == 3 || look == 5 || look == 8;
}

// The living machine a wreck or death picture shows, or an empty string.
std::string livingTwin(const std::string& path) {
    // The markers are tried in order and only the first one found is erased, once; e.g.
    // "x_death.bmp" loses "_death" before the bare "death" can match, giving "x.bmp". Each erase
    // shortens the path, so recipeFor's recursion on the result always ends.
    std::string twin = path;
    for (const char* cut : {"zangai/", "_zangai", "_death", "death"}) {
        const size_t at = twin.find(cut);
        if (at != std::string::npos) {
            twin.erase(at, std::strlen(cut));
            return twin;
        }
    }
    return {};
}

// A stable colour pair for a stage bullet: the stage glow turned by the file's name.
BulletPlan stageBullet(const std::string& path, int look) {
    // Six pairs of hot core and halo colours.
    static const uint32_t hues[][2] = {{0xffd080, 0xff4020}, {0xb0ffff, 0x10b0ff},
                                       {0xe0b0ff, 0x9030ff}, {0xffb0d8, 0xff2070},
                                       {0xf8ffa0, 0x90d000}, {0xc0ffc0, 0x20d040}};
    const uint64_t h = paint::seedFrom(path);
    // The pair is chosen by (hash + look) mod 6, so a path always gets the same colours; names
    // containing b21 or b19 are stretched 1.8 times, and bit 8 of the hash decides the ring.
    const auto& hue = hues[(h + uint64_t(look)) % 6];
    return {hex(hue[0]), hex(hue[1]), has(path, "b21") || has(path, "b19") ? 1.8f : 1.0f,
            (h >> 8) % 2 == 0};
}

// A machine part judged by its shape: long ones are barrels or arms, square single ones
// turrets, square sheets hatches or turrets that recoil.
void paintGenericPart(Cell& c, int look) {
    // Very long or very wide parts, beyond 3:1, become arms; aspects from 1.7 to 3 become tall
    // square turrets; aspects from 0.33 to 0.6 become arms; the rest are chosen by pick.
    const float aspect = c.h() / c.w();  // upright: > 1 long along the nose axis
    // Multiplying by a fixed odd constant mixes the file seed, and the shift keeps the top 29
    // bits, so the choices below stay stable for a file.
    const uint64_t pick = (c.fileSeed() * 0x9e3779b97f4a7c15ull) >> 35;
    if (aspect > 3.0f || aspect < 0.33f) {
        paintArm(c, look);
    } else if (aspect > 1.7f) {
        TurretPlan s;
        s.look = look, s.base = 0.42f, s.barrels = 1 + int(pick % 2), s.barrelLength = 0.48f;
        s.barrelWidth = 0.12f, s.square = true, s.recoil = c.frames > 1 ? c.phase() : 0;
        paintTurret(c, s);
    } else if (aspect < 0.6f) {
        paintArm(c, look);
    } else if (c.frames > 1 && pick % 4 == 0) {
        paintHatch(c, look, c.frames);
    } else if (c.frames > 1 && pick % 4 == 2) {
        paintRotor(c, look);
    } else if (pick % 4 == 3) {
        paintCore(c, look);
    } else if (c.frames == 1 && pick % 8 == 1) {
        PlatePlan s;
        s.look = look, s.panelsX = 2, s.panelsY = 2, s.corner = 4;
        paintPlating(c, {c.w() * 0.06f, c.h() * 0.06f, c.w() * 0.94f, c.h() * 0.94f}, s);
        rim(c.canvas, c.k);
    } else {
        TurretPlan s;
        s.look = look, s.barrels = 1 + int(pick % 3), s.square = pick % 4 == 0;
        // Thinner barrels when there are more of them: 1 barrel gives 0.13, 2 give 0.08 and 3 give
        // about 0.063 of the cell.
        s.barrelWidth = 0.1f / s.barrels + 0.03f, s.recoil = c.frames > 1 ? c.phase() : 0;
        paintTurret(c, s);
    }
}

// An enemy of a stage judged by its name and its stage.
void paintGenericEnemy(Cell& c, int look, bool boss) {
    const float aspect = c.h() / c.w();
    const uint64_t pick = (c.fileSeed() * 0x9e3779b97f4a7c15ull) >> 35;
    // Bosses ignore the aspect check: ground stages get the heavy chassis and the others the
    // flying boss.
    if (boss) {
        if (groundLook(look))
            paintHeavyChassis(c, look);
        else
            paintFlyingBoss(c, look);
    } else if (aspect < 0.55f || aspect > 1.8f) {
        // Non-boss pictures that are much wider or taller than square become capital ships, with 2
        // to 4 as the count argument.
        paintCapitalShip(c, look, pick % 2 == 0, 2 + int(pick % 3));
    } else if (groundLook(look) && pick % 3 != 0) {
        VehiclePlan s;
        // Body width steps from 0.56 to 0.64 with pick % 5.
        s.look = look, s.skirts = pick % 2 == 0, s.body = 0.56f + 0.02f * (pick % 5);
        paintVehicle(c, s);
    } else {
        // Each craft field steps with pick; e.g. pick 5 gives span 0.89, body 0.24, chord 0.35,
        // sweep 0.16 and 3 engines.
        CraftPlan s =
            craft(look, 0.86f + 0.03f * (pick % 4), 0.2f + 0.02f * (pick % 3), 0.35f,
                  0.3f + 0.05f * (pick % 4), 0.1f + 0.06f * (pick % 4), 1 + int(pick % 3));
        // Multi-frame aircraft bank 0.2 more per frame; single pictures stay level.
        s.bank = c.frames > 1 ? 0.2f * c.frame : 0;
        paintCraft(c, s);
    }
}

Recipe ruleRecipe(const std::string& path) {
    const int look = lookOfPath(path.c_str());
    const Palette& pal = lookPalette(look);
    // When the path has no slash, rfind's npos plus one wraps to 0 and the whole path is used as
    // the name.
    const std::string_view name = std::string_view(path).substr(path.rfind('/') + 1);
    const bool bulletFolder = has(path, "data/bullet/");
    auto cut = [](CellPainter p) { return Recipe{T, CUT, std::move(p)}; };
    auto stored = [](Output o, CellPainter p) { return Recipe{U, o, std::move(p)}; };
    // The hot colour is the stage glow mixed 60% of the way toward white.
    const Color glow = pal.glow, hot = paint::mix(pal.glow, hex(0xffffff), 0.6f);

    // The tests run in order and the first match wins; e.g. a "tail" file in the bullet folder
    // becomes a streak, not a bullet.
    if (has(name, "tail")) {
        return stored(CUT, [=](Cell& c) { paintStreak(c, hot, glow, false); });
    }
    // Every ion or shot file gets the same ringed cyan bullet, whatever its stage.
    if (has(name, "ion") || has(name, "shot")) {
        return stored(CUT, [](Cell& c) {
            paintBullet(c, {hex(0xd0ffff), hex(0x20a0ff), 1, true});
        });
    }
    // Anything in the bullet folder, or any name that starts with 'b' and a digit, gets the
    // stage's hashed bullet colours.
    if (bulletFolder || (name[0] == 'b' && name[1] >= '0' && name[1] <= '9')) {
        const BulletPlan spec = stageBullet(path, look);
        return stored(CUT, [spec](Cell& c) { paintBullet(c, spec); });
    }
    if (has(name, "jet") || has(name, "booster")) {
        return stored(LIGHT, [=](Cell& c) { paintFlame(c, hot, glow); });
    }
    if (has(name, "beam")) return stored(LIGHT, [=](Cell& c) { paintBeamBand(c, hot, glow); });
    // "cloudbg" is tested before "cloud" because every cloudbg name also contains cloud.
    if (has(name, "cloudbg")) return cut([](Cell& c) { paintCloud(c, 0.9f, hex(0xe8eef8)); });
    if (has(name, "cloud")) return cut([](Cell& c) { paintCloud(c, 0.45f, hex(0xf4f6fa)); });
    if (has(name, "smoke")) return cut([](Cell& c) { paintDust(c, hex(0x8a8a8c)); });
    // Dust is tinted darker on look 8 than on the other stages.
    if (has(name, "hokori")) {
        const Color tint = look == 8 ? hex(0x7a6a58) : hex(0xb0a078);
        return cut([tint](Cell& c) { paintDust(c, tint); });
    }
    if (has(name, "iwa")) return cut([look](Cell& c) { paintRock(c, look); });
    if (has(name, "black")) return cut([](Cell& c) { paintField(c, hex(0x000000), 0); });
    // Only these exact names become light fields, so a name that merely contains "red" goes on to
    // the later tests.
    if (name == "red.bmp")
        return stored(LIGHT, [](Cell& c) { paintField(c, hex(0xff2020), 0.3f); });
    if (name == "white.bmp")
        return stored(LIGHT, [](Cell& c) { paintField(c, hex(0xffffff), 0.3f); });
    if (has(name, "fire")) {
        return stored(LIGHT, [](Cell& c) { paintFlare(c, hex(0xffe0a0), hex(0xff5010), 0); });
    }
    if (has(name, "bak")) {
        return cut([](Cell& c) { paintBlast(c, hex(0xffc060), Color::hex(0x3a3430, 0.85f)); });
    }
    if (has(name, "kage")) return cut([](Cell& c) { paintShadowShape(c, true); });
    if (has(name, "lift")) return cut([look](Cell& c) { paintLift(c, look); });
    if (has(name, "train")) return cut([look](Cell& c) { paintTrainCar(c, look); });
    // Whole battleships (btlsp without "part") and fune files become capital ships, and the bool
    // flips on alternate frames.
    if (has(name, "fune") || (has(name, "btlsp") && !has(name, "part"))) {
        return cut([look](Cell& c) { paintCapitalShip(c, look, c.frame % 2 == 0, 3); });
    }
    if (has(name, "core")) return cut([look](Cell& c) { paintCore(c, look); });
    // Covers, undersides and carrier decks become 4 by 4 hazard plating inset 4% from each edge,
    // with a rim.
    if (has(name, "cover") || has(name, "under") || has(name, "bokan")) {
        return cut([look](Cell& c) {
            PlatePlan s;
            s.look = look, s.panelsX = 4, s.panelsY = 4, s.hazard = true;
            paintPlating(c, {c.w() * 0.04f, c.h() * 0.04f, c.w() * 0.96f, c.h() * 0.96f}, s);
            rim(c.canvas, c.k);
        });
    }
    // Mob craft switch between 1 and 2 engines on alternate frames.
    if (has(name, "mob")) {
        return cut([look](Cell& c) {
            paintCraft(c, craft(look, 0.9f, 0.26f, 0.4f, 0.4f, 0.3f, 1 + c.frame % 2));
        });
    }
    // Anything left becomes a generic part if its name holds "part" or "atk", and otherwise a
    // generic enemy, treated as a boss when the name holds "boss".
    const bool part = has(name, "part") || has(name, "atk");
    if (part) return cut([look](Cell& c) { paintGenericPart(c, look); });
    const bool boss = has(name, "boss");
    return cut([look, boss](Cell& c) { paintGenericEnemy(c, look, boss); });
}

}  // namespace

Recipe recipeFor(const std::string& path) {
    // A linear scan of the hand-made table; the factory runs only for the matched row, so the
    // other painters are never built.
    for (const HandMadeRecipe& s : kHandMade)
        if (path == s.path) return {s.authoring, s.output, s.make()};
    // A wreck or death name takes the full recipe of its living twin, so it keeps that machine's
    // authoring and output.
    const std::string twin = livingTwin(path);
    if (!twin.empty()) {
        Recipe living = recipeFor(twin);
        // The living painter is copied out before living.paint is replaced; a lambda that captured
        // living.paint by reference would call itself.
        CellPainter alive = living.paint;
        living.paint = [alive](Cell& c) {
            alive(c);
            // The living machine is drawn first and then wrecked in place with the same cell's
            // seed.
            wreckify(c.canvas, c.k, c.seed);
        };
        return living;
    }
    // No hand-made row and no wreck marker, so the file is drawn from the name rules.
    return ruleRecipe(path);
}

}  // namespace enemies
