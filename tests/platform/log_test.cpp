#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

#include "platform/log.hpp"

namespace gelatrix {
namespace {

// Puts a standard stream back as it was when the test began.
class KeptStream {
public:
    explicit KeptStream(int stream) : stream(stream), kept(dup(stream)) {}
    ~KeptStream() {
        dup2(kept, stream);
        close(kept);
    }
    KeptStream(const KeptStream&) = delete;
    KeptStream& operator=(const KeptStream&) = delete;

private:
    int stream;
    int kept;
};

bool isNullDevice(int descriptor) {
    struct stat device {};
    struct stat null {};
    return fstat(descriptor, &device) == 0 && stat("/dev/null", &null) == 0 && S_ISCHR(device.st_mode) &&
           device.st_rdev == null.st_rdev;
}

// Neither a closed standard error nor a pipe that nobody reads any more may end the program, nor leave a SIGPIPE
// waiting for it.
TEST(Log, DropsALineThatStandardErrorCannotTake) {
    const KeptStream standardError(STDERR_FILENO);
    const auto closed = [] { close(STDERR_FILENO); };
    const auto deadPipe = [] {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        close(ends[0]);
        dup2(ends[1], STDERR_FILENO);
        close(ends[1]);
    };
    for (const auto& [name, spoil] : {std::pair{"closed", +closed}, std::pair{"a dead pipe", +deadPipe}}) {
        spoil();
        setVerbose(true);
        errno = ERANGE;
        trace("a trace line");
        warn("a warning");
        setVerbose(false);
        EXPECT_EQ(errno, ERANGE) << name;
        sigset_t waiting;
        sigpending(&waiting);
        EXPECT_FALSE(sigismember(&waiting, SIGPIPE)) << name;
    }
}

TEST(Log, GivesClosedStandardStreamsTheNullDeviceBeforeAnythingElseTakesThem) {
    const KeptStream input(STDIN_FILENO);
    const KeptStream error(STDERR_FILENO);
    struct stat output {};
    fstat(STDOUT_FILENO, &output);
    close(STDIN_FILENO);
    close(STDERR_FILENO);
    openStandardStreams();
    EXPECT_TRUE(isNullDevice(STDIN_FILENO));
    EXPECT_TRUE(isNullDevice(STDERR_FILENO));
    struct stat outputAfter {};
    fstat(STDOUT_FILENO, &outputAfter);
    EXPECT_EQ(outputAfter.st_ino, output.st_ino);  // the one that was open is left alone
    const int next = open("/dev/null", O_RDONLY | O_CLOEXEC);
    EXPECT_GT(next, STDERR_FILENO);
    close(next);
}

}  // namespace
}  // namespace gelatrix
