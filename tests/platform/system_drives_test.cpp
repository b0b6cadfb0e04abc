/*
 * Checks the drive list from two sides: driveList() on the machine that runs the test, where only
 * general rules can be asserted, and buildDriveList() on a made-up mount table, where every row is
 * known. The second way needs no real mounts, because each MountInfo already carries the facts the
 * rules decide on.
 */
#include <gtest/gtest.h>
#include <set>

#include "platform/system/drives.h"

TEST(SystemDrivesTest, ThisMachineListsRootFirstAndNoPseudoFileSystems) {
  std::vector<Drive> drives = driveList();
  ASSERT_FALSE(drives.empty());
  EXPECT_EQ(drives[0].root, "/");
  std::set<std::string> seen;
  for (const Drive& d : drives) {
    EXPECT_TRUE(seen.insert(d.root).second) << "listed twice: " << d.root;
    // rfind with start 0 looks at the very beginning only, so a result of 0 means the root starts
    // with that prefix.
    EXPECT_NE(d.root.rfind("/proc", 0), 0u) << d.root;
    EXPECT_NE(d.root.rfind("/sys", 0), 0u) << d.root;
    EXPECT_NE(d.root.rfind("/dev", 0), 0u) << d.root;
  }
}

TEST(SystemDrivesTest, MountRulesChooseTheDrives) {
  auto mount = [](std::string root, std::string type, std::string device = "none",
                  bool removable = false, bool isFolder = true) {
    MountInfo m;
    m.root = std::move(root);
    m.fileSystemType = std::move(type);
    m.device = std::move(device);
    m.removableDevice = removable;
    m.rootIsFolder = isFolder;
    return m;
  };
  // Deliberately unsorted, with /home twice, a trailing separator on "/data/" and one mount whose
  // root is a file.
  const std::vector<MountInfo> mounts = {
      mount("/proc", "proc"),
      mount("/sys", "sysfs"),
      mount("/dev/pts", "devpts"),
      mount("/sys/fs/cgroup", "cgroup2"),
      mount("/tmp", "tmpfs", "tmpfs"),
      mount("/run/user/1000", "tmpfs", "tmpfs"),
      mount("/home", "ext4", "/dev/sda2"),
      mount("/media/u/STICK", "vfat", "/dev/sdb1"),
      mount("/run/media/u/DISC", "iso9660", "/dev/sr0"),
      mount("/mnt/nas", "nfs4", "nas:/export"),
      mount("/etc/hosts", "ext4", "/dev/sda2", false, false),
      mount("/boot/efi", "vfat", "/dev/sda1"),
      mount("/snap/core/1", "squashfs", "/dev/loop0"),
      mount("/var/lib/docker/overlay2/x/merged", "overlay", "overlay"),
      mount("/data/", "xfs", "/dev/sdc1", true),
      mount("/", "overlay", "overlay"),
      mount("/home", "ext4", "/dev/sda2"),
      mount("/mnt/usb", "exfat", "/dev/sdd1"),
  };
  struct Expected {
    const char* root;
    DriveKind kind;
  };
  // Sorted by root, each root once, "/data/" without its separator. The overlay on "/" stays while
  // the one under /var/lib goes. The removable flag alone does not decide the kind: STICK is
  // Removable without it, /mnt/usb without it is Fixed.
  const Expected expected[] = {
      {"/", DriveKind::Fixed},
      {"/data", DriveKind::Removable},
      {"/home", DriveKind::Fixed},
      {"/media/u/STICK", DriveKind::Removable},
      {"/mnt/usb", DriveKind::Fixed},
      {"/run/media/u/DISC", DriveKind::CdRom},
  };
  std::vector<Drive> drives = buildDriveList(mounts);
  // Must stop the test on a mismatch, since the loop indexes expected by the size of drives.
  ASSERT_EQ(drives.size(), std::size(expected));
  for (size_t i = 0; i < drives.size(); ++i) {
    EXPECT_EQ(drives[i].root, expected[i].root) << "row " << i;
    EXPECT_EQ(drives[i].kind, expected[i].kind) << expected[i].root;
  }
}

TEST(SystemDrivesTest, RootIsListedEvenWhenNotReported) {
  std::vector<Drive> drives = buildDriveList({});
  ASSERT_EQ(drives.size(), 1u);
  EXPECT_EQ(drives[0].root, "/");
  EXPECT_EQ(static_cast<int>(drives[0].kind), 3);
}
