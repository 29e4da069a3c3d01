/*
 * Tests the checks on the address the page names as a sheet. checkSheetAddress judges the address
 * alone: it returns a SheetAddress whose notice is empty and whose fetched() is true when it
 * accepts, together with the file name to show. fetchedSheetRefusal judges the answer that came
 * back: its status, its origin against the page's origin, and its size. It also checks the address
 * once more. Both give the full German notice that the page shows, and these tests compare it word
 * for word.
 */
#include "web/sheet_address.h"

#include <gtest/gtest.h>

#include "text/codepage.h"

using namespace tessaro;

namespace {

// The functions under test return UTF-16. Converting to UTF-8 lets failures print readably and
// lets results compare with the std::string expectations.
std::string utf8(const std::u16string& text) { return utf16ToUtf8(text); }

// Builds the whole expected message: the address in German quotation marks, then the reason. The
// empty address has its own message with no address in it, so its case does not use this helper.
std::string notice(std::string_view address, std::string_view reason) {
    return "Das Übungsblatt „" + std::string(address) +
           "“ lässt sich nicht laden: " + std::string(reason);
}

// The reason given for any address that names a scheme or another host, and for anything that
// could be read that way.
const std::string OtherSite =
    "Tessaro lädt ein Übungsblatt nur von der eigenen Seite, mit einer Adresse wie "
    "„blaetter/blatt3.txt“.";
// The reason given when the address has no last segment that names a file, for example after a
// trailing "/", on a dot segment, or with nothing before "?" or "#".
const std::string NoFile = "Die Adresse nennt keine Datei, sondern einen Ordner.";

}  // namespace

// Accepted addresses are named by their last path segment. A query or fragment is cut off, and
// characters outside ASCII stay as they are, including one written as a UTF-16 surrogate pair.
TEST(sheet_address, a_path_on_the_site_is_fetched_and_named_by_its_last_segment) {
    struct Case {
        std::u16string_view address;
        std::u16string_view fileName;
    };
    const Case cases[] = {
        {u"blaetter/blatt3.txt", u"blatt3.txt"},
        {u"blatt3.txt", u"blatt3.txt"},
        {u"/kurs/blaetter/blatt3.txt", u"blatt3.txt"},  // from the site's root: the same site
        {u"../blatt3.txt", u"blatt3.txt"},              // no path leaves the site
        {u"./blaetter/Übung 3.txt", u"Übung 3.txt"},
        {u"blaetter/blatt3.txt?fassung=2", u"blatt3.txt"},
        {u"blaetter/blatt3.txt#oben", u"blatt3.txt"},
        {u"blaetter/zeit:12.txt", u"zeit:12.txt"},  // a colon after the first "/" is a path's
        {u"blätter/𝔅latt.txt", u"𝔅latt.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(std::u16string(c.address)));
        const SheetAddress address = checkSheetAddress(c.address);
        EXPECT_EQ(utf8(address.notice), "");
        EXPECT_TRUE(address.fetched());
        EXPECT_EQ(address.fileName, c.fileName);
    }
}

TEST(sheet_address, an_address_that_could_lead_off_the_site_is_refused_with_its_reason) {
    struct Case {
        std::u16string address;
        std::string notice;
    };
    // "b/" is 2 characters, the x's are 194 and ".txt" is 4, so the address is exactly 200
    // characters and is still accepted. One more x is refused, and its notice shortens the address
    // to "b/", 78 x's and an ellipsis.
    const std::u16string longest = u"b/" + std::u16string(194, u'x') + u".txt";  // 200
    // In the notices each control character shows as "?", U+0085 among them. A percent-encoded
    // ".." counts as ".." whatever the case of its hex digits. A colon after "?" does not make a
    // scheme.
    const Case cases[] = {
        {u"https://example.org/b.txt", notice("https://example.org/b.txt", OtherSite)},
        {u"HTTP://example.org/b.txt", notice("HTTP://example.org/b.txt", OtherSite)},
        {u"//example.org/b.txt", notice("//example.org/b.txt", OtherSite)},
        {u"javascript:alert(1)", notice("javascript:alert(1)", OtherSite)},
        {u"data:text/plain,Aufgabe", notice("data:text/plain,Aufgabe", OtherSite)},
        {u"blob:http://x/1", notice("blob:http://x/1", OtherSite)},
        {u"c:blatt.txt", notice("c:blatt.txt", OtherSite)},
        {u"b.txt?x=1:2", {}},  // a colon in the query is no scheme
        {u"\\\\example.org\\b.txt",
         notice("\\\\example.org\\b.txt",
                "Die Adresse enthält einen umgekehrten Schrägstrich „\\“; Ordner werden mit "
                "„/“ getrennt.")},
        {u"/\\example.org/b.txt",
         notice("/\\example.org/b.txt",
                "Die Adresse enthält einen umgekehrten Schrägstrich „\\“; Ordner werden mit "
                "„/“ getrennt.")},
        // The browser drops tabs and line breaks anywhere: "/\t/host" would be "//host".
        {u"/\t/example.org/b.txt",
         notice("/?/example.org/b.txt", "Die Adresse enthält ein Steuerzeichen.")},
        {u"blatt\n.txt", notice("blatt?.txt", "Die Adresse enthält ein Steuerzeichen.")},
        {std::u16string(u"b\0.txt", 6), notice("b?.txt", "Die Adresse enthält ein Steuerzeichen.")},
        {u"b\u0085.txt", notice("b?.txt", "Die Adresse enthält ein Steuerzeichen.")},
        // ... and blanks at either end: " //host" would be "//host".
        {u" //example.org/b.txt",
         notice(" //example.org/b.txt", "Die Adresse beginnt oder endet mit einem Leerzeichen.")},
        {u"blatt3.txt ",
         notice("blatt3.txt ", "Die Adresse beginnt oder endet mit einem Leerzeichen.")},
        {u"", "Das Übungsblatt lässt sich nicht laden: Nach „blatt=“ steht keine Adresse."},
        {longest, {}},
        {longest + u"x",
         notice("b/" + std::string(78, 'x') + "…", "Die Adresse ist länger als 200 Zeichen.")},
        {u"blaetter/", notice("blaetter/", NoFile)},
        {u"blaetter/..", notice("blaetter/..", NoFile)},
        {u"blaetter/%2E%2e", notice("blaetter/%2E%2e", NoFile)},
        {u".", notice(".", NoFile)},
        {u"?blatt=x.txt", notice("?blatt=x.txt", NoFile)},
        {u"#x.txt", notice("#x.txt", NoFile)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(utf8(c.address));
        const SheetAddress address = checkSheetAddress(c.address);
        EXPECT_EQ(utf8(address.notice), c.notice);
        // A notice and fetched() always agree, and a refused address carries no file name.
        EXPECT_EQ(address.fetched(), c.notice.empty());
        if (!address.fetched()) {
            EXPECT_EQ(address.fileName, u"");
        }
    }
}

// In these cases an answer opens only with status 200 or 204, an origin equal to the page's own
// (port included, and never empty or "null"), and at most SheetSizeLimit bytes. Status 0 stands
// for no answer or a redirect the browser would not follow.
TEST(sheet_address, only_a_whole_answer_of_the_site_itself_is_opened) {
    const std::string site = "http://127.0.0.1:8080";
    const std::string address = "blaetter/blatt3.txt";
    struct Case {
        const char* what;
        int status;
        std::string origin;
        std::string pageOrigin;
        std::size_t size;
        std::string reason;  // empty: opened
    };
    const Case cases[] = {
        {"the sheet", 200, site, site, 240, ""},
        {"an empty answer, for the reader to refuse", 204, site, site, 0, ""},
        {"as large as a sheet may be", 200, site, site, SheetSizeLimit, ""},
        {"no answer", 0, "", site, 0,
         "Die Seite ist nicht erreichbar, oder sie leitet auf eine andere Adresse um."},
        {"not found", 404, site, site, 120, "Die Seite antwortet mit 404."},
        {"a server fault", 500, site, site, 0, "Die Seite antwortet mit 500."},
        {"a redirect let through", 302, site, site, 0, "Die Seite antwortet mit 302."},
        {"another site", 200, "https://example.org", site, 240,
         "Die Antwort kommt nicht von der eigenen Seite."},
        {"another port", 200, "http://127.0.0.1:8081", site, 240,
         "Die Antwort kommt nicht von der eigenen Seite."},
        {"an answer without address", 200, "", site, 240,
         "Die Antwort kommt nicht von der eigenen Seite."},
        {"a page opened from a file", 200, "null", "null", 240,
         "Die Antwort kommt nicht von der eigenen Seite."},
        {"too large", 200, site, site, SheetSizeLimit + 1, "Die Datei ist größer als 1 MB."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The body is c.size bytes long, so the limit is met exactly in one case and passed by one
        // byte in the next.
        const FetchedSheet fetched{utf8ToUtf16(address), c.status, c.origin, c.pageOrigin,
                                   std::string(c.size, 'x')};
        EXPECT_EQ(utf8(fetchedSheetRefusal(fetched)),
                  c.reason.empty() ? "" : notice(address, c.reason));
    }
    // The address is held to its rules again, whatever came back.
    const FetchedSheet elsewhere{u"//example.org/b.txt", 200, site, site, "Übungsblatt: X"};
    // Although the status, origin and size are all acceptable here, the answer is still refused,
    // because the address itself breaks the rules.
    EXPECT_EQ(utf8(fetchedSheetRefusal(elsewhere)), notice("//example.org/b.txt", OtherSite));
}
