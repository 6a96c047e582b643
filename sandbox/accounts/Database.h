#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace sandbox {

/// One SQLite file. Every failure throws.
class Database {
public:
    using Value = std::variant<long long, std::string>;
    /// Columns as text, by position.
    using Row = std::vector<std::string>;

    /// ":memory:" keeps nothing.
    explicit Database(const std::string& path);

    /// Runs one statement, its "?" bound to `values`.
    std::vector<Row> run(const char* sql, std::initializer_list<Value> values = {});
    void inTransaction(const std::function<void()>& work);

private:
    void check(int result) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

} // namespace sandbox
