#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <chrono>
#include <filesystem>
#include <unistd.h>

#include "platform/system/single_instance.h"
#include "system_test_support.h"

TEST(SystemSingleInstanceTest, SecondLockFailsWhileTheFirstIsHeld) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const std::string folder = dir.path().toStdString();
  SingleInstanceLock first("Morvane", folder);
  SingleInstanceLock second("Morvane", folder);
  ASSERT_TRUE(first.tryLock());
  EXPECT_TRUE(first.tryLock());  // holding it already
  EXPECT_FALSE(second.tryLock());
  EXPECT_FALSE(second.isLocked());
  // A program that has run for hours still holds its lock.
  std::filesystem::last_write_time(first.path(), std::filesystem::file_time_type::clock::now() -
                                                     std::chrono::hours(5));
  EXPECT_FALSE(second.tryLock());
  first.unlock();
  EXPECT_TRUE(second.tryLock());
}

TEST(SystemSingleInstanceTest, LockOfACrashedRunIsTakenOver) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath("Morvane.lock");
  // A lock file as a run leaves it, then made to name a process that has ended.
  QByteArray content;
  {
    QLockFile lock(path);
    ASSERT_TRUE(lock.tryLock(0));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    content = file.readAll();
    lock.unlock();
  }
  QProcess ended;
  ended.start("/bin/true", {});
  ASSERT_TRUE(ended.waitForStarted());
  const qint64 deadPid = ended.processId();
  ASSERT_TRUE(ended.waitForFinished());
  content = QByteArray::number(deadPid) + content.mid(content.indexOf('\n'));
  writeFileBytes(path.toStdString(), content.toStdString());

  SingleInstanceLock lock("Morvane", dir.path().toStdString());
  EXPECT_TRUE(lock.tryLock());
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
