// The headless platform fixture for the layer's tests, with tiny-image and colour helpers.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless.h"
#include "platform/platform.h"

class HeadlessPlatformTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    virtual HeadlessConfig config() const { return {}; }
    std::string path(const char* name) const { return (folder / name).string(); }

    std::filesystem::path folder;
};

// Writes w x h pixels given as 0xAARRGGBB, as PNG when the name ends in ".png", else as BMP.
void writeImage(const std::string& path, int w, int h, const std::vector<uint32_t>& pixels);

// Colours as 0xRRGGBB agree within `tolerance` per channel (blending rounds differently).
::testing::AssertionResult colourNear(uint32_t actual, uint32_t expected, int tolerance = 2);
