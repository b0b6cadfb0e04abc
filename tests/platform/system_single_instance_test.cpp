#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/system/single_instance.h"
#include "system_test_support.h"

using LockState = SingleInstanceLock::State;

TEST(SystemSingleInstanceTest, SecondLockFailsWhileTheFirstIsHeld) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string folder = dir.path().toStdString();
  SingleInstanceLock first("Morvane", folder);
  SingleInstanceLock second("Morvane", folder);
  ASSERT_EQ(first.tryLock(), LockState::Held);
  EXPECT_EQ(first.tryLock(), LockState::Held);  // holding it already
  EXPECT_EQ(second.tryLock(), LockState::HeldByAnother);
  EXPECT_FALSE(second.isLocked());
  // A program that has run for hours still holds its lock.
  std::filesystem::last_write_time(first.path(), std::filesystem::file_time_type::clock::now() -
                                                     std::chrono::hours(5));
  EXPECT_EQ(second.tryLock(), LockState::HeldByAnother);
  first.unlock();
  EXPECT_EQ(second.tryLock(), LockState::Held);
}

// A lock held by another process that runs refuses; when that process ends without a word (as
// killed), its lock ends with it.
TEST(SystemSingleInstanceTest, OnlyALiveProcessHoldsTheLock) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("Morvane.lock");
  QProcess holder;
  // The shell opens the file, flock(1) locks that open file for it, and the shell becomes cat,
  // which keeps the file open and locked until it is killed.
  holder.start("/bin/sh", {"-c", "exec 9>\"$0\" && flock --exclusive --nonblock 9 && echo held && exec cat", path});
  ASSERT_TRUE(holder.waitForReadyRead(10000)) << "flock(1) is needed for this test";
  SingleInstanceLock lock("Morvane", dir.path().toStdString());
  EXPECT_EQ(lock.tryLock(), LockState::HeldByAnother);
  holder.kill();
  ASSERT_TRUE(holder.waitForFinished(10000));
  EXPECT_EQ(lock.tryLock(), LockState::Held);
}

// Whatever a lock file without a live holder holds, it is taken over, and the file then names
// the holder.
TEST(SystemSingleInstanceTest, ALockFileWithoutALiveHolderIsTakenOver) {
  QProcess ended;
  ended.start("/bin/true", {});
  ASSERT_TRUE(ended.waitForStarted());
  const qint64 deadPid = ended.processId();
  ASSERT_TRUE(ended.waitForFinished());
  std::string randomBytes(4096, '\0');
  for (size_t i = 0; i < randomBytes.size(); ++i) randomBytes[i] = char((i * 2654435761u) >> 13);
  struct Row {
    const char* name;
    std::optional<std::string> content;  // none: no file
  };
  const Row rows[] = {
      {"no lock file", std::nullopt},
      {"empty", std::string()},
      {"random bytes", randomBytes},
      {"a crashed run's process", std::to_string(deadPid) + "\nMorvane\nhost\n"},
      {"a process that runs but holds no lock", "1\n"},
  };
  for (const Row& row : rows) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SingleInstanceLock lock("Morvane", dir.path().toStdString());
    if (row.content) writeFileBytes(lock.path(), *row.content);
    EXPECT_EQ(lock.tryLock(), LockState::Held) << row.name;
    QFile file(QString::fromStdString(lock.path()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << row.name;
    EXPECT_EQ(file.readAll().toStdString(), std::to_string(::getpid()) + "\n") << row.name;
  }
}

// Where no lock file can be made or locked, the lock says so and why, and is not taken for a
// running copy.
TEST(SystemSingleInstanceTest, ALockThatCannotBeMadeSaysWhy) {
  struct Row {
    const char* name;
    void (*make)(const std::string& path);
    const char* reason;
  };
  const Row rows[] = {
      {"a folder in its place", [](const std::string& p) { std::filesystem::create_directory(p); }, "Is a directory"},
      {"a FIFO in its place", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); },
       "not a regular file"},
      {"a link to a device in its place", [](const std::string& p) { std::filesystem::create_symlink("/dev/zero", p); },
       "Too many levels of symbolic links"},
      {"no folder", [](const std::string& p) { std::filesystem::remove(std::filesystem::path(p).parent_path()); },
       "No such file or directory"},
  };
  for (const Row& row : rows) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string folder = dir.path().toStdString() + "/settings";
    std::filesystem::create_directory(folder);
    SingleInstanceLock lock("Morvane", folder);
    row.make(lock.path());
    EXPECT_EQ(lock.tryLock(), LockState::CannotBeMade) << row.name;
    EXPECT_EQ(lock.failure(), row.reason) << row.name;
    EXPECT_EQ(lock.folder(), folder) << row.name;
    EXPECT_FALSE(lock.isLocked()) << row.name;
  }
  // The owner of the files writes in a read-only folder all the same.
  if (::geteuid() == 0) return;
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  SingleInstanceLock lock("Morvane", dir.path().toStdString());
  std::filesystem::permissions(dir.path().toStdString(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  EXPECT_EQ(lock.tryLock(), LockState::CannotBeMade);
  EXPECT_EQ(lock.failure(), "Permission denied");
  std::filesystem::permissions(dir.path().toStdString(), std::filesystem::perms::owner_all);
}

TEST(SystemSingleInstanceTest, LockFileIsPrivateToTheUser) {
  QTemporaryDir runtime, tmp;
  ASSERT_TRUE(runtime.isValid() && tmp.isValid());
  ScopedEnvironment env;
  env.set("XDG_RUNTIME_DIR", runtime.path().toUtf8().constData());
  EXPECT_EQ(SingleInstanceLock().path(), runtime.path().toStdString() + "/Morvane.lock");
  env.set("XDG_RUNTIME_DIR", nullptr);
  env.set("TMPDIR", tmp.path().toUtf8().constData());
  EXPECT_EQ(SingleInstanceLock().path(),
            tmp.path().toStdString() + "/Morvane-" + std::to_string(geteuid()) + ".lock");
}
