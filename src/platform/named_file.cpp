/*
 * Reads files that the player names, and puts a failure into words. Both public functions go
 * through `openRegularFile`, so a check beforehand and the read itself refuse the same things for
 * the same reasons. The check closes the file again, so a later read opens it afresh and can still
 * fail.
 */
#include "platform/named_file.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace gelatrix {
namespace {

std::string reasonOf(int error) {
    if (error == ENOENT || error == ENOTDIR) return "there is no such file";
    if (error == EISDIR) return "it is a folder";
    std::string reason = std::generic_category().message(error);
    // The reason follows a colon in the middle of a line, so it starts with a small letter.
    if (!reason.empty()) reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
    return reason;
}

[[noreturn]] void cannotRead(const std::filesystem::path& file, const std::string& reason) {
    throw std::runtime_error(fmt::format("cannot read {}: {}", file.string(), reason));
}

// A descriptor for reading a regular file, or -1 and the reason. Opening a pipe or a device waits on nothing, since it
// is closed again as soon as it is seen for what it is.
int openRegularFile(const std::filesystem::path& file, std::string& reason) {
    // Without O_NONBLOCK, opening a pipe that has no writer would hang here, before its type could
    // be looked at.
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        reason = reasonOf(errno);
        return -1;
    }
    struct stat status {};
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        reason = S_ISDIR(status.st_mode) ? reasonOf(EISDIR) : "it is not a regular file";
        close(descriptor);
        return -1;
    }
    // The flag served only the opening. Reads now block as usual, and the caller has to close the
    // descriptor.
    fcntl(descriptor, F_SETFL, fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);
    return descriptor;
}

}  // namespace

std::string whyUnreadable(const std::filesystem::path& file) {
    std::string reason;
    if (const int descriptor = openRegularFile(file, reason); descriptor >= 0) close(descriptor);
    return reason;
}

std::string readNamedFile(const std::filesystem::path& file, std::size_t longest) {
    std::string reason;
    const int descriptor = openRegularFile(file, reason);
    if (descriptor < 0) cannotRead(file, reason);

    std::string contents;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = read(descriptor, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            // Kept first, since close may change errno.
            const int error = errno;
            close(descriptor);
            cannotRead(file, reasonOf(error));
        }
        if (got == 0) break;
        contents.append(buffer, static_cast<std::size_t>(got));
        // Tested after each piece: a file of exactly `longest` bytes passes, and the excess in
        // memory is at most one buffer, 65536 bytes.
        if (contents.size() > longest) {
            close(descriptor);
            throw std::runtime_error(fmt::format("{} is longer than {} bytes", file.string(), longest));
        }
    }
    close(descriptor);
    return contents;
}

}  // namespace gelatrix
