#pragma once
// The drive list of the file windows: the mounted volumes a user would browse. "/" comes first,
// then the other volumes in the order of their mount points.
//
// Which mounts are drives: the root always; otherwise a mount whose file system holds the
// user's files on a local device. Left out are
//  - kernel and pseudo file systems (proc, sysfs, devpts, cgroup, debugfs, ...),
//  - memory file systems (tmpfs, ramfs: including /tmp and /run), as RAM disks never were drives,
//  - network file systems (nfs, cifs, sshfs, ...), as remote drives never were listed,
//  - read-only program images (squashfs snaps) and container layers (overlay away from "/"),
//  - mounts below /proc, /sys, /dev, /run (except /run/media, where removable media appear),
//    /boot, /snap and /var/lib, which hold the system's own business,
//  - mount points that are not folders (single files bound into a container).
// A mount point seen twice is listed once.

#include <string>
#include <vector>

// The values are those of the drive types the file windows know.
enum class DriveKind { Removable = 2, Fixed = 3, CdRom = 5 };

struct Drive {
  std::string root;   // the mount point, "/" first; no trailing separator except for "/"
  std::string label;  // the volume's name, may be empty
  DriveKind kind = DriveKind::Fixed;
};

// What the system says about one mount, as the rules above need it.
struct MountInfo {
  std::string root;            // mount point
  std::string fileSystemType;  // "ext4", "iso9660", "tmpfs", ...
  std::string device;          // "/dev/sdb1", or the pseudo device name
  std::string label;
  bool removableDevice = false;  // the block device says it is removable
  bool rootIsFolder = true;
};

// The rules applied to a list of mounts (kept apart from the system so that they can be tried).
std::vector<Drive> buildDriveList(const std::vector<MountInfo>& mounts);

// The drive list of this machine now.
std::vector<Drive> driveList();
