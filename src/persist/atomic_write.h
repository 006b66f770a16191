// Writes that lose nothing: a file the player keeps (options, records, save slots, replays) is
// replaced whole. The new content goes to a temporary file in the same folder, is flushed to
// the disk and renamed over the old file, so a crash or a full disk in the middle of a write
// leaves the previous file as it was. A failed write is noted for the on-screen report.
#pragma once

#include <cstddef>

// Paths are game paths ("Option/sav/save01.dat"), placed by platform/game_folders.h.

// True when the file now holds exactly these bytes. Folders are never created.
bool writeFileAtomically(const char* path, const void* bytes, size_t size);

// The two halves of writeFileAtomically. The temporary file is path + ".tmp"; it never matches
// a name the game reads (save%02d.dat, *.rpy, the option names).
bool writeTemporaryFile(const char* path, const void* bytes, size_t size);
bool replaceWithTemporaryFile(const char* path);
