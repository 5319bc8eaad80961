// libFuzzer's entry points. GELATRIX_FUZZ names the target; the command line is libFuzzer's own.

#include <fmt/format.h>

#include <map>

#include "driver/driver.hpp"
#include "target.hpp"

namespace gelatrix {
namespace {

// The target is made on the first call and kept for the rest of the process. That first call comes
// from LLVMFuzzerInitialize, by way of writeDictionary, so an unset or unknown name ends the
// program before an input is run.
Target& target() {
    static const auto chosen = [] {
        const std::map<std::string_view, std::unique_ptr<Target> (*)()> makers{
            {"level", levelTarget},   {"stores", storesTarget}, {"replies", repliesTarget},
            {"config", configTarget}, {"server", serverTarget},
        };
        const char* name = std::getenv("GELATRIX_FUZZ");
        // The null test must come first, since a string_view cannot be built from a null pointer.
        if (name && makers.contains(name)) return makers.at(name)();
        fmt::print(stderr, "Set GELATRIX_FUZZ to level, stores, replies, config or server.\n");
        std::exit(EXIT_FAILURE);
    }();
    return *chosen;
}

// The words come from the game's own tables, so that they cannot fall behind it.
std::string writeDictionary() {
    // Static, because libFuzzer opens the dictionary only after LLVMFuzzerInitialize has returned.
    static const ScratchFolder folder;
    std::string lines;
    for (const std::string& word : target().words()) {
        lines += '"';
        // With every byte written as hex, quotes and backslashes need no special case: the word -1
        // becomes "\x2d\x31". The unsigned type keeps bytes from 0x80 up at two digits.
        for (const unsigned char byte : word) lines += fmt::format("\\x{:02x}", byte);
        lines += "\"\n";
    }
    writeFile(folder.path / "words", lines);
    return folder.path / "words";
}

}  // namespace
}  // namespace gelatrix

extern "C" {

std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static std::string dictionary = "-dict=" + gelatrix::writeDictionary();
    // Both statics must outlive this call, as argv points into them afterwards. The extra element
    // copies the null pointer that ends argv.
    static std::vector<char*> arguments(*argv, *argv + *argc + 1);
    arguments.insert(arguments.begin() + 1, dictionary.data());
    ++*argc;
    *argv = arguments.data();
    return 0;
}

std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t room, unsigned seed) {
    std::string input(data, data + size);
    // The target edits a copy, so when it declines or the result outgrows the room, libFuzzer's
    // own mutation still starts from the unchanged data.
    if (!gelatrix::target().mutate(input, seed) || input.size() > room) return LLVMFuzzerMutate(data, size, room);
    std::ranges::copy(input, data);
    return input.size();
}

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    gelatrix::target().run({reinterpret_cast<const char*>(data), size});
    return 0;
}
}
