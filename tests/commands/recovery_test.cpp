// The recovery file: the work written after every command, and given back after a run that
// did not end normally.
#include "commands/recovery.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "collecting.h"
#include "commands/model_driver.h"
#include "files/derivation_file.h"
#include "files/list_file.h"
#include "sheet_builder.h"
#include "temp_folder.h"

namespace tessaro {
namespace {

namespace fs = std::filesystem;
using fixtures::click;
using fixtures::enter;
using fixtures::rowsOf;
using fixtures::shown;
using fixtures::type;

// Work of every kind: both collections, a game on level 1 of 2, a finished proof whose
// collect button waits, a line half typed, nothing saved.
void doWork(TessaroState& state) {
    fixtures::collect(state, "(AsA)");
    fixtures::collect(state, "Qx(x=x)");
    click(state, ids::ResetButton);
    state.game.levelPoints[1] = 1000;
    fixtures::switchGameMode(state, true);
    click(state, ids::NextLevelButton);
    click(state, ids::PreviousLevelButton);
    enter(state, "Es-gilt", "(BsB)", "Beh");
    enter(state, "Sei", "B", "AR");
    enter(state, "Also", "(BsB)", "SE", {1, 1});
    type(state, ids::Performator, "Wäre");
    type(state, ids::Formula, "(Ck");
    type(state, ids::Rule, "KE");
    type(state, ids::ApplicationLine1, "3");
    dispatch(state, ids::NumberList, Event::FocusReceived);  // a command after the typing
}

// The controls a restored window must show as the working one did.
constexpr int RestoredControls[] = {ids::NumberList,       ids::FormulaList,
                                    ids::RuleList,         ids::Heading,
                                    ids::FormulaLabel,     ids::CombinedHeading,
                                    ids::CombinedLabel,    ids::Performator,
                                    ids::Formula,          ids::Rule,
                                    ids::ApplicationLine1, ids::ApplicationLine2,
                                    ids::Preview,          ids::CollectSchemaButton,
                                    ids::SchemaList,       ids::TheoremList,
                                    ids::GameMode,         ids::CollectTheoremButton,
                                    ids::LevelLabel,       ids::LevelName,
                                    ids::LevelPercent,     ids::LevelHint,
                                    ids::LevelList,        ids::NextLevelButton,
                                    ids::LoadListButton};

void expectSameWindow(const TessaroState& restored, const TessaroState& working) {
    for (int id : RestoredControls) {
        SCOPED_TRACE(id);
        const Control& actual = restored.window.control(id);
        const Control& expected = working.window.control(id);
        EXPECT_EQ(actual.text, expected.text);
        EXPECT_EQ(actual.rows, expected.rows);
        EXPECT_EQ(actual.visible, expected.visible);
        EXPECT_EQ(actual.enabled, expected.enabled);
        EXPECT_EQ(actual.checked, expected.checked);
    }
}

TEST(recovery, text_gives_the_work_back) {
    TessaroState working;
    doWork(working);
    ASSERT_TRUE(working.proofUnsaved);
    ASSERT_TRUE(working.collectionsUnsaved);
    ASSERT_EQ(working.game.currentLevel, 1);
    ASSERT_EQ(working.game.highestLevel, 2);
    const std::string text = recoveryText(working);

    TessaroState restored;
    ASSERT_TRUE(restoreRecoveryText(restored, text));
    EXPECT_EQ(recoveryText(restored), text);
    expectSameWindow(restored, working);
    EXPECT_EQ(shown(restored, ids::Performator), "Wäre");
    EXPECT_TRUE(restored.proofUnsaved);
    EXPECT_TRUE(restored.collectionsUnsaved);
    EXPECT_FALSE(restored.window.isEnabled(ids::UndoButton));  // the history starts here
}

// "Tessaro-Sitzung 1", the state line, seven empty fields, then the two files.
std::string sessionText(const std::string& derivation, const std::string& lists) {
    std::string text = "Tessaro-Sitzung 1\r\n0 0 0 1 0 0\r\n";
    for (int field = 0; field < 7; ++field) text += "\r\n";
    return text + std::to_string(derivation.size()) + "\r\n" + derivation +
           std::to_string(lists.size()) + "\r\n" + lists;
}

const std::string NoLists = listFileText({{}, {}, {0}});

struct Damage {
    const char* name;
    std::function<std::string(std::string)> change;
};

const Damage Damages[] = {
    {"another_version", [](std::string text) { return text.replace(0, 17, "Tessaro-Sitzung 2"); }},
    {"a_byte_more", [](std::string text) { return text + "\n"; }},
    {"five_values_in_the_state_line",
     [](std::string text) { return text.replace(text.find("0 0 0 1 0 0"), 11, "0 0 0 1 0"); }},
    {"a_letter_in_the_state_line",
     [](std::string text) { return text.replace(text.find("0 0 0 1 0 0"), 11, "0 0 0 x 0 0"); }},
    {"a_count_beyond_the_end",
     [](std::string text) {
         const std::string count = std::to_string(NoLists.size()) + "\r\n";
         return text.replace(text.rfind(count), count.size() - 2, "999");
     }},
    {"a_broken_derivation", [](std::string) { return sessionText("2\r\n", NoLists); }},
    {"a_broken_list_file",
     [](std::string) { return sessionText(derivationFileText(ProofSheet{}), "1\r\n"); }},
};

class damaged_recovery : public ::testing::TestWithParam<Damage> {};

TEST_P(damaged_recovery, restores_nothing) {
    const std::string text = sessionText(derivationFileText(ProofSheet{}), NoLists);
    TessaroState whole;
    ASSERT_TRUE(restoreRecoveryText(whole, text));

    TessaroState state;
    const std::string untouched = recoveryText(state);
    EXPECT_FALSE(restoreRecoveryText(state, GetParam().change(text)));
    EXPECT_EQ(recoveryText(state), untouched);
}

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

INSTANTIATE_TEST_SUITE_P(recovery, damaged_recovery, ::testing::ValuesIn(Damages),
                         [](const auto& info) { return std::string(info.param.name); });

// A power cut can leave a file short at any byte.
TEST(recovery, a_file_cut_short_anywhere_restores_nothing) {
    TessaroState working;
    doWork(working);
    const std::string text = recoveryText(working);
    TessaroState state;
    const std::string untouched = recoveryText(state);
    for (std::size_t size = 0; size < text.size(); ++size)
        ASSERT_FALSE(restoreRecoveryText(state, text.substr(0, size))) << size;
    EXPECT_EQ(recoveryText(state), untouched);
}

// The lines go through the line check again; one it refuses waits in the fields, as the
// student would have it after typing it, and the lines after it are not taken.
TEST(recovery, a_line_the_check_refuses_waits_in_the_fields) {
    const ProofSheet sheet = fixtures::sheetOf(
        {{"Es-gilt", "(AsA)", "Beh"}, {"Also", "B", "W", {0, NoLine, NoLine}}, {"Sei", "A", "AR"}});
    TessaroState state;
    ASSERT_TRUE(restoreRecoveryText(state, sessionText(derivationFileText(sheet), NoLists)));

    TessaroState typed;
    enter(typed, "Es-gilt", "(AsA)", "Beh");
    ASSERT_FALSE(enter(typed, "Also", "B", "W", {0}));
    EXPECT_EQ(state.sheet.lineCount, 1);
    for (int id : {ids::Performator, ids::Formula, ids::Rule, ids::ApplicationLine1, ids::Message})
        EXPECT_EQ(shown(state, id), shown(typed, id)) << id;
    EXPECT_TRUE(state.window.isVisible(ids::ErrorLabel));
    EXPECT_TRUE(state.proofUnsaved);
}

pid_t endedProcess() {
    const pid_t child = fork();
    if (child == 0) _exit(0);
    waitpid(child, nullptr, 0);
    return child;
}

std::string fileName(int writer) { return "sitzung-" + std::to_string(writer) + ".txt"; }

void setAge(const fs::path& file, int minutes) {
    fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::minutes(minutes));
}

TEST(recovery, a_leftover_is_the_newest_file_of_a_writer_that_no_longer_runs) {
    fixtures::TempFolder folder;
    const pid_t gone = endedProcess();
    for (const std::string& name : {fileName(gone), fileName(getppid()), fileName(getpid()),
                                    std::string("notizen.txt"), std::string("sitzung-x.txt")})
        folder.write(name, "Tessaro-Sitzung 1\r\n");
    setAge(folder / fileName(getpid()), 30);  // this process's id: an earlier run had it
    setAge(folder / fileName(gone), 10);
    setAge(folder / fileName(getppid()), 1);  // its writer runs: another window's

    EXPECT_EQ(leftoverRecoveryFile(folder.path()), folder / fileName(gone));
    fs::remove(folder / fileName(gone));
    EXPECT_EQ(leftoverRecoveryFile(folder.path()), folder / fileName(getpid()));
    fs::remove(folder / fileName(getpid()));
    EXPECT_EQ(leftoverRecoveryFile(folder.path()), std::nullopt);
    EXPECT_EQ(leftoverRecoveryFile(folder / "missing"), std::nullopt);
}

// A run that is killed gets no chance to clean up: its file stays, and the next start finds
// it and gives the work back.
TEST(recovery, work_of_a_run_killed_with_sigkill_comes_back) {
    fixtures::TempFolder folder;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        TessaroState state;
        startRecoveryFile(state, folder.path());
        doWork(state);
        const bool told = write(ready[1], "w", 1) == 1;
        while (told) pause();  // killed here
        _exit(1);
    }
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    const std::optional<fs::path> leftover = leftoverRecoveryFile(folder.path());
    ASSERT_EQ(leftover, folder / fileName(child));
    fixtures::TempFolder ownFolder;
    TessaroState restored;
    startRecoveryFile(restored, ownFolder.path());
    ASSERT_TRUE(restoreRecoveryFile(restored, *leftover));

    TessaroState working;
    doWork(working);
    EXPECT_EQ(recoveryText(restored), recoveryText(working));
    expectSameWindow(restored, working);
    EXPECT_FALSE(fs::exists(*leftover));
    EXPECT_EQ(ownFolder.read(fileName(getpid())), recoveryText(working));
    EXPECT_TRUE(restored.notices.empty());
}

TEST(recovery, the_file_follows_the_commands_and_a_normal_end_removes_it) {
    fixtures::TempFolder folder;
    TessaroState state;
    startRecoveryFile(state, folder / "state" / "tessaro");
    const fs::path file = folder / "state" / "tessaro" / fileName(getpid());
    EXPECT_EQ(state.recovery.path, file);
    EXPECT_FALSE(fs::exists(file));  // nothing to keep yet

    enter(state, "Es-gilt", "(AsA)", "Beh");
    EXPECT_EQ(folder.read(file), recoveryText(state));
    type(state, ids::Formula, "(BsB)");  // typing is no command: the file waits for one
    EXPECT_NE(folder.read(file), recoveryText(state));
    click(state, ids::UndoButton);
    EXPECT_EQ(folder.read(file), recoveryText(state));

    endRecoveryFile(state);
    EXPECT_FALSE(fs::exists(file));
    enter(state, "Es-gilt", "(AsA)", "Beh");
    EXPECT_FALSE(fs::exists(file));
}

TEST(recovery, a_file_that_cannot_be_written_is_one_notice) {
    fixtures::TempFolder folder;
    folder.write("datei", "");  // a file where the folder should be
    TessaroState state;
    startRecoveryFile(state, folder / "datei" / "tessaro");
    enter(state, "Es-gilt", "(AsA)", "Beh");
    enter(state, "Sei", "A", "AR");

    ASSERT_EQ(state.notices.size(), 1u);
    const std::string notice = utf16ToUtf8(state.notices[0]);
    const std::string start = "Die Sitzung kann nicht in der Wiederherstellungsdatei „" +
                              (folder / "datei" / "tessaro" / fileName(getpid())).string() +
                              "“ gesichert werden: ";
    const std::string end = " Nach einem Absturz lässt sie sich nicht wiederherstellen.";
    EXPECT_EQ(notice.substr(0, start.size()), start);
    ASSERT_GE(notice.size(), start.size() + end.size());
    EXPECT_EQ(notice.substr(notice.size() - end.size()), end);
}

TEST(recovery, a_damaged_leftover_is_a_notice_and_goes) {
    fixtures::TempFolder folder;
    folder.write("sitzung-1.txt", "Tessaro-Sitzung 1\r\n0 0");
    TessaroState state;
    EXPECT_FALSE(restoreRecoveryFile(state, folder / "sitzung-1.txt"));
    ASSERT_EQ(state.notices.size(), 1u);
    EXPECT_EQ(utf16ToUtf8(state.notices[0]),
              "Die letzte Sitzung kann nicht aus der Datei „" +
                  (folder / "sitzung-1.txt").string() +
                  "“ wiederhergestellt werden: Sie ist unvollständig oder beschädigt.");
    EXPECT_FALSE(fs::exists(folder / "sitzung-1.txt"));
    EXPECT_EQ(state.sheet.lineCount, 0);
}

// The environment as one test sets it, put back afterwards.
class Environment {
  public:
    Environment(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~Environment() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(recovery, folder_is_the_users_state_folder) {
    const Environment home("HOME", "/home/student");
    {
        const Environment state("XDG_STATE_HOME", "/var/state");
        EXPECT_EQ(recoveryFolder(), fs::path("/var/state/tessaro"));
    }
    for (const char* ignored : {"state", "", static_cast<const char*>(nullptr)}) {
        const Environment state("XDG_STATE_HOME", ignored);
        EXPECT_EQ(recoveryFolder(), fs::path("/home/student/.local/state/tessaro"));
    }
    const Environment noHome("HOME", nullptr);
    const Environment noState("XDG_STATE_HOME", nullptr);
    EXPECT_EQ(recoveryFolder(), fs::path());
}

}  // namespace
}  // namespace tessaro
