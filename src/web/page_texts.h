// The German texts of what the page does beyond the window's commands: opening the exercise
// sheet that its address names ("index.html?blatt=blaetter/blatt3.txt"). The notices are
// UTF-16, for the page's notice dialog; the reasons are Windows-1252 bytes.
//
// Tests compare the texts byte for byte; a changed byte is a changed message.
#pragma once

#include <string>
#include <string_view>

#include "text/codepage.h"
#include "text/windows1252_literal.h"

namespace tessaro::page_texts {

// ---- Why an address is not fetched (Windows-1252) ----

inline const std::string& AddressEmpty = "Nach „blatt=“ steht keine Adresse."_w1252;
inline const std::string& AddressOfAnotherSite =
    "Tessaro lädt ein Übungsblatt nur von der eigenen Seite, mit einer Adresse wie "
    "„blaetter/blatt3.txt“."_w1252;
inline const std::string& AddressWithBackslash =
    "Die Adresse enthält einen umgekehrten Schrägstrich „\\“; Ordner werden mit „/“ "
    "getrennt."_w1252;
inline const std::string& AddressWithControlCharacter =
    "Die Adresse enthält ein Steuerzeichen."_w1252;
inline const std::string& AddressWithOuterBlank =
    "Die Adresse beginnt oder endet mit einem Leerzeichen."_w1252;
inline const std::string& AddressTooLong = "Die Adresse ist länger als 200 Zeichen."_w1252;
inline const std::string& AddressNamesNoFile =
    "Die Adresse nennt keine Datei, sondern einen Ordner."_w1252;

// ---- What came of the fetch (Windows-1252) ----

inline const std::string& SiteUnreachable =
    "Die Seite ist nicht erreichbar, oder sie leitet auf eine andere Adresse um."_w1252;
inline std::string siteAnswers(int status) {
    return "Die Seite antwortet mit " + std::to_string(status) + ".";
}
inline const std::string& AnswerFromAnotherSite =
    "Die Antwort kommt nicht von der eigenen Seite."_w1252;
inline const std::string& SheetTooLarge = "Die Datei ist größer als 1 MB."_w1252;

// ---- The notice (UTF-16) ----

// address: as the page's address gives it, cut short so that a long one cannot flood the
// notice, with its control characters shown as "?".
inline std::u16string sheetNotLoaded(std::u16string_view address, std::string_view reason) {
    constexpr std::size_t Shown = 80;
    std::u16string shown(address.substr(0, Shown));
    for (char16_t& c : shown)
        if (c < 0x20 || (c >= 0x7F && c < 0xA0)) c = u'?';
    if (address.size() > Shown) shown += u'…';
    if (address.empty())
        return windows1252ToUtf16("Das Übungsblatt lässt sich nicht laden: "_w1252 +
                                  std::string(reason));
    return windows1252ToUtf16("Das Übungsblatt „"_w1252) + shown +
           windows1252ToUtf16("“ lässt sich nicht laden: "_w1252 + std::string(reason));
}

}  // namespace tessaro::page_texts
