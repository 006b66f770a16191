/*
 * Reads one replay from an already open file, checking only its first byte as a difficulty before
 * taking the rest into the buffer.
 */
#include <algorithm>

#include "persist/replay_files.h"

ReplayRead readReplayStream(std::FILE* file, uint8_t (&buffer)[kReplayBufferSize],
                            int32_t& length) {
    const int first = std::fgetc(file);
    if (first == EOF) return ReplayRead::kUnreadable;
    // The int8_t cast turns bytes 128..255 negative, so they are refused as well.
    const int8_t difficulty = static_cast<int8_t>(first);
    if (difficulty < 0 || difficulty > 3) return ReplayRead::kBadDifficulty;
    buffer[0] = static_cast<uint8_t>(first);
    const size_t read = std::fread(buffer + 1, 1, kReplayBufferSize - 1, file);
    std::fill(buffer + 1 + read, buffer + kReplayBufferSize, 0);
    length = static_cast<int32_t>(1 + read);
    return ReplayRead::kLoaded;
}
