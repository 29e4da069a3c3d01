// The desktop's sheet shelf: one file per exercise sheet in the user's state folder, named by
// the sheet's fingerprint ("<64 hexadecimal digits>.txt") and holding the work as "Abgabe
// speichern" writes it. It outlives the window, so that a sheet opened in a later run comes
// back with its work.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "window/sheet_shelf.h"

namespace tessaro {

// $XDG_STATE_HOME/tessaro/uebungsblaetter or ~/.local/state/tessaro/uebungsblaetter; empty
// when neither can be told.
std::filesystem::path sheetShelfFolder();

class FileSheetShelf : public SheetShelf {
  public:
    explicit FileSheetShelf(std::filesystem::path folder) : folder_(std::move(folder)) {}
    std::optional<std::string> kept(const std::string& fingerprint) override;
    // A file that cannot be written leaves the shelf as it was: the work is still in the
    // window and in its recovery file.
    void keep(const std::string& fingerprint, const std::string& work) override;

  private:
    // The entry's file; empty for a name that is no fingerprint, which names no file.
    std::filesystem::path fileOf(const std::string& fingerprint) const;

    std::filesystem::path folder_;
};

}  // namespace tessaro
