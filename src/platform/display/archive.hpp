/*
 * Turns values into bytes and back by choosing a form from each type at compile time. Containers
 * are stored as a 32-bit count and then their items, and class types take part through their own
 * `archive` method. The bytes carry no type information, so the reader must ask for the same types
 * in the same order as the writer was given them.
 */
#pragma once

#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// The byte form of symbols. A pack is made and read by one build, so plain values are stored as they lie in memory.
namespace gelatrix {

class ArchiveWriter {
public:
    std::string bytes;

    // The comma fold writes the values from left to right, which fixes their order in the bytes.
    void operator()(auto&... values) { (write(values), ...); }

private:
    template <class T>
    void write(T& value) {
        if constexpr (std::is_trivially_copyable_v<T>) {
            bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        } else if constexpr (requires { value.size(); }) {
            // The string \"ab\" takes 6 bytes: a count of 2 in four bytes, then the two
            // characters.
            auto count = static_cast<std::uint32_t>(value.size());
            write(count);
            // Map keys arrive as const strings, so const is dropped before comparing.
            if constexpr (std::is_same_v<std::remove_const_t<T>, std::string>) bytes += value;
            else
                for (auto& item : value) write(item);
        } else if constexpr (requires { value.first, value.second; }) {
            (*this)(value.first, value.second);
        } else {
            value.archive(*this);
        }
    }
};

class ArchiveReader {
public:
    // Shrinks from the front with each read; what is left afterwards is the data behind the
    // archive.
    std::string_view rest;

    void operator()(auto&... values) { (read(values), ...); }

private:
    template <class T>
    void read(T& value) {
        if constexpr (std::is_trivially_copyable_v<T>) {
            // Values are packed without padding between them, so they may be unaligned and are
            // copied out rather than read in place.
            std::memcpy(&value, rest.data(), sizeof value);
            rest.remove_prefix(sizeof value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            const std::uint32_t size = readCount();
            value = rest.substr(0, size);
            rest.remove_prefix(size);
        } else if constexpr (requires { value.resize(0); }) {
            value.resize(readCount());
            for (auto& item : value) read(item);
        } else if constexpr (requires { typename T::mapped_type; }) {
            for (auto count = readCount(); count > 0; --count) {
                // Matches the writer, which stores a map entry as its key and then its value.
                typename T::key_type key;
                read(key);
                read(value[key]);
            }
        } else {
            value.archive(*this);
        }
    }

    std::uint32_t readCount() {
        std::uint32_t count = 0;
        read(count);
        return count;
    }
};

}  // namespace gelatrix
