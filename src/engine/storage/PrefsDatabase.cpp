/*
 * Keeps the store's keys and values in one SQLite file. ReadAll checks the file and loads all of
 * it, while Commit writes back the changed keys alone. Both work through Statement objects that
 * finalize themselves at the end of their scope, so none is left open when the connection closes.
 * A prepare, bind or step that fails ends in ThrowLastError, which sorts damaged contents from
 * refusals by the system.
 */
#include "engine/storage/PrefsDatabase.h"

#include <sqlite3.h>

#include <cerrno>

namespace gf {
namespace {

int SystemErrorOf(sqlite3* connection) {
    if (const int error = sqlite3_system_errno(connection); error != 0) return error;
    // A write that fails as the database flushes its pages leaves the system's answer, such as EFBIG, with the file.
    if (int error = 0;
        sqlite3_file_control(connection, "main", SQLITE_FCNTL_LAST_ERRNO, &error) == SQLITE_OK && error != 0)
        return error;
    // Without a system error the result code picks the nearest errno, and EIO stands for whatever
    // has no closer match. Extended result codes are not switched on, so the primary codes are
    // enough here.
    switch (sqlite3_errcode(connection)) {
        case SQLITE_FULL: return ENOSPC;
        case SQLITE_READONLY: return EROFS;
        default: return EIO;
    }
}

[[noreturn]] void ThrowLastError(sqlite3* connection) {
    switch (sqlite3_errcode(connection)) {
        // Our statements are fixed, so a plain error means that the file lacks our table.
        case SQLITE_ERROR:
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB: throw PrefsDatabase::Damaged(sqlite3_errmsg(connection));
        default: throw PrefsDatabase::Refused(sqlite3_errmsg(connection), SystemErrorOf(connection));
    }
}

class Statement {
public:
    // When preparing fails the destructor does not run, but SQLite then leaves the statement null,
    // so nothing leaks.
    Statement(sqlite3* connection, const char* sql) : mConnection(connection) {
        Check(sqlite3_prepare_v2(connection, sql, -1, &mStatement, nullptr));
    }
    ~Statement() { sqlite3_finalize(mStatement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    void Bind(int slot, int value) { Check(sqlite3_bind_int(mStatement, slot, value)); }
    void Bind(int slot, float value) { Check(sqlite3_bind_double(mStatement, slot, value)); }
    // The text must outlive the statement.
    void Bind(int slot, const std::string& text) {
        Check(sqlite3_bind_text64(mStatement, slot, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    // Answers whether there is a row to read.
    bool Step() {
        const int result = sqlite3_step(mStatement);
        if (result != SQLITE_ROW && result != SQLITE_DONE) ThrowLastError(mConnection);
        return result == SQLITE_ROW;
    }

    // SQLite gives a null pointer for NULL and for a blob of no bytes, and both read as an empty
    // string. The length comes from SQLite, so zero bytes inside a value survive.
    std::string Text(int column) const {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(mStatement, column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(mStatement, column)) : std::string();
    }

    // The stored type picks the variant's alternative. A float is stored as a double, which holds
    // it exactly, so the cast back gives the same float.
    PrefsDatabase::Value Value(int column) const {
        switch (sqlite3_column_type(mStatement, column)) {
            case SQLITE_INTEGER: return sqlite3_column_int(mStatement, column);
            case SQLITE_FLOAT: return static_cast<float>(sqlite3_column_double(mStatement, column));
            default: return Text(column);
        }
    }

private:
    void Check(int result) const {
        if (result != SQLITE_OK) ThrowLastError(mConnection);
    }

    sqlite3* mConnection;
    sqlite3_stmt* mStatement = nullptr;
};

// The temporary is finalized at the end of the line, before the next statement of the transaction
// begins.
void Run(sqlite3* connection, const char* sql) {
    Statement(connection, sql).Step();
}

// A changed key that is missing from `values` was deleted, so its row goes; otherwise the row is
// replaced. The key and value are bound by reference and belong to the caller, so they outlive the
// statement.
void Store(sqlite3* connection, const std::string& key, const PrefsDatabase::Values& values) {
    const auto found = values.find(key);
    const bool deleted = found == values.end();
    Statement statement(connection, deleted ? "DELETE FROM prefs WHERE key = ?" : "REPLACE INTO prefs VALUES (?, ?)");
    statement.Bind(1, key);
    if (!deleted) std::visit([&](const auto& value) { statement.Bind(2, value); }, found->second);
    statement.Step();
}

}  // namespace

PrefsDatabase::PrefsDatabase(const std::string& file) : mConnection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    // Neither the file nor its journal is opened through a link.
    const int result = sqlite3_open_v2(file.c_str(), &connection,
                                       SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    // Taken over before the result is looked at, because SQLite can hand out a connection even
    // when opening fails, and that one must be closed too.
    mConnection.reset(connection);
    if (result != SQLITE_OK)
        throw Refused(file + ": " + sqlite3_errstr(result), connection ? SystemErrorOf(connection) : ENOMEM);
}

// SQLite may open a write-protected file for reading only although writing was asked for, so a
// successful open does not settle this.
bool PrefsDatabase::IsReadOnly() const {
    return sqlite3_db_readonly(mConnection.get(), "main") == 1;
}

PrefsDatabase::Values PrefsDatabase::ReadAll() {
    // The check stops at its first finding. A sound file gives the single row "ok"; another text
    // becomes the message of Damaged.
    Statement check(mConnection.get(), "PRAGMA integrity_check(1)");
    if (check.Step() && check.Text(0) != "ok") throw Damaged(check.Text(0));

    // The table is made by the first commit, so a store that was never flushed has none.
    Values values;
    if (!Statement(mConnection.get(), "SELECT 1 FROM sqlite_master").Step()) return values;
    // If the file holds other tables but no prefs, this fails to prepare and throws Damaged.
    Statement rows(mConnection.get(), "SELECT key, value FROM prefs");
    while (rows.Step()) values[rows.Text(0)] = rows.Value(1);
    return values;
}

void PrefsDatabase::Commit(const Values& values, const std::set<std::string>& changed) {
    sqlite3* connection = mConnection.get();
    try {
        // Takes the write lock at once, so a busy file is found out before anything is changed.
        Run(connection, "BEGIN IMMEDIATE");
        // The value column has no declared type, so SQLite converts nothing: the text "12" stays a
        // text and 3.0 stays a float.
        Run(connection, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, value)");
        for (const std::string& key : changed) Store(connection, key, values);
        Run(connection, "COMMIT");
    } catch (const std::runtime_error&) {
        // Fails harmlessly where SQLite has rolled back by itself.
        sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
        // The exception already holds its own copy of the message, so the rollback cannot
        // overwrite the reason.
        throw;
    }
}

}  // namespace gf
