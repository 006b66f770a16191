// The sound manifest: lookups refuse numbers outside the tables, and the music sets are
// wired so that every intro leads into a track and the one-shot tunes end.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

#include "audio/sound_files.h"

TEST(SoundFiles, LookupsOutsideTheTablesGiveNothing) {
    // Each case holds its lookup's result, computed when the array is built, so a failure is
    // reported by its name.
    struct Case {
        const char* name;
        bool empty;
    };
    // Each table is probed just outside both ends: -1, or the first index equal to its count.
    const Case cases[] = {
        {"effect -1", commonEffectFile(-1) == nullptr},
        {"effect 36", commonEffectFile(kCommonEffectSlots) == nullptr},
        {"stage 0", stageEffectFile(0, 0) == nullptr},
        {"stage 12", stageEffectFile(kLastStageWithSounds + 1, 0) == nullptr},
        {"stage 1 index -1", stageEffectFile(1, -1) == nullptr},
        {"stage 1 index 5", stageEffectFile(1, kStageEffectsPerStage) == nullptr},
        {"stage 11 (ending) has none", stageEffectFile(11, 0) == nullptr},
        {"music set -1", musicTrack(-1, 0) == nullptr},
        {"music set 13", musicTrack(kMusicSets, 0) == nullptr},
        {"music track 5", musicTrack(1, kMusicTracksPerSet) == nullptr},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(c.empty) << c.name;
}

TEST(SoundFiles, MusicSetsAreConsistent) {
    for (int set = 0; set < kMusicSets; ++set) {
        for (int track = 0; track < kMusicTracksPerSet; ++track) {
            const MusicTrackEntry* t = musicTrack(set, track);
            ASSERT_NE(nullptr, t);
            // A track has a path exactly when its play type is empty's opposite, so a null path
            // always means an empty track.
            EXPECT_EQ(t->path == nullptr, t->playType == kMusicEmpty) << set << "/" << track;
            // A negative intro means the track has none.
            if (t->intro < 0) continue;
            // An intro is a loaded one-shot of the same set, and never introduces itself.
            const MusicTrackEntry* intro = musicTrack(set, t->intro);
            ASSERT_NE(nullptr, intro) << set << "/" << track;
            EXPECT_NE(track, t->intro);
            EXPECT_EQ(kMusicOnce, intro->playType) << set << "/" << track;
        }
    }
    // Sets 0, 11 and 12 play their first track once.
    for (int set : {0, 11, 12})
        EXPECT_EQ(kMusicOnce, musicTrack(set, 0)->playType) << set;
    // Sets 1 to 10 loop their stage and boss tracks, introduce the boss track with the shared boss
    // intro, and end with the same clear tune at track 3.
    for (int set = 1; set <= 10; ++set) {
        EXPECT_EQ(kMusicLoop, musicTrack(set, 0)->playType) << set;
        EXPECT_EQ(kMusicLoop, musicTrack(set, 1)->playType) << set;
        EXPECT_STREQ("data/music/boss_intro.ogg", musicTrack(set, musicTrack(set, 1)->intro)->path);
        EXPECT_STREQ("data/music/clear.ogg", musicTrack(set, 3)->path) << set;
    }
    // Sets 1 and 4 name the same stage tune, so the file-visit test below also requires each
    // shared path to be visited only once.
    EXPECT_STREQ(musicTrack(1, 0)->path, musicTrack(4, 0)->path);
}

TEST(SoundFiles, EveryFileIsVisitedOnce) {
    std::multiset<std::string> visited;
    // The lambda captures nothing, so it can serve as a plain function pointer; the multiset
    // reaches it through the user pointer and keeps repeats, so a second visit can be detected.
    forEachSoundFile(
        [](const char* path, void* user) {
            static_cast<std::multiset<std::string>*>(user)->insert(path);
        },
        &visited);
    // The expected paths are built from the lookups, skipping null stage entries; as a set, a path
    // named by two slots counts once.
    std::set<std::string> expected;
    for (int slot = 0; slot < kCommonEffectSlots; ++slot)
        expected.insert(commonEffectFile(slot));
    for (int stage = 1; stage <= kLastStageWithSounds; ++stage) {
        for (int i = 0; i < kStageEffectsPerStage; ++i) {
            if (stageEffectFile(stage, i) != nullptr) expected.insert(stageEffectFile(stage, i));
        }
    }
    for (int set = 0; set < kMusicSets; ++set) {
        for (int track = 0; track < kMusicTracksPerSet; ++track) {
            if (musicTrack(set, track)->path != nullptr)
                expected.insert(musicTrack(set, track)->path);
        }
    }
    EXPECT_EQ(expected, std::set<std::string>(visited.begin(), visited.end()));
    // Equal sizes show that no path was visited twice, since the distinct paths already match.
    EXPECT_EQ(expected.size(), visited.size()) << "a path was visited twice";
}
