// Draws the weapons headless with the game's own images: checks that each shows where it flies, and
// leaves the frames as PNGs in a temp folder to look at.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "player/shot_kinds.h"
#include "player_fixture.h"
#include "resources/images.h"
#include "platform/headless.h"
#include "platform/platform.h"
#include "world/effects/effects.h"
#include "world/math/visibility.h"

namespace {

// Adds real drawing to PlayerTest: a headless 640x480 screen, the game's common images and a
// per-process folder for the saved PNGs.
class ShotPictureTest : public PlayerTest {
protected:
    // Headless mode must be on before initLibrary and setGraphMode. The working directory moves to
    // the game folder before the images load and is restored in TearDown.
    void SetUp() override {
        PlayerTest::SetUp();
        previous_ = std::filesystem::current_path();
        enableHeadless(HeadlessConfig{});
        ASSERT_EQ(initLibrary(), 0);
        ASSERT_EQ(setGraphMode(640, 480, 32, 60), 0);
        // The images load through paths relative to the game folder, so loading only works from
        // inside it.
        std::filesystem::current_path(KORVANTH_GAME_DIR);
        setTransparentColor(255, 0, 255);
        loadCommonImages();
        // A ship frame handle of zero or less means the images did not load, so the picture tests
        // are skipped rather than failed.
        if (game.images.common.shipFrames[0] <= 0)
            GTEST_SKIP() << "the game's images are not built";
        folder_ =
            std::filesystem::temp_directory_path() / ("korvanth_shots_" + std::to_string(getpid()));
        std::filesystem::create_directories(folder_);
        game.ship.playerX = -200.0;
        game.ship.playerY = 0.0;
    }
    // Releases the images before ending the library and only then leaves headless mode, the
    // reverse of SetUp.
    void TearDown() override {
        releaseCommonImages();
        endLibrary();
        disableHeadless();
        std::filesystem::current_path(previous_);
    }

    // Runs frames as the game draws them and keeps the last one.
    void drawnFrames(int count, const char* name) {
        // Each pass clears the back buffer, advances the game one frame, draws the ship and effect
        // layer 2, and presents. Only the last presented frame is saved.
        for (int i = 0; i < count; ++i) {
            setDrawTarget(kBackBuffer);
            clearDrawTarget();
            frame();
            drawPlayer();
            updateEffectLayer(2);  // the bomb's rays
            flipScreen();
        }
        const std::string path = (folder_ / (std::string(name) + ".png")).string();
        headlessSavePresentedPng(path.c_str());
        std::printf("picture: %s\n", path.c_str());
    }
    // Converts world coordinates to screen pixels with toScreenX and toScreenY, then reads the
    // last presented frame.
    static uint32_t pixelAt(double worldX, double worldY) {
        return headlessPresentedPixel(toScreenX(worldX), toScreenY(worldY));
    }
    // Adds the three low bytes of the colour, giving 0 to 765; the top byte is ignored.
    static int brightness(uint32_t colour) {
        return int(colour & 0xFF) + int(colour >> 8 & 0xFF) + int(colour >> 16 & 0xFF);
    }

    std::filesystem::path previous_, folder_;
};

// Only checks that something was drawn at the ship's centre; the PNG is left for a person to
// inspect.
TEST_F(ShotPictureTest, MainShotsAndRedFanAndMissiles) {
    arm(0, kWeaponRed, 5);
    arm(1, kWeaponRed, 5);
    shotHeld = true;
    drawnFrames(20, "red");
    const uint32_t ship = pixelAt(game.ship.playerX, game.ship.playerY);
    EXPECT_NE(ship, 0u);
}

// Every frame of a lone homing missile, and of its hit spark, is drawn centred on the missile:
// a cut that does not match the painted grid shows each frame shifted and chopped.
TEST_F(ShotPictureTest, HomingMissileFramesAreCentredOnTheMissile) {
    ShotTable& s = game.ship.shots;
    // A fixed slot with the missile kind lets drawShot run without spawning through the weapons.
    constexpr int kSlot = 36;
    constexpr double kX = 100.0, kY = 40.0;
    // Frame 0 is drawn with each of its 8 animation pictures; frames 8 and 9 are drawn once each,
    // ten pictures in all.
    for (const int16_t frameNumber : {0, 8, 9}) {  // flying, then the spark's first frames
        for (int16_t anim = 0; anim < (frameNumber == 0 ? 8 : 1); ++anim) {
            SCOPED_TRACE(testing::Message() << "frame " << frameNumber << " anim " << anim);
            // Clears every slot so that the lone missile is the only thing lit in the window.
            resetShots();
            s.state[kSlot] = kShotActive;
            s.kind[kSlot] = kShotMissile;
            s.x[kSlot] = kX;
            s.y[kSlot] = kY;
            s.scale[kSlot] = 100.0;
            s.angle[kSlot] = 0;
            s.frame[kSlot] = frameNumber;
            s.animFrame[kSlot] = anim;
            setDrawTarget(kBackBuffer);
            clearDrawTarget();
            drawShot(kSlot);
            flipScreen();
            // The centroid of the lit pixels around the missile.
            const int cx = toScreenX(kX), cy = toScreenY(kY);
            // Brightness-weighted centroid over an 81 by 81 pixel window centred on the missile. A
            // picture shifted by a wrong cut moves the centroid more than 2.5 pixels from the
            // centre.
            long sumX = 0, sumY = 0, lit = 0;
            for (int y = cy - 40; y <= cy + 40; ++y) {
                for (int x = cx - 40; x <= cx + 40; ++x) {
                    const int weight = brightness(headlessPresentedPixel(x, y));
                    sumX += long(weight) * (x - cx);
                    sumY += long(weight) * (y - cy);
                    lit += weight;
                }
            }
            // With nothing lit the centroid would divide by zero, so the case stops here.
            ASSERT_GT(lit, 0);
            EXPECT_NEAR(double(sumX) / double(lit), 0.0, 2.5);
            EXPECT_NEAR(double(sumY) / double(lit), 0.0, 2.5);
        }
    }
}

TEST_F(ShotPictureTest, GreenLaserShowsGreenAlongTheBeam) {
    arm(0, kWeaponGreen, 5);
    arm(1, kWeaponGreen, 5);
    shotHeld = true;
    drawnFrames(20, "green");
    const ShotTable& s = game.ship.shots;
    const int head = kLaserHeadSlot;
    // The midpoint of the head beam's start and end must be brighter than 200 out of 765.
    const uint32_t middle = pixelAt((s.laserStartX[head] + s.laserEndX[head]) / 2,
                                    (s.laserStartY[head] + s.laserEndY[head]) / 2);
    EXPECT_GT(brightness(middle), 200);
    // 120 units past the end along y lies between two beams, where the frame must stay black.
    EXPECT_EQ(pixelAt(s.laserEndX[head], s.laserEndY[head] + 120.0), 0u);  // between the beams
}

TEST_F(ShotPictureTest, BlueHomingLasersShowBlueAlongTheBeams) {
    arm(0, kWeaponBlue, 5);
    arm(1, kWeaponBlue, 5);
    shotHeld = true;
    drawnFrames(20, "blue");
    const ShotTable& s = game.ship.shots;
    // Pod 1's beams live kPodSlotShift slots after pod 0's, so this is the right pod's first head.
    const int head = kLaserHeadSlot + kPodSlotShift;
    const uint32_t middle = pixelAt((s.laserStartX[head] + s.laserEndX[head]) / 2,
                                    (s.laserStartY[head] + s.laserEndY[head]) / 2);
    EXPECT_GT(brightness(middle), 200);
}

// One bomb held for 12 frames; the blast must light a point 100 units along x from the bomb slot's
// centre.
TEST_F(ShotPictureTest, BombBlastCoversItsCentre) {
    game.play.values.bombs = 1;
    bombHeld = true;
    drawnFrames(12, "bomb");
    const ShotTable& s = game.ship.shots;
    EXPECT_NE(pixelAt(s.x[kBombSlot] + 100.0, s.y[kBombSlot]), 0u);
}

}  // namespace
