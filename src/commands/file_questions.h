// What the file dialogs are asked: the folder they open in and the name they propose. The
// commands keep both, so that every front end asks alike; a browser page, which has no
// folders, takes the proposed name alone.
#pragma once

#include <filesystem>
#include <string>

#include "window/file_dialogs.h"

namespace tessaro {

struct TessaroState;

// The files of this run and the folder of the last one, which the settings file remembers
// for the next run.
struct RecentFiles {
    std::filesystem::path folder;   // where the last file was saved or loaded; empty: none yet
    std::u16string derivationName;  // the name the derivation was last saved or loaded as
};

// The question for saving (or exporting) a file of this kind: the folder of the last file. The
// derivation and the list file get no proposed name; the exports propose the name the
// derivation was last saved or loaded as, else "Ableitung", with their own ending.
FileQuestion fileQuestion(const TessaroState& state, FileKind kind);

// The question for opening one: the folder of the last file, no name, so that no file is
// chosen before the student chooses one.
FileQuestion openQuestion(const TessaroState& state, FileKind kind);

// A file of this kind was saved or loaded: its folder is where the dialogs open from now on,
// in this run and the next, and a derivation's name is proposed for the exports. A folder
// whose name holds a line break cannot be written into the settings and stays as it was.
void rememberFile(TessaroState& state, FileKind kind, const std::filesystem::path& path);

}  // namespace tessaro
