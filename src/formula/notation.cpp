#include "formula/notation.h"

#include <charconv>

#include "formula/sign_classes.h"

namespace tessaro {

DisplayText toDisplayText(const FormulaText& formula) {
    DisplayText shown;
    shown.reserve(formula.size());
    for (char c : formula) {
        switch (c) {
            case 's': shown += u'\u2192'; break;
            case 'a': shown += u'v'; break;
            case 'k': shown += u'\u06F8'; break;
            case 'b': shown += u'\u2194'; break;
            case 'Q': shown += u'\u039B'; break;
            case 'q': shown += u'V'; break;
            case 'n': shown += u'\u00AC'; break;
            default: shown += static_cast<char16_t>(static_cast<unsigned char>(c));
        }
    }
    return shown;
}

FormulaText toInternalText(const DisplayText& shown) {
    FormulaText formula;
    formula.reserve(shown.size());
    for (char16_t c : shown) {
        switch (c) {
            case u'\u2192': formula += 's'; break;
            case u'v': formula += 'a'; break;
            case u'\u06F8': formula += 'k'; break;
            case u'\u2194': formula += 'b'; break;
            case u'\u039B': formula += 'Q'; break;
            case u'V': formula += 'q'; break;
            case u'\u00AC': formula += 'n'; break;
            default: formula += static_cast<char>(c & 0xFF);
        }
    }
    return formula;
}

bool isVariableLetter(char c) { return signs::is(c, signs::Variable); }

bool isParameterLetter(char c) { return signs::is(c, signs::Parameter); }

std::string numberText(long long n) { return std::to_string(n); }

bool parseNumberText(std::string_view text, int& value) {
    if (text.empty() || text.front() == '+') return false;  // from_chars takes no plus anyway
    const char* end = text.data() + text.size();
    int parsed = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, parsed);
    if (error != std::errc{} || stop != end) return false;
    value = parsed;
    return true;
}

}  // namespace tessaro
