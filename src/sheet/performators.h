// The five performators a line may open with, as stored (Windows-1252) and compared byte for byte.
#pragma once

#include <string_view>

namespace tessaro::performators {

inline constexpr std::string_view EsGilt = "Es-gilt";  // the statement of line 0
inline constexpr std::string_view Sei = "Sei";         // an assumption
inline constexpr std::string_view Also = "Also";       // a conclusion by a rule
inline constexpr std::string_view Da = "Da";           // a premise or theorem drawn in
inline constexpr std::string_view Waere = "W\xE4re";   // "Wäre": an assumption for a negation

}  // namespace tessaro::performators
