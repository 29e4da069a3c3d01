/*
 * Keeps each exercise sheet's work as one text file in the shelf folder. fileOf turns a
 * fingerprint into that file's path, or into an empty path when the folder is unknown or the name
 * is not exactly 64 lowercase hexadecimal digits; kept and keep then do nothing.
 */
#include "qt/sheet_shelf_files.h"

#include <algorithm>
#include <system_error>

#include "files/text_file.h"
#include "qt/recovery_files.h"

namespace tessaro {

std::filesystem::path sheetShelfFolder() {
    const std::filesystem::path state = recoveryFolder();
    return state.empty() ? state : state / "uebungsblaetter";
}

std::filesystem::path FileSheetShelf::fileOf(const std::string& fingerprint) const {
    const bool hexadecimal =
        fingerprint.size() == 64 && std::all_of(fingerprint.begin(), fingerprint.end(), [](char c) {
            return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        });
    // Uppercase digits or a 63-character name give an empty path, so no other file in the folder
    // can be named.
    if (!hexadecimal || folder_.empty()) return {};
    return folder_ / (fingerprint + ".txt");
}

std::optional<std::string> FileSheetShelf::kept(const std::string& fingerprint) {
    const std::filesystem::path file = fileOf(fingerprint);
    if (file.empty()) return std::nullopt;
    FileReading<std::string> reading = readWholeFile(file);
    if (!reading.ok()) return std::nullopt;
    return std::move(reading.content);
}

void FileSheetShelf::keep(const std::string& fingerprint, const std::string& work) {
    const std::filesystem::path file = fileOf(fingerprint);
    if (file.empty()) return;
    std::error_code error;
    // The error_code overload does not throw.
    std::filesystem::create_directories(folder_, error);
    replaceFileContents(file, work);
}

}  // namespace tessaro
