// The desktop's recovery files: one per running window, named with its process id, found
// again after a run that did not end normally, and never removed before their work is back.
#include "qt/recovery_files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "commands/collecting.h"
#include "commands/model_driver.h"
#include "commands/tessaro_state.h"
#include "temp_folder.h"

namespace tessaro {
namespace {

namespace fs = std::filesystem;
using fixtures::click;
using fixtures::enter;

void switchStrictCheck(TessaroState& state, bool on) {
    state.window.setChecked(ids::StrictCheck, on);
    click(state, ids::StrictCheck);
}

// A proof whose lines pass the strict check only against the collections collected before.
void doStrictWork(TessaroState& state) {
    switchStrictCheck(state, true);
    fixtures::collect(state, "(AsA)");
    fixtures::collect(state, "Qx(x=x)");
    click(state, ids::ResetButton);
    enter(state, "Es-gilt", "(F(1)sF(1))", "Beh");
    enter(state, "Da", "Qx(x=x)", "Anz");
    enter(state, "Also", "(F(1)sF(1))", "ZR1");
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

TEST(recovery_files, a_leftover_is_the_newest_file_of_a_writer_that_no_longer_runs) {
    fixtures::TempFolder folder;
    const pid_t gone = endedProcess();
    for (const std::string& name :
         {fileName(gone), fileName(getppid()), fileName(getpid()), std::string("notizen.txt"),
          std::string("sitzung-x.txt"), "sitzung-" + std::to_string(gone) + "-beiseite.txt"})
        folder.write(name, "Tessaro-Sitzung 1\r\n");
    setAge(folder / fileName(getpid()), 30);  // this process's id: an earlier run had it
    setAge(folder / fileName(gone), 10);
    setAge(folder / fileName(getppid()), 1);  // its writer runs: another window's

    EXPECT_EQ(recoveryFileOfThisRun(folder.path()), folder / fileName(getpid()));
    EXPECT_EQ(leftoverRecoveryFile(folder.path()), folder / fileName(gone));
    fs::remove(folder / fileName(gone));
    EXPECT_EQ(leftoverRecoveryFile(folder.path()), folder / fileName(getpid()));
    fs::remove(folder / fileName(getpid()));
    EXPECT_EQ(leftoverRecoveryFile(folder.path()), std::nullopt);
    EXPECT_EQ(leftoverRecoveryFile(folder / "missing"), std::nullopt);
}

// A run that is killed gets no chance to clean up: its file stays, and the next start finds
// it and gives the work back, strict lines and all.
TEST(recovery_files, work_of_a_run_killed_with_sigkill_comes_back) {
    fixtures::TempFolder folder;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        TessaroState state;
        startRecoveryFile(state, recoveryFileOfThisRun(folder.path()));
        doStrictWork(state);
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
    switchStrictCheck(restored, true);
    startRecoveryFile(restored, recoveryFileOfThisRun(ownFolder.path()));
    EXPECT_TRUE(restoreRecoveryFile(restored, *leftover).whole());

    TessaroState working;
    doStrictWork(working);
    ASSERT_EQ(working.sheet.lineCount, 3);
    EXPECT_EQ(restored.sheet.lineCount, 3);
    EXPECT_EQ(recoveryText(restored), recoveryText(working));
    EXPECT_FALSE(fs::exists(*leftover));
    EXPECT_EQ(ownFolder.read(fileName(getpid())), recoveryText(working));
    EXPECT_TRUE(restored.notices.empty());
}

// What does not come back in full stays on disk as it was, out of the way of the next start.
TEST(recovery_files, a_leftover_that_does_not_come_back_in_full_is_kept_aside) {
    fixtures::TempFolder folder;
    TessaroState working;
    enter(working, "Es-gilt", "(F(1)sF(1))", "Beh");
    enter(working, "Da", "Qx(x=x)", "Anz");  // entered while strict checking was off
    const std::string text = recoveryText(working);
    folder.write("sitzung-1.txt", text);

    fixtures::TempFolder ownFolder;
    TessaroState restored;
    switchStrictCheck(restored, true);
    startRecoveryFile(restored, recoveryFileOfThisRun(ownFolder.path()));
    const Restoration restoration = restoreRecoveryFile(restored, folder / "sitzung-1.txt");
    ASSERT_TRUE(restoration.read);
    EXPECT_TRUE(restoration.refused);
    EXPECT_EQ(restored.sheet.lineCount, 1);

    const fs::path aside = folder / "sitzung-1-beiseite.txt";
    EXPECT_FALSE(fs::exists(folder / "sitzung-1.txt"));
    EXPECT_EQ(folder.read(aside), text);
    EXPECT_EQ(leftoverRecoveryFile(folder.path()), std::nullopt);
    ASSERT_EQ(restored.notices.size(), 1u);
    EXPECT_EQ(utf16ToUtf8(restored.notices[0]),
              "Zeile 1 der letzten Sitzung wird nicht zugelassen und steht zur Korrektur in den "
              "Eingabefeldern. Weitere Zeilen enthielt sie nicht. Die ganze Sitzung bleibt "
              "unverändert in der Datei „" +
                  aside.string() + "“ erhalten.");
    // This window's file holds what came back; the work as it was stays aside.
    EXPECT_EQ(ownFolder.read(fileName(getpid())), recoveryText(restored));

    // A second such leftover does not take the first one's place.
    folder.write("sitzung-1.txt", text);
    TessaroState again;
    switchStrictCheck(again, true);
    restoreRecoveryFile(again, folder / "sitzung-1.txt");
    EXPECT_EQ(folder.read(folder / "sitzung-1-beiseite-2.txt"), text);
    EXPECT_EQ(folder.read(aside), text);
}

TEST(recovery_files, a_damaged_leftover_is_a_notice_and_goes) {
    fixtures::TempFolder folder;
    folder.write("sitzung-1.txt", "Tessaro-Sitzung 1\r\n0 0");
    TessaroState state;
    EXPECT_FALSE(restoreRecoveryFile(state, folder / "sitzung-1.txt").read);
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

TEST(recovery_files, folder_is_the_users_state_folder) {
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
    EXPECT_EQ(recoveryFileOfThisRun(fs::path()), fs::path());
}

}  // namespace
}  // namespace tessaro
