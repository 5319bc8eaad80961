#include "platform/log.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <string>

namespace gelatrix {
namespace {

bool tracing = false;

// The length of the UTF-8 character at the front of a text, or 0 if it is no character or a control character, which
// a terminal would obey rather than show.
std::size_t shownCharacter(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return lead >= 0x20 && lead != 0x7F ? 1 : 0;
    const std::size_t size = lead >= 0xC2 && lead <= 0xDF   ? 2
                             : lead >= 0xE0 && lead <= 0xEF ? 3
                             : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                            : 0;
    if (size == 0 || text.size() < size) return 0;
    for (std::size_t i = 1; i < size; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
    }
    return lead == 0xC2 && byte(1) < 0xA0 ? 0 : size;  // the second block of control characters
}

// The text with every byte that is not shown as itself written as \xNN, so that a line stays one line.
std::string printable(std::string_view text) {
    std::string shown;
    while (!text.empty()) {
        const std::size_t size = shownCharacter(text);
        if (size == 0) {
            shown += fmt::format("\\x{:02x}", static_cast<unsigned char>(text.front()));
            text.remove_prefix(1);
        } else {
            shown += text.substr(0, size);
            text.remove_prefix(size);
        }
    }
    return shown;
}

// Writes a whole line to standard error, or drops what cannot be written: a standard error that is closed or a pipe
// that nobody reads any more ends no program. The SIGPIPE of a reader that has gone is held back while the line is
// written, and taken back unless it was already waiting to be delivered.
void say(std::string_view line) {
    const int error = errno;
    sigset_t brokenPipe;
    sigemptyset(&brokenPipe);
    sigaddset(&brokenPipe, SIGPIPE);
    sigset_t before;
    pthread_sigmask(SIG_BLOCK, &brokenPipe, &before);
    sigset_t waiting;
    const bool alreadyWaiting = sigpending(&waiting) == 0 && sigismember(&waiting, SIGPIPE) == 1;

    bool broken = false;
    while (!line.empty()) {
        const ssize_t written = write(STDERR_FILENO, line.data(), line.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            broken = written < 0 && errno == EPIPE;
            break;
        }
        line.remove_prefix(static_cast<std::size_t>(written));
    }
    if (broken && !alreadyWaiting) {
        const timespec now{};
        sigtimedwait(&brokenPipe, nullptr, &now);
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    errno = error;
}

}  // namespace

void openStandardStreams() {
    for (int stream = STDIN_FILENO; stream <= STDERR_FILENO; ++stream) {
        if (fcntl(stream, F_GETFD) >= 0 || errno != EBADF) continue;
        // The lowest free descriptor, which is this one, since those below it are open.
        if (open("/dev/null", O_RDWR) < 0) return;
    }
}

void setVerbose(bool verbose) {
    tracing = verbose;
}

void trace(std::string_view line) {
    if (tracing) say(fmt::format("{}\n", printable(line)));
}

void warn(std::string_view line) {
    say(fmt::format("gelatrix: {}\n", printable(line)));
}

}  // namespace gelatrix
