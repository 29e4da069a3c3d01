// Every German text of the collections, the schema instantiation and the game view in one
// table (the level names and titles stand in the level table), as Windows-1252 bytes.
//
// The texts are kept verbatim on purpose, slips, blanks and missing commas included: students
// know them as they stand, and the tests compare them byte for byte. Do not "correct" them; a
// changed byte is a changed message.
#pragma once

#include <string>

#include "formula/notation.h"
#include "text/codepage.h"
#include "text/windows1252_literal.h"

namespace tessaro::collection_texts {

// ---- The collections ----

inline const std::string& SchemaCollectionFull =
    "Die Schemasammlung ist voll: sie fasst höchstens 99 Aussagen. "
    "Die Aussage wurde nicht aufgenommen."_w1252;
inline const std::string& TheoremCollectionFull =
    "Die Theoremsammlung ist voll: sie fasst höchstens 99 Aussagen. "
    "Die Aussage wurde nicht aufgenommen."_w1252;

// ---- The schema instantiation, in the schema area ----

inline const std::string& SchemaCaption = "Schemasammlung:"_w1252;
inline const std::string& AskConcreteFormula = "geben Sie eine konkrete Formel ein für:"_w1252;

// The prompt names the schema being filled in, as the window shows formulas, on a line above
// the request for the letter that stands beside the field.
inline std::u16string askConcreteFormulaIn(const DisplayText& shownSchema) {
    return windows1252ToUtf16("Schema "_w1252) + shownSchema + u":\n" +
           windows1252ToUtf16(AskConcreteFormula);
}

inline const std::string& SheetFull =
    "Das Beweisblatt ist voll: es hat schon 99 Zeilen. "
    "Das Schema kann nicht mehr angewendet werden."_w1252;
inline const std::string& InstanceTooLong =
    "Die konkrete Formel wurde nicht eingesetzt: Die Formel wäre dann länger als 32.767 "
    "Zeichen."_w1252;

// ---- The game view ----

inline const std::string& LoadListCaption = "Schema- / Theoremliste laden"_w1252;
inline const std::string& SaveListCaption = "Schema- / Theoremliste speichern"_w1252;
inline const std::string& LoadGameCaption = "Spielstand laden"_w1252;
inline const std::string& SaveGameCaption = "Spielstand speichern"_w1252;
inline const std::string& UnlockNextLevel =
    "Beweise diese Formeln um das nächste Level freizuschalten:"_w1252;
inline const std::string& EarnTitle =
    "Beweise die restlichen Aussagen um einen Titel zu erhalten:"_w1252;
inline const std::string& LevelLabel = "Level:"_w1252;  // the level number follows directly
inline const std::string& Percent = "%"_w1252;          // follows the percentage directly
// Asked before a level formula replaces a proof on the sheet.

}  // namespace tessaro::collection_texts
