/*
 * Checks reading, writing, moving, deleting and setting aside files in a temporary folder. Writes
 * are expected to replace a file whole or leave the old one, and the tests provoke failures
 * through injected faults and a file size limit. Failures come back as false or an empty optional,
 * with the path in the error log or a reason in the caller's string.
 */
#include "engine/platform/File.h"

#include <gtest/gtest.h>

#include "tests/engine/platform/TempDataFolder.h"
#include "tests/support/FileSizeLimit.h"

namespace {

using engine::FaultPoint;
using engine::File;
using engine::LogLevel;

class FileTest : public platform_tests::TempDataFolder {};

TEST_F(FileTest, MissingOrDirectoryReadsAsNothing) {
    EXPECT_FALSE(File::Exists(folder() / "missing.txt"));
    EXPECT_EQ(File::ReadAllText(folder() / "missing.txt"), std::nullopt);
    // A folder exists on disk but does not count as a file, and reading it gives nothing.
    EXPECT_FALSE(File::Exists(folder()));
    EXPECT_EQ(File::ReadAllText(folder()), std::nullopt);
}

TEST_F(FileTest, WriteReplacesContentsByteForByte) {
    const auto path = folder() / "data.bin";
    // Eight bytes with a nul and a line ending, which C string handling or text mode would change.
    // The older contents are longer, so a tail left over from them would show.
    const std::string bytes("first\0\r\n", 8);
    ASSERT_TRUE(File::WriteAllText(path, "old contents that are longer"));
    ASSERT_TRUE(File::WriteAllText(path, bytes));
    EXPECT_EQ(File::ReadAllText(path), bytes);
    // The temporary file beside the target must be gone after a successful write.
    EXPECT_FALSE(File::Exists(folder() / "data.bin.tmp"));
}

TEST_F(FileTest, CrashBeforeRenameLeavesOldFileIntact) {
    const auto path = folder() / "data.txt";
    ASSERT_TRUE(File::WriteAllText(path, "old"));

    // Stops the write just before the new file takes the old one's name, as a crash there would.
    File::SetFaultInjection(FaultPoint::BeforeRename);
    EXPECT_FALSE(File::WriteAllText(path, "new"));
    EXPECT_EQ(File::ReadAllText(path), "old");

    File::SetFaultInjection(FaultPoint::None);
    // Whatever the failed attempt left behind must not hinder the next write.
    EXPECT_TRUE(File::WriteAllText(path, "newer"));
    EXPECT_EQ(File::ReadAllText(path), "newer");
}

TEST_F(FileTest, WriteIntoMissingFolderFailsWithMessage) {
    const auto path = folder() / "no-such-folder" / "data.txt";
    EXPECT_FALSE(File::WriteAllText(path, "x"));
    EXPECT_TRUE(log().Contains(LogLevel::Error, path.string()));
}

TEST_F(FileTest, DeleteAndMove) {
    const auto from = folder() / "a.txt";
    const auto to = folder() / "b.txt";
    ASSERT_TRUE(File::WriteAllText(from, "a"));
    ASSERT_TRUE(File::WriteAllText(to, "b"));

    // The target already exists, so the move has to replace it.
    EXPECT_TRUE(File::Move(from, to));
    EXPECT_FALSE(File::Exists(from));
    EXPECT_EQ(File::ReadAllText(to), "a");

    EXPECT_TRUE(File::Delete(to));
    EXPECT_FALSE(File::Delete(to));
    EXPECT_FALSE(File::Exists(to));
}

TEST_F(FileTest, SidelineCopiesAreStampedAndNeverOverwritten) {
    const auto path = folder() / "prefs.json";
    ASSERT_TRUE(File::WriteAllText(path, "damaged"));

    const auto first = File::CopyToSideline(path);
    const auto second = File::CopyToSideline(path);
    ASSERT_TRUE(first && second);
    // Both copies are normally made within the same second, so the time stamp alone cannot keep
    // their names apart. Only the first name is checked for its exact shape.
    EXPECT_NE(*first, *second);
    EXPECT_TRUE(
        platform_tests::MatchesShape(first->filename().string(), "prefs.json.########-######.corrupt"))
        << first->filename();
    EXPECT_EQ(File::ReadAllText(*first), "damaged");
    EXPECT_EQ(File::ReadAllText(*second), "damaged");
    EXPECT_EQ(File::ReadAllText(path), "damaged");
}

TEST_F(FileTest, ASidelineCopyThatCannotBeWrittenLeavesNothingBehind) {
    const auto path = folder() / "SaveData.json";
    const std::string contents(4096, 'x');
    ASSERT_TRUE(File::WriteAllText(path, contents));
    std::string problem;
    {
        // The limit of 100 bytes cuts off the copy of 4096. It ends with the scope, before the
        // folder is examined.
        const testing_support::FileSizeLimit diskFull(100);
        EXPECT_EQ(File::CopyToSideline(path, "corrupt", &problem), std::nullopt);
    }
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder())) {
        // The original must be the only entry; the count below also catches a folder left empty.
        EXPECT_EQ(entry.path(), path) << "a partial copy was left behind";
        ++files;
    }
    EXPECT_EQ(files, 1);
    EXPECT_EQ(File::ReadAllText(path), contents);
    EXPECT_NE(problem.find("File too large"), std::string::npos) << problem;
}

TEST_F(FileTest, AFailedFolderSyncFailsTheWrite) {
    const auto path = folder() / "data.txt";
    // A write whose folder entry could not be synced must report failure, since the new name might
    // not survive a power cut.
    File::SetFaultInjection(FaultPoint::FolderSync);
    EXPECT_FALSE(File::WriteAllText(path, "new"));
    EXPECT_TRUE(log().Contains(LogLevel::Error, path.string()));
}

} // namespace
