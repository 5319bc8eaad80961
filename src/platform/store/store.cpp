#include "platform/store/store.hpp"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/log.hpp"
#include "platform/named_file.hpp"
#include "platform/set_aside.hpp"

namespace gelatrix {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// None for what no value can hold, such as an object, or a list with other entries than numbers and nulls.
std::optional<Store::Value> fromJson(const Json& json) {
    if (json.is_boolean()) return json.get<bool>();
    if (json.is_number()) return json.get<double>();
    if (json.is_string()) return json.get<std::string>();
    if (!json.is_array()) return {};
    Store::Numbers numbers;
    for (const Json& entry : json) {
        if (!entry.is_number() && !entry.is_null()) return {};
        numbers.push_back(entry.is_number() ? std::optional(entry.get<double>()) : std::nullopt);
    }
    return numbers;
}

// Whether every key of the shape that the values have holds a value of its type.
bool fits(const Json& json, const Stores::Shape& shape) {
    return std::ranges::all_of(shape, [&](const auto& key) {
        const auto found = json.find(key.first);
        if (found == json.end()) return true;
        const auto value = fromJson(*found);
        return value && value->index() == key.second.index();
    });
}

struct ToJson {
    Json operator()(const auto& plain) const { return plain; }
    Json operator()(double number) const {
        const bool whole = std::abs(number) < 1e15 && number == std::floor(number);
        return whole ? Json(static_cast<std::int64_t>(number)) : Json(number);
    }
    Json operator()(const Store::Numbers& numbers) const {
        Json list = Json::array();
        for (const auto& entry : numbers) list.push_back(entry ? (*this)(*entry) : Json());
        return list;
    }
};

bool replaceFile(const fs::path& file, std::string_view contents) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    const std::string temporary = fmt::format("{}.{}.tmp", file.string(), getpid());
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (descriptor < 0) return false;
    const bool written =
        write(descriptor, contents.data(), contents.size()) == std::ssize(contents) && fsync(descriptor) == 0;
    close(descriptor);
    if (!written || rename(temporary.c_str(), file.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    if (const int folder = ::open(file.parent_path().c_str(), O_RDONLY | O_CLOEXEC); folder >= 0) {
        fsync(folder);
        close(folder);
    }
    return true;
}

// What a save holds, if there is one. Throws if something stands in its place that is no regular file, such as a pipe,
// which would keep the game waiting.
std::optional<std::string> contentsOf(const fs::path& file) {
    std::error_code error;
    if (!fs::exists(file, error)) return {};
    return readNamedFile(file, std::numeric_limits<std::size_t>::max());
}

// A save is written beside its file as NAME.json.PID.tmp, and renamed over it once it is whole.
std::optional<pid_t> writerOf(const fs::path& file) {
    const std::string name = file.filename().string();
    const auto end = name.rfind(".tmp");
    const auto start = name.rfind('.', end - 1);
    if (end == std::string::npos || end + 4 != name.size() || start == std::string::npos ||
        !name.substr(0, start).ends_with(".json"))
        return {};
    pid_t pid = 0;
    const auto [rest, error] = std::from_chars(name.data() + start + 1, name.data() + end, pid);
    return error == std::errc() && rest == name.data() + end && pid > 0 ? std::optional(pid) : std::nullopt;
}

}  // namespace

Stores::Stores(fs::path folder) : folder(std::move(folder)) {
    std::error_code error;
    for (fs::directory_iterator entry(this->folder, error), end; !error && entry != end; entry.increment(error)) {
        const auto writer = writerOf(entry->path());
        std::error_code ignored;
        if (writer && kill(*writer, 0) != 0 && errno == ESRCH) fs::remove(entry->path(), ignored);
    }
}

void Store::flush() {
    owner->save(name, values);
}

Store Stores::open(std::string name, const Shape& shape) {
    if (const auto kept = unsaved.find(name); kept != unsaved.end()) return {*this, std::move(name), kept->second};

    Store::Values values;
    std::optional<std::string> text;
    try {
        text = contentsOf(fileOf(name));
    } catch (const std::runtime_error& refusal) {
        // Said once: from here on the store is kept as one that cannot be saved is, until it can.
        warn(refusal.what());
        unsaved[name] = {};
    }
    if (text) {
        const Json json = Json::parse(*text, nullptr, false);
        if (json.is_object() && fits(json, shape)) {
            for (const auto& [key, entry] : json.items()) {
                if (auto value = fromJson(entry)) values.emplace(key, std::move(*value));
            }
        } else {
            setAside(fileOf(name));
        }
    }
    return {*this, std::move(name), std::move(values)};
}

void Stores::save(const std::string& name, const Store::Values& values) {
    Json json = Json::object();
    for (const auto& [key, value] : values) json[key] = std::visit(ToJson{}, value);
    if (replaceFile(fileOf(name), json.dump(-1, ' ', false, Json::error_handler_t::replace) + "\n")) {
        unsaved.erase(name);
        return;
    }
    unsaved[name] = values;
    if (!std::exchange(warned, true)) warn(fmt::format("cannot write to {}: nothing will be saved", folder.string()));
}

}  // namespace gelatrix
