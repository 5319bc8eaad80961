#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace gelatrix {

// The stand-in server's SQLite file, which is opened, or made, by the first operation. Whatever fails throws, with
// the file and the reason, and whatever is written is on the disk when the operation returns. An operation waits a
// while for another program that holds the file. A damaged file is set aside, and the table starts afresh; in place of
// what is not a regular file, the table is kept in memory.
class ServerDatabase {
public:
    struct Entry {
        std::string score;
        std::string name;
    };

    explicit ServerDatabase(std::filesystem::path file);

    // Opens, or makes, the file now rather than at the first operation.
    void open();

    void addScore(int score, std::string_view name);
    // The best come first, and of equals the earlier.
    std::vector<Entry> scores(int firstRank, int count);

    void addAvatar(std::string_view id);
    bool hasAvatar(std::string_view id);

private:
    using Connection = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;
    using Parameter = std::variant<int, std::string_view>;
    using Row = std::vector<std::string>;

    void expect(int wanted, int result) const;
    [[noreturn]] void fail(int result) const;
    // Opens the file, or the in-memory table that stands in for one that is not a regular file.
    void connect(const char* name);
    std::vector<Row> run(const char* sql, std::initializer_list<Parameter> parameters);

    std::filesystem::path file;
    Connection connection;
};

}  // namespace gelatrix
