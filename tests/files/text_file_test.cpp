/*
 * Tests three file helpers against real files in a temporary folder. The word reader is checked
 * for the line it gives each word and for the line a further value would stand on. Whole-file
 * reading is checked for unchanged bytes and for the size limit. Replacing a file is checked for
 * keeping permissions, going through symbolic links and leaving other files alone. Failure cases
 * run the replacement in a forked child, so that resource limits and dropped privileges stay
 * there, and compare a snapshot of the folder taken before and after.
 */
#include "files/text_file.h"

#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <string>

#include "files/file_texts.h"
#include "temp_folder.h"
#include "text/codepage.h"

namespace tessaro {
namespace {

namespace fs = std::filesystem;

// Each word with its line, then the line a further value would stand on: "a@1 b@2 missing@3".
std::string linesOf(std::string_view bytes) {
    // The loop ends at the first empty view, so the reader signals the end of its input by
    // returning an empty word; missingLine is asked only after that.
    WordReader words(bytes);
    std::string seen;
    for (std::string_view word = words.next(); !word.empty(); word = words.next())
        seen += std::string(word) + "@" + std::to_string(words.wordLine()) + " ";
    return seen + "missing@" + std::to_string(words.missingLine());
}

TEST(word_reader, words_carry_their_file_line_and_a_missing_value_the_line_it_would_stand_on) {
    struct Case {
        const char* name;
        std::string bytes;
        const char* seen;
    };
    const Case cases[] = {
        {"nothing", "", "missing@1"},
        {"CR LF", "a\r\nb\r\n", "a@1 b@2 missing@3"},
        {"LF alone", "a\nb\n", "a@1 b@2 missing@3"},
        {"CR alone", "a\rb\r", "a@1 b@2 missing@3"},
        {"no final line end", "a\r\nb", "a@1 b@2 missing@3"},
        {"blanks and tabs inside a line", " a\tb  c", "a@1 b@1 c@1 missing@2"},
        {"empty lines", "a\r\n\r\n\nb\r\n", "a@1 b@4 missing@5"},
        {"last line of blanks alone", "a\r\n  \t", "a@1 missing@2"},
        {"blanks after the last word", "a  \t", "a@1 missing@2"},
        {"separators only", " \r\n\t", "missing@2"},
    };
    for (const Case& c : cases) {
        // Labels any failure with the case name, since all cases share one EXPECT.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(linesOf(c.bytes), c.seen);
    }
}

TEST(read_whole_file, gives_the_bytes_as_they_are_on_disk) {
    const fixtures::TempFolder folder;
    // The explicit length 6 keeps the embedded NUL, which a plain C string would cut off. The lone
    // CR and the byte 0xE4 show that neither line ends nor high bytes are translated.
    const std::string bytes = std::string("1\r\n\0\xE4\r", 6) + std::string(70000, 'A');
    folder.write("datei.txt", bytes);
    const auto reading = readWholeFile(folder / "datei.txt");
    ASSERT_TRUE(reading.ok()) << reading.problem;
    EXPECT_EQ(reading.content, bytes);
}

TEST(read_whole_file, names_what_keeps_a_file_from_being_read) {
    const fixtures::TempFolder folder;
    folder.write("riesig.txt", "0\r\n");
    // One byte past the limit, while the file created next sits exactly at it. So the pair pins
    // the boundary: MaxFileBytes passes and MaxFileBytes + 1 fails.
    fs::resize_file(folder / "riesig.txt", MaxFileBytes + 1);  // sparse: nothing written
    folder.write("gerade.txt", "0\r\n");
    fs::resize_file(folder / "gerade.txt", MaxFileBytes);
    struct Case {
        fs::path path;
        const char* problem;
    };
    const Case cases[] = {
        {folder / "fehlt.txt", "Sie lässt sich nicht öffnen."},
        {folder.path(), "Sie lässt sich nicht öffnen."},
        {"/dev/null", "Sie lässt sich nicht öffnen."},
        {folder / "riesig.txt", "Sie ist größer als 16 MB."},
        {folder / "gerade.txt", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.string());
        const auto reading = readWholeFile(c.path);
        // The problem text is compared after conversion from Windows-1252 to UTF-8, because the
        // expected literals are UTF-8. A success gives an empty problem.
        EXPECT_EQ(windows1252ToUtf8(reading.problem), c.problem);
        // Content stays empty on any failure. On success it holds all MaxFileBytes zero bytes that
        // resize_file put into the file.
        EXPECT_EQ(reading.content.size(), reading.ok() ? MaxFileBytes : 0u);
    }
}

// ---- Replacing a file ----

const std::string Old = "1\r\n0\r\nEs-gilt\r\n(AsA)\r\nBeh\r\n100\r\n100\r\n100\r\n";
// The replacement is much shorter than Old, so any bytes left over from the old file would show up
// in the comparison.
const std::string New = "0\r\n";

unsigned modeOf(const fs::path& path) {
    // The permission bits as a number, for example 0640, to compare with octal literals.
    return static_cast<unsigned>(fs::status(path).permissions());
}

// Everything under the folder: each file with its bytes, each link with where it leads, each
// folder as such, so that a comparison shows any file left behind or changed.
std::map<std::string, std::string> contentsOf(const fixtures::TempFolder& folder) {
    std::map<std::string, std::string> contents;
    // Without follow_directory_symlink the iterator does not descend through links, so each link
    // is recorded once as a link.
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder.path())) {
        // Relative names let a snapshot be compared with a literal map or with a later snapshot of
        // the same folder.
        const std::string name = entry.path().lexically_relative(folder.path()).string();
        // The link test must come first, because is_directory and is_regular_file follow the link
        // and would report its target instead.
        if (entry.is_symlink())
            contents[name] = "-> " + fs::read_symlink(entry.path()).string();
        else if (entry.is_directory())
            contents[name] = "folder";
        else if (entry.is_regular_file())
            contents[name] = folder.read(name);
        else
            contents[name] = "neither file nor folder";  // a pipe, which must not be opened
    }
    return contents;
}

TEST(replace_file_contents, replaces_the_file_and_leaves_everything_else_as_it_was) {
    const fixtures::TempFolder folder;
    folder.write("beweis.txt", Old);
    // Together with the entry on the next line, a file with a name a temporary file could take.
    // The expected map has exactly three entries, so a leftover temporary file or a removed decoy
    // fails the comparison.
    folder.write("beweis.txt.tessaro-tmp", "fremd");  // the name a temporary file once had
    folder.write(".tessaro-XXXXXX", "fremd");
    EXPECT_EQ(replaceFileContents(folder / "beweis.txt", New), "");
    EXPECT_EQ(contentsOf(folder), (std::map<std::string, std::string>{
                                      {"beweis.txt", New},
                                      {"beweis.txt.tessaro-tmp", "fremd"},
                                      {".tessaro-XXXXXX", "fremd"},
                                  }));
}

TEST(replace_file_contents, keeps_the_permissions_of_the_file_it_replaces) {
    const fixtures::TempFolder folder;
    // 0444 is included: the file is read-only, yet the test expects the replacement to succeed and
    // the mode to be kept.
    for (unsigned mode : {0600u, 0640u, 0755u, 0444u}) {
        SCOPED_TRACE(mode);
        folder.write("beweis.txt", Old);
        fs::permissions(folder / "beweis.txt", fs::perms(mode));
        EXPECT_EQ(replaceFileContents(folder / "beweis.txt", New), "");
        EXPECT_EQ(folder.read("beweis.txt"), New);
        EXPECT_EQ(modeOf(folder / "beweis.txt"), mode);
        // Removed so that the next mode starts from a freshly written file.
        fs::remove(folder / "beweis.txt");
    }
}

TEST(replace_file_contents, gives_a_new_file_the_mode_the_umask_leaves) {
    const fixtures::TempFolder folder;
    for (mode_t mask : {022u, 027u, 077u}) {
        SCOPED_TRACE(mask);
        // umask returns the previous mask, which is restored right after the call so that later
        // tests keep the process's own mask.
        const mode_t before = ::umask(mask);
        const std::string problem = replaceFileContents(folder / "neu.txt", New);
        ::umask(before);
        EXPECT_EQ(problem, "");
        // For example, mask 027 gives 0666 & ~027 = 0640.
        EXPECT_EQ(modeOf(folder / "neu.txt"), 0666u & ~mask);
        fs::remove(folder / "neu.txt");
    }
}

TEST(replace_file_contents, writes_through_a_symbolic_link_which_stays_a_link) {
    const fixtures::TempFolder folder;
    fs::create_directory(folder / "ziel");
    folder.write("ziel/beweis.txt", Old);
    fs::permissions(folder / "ziel/beweis.txt", fs::perms(0600));
    // A relative target is resolved against the link's own folder, not against the working
    // directory.
    fs::create_symlink("ziel/beweis.txt", folder / "verweis.txt");  // relative to its folder
    // An absolute link to a link, so that the replacement must follow a chain of two links.
    fs::create_symlink(folder / "verweis.txt", folder / "kette.txt");
    fs::create_symlink("ziel/neu.txt", folder / "neu.txt");  // leads to no file yet

    EXPECT_EQ(replaceFileContents(folder / "kette.txt", New), "");
    EXPECT_EQ(replaceFileContents(folder / "neu.txt", "1\r\n"), "");

    // Both targets change, while each link keeps its exact target text. So the links were
    // followed, not replaced by regular files.
    EXPECT_EQ(contentsOf(folder), (std::map<std::string, std::string>{
                                      {"ziel", "folder"},
                                      {"ziel/beweis.txt", New},
                                      {"ziel/neu.txt", "1\r\n"},
                                      {"verweis.txt", "-> ziel/beweis.txt"},
                                      {"kette.txt", "-> " + (folder / "verweis.txt").string()},
                                      {"neu.txt", "-> ziel/neu.txt"},
                                  }));
    // The mode of the file behind the links is kept as well.
    EXPECT_EQ(modeOf(folder / "ziel/beweis.txt"), 0600u);
}

// What a failure case changes about the process saving, in the child that saves.
void noChange() {}

// The disk is full once the file reaches 8 bytes: a write beyond fails with EFBIG.
void smallDisk() {
    // Without this, exceeding RLIMIT_FSIZE would kill the child with SIGXFSZ. When the signal is
    // ignored, the write fails with EFBIG instead.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 8;
    // Exit code 3 marks a setup failure, apart from 0 (sent) and 4 (short write), which the parent
    // checks.
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(3);
}

// Permissions bind root only when it gives up being root.
void unprivileged() {
    // A process that is not root is already bound by permissions.
    if (geteuid() != 0) return;
    const passwd* nobody = getpwnam("nobody");
    // setgid must come before setuid, because once the process runs as nobody it may no longer
    // change its group.
    if (nobody == nullptr || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0) _exit(3);
}

// Replaces the file in a child process, so that what `limit` changes stays there, and hands
// back the problem.
std::string replacedInChild(const fs::path& path, const std::string& bytes, void (*limit)()) {
    int ends[2];
    if (pipe(ends) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        // The child only writes, so it closes the read end.
        close(ends[0]);
        limit();
        const std::string problem = replaceFileContents(path, bytes);
        const bool sent =
            write(ends[1], problem.data(), problem.size()) == static_cast<ssize_t>(problem.size());
        // _exit rather than exit, so the forked copy does not run the exit handlers it inherited
        // from the test process.
        _exit(sent ? 0 : 4);
    }
    // The parent must close its write end, or read would never see end of file and would block
    // after the child exits.
    close(ends[1]);
    std::string problem;
    char buffer[256];
    // Appends until read returns 0 at end of file, or a negative value on error.
    for (ssize_t n; (n = read(ends[0], buffer, sizeof buffer)) > 0;) problem.append(buffer, n);
    close(ends[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    return problem;
}

TEST(replace_file_contents,
     a_failure_keeps_the_old_file_leaves_nothing_behind_and_says_what_failed) {
    struct Case {
        const char* name;
        void (*prepare)(const fixtures::TempFolder&);
        const char* target;
        void (*limit)();
        const std::string& problem;
    };
    const Case cases[] = {
        {"read-only folder",
         [](const fixtures::TempFolder& folder) {
             // The file stays readable while the folder loses write permission. This binds only a
             // process that is not root, hence unprivileged for this case.
             fs::permissions(folder / "beweis.txt", fs::perms(0644));
             fs::permissions(folder.path(), fs::perms(0555));
         },
         "beweis.txt", unprivileged, file_texts::FolderNotWritable},
        {"full disk", [](const fixtures::TempFolder&) {}, "beweis.txt", smallDisk,
         file_texts::DiskFull},
        {"folder is a file", [](const fixtures::TempFolder&) {}, "beweis.txt/neu.txt", noChange,
         file_texts::FolderNotWritable},
        {"folder missing", [](const fixtures::TempFolder&) {}, "fehlt/neu.txt", noChange,
         file_texts::FolderNotWritable},
        {"target is a folder",
         [](const fixtures::TempFolder& folder) { fs::create_directory(folder / "ordner"); },
         "ordner", noChange, file_texts::CannotReplace},
        {"target is a pipe",
         [](const fixtures::TempFolder& folder) { mkfifo((folder / "rohr").c_str(), 0644); },
         "rohr", noChange, file_texts::CannotReplace},
        {"links in a loop",
         [](const fixtures::TempFolder& folder) {
             fs::create_symlink("zwei", folder / "eins");
             fs::create_symlink("eins", folder / "zwei");
         },
         "eins", noChange, file_texts::LinkUnresolvable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fixtures::TempFolder folder;
        folder.write("beweis.txt", Old);
        c.prepare(folder);
        const auto before = contentsOf(folder);
        // Old plus 100 bytes exceeds the 8-byte limit of smallDisk, so the full-disk case really
        // fails partway through writing.
        const std::string problem =
            replacedInChild(folder / c.target, Old + std::string(100, 'A'), c.limit);
        // The read-only case leaves the folder at 0555, which would keep the temporary folder from
        // being removed.
        fs::permissions(folder.path(), fs::perms(0700));  // so that the folder can be removed
        EXPECT_EQ(windows1252ToUtf8(problem), windows1252ToUtf8(c.problem));
        // An unchanged snapshot means the old file is intact and no temporary file was left
        // behind.
        EXPECT_EQ(contentsOf(folder), before);
    }
}

}  // namespace
}  // namespace tessaro
