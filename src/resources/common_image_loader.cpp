// The common images go into named handle arrays; the table below follows the manifest's load
// order, and a load whose path does not match its entry is skipped rather than misfiled.
#include <cstring>
#include <iterator>
#include <type_traits>

#include "resources/image_cells.h"
#include "resources/image_manifest.h"
#include "resources/images.h"
#include "shell/game_globals.h"

namespace {

// One table entry: the path the manifest must show at this position, a function giving the first
// cell of its member in the common images, and how many cells may be written there.
struct CommonDestination {
    const char* path;
    int32_t* (*cells)(CommonImages&);
    int16_t capacity;
};

// Strips the reference from a member access so rank and extent see the array type, for example
// int32_t[4][12] for blasts.
template <auto Member>
using MemberType = std::remove_reference_t<decltype(std::declval<CommonImages&>().*Member)>;

// A member of CommonImages: a single handle, a whole array, or with a row given, one row of a
// family (a row of a one-dimensional family is a single handle).
template <auto Member, int Row>
int32_t* cellsOf(CommonImages& images) {
    // Member is a pointer to a CommonImages member, and the branch below is fixed at compile time
    // for each instantiation.
    auto& member = images.*Member;
    using Type = MemberType<Member>;
    // A two-dimensional member yields row Row, which decays to a pointer to its first cell.
    if constexpr (std::rank_v<Type> == 2) {
        return member[Row];
    } else if constexpr (std::rank_v<Type> == 1 && Row >= 0) {
        return &member[Row];
    } else if constexpr (std::rank_v<Type> == 1) {
        return member;
    } else {
        return &member;
    }
}

// Capacity follows the member's shape: a family row's length (12 for a row of blasts), a whole
// array's length (9 for shipFrames), or 1 for a single handle or one element.
template <auto Member, int Row = -1>
constexpr CommonDestination into(const char* path) {
    using Type = MemberType<Member>;
    // Rejects at compile time a family entry written without its row.
    static_assert(std::rank_v<Type> != 2 || Row >= 0, "a family needs its row");
    int16_t capacity = 1;
    if constexpr (std::rank_v<Type> == 2) {
        capacity = std::extent_v<Type, 1>;
    } else if constexpr (std::rank_v<Type> == 1 && Row < 0) {
        capacity = std::extent_v<Type, 0>;
    }
    return {path, &cellsOf<Member, Row>, capacity};
}

using C = CommonImages;

// Matched to the manifest by position, entry for entry; repeated files such as parti.png reach
// different members only by where they sit, so an entry added to one list and not the other makes
// every later path mismatch and stay unloaded.
constexpr CommonDestination kCommonDestinations[] = {
    into<&C::shipFrames>("data/jiki/jiki.BMP"),
    into<&C::shipBankFrames>("data/jiki/jiki2.BMP"),
    into<&C::podFrames, 0>("data/jiki/jikiop1.bmp"),
    into<&C::podFrames, 1>("data/jiki/jikiop2.bmp"),
    into<&C::podFrames, 2>("data/jiki/jikiop3.bmp"),
    into<&C::shipJet>("data/jiki/jiki_jet.bmp"),
    into<&C::bezelImage>("data/deadspace.bmp"),
    into<&C::cursorImage>("data/cursor.bmp"),
    into<&C::livesIcon>("data/jiki/zanki.bmp"),
    into<&C::bombIcon>("data/jiki/zanbomb.bmp"),
    into<&C::fontLarge>("data/font.png"),
    into<&C::fontSmall>("data/font_small.png"),
    into<&C::fontLarge2>("data/font2.png"),
    into<&C::fontSmall2>("data/font_small2.png"),
    into<&C::mainShot>("data/weapon/mainShot.png"),
    into<&C::mainShotParticles>("data/weapon/parti.png"),
    into<&C::mainShotNarrow>("data/weapon/mainShot01.png"),
    into<&C::mainShotNarrowParticles>("data/weapon/parti.png"),
    into<&C::bombBlast>("data/weapon/bomb.png"),
    into<&C::bombExplosion>("data/weapon/exp03.bmp"),
    into<&C::laserMuzzle>("data/weapon/lasermaz.bmp"),
    into<&C::laserHit>("data/weapon/laserhit.bmp"),
    into<&C::laserGlow>("data/weapon/lasereff.bmp"),
    into<&C::homing>("data/weapon/homing.png"),
    into<&C::homingParticles>("data/weapon/parti.png"),
    into<&C::laserMuzzle2>("data/weapon/lasermaz2.bmp"),
    into<&C::laserHit2>("data/weapon/laserhit2.bmp"),
    into<&C::laserGlow2>("data/weapon/lasereff2.bmp"),
    into<&C::afterimage>("data/weapon/zanzou.png"),
    into<&C::homingLarge>("data/weapon/homing.png"),
    into<&C::mainShotSecond>("data/weapon/mainShot.png"),
    into<&C::mainShotSecondParticles>("data/weapon/parti.png"),
    into<&C::flame>("data/weapon/fire.bmp"),
    into<&C::blade>("data/weapon/bladeR.bmp"),
    into<&C::laserBeam>("data/weapon/laser.bmp"),
    into<&C::laserBeam2>("data/weapon/laser2.bmp"),
    into<&C::blasts, 0>("data/effect/bak0.png"),
    into<&C::blasts, 1>("data/effect/bak1.png"),
    into<&C::blasts, 2>("data/effect/bak2.png"),
    into<&C::blasts, 3>("data/effect/bak3.png"),
    into<&C::bossDeathFlash>("data/effect/boss_death.png"),
    into<&C::smallBlasts, 0>("data/effect/bak5.bmp"),
    into<&C::smallBlasts, 1>("data/effect/bak6.bmp"),
    into<&C::smallBlasts, 2>("data/effect/bak7.bmp"),
    into<&C::shells, 0>("data/effect/yakkyou1.bmp"),
    into<&C::shells, 1>("data/effect/yakkyou2.bmp"),
    into<&C::shells, 2>("data/effect/yakkyou3.bmp"),
    into<&C::shells, 3>("data/effect/yakkyou4.bmp"),
    into<&C::sparks>("data/effect/hibana.png"),
    into<&C::wallBlasts, 0>("data/effect/bakkaabe.png"),
    into<&C::wallBlasts, 1>("data/effect/bakkaabe2.png"),
    into<&C::wallBlasts, 2>("data/effect/bakkaabe3.png"),
    into<&C::smokes, 0>("data/effect/bak13.bmp"),
    into<&C::smokes, 1>("data/effect/bak14.bmp"),
    into<&C::smokes, 2>("data/effect/bak15.bmp"),
    into<&C::smallSmokes, 0>("data/effect/bak16.png"),
    into<&C::smallSmokes, 1>("data/effect/bak17.png"),
    into<&C::debrisBlasts, 0>("data/effect/bak19.png"),
    into<&C::debrisBlasts, 1>("data/effect/bak20.png"),
    into<&C::bossDeathBand>("data/effect/boss_dead1.bmp"),
    into<&C::bitEffects, 0>("data/effect/biteff.bmp"),
    into<&C::bitEffects, 1>("data/effect/biteff2.bmp"),
    into<&C::homingTrail>("data/effect/homing_k.png"),
    into<&C::bombThunder>("data/effect/bombthunder.bmp"),
    into<&C::hitEffects, 0>("data/effect/hiteff_b.bmp"),
    into<&C::hitEffects, 1>("data/effect/hiteff.bmp"),
    into<&C::levelPopups, 0>("data/info/level1.bmp"),
    into<&C::levelPopups, 1>("data/info/level2.bmp"),
    into<&C::levelPopups, 2>("data/info/level3.bmp"),
    into<&C::levelPopups, 3>("data/info/level4.bmp"),
    into<&C::levelPopups, 4>("data/info/level5.bmp"),
    into<&C::pts5000Popup>("data/info/pts5000.bmp"),
    into<&C::pts100Popup>("data/info/pts100.bmp"),
    into<&C::items, 0>("data/item/item0.bmp"),
    into<&C::items, 1>("data/item/item1.bmp"),
    into<&C::items, 2>("data/item/item2.bmp"),
    into<&C::items, 3>("data/item/item3.bmp"),
    into<&C::items, 4>("data/item/item4.bmp"),
    into<&C::items, 5>("data/item/item5.bmp"),
    into<&C::items, 6>("data/item/item_bomb.bmp"),
    into<&C::items, 7>("data/item/item_bonus_s.bmp"),
    into<&C::items, 8>("data/item/item_bonus_l.bmp"),
    into<&C::items, 9>("data/item/item_recover.bmp"),
    into<&C::wreckSmall>("data/zangai/zangai00.png"),
    into<&C::wreckMedium>("data/zangai/zangai01.png"),
    into<&C::wreckLarge>("data/zangai/zangai02.png"),
    into<&C::wreckHuge>("data/zangai/zangai03.png"),
    into<&C::wreckGiant>("data/zangai/zangai04.png"),
    into<&C::shipWreck>("data/jiki/zangai.png"),
    into<&C::wallWreck40>("data/zangai/kabe40.png"),
    into<&C::wallWreck80>("data/zangai/kabe80.png"),
    into<&C::shadowChips>("data/map/shadow.bmp"),
};

// Called once per manifest sheet with user pointing at a running index; the index grows before any
// check, so a skipped sheet still uses up its table entry and later sheets keep their pairing.
void loadNextCommonSheet(const ImageSheet& sheet, void* user) {
    int& index = *static_cast<int*>(user);
    const int slot = index++;
    if (slot >= static_cast<int>(std::size(kCommonDestinations))) return;
    const CommonDestination& destination = kCommonDestinations[slot];
    // A null or different path skips the load and leaves the member's cells at 0, as the release
    // before the pass set them.
    if (sheet.path == nullptr || std::strcmp(sheet.path, destination.path) != 0) return;
    // Cells the sheet has beyond the entry's capacity are released by the cell loader rather than
    // written.
    loadSheetIntoCells(sheet, destination.cells(game.images.common), destination.capacity);
}

}  // namespace

void loadCommonImages() {
    // Releasing first lets a second display pass reload without keeping the previous pass's
    // handles.
    releaseCommonImages();
    int index = 0;
    forEachCommonImageSheet(&loadNextCommonSheet, &index);
    // The flag is set even when some sheets were skipped.
    game.images.commonImagesLoaded = 1;
}

void releaseCommonImages() {
    // Every entry, each row of a family included, releases its own cells, so the whole struct
    // returns to 0 handles.
    for (const CommonDestination& destination : kCommonDestinations)
        releaseCells(destination.cells(game.images.common), destination.capacity);
    game.images.commonImagesLoaded = 0;
}
