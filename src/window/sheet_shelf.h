// Where the work on exercise sheets stays between visits: one entry per sheet, found by the
// sheet's fingerprint and holding the work as "Abgabe speichern" writes it. A student who
// closes a sheet, opens another or ends the program finds the sheet's work again when the sheet
// is opened once more. The desktop keeps the entries in files, the page in the browser's
// storage; tests and the command line keep them in memory.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace tessaro {

class SheetShelf {
  public:
    virtual ~SheetShelf() = default;
    virtual std::optional<std::string> kept(const std::string& fingerprint) = 0;
    virtual void keep(const std::string& fingerprint, const std::string& work) = 0;
};

// For as long as the program runs.
class MemorySheetShelf : public SheetShelf {
  public:
    std::optional<std::string> kept(const std::string& fingerprint) override {
        const auto entry = entries_.find(fingerprint);
        if (entry == entries_.end()) return std::nullopt;
        return entry->second;
    }
    void keep(const std::string& fingerprint, const std::string& work) override {
        entries_[fingerprint] = work;
    }

  private:
    std::map<std::string, std::string> entries_;
};

}  // namespace tessaro
