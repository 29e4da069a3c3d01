// The ids of the main window's controls. The logic names controls only by these.
#pragma once

#include <array>

namespace tessaro::ids {

inline constexpr int FormulaList = 1000;            // proof column: formulas in display form
inline constexpr int Performator = 1001;            // performator field
inline constexpr int Formula = 1002;                // formula field (internal notation)
inline constexpr int Rule = 1003;                   // rule field
inline constexpr int ApplicationLine1 = 1004;       // integer field, slot 1
inline constexpr int EnterButton = 1005;            // "Enter"
inline constexpr int Message = 1006;                // message of the last line entered
inline constexpr int HintButton = 1007;             // "Tipp": the assistant's next line
inline constexpr int ApplicationLine2 = 1008;       // integer field, slot 2
inline constexpr int ApplicationLine3 = 1009;       // integer field, slot 3
inline constexpr int NumberList = 1010;             // proof column: number, mark, performator
inline constexpr int RuleList = 1011;               // proof column: rule and application lines
inline constexpr int SaveDerivationButton = 1013;   // "Ableitung speichern"
inline constexpr int LoadDerivationButton = 1014;   // "Ableitung laden"
inline constexpr int ResetButton = 1015;            // "Reset"
inline constexpr int DeleteLineButton = 1016;       // "Zeile löschen"
inline constexpr int LoadListButton = 1017;         // list file: load
inline constexpr int Preview = 1018;                // formula preview, large font
inline constexpr int Comment = 1019;                // success comment
inline constexpr int GameMode = 1020;               // check box "Spielmodus"
inline constexpr int PremiseSectionCaption = 1021;  // "Prämissenabschnitt von   bis"
inline constexpr int SaveListButton = 1022;         // list file: save
inline constexpr int SchemaList = 1023;             // schema collection
inline constexpr int TheoremList = 1024;            // theorem collection
inline constexpr int CollectSchemaButton = 1028;    // take the statement into the schema collection
inline constexpr int CollectTheoremButton = 1029;  // take the statement into the theorem collection
inline constexpr int LevelList = 1030;             // drop-down list of the level's formulas
inline constexpr int Heading = 1031;               // proof kind heading
inline constexpr int CombinedHeading = 1032;       // heading shown until line 0 is entered
inline constexpr int CombinedLabel = 1033;         // formula label shown until line 0 is entered
inline constexpr int FormulaLabel = 1034;          // statement kind label
inline constexpr int LevelHint = 1035;             // level hint or title
inline constexpr int LevelPercent = 1036;          // level progress
inline constexpr int LevelLabel = 1037;            // "Level:" and the number
inline constexpr int SchemaCaption = 1038;         // "Schemasammlung:" or the instantiation prompt
inline constexpr int ConcreteFormula = 1039;       // concrete formula for a sentence letter
inline constexpr int LetterAsked = 1040;           // the sentence letter asked for
inline constexpr int AcceptConcreteButton = 1041;  // "Eingabe"
inline constexpr int PreviousLevelButton = 1042;   // "<<"
inline constexpr int NextLevelButton = 1043;       // ">>"
inline constexpr int LevelName = 1045;             // name of the level
inline constexpr int ErrorLabel = 1046;            // "FEHLER:"
inline constexpr int UndoButton = 1047;  // "Rückgängig": a menu entry and keys, never shown
inline constexpr int RedoButton = 1048;  // "Wiederholen": a menu entry and keys, never shown
inline constexpr int CancelInstantiationButton = 1049;  // "Abbrechen" beside "Eingabe"
inline constexpr int StrictCheck = 1050;  // check box "Strenge Prüfung", remembered between runs
inline constexpr int TextbookGlyphs = 1051;  // check box "Lehrbuchzeichen", remembered between runs
inline constexpr int HelpButton = 1052;      // "Hilfe": a menu entry and F1, never shown
inline constexpr int CopyProofButton = 1053;    // "Beweis kopieren"
inline constexpr int LatexExportButton = 1054;  // "Als LaTeX exportieren"
inline constexpr int PrintButton = 1055;        // "Drucken..."
inline constexpr int PdfExportButton = 1056;    // "Als PDF speichern"
// The page's glyph keys for touch screens: each puts one letter of the notation at the caret.
inline constexpr int NegationKey = 1057;        // n
inline constexpr int SubjunctionKey = 1058;     // s
inline constexpr int BisubjunctionKey = 1059;   // b
inline constexpr int ConjunctionKey = 1060;     // k
inline constexpr int AdjunctionKey = 1061;      // a
inline constexpr int UniversalKey = 1062;       // Q
inline constexpr int ExistentialKey = 1063;     // q
inline constexpr int OpeningBracketKey = 1064;  // (
inline constexpr int ClosingBracketKey = 1065;  // )
// An exercise sheet in work.
inline constexpr int OpenSheetButton = 1070;       // "Übungsblatt öffnen"
inline constexpr int TaskList = 1071;              // the sheet's tasks and how far each has come
inline constexpr int SheetTitle = 1072;            // the sheet's title
inline constexpr int StudentName = 1073;           // the student's name, for the submission
inline constexpr int StudentNumber = 1074;         // the Matrikelnummer, for the submission
inline constexpr int SaveSubmissionButton = 1075;  // "Abgabe speichern"
inline constexpr int CloseSheetButton = 1076;      // "Übungsblatt schließen"
inline constexpr int TaskHint = 1077;              // the hint of the task shown
inline constexpr int StudentNameCaption = 1078;    // "Name:"
inline constexpr int StudentNumberCaption = 1079;  // "Matrikelnummer:"

// The three application-line fields, in slot order.
inline constexpr std::array<int, 3> ApplicationLines = {ApplicationLine1, ApplicationLine2,
                                                        ApplicationLine3};

// The three proof columns, left to right: one line of the proof is one row in each.
inline constexpr std::array<int, 3> ProofColumns = {NumberList, FormulaList, RuleList};

}  // namespace tessaro::ids
