// A game frame allocates nothing on the heap: every table is fixed. Counted over a few hundred
// frames of stage 1 under way with the game's own data, the pilot flying (enemies, fire, hits,
// effects, items); the pictures are not drawn, since SDL's software renderer of the headless
// mode makes a surface for every turned sprite, which a window's renderer does not.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "enemies/enemy.h"
#include "enemies/enemy_bullet.h"
#include "enemies/enemy_part.h"
#include "pilot/pilot.h"
#include "platform/headless.h"
#include "platform/keycodes.h"
#include "shell/game_globals.h"
#include "shell/program.h"
#include "shell/resets.h"
#include "shell/temp_game_folder.h"
#include "world/math/random.h"

// The sanitizers bring their own allocator; the count needs the C library's.
#if !defined(__SANITIZE_ADDRESS__)

extern "C" void* __libc_malloc(size_t size);
extern "C" void* __libc_calloc(size_t count, size_t size);
extern "C" void* __libc_realloc(void* block, size_t size);

namespace {
bool counting = false;
long allocations = 0;
}  // namespace

// Every allocation of the process passes through here, C++ ones included.
extern "C" void* malloc(size_t size) {
    if (counting) ++allocations;
    return __libc_malloc(size);
}
extern "C" void* calloc(size_t count, size_t size) {
    if (counting) ++allocations;
    return __libc_calloc(count, size);
}
extern "C" void* realloc(void* block, size_t size) {
    if (counting) ++allocations;
    return __libc_realloc(block, size);
}

namespace {

constexpr int kCountFrom = 3000;  // the mid-boss with its guns and fire
constexpr int kCountUntil = 3600;

struct Count {
    long allocations = 0;
    int framesCounted = 0;
    long recordsSeen = 0;  // live enemies, parts and bullets, summed over the frames counted
};

TEST(FrameAllocations, AGameFrameOfABusyStageAllocatesNothing) {
    namespace fs = std::filesystem;
    TempGameFolder folder;
    for (const char* tree : {"data", "data_noenc"})
        fs::create_directory_symlink(fs::path(KORVANTH_GAME_DIR) / tree, tree);
    resetGameState();
    resetEntityTables();
    randomState = RandomState{};
    enableHeadless(HeadlessConfig{.noPixels = true});
    headlessReleaseAllKeys();
    startPilot();
    Count count;
    headlessSetFrameHook(
        [](int frame, void* user) {
            Count& c = *static_cast<Count*>(user);
            counting = false;
            if (frame > kCountFrom && frame <= kCountUntil) {
                c.allocations += allocations;
                ++c.framesCounted;
                for (const Enemy& e : enemies)
                    c.recordsSeen += e.state != 0;
                for (const EnemyPart& p : enemyParts)
                    c.recordsSeen += p.state != 0;
                for (const EnemyBullet& b : enemyBullets)
                    c.recordsSeen += b.state != 0;
            }
            headlessSetKey(kKeyReturn, frame == 2 || frame == 170 || frame == 200);
            pilotFrameByte();
            if (frame == kCountUntil) headlessCloseWindow();
            allocations = 0;
            counting = frame >= kCountFrom && frame < kCountUntil;
        },
        &count);
    runProgram();
    counting = false;
    headlessSetFrameHook(nullptr, nullptr);
    stopPilot();
    headlessReleaseAllKeys();
    headlessSetJoypadBits(0);
    disableHeadless();
    ASSERT_EQ(count.framesCounted, kCountUntil - kCountFrom);
    EXPECT_GT(count.recordsSeen, 10 * count.framesCounted);  // a busy stage, not an empty one
    EXPECT_EQ(count.allocations, 0);
}

}  // namespace

#endif
