#include "persist/atomic_write.h"

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

#include "persist/write_report.h"
#include "platform/game_folders.h"

namespace {

constexpr size_t kTemporarySuffix = 4;  // ".tmp"

// The file behind the game path, and the temporary file beside it.
bool filePaths(const char* gamePath, char (&file)[kMaxFilePath],
               char (&temporary)[kMaxFilePath + kTemporarySuffix]) {
    if (!gameFilePath(gamePath, file, sizeof file)) return false;
    const int length = std::snprintf(temporary, sizeof temporary, "%s.tmp", file);
    return length > 0 && static_cast<size_t>(length) < sizeof temporary;
}

// The bytes reach the disk before the rename makes them the file: otherwise a power loss just
// after the rename could leave an empty file under the old name.
bool writeAndSync(const char* path, const void* bytes, size_t size) {
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const auto* cursor = static_cast<const unsigned char*>(bytes);
    size_t left = size;
    bool ok = true;
    while (ok && left > 0) {
        const ssize_t written = ::write(fd, cursor, left);
        if (written > 0) {
            cursor += written;
            left -= static_cast<size_t>(written);
        } else if (written < 0 && errno != EINTR) {
            ok = false;
        }
    }
    ok = ok && ::fsync(fd) == 0;
    return ::close(fd) == 0 && ok;
}

}  // namespace

bool writeTemporaryFile(const char* path, const void* bytes, size_t size) {
    char file[kMaxFilePath];
    char temporary[kMaxFilePath + kTemporarySuffix];
    if (!filePaths(path, file, temporary)) return false;
    if (writeAndSync(temporary, bytes, size)) return true;
    std::remove(temporary);
    return false;
}

bool replaceWithTemporaryFile(const char* path) {
    char file[kMaxFilePath];
    char temporary[kMaxFilePath + kTemporarySuffix];
    if (!filePaths(path, file, temporary)) return false;
    if (std::rename(temporary, file) == 0) return true;
    std::remove(temporary);
    return false;
}

bool writeFileAtomically(const char* path, const void* bytes, size_t size) {
    if (writeTemporaryFile(path, bytes, size) && replaceWithTemporaryFile(path)) return true;
    noteFailedWrite(path);
    return false;
}
