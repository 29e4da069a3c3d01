// The exercise sheet the page's address names: "index.html?blatt=blaetter/blatt3.txt" opens
// blaetter/blatt3.txt of the same site, so that a teacher can link a sheet from a course's
// learning platform. The page only fetches and hands over; what it may fetch and what it may
// open is decided here.
//
// Only an address that the browser resolves on the page's own site is fetched: a path,
// relative ("blaetter/blatt3.txt", "../blatt3.txt") or from the site's root ("/kurs/blatt3.txt").
// A scheme ("https:", "javascript:", "data:") or a host ("//host/...") would lead elsewhere; a
// backslash, a tab or a line break, or a blank at either end, would be read by the browser's
// address parser as "/" or dropped, so that "/\host" or " //host" could turn into a host, and
// are refused with them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tessaro {

inline constexpr std::size_t SheetAddressMaxLength = 200;  // characters
inline constexpr std::size_t SheetSizeLimit = 1 << 20;     // bytes: a sheet is a few hundred

struct SheetAddress {
    std::u16string fileName;  // the address's last segment, which the notices name
    std::u16string notice;    // why it is not fetched; empty: it is fetched
    bool fetched() const { return notice.empty(); }
};

// `value`: the value of "blatt" as the address gives it, percent escapes decoded.
SheetAddress checkSheetAddress(std::u16string_view value);

// What came of fetching the sheet at `address`.
struct FetchedSheet {
    std::u16string address;
    int status = 0;          // the HTTP status; 0: no answer (no connection, a redirect)
    std::string origin;      // of the answer's address: its scheme, host and port
    std::string pageOrigin;  // of the page's
    std::string bytes;       // the answer's body, at most SheetSizeLimit + 1 bytes of it
};

// Why the fetched bytes are not opened as the sheet (the address itself is checked as well);
// empty: they are opened, and what they hold is for the sheet's reader to say.
std::u16string fetchedSheetRefusal(const FetchedSheet& fetched);

}  // namespace tessaro
