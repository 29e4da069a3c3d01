// Tessaro's icon for the window, the about box and the task bar: the same PNGs an installation
// puts into the icon theme, compiled into the program so that a run from the build folder shows
// it too.
#pragma once

#include <QIcon>

namespace tessaro {

inline constexpr const char* DesktopEntryName = "io.github.tessaro_trainer.Tessaro";

QIcon tessaroIcon();  // every size of the icon theme, from the program's resources

}  // namespace tessaro
