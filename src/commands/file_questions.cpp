#include "commands/file_questions.h"

#include "commands/command_texts.h"
#include "commands/settings.h"
#include "commands/tessaro_state.h"
#include "text/codepage.h"

namespace tessaro {
namespace {

std::u16string stemOf(const std::u16string& name) {
    const std::size_t dot = name.rfind(u'.');
    return dot == std::u16string::npos || dot == 0 ? name : name.substr(0, dot);
}

std::u16string withEnding(const std::u16string& name, std::u16string_view ending) {
    return stemOf(name) + std::u16string(ending);
}

std::u16string orDefault(const std::u16string& name, const std::string& fallback) {
    return name.empty() ? windows1252ToUtf16(fallback) : name;
}

}  // namespace

// The derivation and the list file are asked for with no proposed name, as always; an export
// proposes the name of the last derivation file with its own ending.
FileQuestion fileQuestion(const TessaroState& state, FileKind kind) {
    const RecentFiles& recent = state.recentFiles;
    const std::u16string derivation =
        orDefault(recent.derivationName, command_texts::ProposedDerivationName);
    FileQuestion question{kind, {}, recent.folder};
    if (kind == FileKind::Latex) question.proposedName = withEnding(derivation, u".tex");
    if (kind == FileKind::Pdf) question.proposedName = withEnding(derivation, u".pdf");
    return question;
}

FileQuestion openQuestion(const TessaroState& state, FileKind kind) {
    return {kind, {}, state.recentFiles.folder};
}

void rememberFile(TessaroState& state, FileKind kind, const std::filesystem::path& path) {
    RecentFiles& recent = state.recentFiles;
    // The file system's own bytes; a name that is no UTF-8 is shown with stand-ins.
    const std::u16string name = utf8ToUtf16(path.filename().string());
    if (kind == FileKind::Derivation) recent.derivationName = name;

    const std::filesystem::path folder = path.parent_path();
    const std::string bytes = folder.string();
    if (folder.empty() || folder == recent.folder ||
        bytes.find_first_of("\r\n") != std::string::npos)
        return;
    recent.folder = folder;
    rememberFileFolder(state);
}

}  // namespace tessaro
