#pragma once

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>

struct sqlite3;

namespace gf {

// The SQLite file behind Prefs. Every failure throws Damaged or Refused.
class PrefsDatabase {
public:
    using Value = std::variant<int, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    // The file's contents are at fault, rather than the disk or its permissions.
    class Damaged : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // The disk or the system refused: `systemError` is the errno that it gave, or the nearest one.
    class Refused : public std::runtime_error {
    public:
        Refused(const std::string& what, int systemError) : std::runtime_error(what), systemError(systemError) {}
        int systemError;
    };

    explicit PrefsDatabase(const std::string& file);

    bool IsReadOnly() const;
    // Checks the whole file first.
    Values ReadAll();
    // Makes the file agree with `values` on the `changed` keys, in one transaction.
    void Commit(const Values& values, const std::set<std::string>& changed);

private:
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> mConnection;
};

}  // namespace gf
