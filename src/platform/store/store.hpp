#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace gelatrix {

class Stores;

// A named file of keys and values. Changes reach the disk on `flush`; destroying it closes it.
class Store {
public:
    using Numbers = std::vector<std::optional<double>>;  // a list whose entries may be absent
    using Value = std::variant<bool, double, std::string, Numbers>;

    // None if the key is missing or holds another type.
    template <class T>
    std::optional<T> get(std::string_view key) const {
        const auto found = values.find(key);
        const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
        return value ? std::optional(*value) : std::nullopt;
    }
    void set(std::string key, Value value) { values.insert_or_assign(std::move(key), std::move(value)); }

    // The file holds either all of its old contents or all of the new, whenever the program dies.
    void flush();

private:
    friend class Stores;
    using Values = std::map<std::string, Value, std::less<>>;

    Store(Stores& owner, std::string name, Values values)
        : owner(&owner), name(std::move(name)), values(std::move(values)) {}

    Stores* owner;
    std::string name;
    Values values;
};

// The folder of stores. A damaged file is set aside and reads as empty; one that cannot be read, or is no regular
// file, is said once and reads as empty. If the folder cannot be written, that is said once, and what is flushed
// lasts until the program ends. What a game that died while saving left half-written is removed when the folder is
// next opened.
class Stores {
public:
    // Keys that a store's file may only hold with a value of a type, each given with a value of that type. A file
    // that holds another there is damaged.
    using Shape = std::vector<std::pair<std::string, Store::Value>>;

    explicit Stores(std::filesystem::path folder);

    Store open(std::string name, const Shape& shape = {});

    const std::filesystem::path folder;

private:
    friend class Store;

    std::filesystem::path fileOf(const std::string& name) const { return folder / (name + ".json"); }
    void save(const std::string& name, const Store::Values& values);

    std::map<std::string, Store::Values> unsaved;
    bool warned = false;
};

}  // namespace gelatrix
