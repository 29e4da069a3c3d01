#include "web/sheet_address.h"

#include <algorithm>

#include "web/page_texts.h"

namespace tessaro {
namespace {

bool isControlCharacter(char16_t c) { return c < 0x20 || (c >= 0x7F && c < 0xA0); }

// Characters, not UTF-16 units: a surrogate pair is one.
std::size_t characterCount(std::u16string_view text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char16_t c) { return c < 0xDC00 || c > 0xDFFF; }));
}

// A segment the browser reads as "." or "..", written out or with "%2e" for a dot.
bool isDotSegment(std::u16string_view segment) {
    std::u16string dots;
    for (std::size_t i = 0; i < segment.size(); ++i) {
        const std::u16string_view rest = segment.substr(i);
        if (rest.starts_with(u"%2e") || rest.starts_with(u"%2E")) {
            dots += u'.';
            i += 2;
        } else {
            dots += segment[i];
        }
    }
    return dots == u"." || dots == u"..";
}

}  // namespace

SheetAddress checkSheetAddress(std::u16string_view value) {
    const auto refused = [value](const std::string& reason) {
        return SheetAddress{{}, page_texts::sheetNotLoaded(value, reason)};
    };
    if (value.empty()) return refused(page_texts::AddressEmpty);
    if (characterCount(value) > SheetAddressMaxLength) return refused(page_texts::AddressTooLong);
    if (std::any_of(value.begin(), value.end(), isControlCharacter))
        return refused(page_texts::AddressWithControlCharacter);
    if (value.front() == u' ' || value.back() == u' ')
        return refused(page_texts::AddressWithOuterBlank);
    if (value.find(u'\\') != std::u16string_view::npos)
        return refused(page_texts::AddressWithBackslash);
    // "//host/..." names a host; a colon before the first "/", "?" or "#" ends a scheme
    // ("https:", "javascript:"), and the browser would not read the rest as a path.
    if (value.starts_with(u"//")) return refused(page_texts::AddressOfAnotherSite);
    const std::u16string_view path = value.substr(0, value.find_first_of(u"?#"));
    if (path.substr(0, path.find(u'/')).find(u':') != std::u16string_view::npos)
        return refused(page_texts::AddressOfAnotherSite);
    const std::u16string_view last = path.substr(path.rfind(u'/') + 1);
    if (last.empty() || isDotSegment(last)) return refused(page_texts::AddressNamesNoFile);
    return SheetAddress{std::u16string(last), {}};
}

std::u16string fetchedSheetRefusal(const FetchedSheet& fetched) {
    const SheetAddress address = checkSheetAddress(fetched.address);
    if (!address.fetched()) return address.notice;
    const auto refused = [&fetched](const std::string& reason) {
        return page_texts::sheetNotLoaded(fetched.address, reason);
    };
    if (fetched.status == 0) return refused(page_texts::SiteUnreachable);
    // A page without an origin of its own (opened from a file) has no site to trust.
    if (fetched.pageOrigin.empty() || fetched.pageOrigin == "null" ||
        fetched.origin != fetched.pageOrigin)
        return refused(page_texts::AnswerFromAnotherSite);
    if (fetched.status < 200 || fetched.status > 299)
        return refused(page_texts::siteAnswers(fetched.status));
    if (fetched.bytes.size() > SheetSizeLimit) return refused(page_texts::SheetTooLarge);
    return {};
}

}  // namespace tessaro
