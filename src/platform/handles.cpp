// The shared table of image and sound handles and the textures the image cells point into.
#include "platform/platform.h"
#include "platform/platform_internal.h"

// Image and sound handles share one table; a slot's kind says which one it holds, and kFree marks
// it unused.
HandleEntry handleTable[kMaxHandles];
// Textures are kept apart from handles and counted by users, so image cells can share a texture,
// which is destroyed only when the count falls to 0.
TextureEntry textureTable[kMaxHandles];

namespace {

// Handles stay positive ints: slot + 1 plus the generation times the table size.
constexpr uint32_t kGenerations = INT32_MAX / kMaxHandles - 1;

// Slot 3 at generation 2 gives 2 * kMaxHandles + 4.
int encodeHandle(int slot) {
    return int(handleTable[slot].generation) * kMaxHandles + slot + 1;
}

}  // namespace

int allocateHandle(HandleKind kind) {
    for (int slot = 0; slot < kMaxHandles; ++slot) {
        HandleEntry& entry = handleTable[slot];
        if (entry.kind != HandleKind::kFree) continue;
        // Each reuse of a slot moves its generation on, so an older handle for the slot stops
        // matching; the generation wraps to 0 before kGenerations, which keeps handles positive.
        const uint32_t generation = (entry.generation + 1) % kGenerations;
        entry = HandleEntry{};
        entry.kind = kind;
        entry.generation = generation;
        return encodeHandle(slot);
    }
    return -1;
}

HandleEntry* findHandle(int handle, HandleKind kind) {
    if (handle <= 0) return nullptr;
    // The slot is found from the handle, but the full value must equal the slot's current encoding
    // and kind, so a stale handle returns null.
    const int slot = (handle - 1) % kMaxHandles;
    HandleEntry& entry = handleTable[slot];
    if (entry.kind != kind || encodeHandle(slot) != handle) return nullptr;
    return &entry;
}

void freeHandleEntry(HandleEntry& entry) {
    // The kind is cleared only after its texture use or its sound has been released.
    if (entry.kind == HandleKind::kImage) dropTextureUser(entry.textureSlot);
    if (entry.kind == HandleKind::kSound) freeSoundEntry(entry);
    entry.kind = HandleKind::kFree;
}

void releaseEveryHandle() {
    for (HandleEntry& entry : handleTable)
        freeHandleEntry(entry);
    for (TextureEntry& entry : textureTable) {
        // Any texture still held, such as one whose users never reached 0, is destroyed here.
        if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
        entry = TextureEntry{};
    }
}

int addTexture(SDL_Texture* texture, int width, int height, bool drawable) {
    for (int slot = 0; slot < kMaxHandles; ++slot) {
        TextureEntry& entry = textureTable[slot];
        if (entry.texture != nullptr) continue;
        // A new texture starts with no users; the caller sets the count.
        entry = TextureEntry{texture, width, height, 0, drawable};
        return slot;
    }
    return -1;
}

void dropTextureUser(int textureSlot) {
    if (textureSlot < 0 || textureSlot >= kMaxHandles) return;
    TextureEntry& entry = textureTable[textureSlot];
    // Only the release by the last user destroys the texture; an empty or out-of-range slot is
    // ignored.
    if (entry.texture == nullptr || --entry.users > 0) return;
    // A target being released stops being the draw target.
    if (platform.target == entry.texture) setDrawTarget(kBackBuffer);
    SDL_DestroyTexture(entry.texture);
    entry = TextureEntry{};
}

int releaseHandle(int handle) {
    // A rehearsal keeps every handle alive.
    if (rehearsing()) return 0;
    HandleEntry* entry = findHandle(handle, HandleKind::kImage);
    if (entry == nullptr) entry = findHandle(handle, HandleKind::kSound);
    if (entry == nullptr) return -1;
    freeHandleEntry(*entry);
    return 0;
}

int getImageSize(int handle, int* width, int* height) {
    const HandleEntry* entry = findHandle(handle, HandleKind::kImage);
    if (entry == nullptr) return -1;
    if (width != nullptr) *width = entry->cell.w;
    if (height != nullptr) *height = entry->cell.h;
    return 0;
}
