#include "kind_codes.h"

#include "enemies/enemy_spawn.h"

namespace {

constexpr int kFirstStageKind = 24;
constexpr int kLastStageKind = 34;
constexpr int kWreckKind = 22;
constexpr int kMusicCueKind = 23;
constexpr int kLastWalkingKind = 15;  // kinds 16..21 have no behaviour
constexpr int kFirstLateStage = 7;    // the shared kinds' second image set

// Shared kinds whose image picks one of a closed set of variants.
struct VariantRange {
    int kind;
    int lastVariant;
    bool firstSetOnly;  // the late set's routine reads the image differently
};
constexpr VariantRange kVariantRanges[] = {
    {1, 5, false},              // ground vehicle: sizes and the digging one
    {13, 2, true},              // ground vehicle in three sizes
    {kMusicCueKind, kLastMusicCue, false},
};

bool hasBehaviour(int kind) {
    return (kind >= 0 && kind <= kLastWalkingKind) || kind == kWreckKind ||
           kind == kMusicCueKind || (kind >= kFirstStageKind && kind <= kLastStageKind);
}

}  // namespace

std::string placementProblem(int stage, int kindCode, int image) {
    const DecodedKindCode decoded = decodeKindCode(kindCode);
    if (decoded.layer < 0 || !hasBehaviour(decoded.kind))
        return "unknown kind code " + std::to_string(kindCode) + " (kind " +
               std::to_string(decoded.kind) + " has no behaviour)";
    for (const VariantRange& range : kVariantRanges) {
        if (range.kind != decoded.kind || (range.firstSetOnly && stage >= kFirstLateStage))
            continue;
        if (image > range.lastVariant)
            return "kind " + std::to_string(range.kind) + " has images 0.." +
                   std::to_string(range.lastVariant);
    }
    return {};
}
