/*
 * Wraps one SQLite connection. Statements go through `run`, which prepares, binds, steps and
 * collects the rows, and `check` turns a failing result code into an exception.
 */
#include "sandbox/accounts/Database.h"

#include <sqlite3.h>

#include <stdexcept>

namespace sandbox {

Database::Database(const std::string& path) : handle_(nullptr, sqlite3_close)
{
    sqlite3* opened = nullptr;
    const int result = sqlite3_open(path.c_str(), &opened);
    // Taken over before the check, because SQLite can hand back a handle even when opening fails:
    // `check` reads the message from it, and it still has to be closed.
    handle_.reset(opened);
    check(result);
    sqlite3_busy_timeout(opened, 2000);
    run("PRAGMA journal_mode = WAL");
    run("PRAGMA synchronous = NORMAL");
}

std::vector<Database::Row> Database::run(const char* sql, std::initializer_list<Value> values)
{
    sqlite3_stmt* statement = nullptr;
    check(sqlite3_prepare_v2(handle_.get(), sql, -1, &statement, nullptr));
    const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);

    int index = 0;
    for (const Value& value : values) {
        // SQLITE_STATIC makes SQLite use the text in place without a copy, which works because
        // `values` outlives the statement.
        if (const auto* text = std::get_if<std::string>(&value))
            check(sqlite3_bind_text(statement, ++index, text->data(), static_cast<int>(text->size()), SQLITE_STATIC));
        else
            check(sqlite3_bind_int64(statement, ++index, std::get<long long>(value)));
    }

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement); ++column) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            row.emplace_back(text ? text : "");
        }
    }
    check(result);
    return rows;
}

void Database::inTransaction(const std::function<void()>& work)
{
    // Transactions do not nest: a BEGIN inside `work` throws, and the outer call rolls back. The
    // ROLLBACK bypasses `check` so that its own failure cannot replace the exception being passed
    // on.
    run("BEGIN");
    try {
        work();
    } catch (...) {
        sqlite3_exec(handle_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
    run("COMMIT");
}

void Database::check(int result) const
{
    if (result != SQLITE_OK && result != SQLITE_DONE)
        throw std::runtime_error(std::string("database: ") + sqlite3_errmsg(handle_.get()));
}

} // namespace sandbox
