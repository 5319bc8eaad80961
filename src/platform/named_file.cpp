#include "platform/named_file.hpp"

#include <fcntl.h>
#include <fmt/core.h>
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
    if (!reason.empty()) reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
    return reason;
}

[[noreturn]] void cannotRead(const std::filesystem::path& file, const std::string& reason) {
    throw std::runtime_error(fmt::format("cannot read {}: {}", file.string(), reason));
}

}  // namespace

std::string whyUnreadable(const std::filesystem::path& file) {
    std::error_code error;
    if (std::filesystem::is_directory(file, error)) return reasonOf(EISDIR);
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return reasonOf(errno);
    close(descriptor);
    return "it cannot be read";
}

std::string readNamedFile(const std::filesystem::path& file, std::size_t longest) {
    std::error_code error;
    if (std::filesystem::is_directory(file, error)) cannotRead(file, reasonOf(EISDIR));
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) cannotRead(file, reasonOf(errno));

    std::string contents;
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = read(descriptor, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            const int reason = errno;
            close(descriptor);
            cannotRead(file, reasonOf(reason));
        }
        if (got == 0) break;
        contents.append(buffer, static_cast<std::size_t>(got));
        if (contents.size() > longest) {
            close(descriptor);
            throw std::runtime_error(fmt::format("{} is longer than {} bytes", file.string(), longest));
        }
    }
    close(descriptor);
    return contents;
}

}  // namespace gelatrix
