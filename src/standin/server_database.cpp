#include "standin/server_database.hpp"

#include <fmt/core.h>
#include <sqlite3.h>

#include "platform/log.hpp"
#include "platform/set_aside.hpp"

namespace gelatrix {
namespace {

constexpr const char* SCHEMA = R"(
    PRAGMA synchronous = FULL;
    BEGIN;
    CREATE TABLE IF NOT EXISTS scores (id INTEGER PRIMARY KEY, score INTEGER NOT NULL, name TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS ranking ON scores (score DESC, id);
    CREATE TABLE IF NOT EXISTS avatars (id TEXT PRIMARY KEY);
    COMMIT;
)";

// How long a write waits for another program that holds the file, as long as a request to a real server may take.
constexpr int LONGEST_WAIT_MS = 10'000;

// What SQLite finds in a file that is not one of its own, or one whose insides are broken.
struct Damaged : std::runtime_error {
    using runtime_error::runtime_error;
};

}  // namespace

ServerDatabase::ServerDatabase(std::filesystem::path file)
    : file(std::move(file)), connection(nullptr, sqlite3_close) {}

void ServerDatabase::expect(int wanted, int result) const {
    if (result != wanted) fail(result);
}

void ServerDatabase::fail(int result) const {
    const std::string reason = fmt::format("cannot use {}: {}", file.string(), sqlite3_errstr(result));
    if (result == SQLITE_NOTADB || result == SQLITE_CORRUPT) throw Damaged(reason);
    throw std::runtime_error(reason);
}

void ServerDatabase::open() {
    if (connection) return;
    // A pipe or a device in its place would keep each operation waiting or failing, and a folder holds no table: it
    // is refused once, and the table is kept in memory until the game ends, as the other saves are when they cannot
    // be written.
    std::error_code unknown;
    const auto status = std::filesystem::status(file, unknown);
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        warn(fmt::format("cannot use {}: it is not a regular file, so the scores are kept only until the game ends",
                         file.string()));
        connect(":memory:");
        return;
    }
    try {
        connect(file.c_str());
    } catch (const Damaged&) {
        if (!setAside(file)) throw;
        connect(file.c_str());
    }
}

void ServerDatabase::connect(const char* name) {
    std::error_code unmade;  // and then the file cannot be opened, which says why
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), unmade);
    sqlite3* handle = nullptr;
    const int result = sqlite3_open(name, &handle);
    Connection opened(handle, sqlite3_close);
    expect(SQLITE_OK, result);
    expect(SQLITE_OK, sqlite3_busy_timeout(handle, LONGEST_WAIT_MS));
    expect(SQLITE_OK, sqlite3_exec(handle, SCHEMA, nullptr, nullptr, nullptr));
    // Damage in the pages that the schema does not read would otherwise show only once a score had gone into them.
    bool whole = false;
    const auto verdict = [](void* whole, int, char** columns, char**) {
        *static_cast<bool*>(whole) = columns[0] && std::string_view(columns[0]) == "ok";
        return 0;
    };
    expect(SQLITE_OK, sqlite3_exec(handle, "PRAGMA quick_check", verdict, &whole, nullptr));
    if (!whole) fail(SQLITE_CORRUPT);
    connection = std::move(opened);
}

std::vector<ServerDatabase::Row> ServerDatabase::run(const char* sql, std::initializer_list<Parameter> parameters) {
    open();
    sqlite3_stmt* statement = nullptr;
    expect(SQLITE_OK, sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> finalizer(statement, sqlite3_finalize);

    int place = 0;
    for (const Parameter& parameter : parameters) {
        const auto* text = std::get_if<std::string_view>(&parameter);
        expect(SQLITE_OK,
               text ? sqlite3_bind_text64(statement, ++place, text->data(), text->size(), nullptr, SQLITE_UTF8)
                    : sqlite3_bind_int(statement, ++place, std::get<int>(parameter)));
    }

    std::vector<Row> rows;
    int result = 0;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            row.emplace_back(text ? text : "");
        }
    }
    expect(SQLITE_DONE, result);
    return rows;
}

void ServerDatabase::addScore(int score, std::string_view name) {
    run("INSERT INTO scores (score, name) VALUES (?, ?)", {score, name});
}

std::vector<ServerDatabase::Entry> ServerDatabase::scores(int firstRank, int count) {
    std::vector<Entry> entries;
    for (Row& row :
         run("SELECT score, name FROM scores ORDER BY score DESC, id LIMIT ? OFFSET ?", {count, firstRank - 1}))
        entries.push_back({std::move(row[0]), std::move(row[1])});
    return entries;
}

void ServerDatabase::addAvatar(std::string_view id) {
    run("INSERT OR IGNORE INTO avatars (id) VALUES (?)", {id});
}

bool ServerDatabase::hasAvatar(std::string_view id) {
    return !run("SELECT 1 FROM avatars WHERE id = ?", {id}).empty();
}

}  // namespace gelatrix
