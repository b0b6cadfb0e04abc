/*
 * Turns the system's mount table into the list of drives. driveList copies what Qt and sysfs
 * report about each volume into MountInfo records, and buildDriveList filters, classifies and
 * sorts them without touching the system itself. No state is kept between calls, so each call
 * reads the mounts afresh.
 */
#include "platform/system/drives.h"

#include <QFileInfo>
#include <QStorageInfo>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

namespace {

// File systems that never hold a user's files as a drive: kernel views, memory, program images,
// container layers and remote shares.
const std::set<std::string>& excludedTypes() {
  static const std::set<std::string> types = {
      // kernel and pseudo file systems
      "proc", "sysfs", "devtmpfs", "devpts", "devfs", "cgroup", "cgroup2", "securityfs", "pstore",
      "debugfs", "tracefs", "configfs", "fusectl", "mqueue", "hugetlbfs", "bpf", "binfmt_misc",
      "autofs", "efivarfs", "rpc_pipefs", "nsfs", "selinuxfs", "fuse.lxcfs", "fuse.gvfsd-fuse",
      "fuse.portal", "none",
      // memory
      "tmpfs", "ramfs",
      // program images and container layers
      "squashfs", "overlay", "aufs",
      // remote shares
      "nfs", "nfs4", "cifs", "smb3", "smbfs", "sshfs", "fuse.sshfs", "9p", "afs", "ceph",
      "glusterfs", "fuse.glusterfs", "davfs", "fuse.rclone", "fuse.s3fs", "lustre"};
  return types;
}

// Matches whole path components: "/media/usb" is below "/media", "/mediathek" is not. The folder
// must come without a trailing separator, since one is added here.
bool isBelow(const std::string& path, const std::string& folder) {
  return path == folder || path.rfind(folder + "/", 0) == 0;
}

bool isSystemMountPoint(const std::string& root) {
  // Must come before the loop, whose "/run" entry would otherwise catch "/run/media/..." too.
  if (isBelow(root, "/run/media")) return false;
  for (const char* folder : {"/proc", "/sys", "/dev", "/run", "/boot", "/snap", "/var/lib"})
    if (isBelow(root, folder)) return true;
  return false;
}

DriveKind kindOf(const MountInfo& mount) {
  // Discs are tested first, because one mounted below /media would otherwise count as Removable.
  if (mount.fileSystemType == "iso9660" || mount.fileSystemType == "udf" ||
      mount.device.rfind("/dev/sr", 0) == 0 || mount.device.rfind("/dev/cdrom", 0) == 0)
    return DriveKind::CdRom;
  // The desktop mounts media the user plugs in below /media or /run/media; many USB disks do
  // not call themselves removable.
  if (mount.removableDevice || isBelow(mount.root, "/media") || isBelow(mount.root, "/run/media"))
    return DriveKind::Removable;
  return DriveKind::Fixed;
}

std::string withoutTrailingSeparator(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

// The kernel's removable flag of a block device; a partition asks the disk it belongs to.
bool isRemovableDevice(const std::string& device) {
  if (device.rfind("/dev/", 0) != 0) return false;
  std::error_code ec;
  // Resolves symbolic links, as sysfs lists devices by kernel name: a /dev/disk/by-uuid link
  // becomes /dev/sdb1, giving "sdb1".
  std::filesystem::path resolved = std::filesystem::canonical(device, ec);
  if (ec) return false;
  std::filesystem::path block = std::filesystem::path("/sys/class/block") / resolved.filename();
  // A partition has no flag of its own. /sys/class/block/sdb1 is a link into the folder of sdb, so
  // the ".." followed by the system leads to sdb/removable; shortening the path as text would lose
  // that.
  for (const std::filesystem::path& flag : {block / "removable", block / ".." / "removable"}) {
    std::ifstream in(flag);
    char value = 0;
    if (in >> value) return value == '1';
  }
  return false;
}

}  // namespace

std::vector<Drive> buildDriveList(const std::vector<MountInfo>& mounts) {
  // Made up front, so "/" is listed even when no mount names it.
  Drive root{"/", {}, DriveKind::Fixed};
  std::vector<Drive> others;
  for (const MountInfo& mount : mounts) {
    std::string path = withoutTrailingSeparator(mount.root);
    // Handled before the filters, so a root on an excluded type such as overlay stays.
    if (path == "/") {
      root.label = mount.label;
      continue;
    }
    if (path.empty() || path[0] != '/' || !mount.rootIsFolder) continue;
    if (excludedTypes().count(mount.fileSystemType) || isSystemMountPoint(path)) continue;
    auto same = [&](const Drive& d) { return d.root == path; };
    // The first mount that passes the filters keeps the path; an excluded one does not claim it.
    if (std::any_of(others.begin(), others.end(), same)) continue;
    others.push_back({path, mount.label, kindOf(mount)});
  }
  std::sort(others.begin(), others.end(),
            [](const Drive& a, const Drive& b) { return a.root < b.root; });
  std::vector<Drive> drives{root};
  drives.insert(drives.end(), others.begin(), others.end());
  return drives;
}

std::vector<Drive> driveList() {
  std::vector<MountInfo> mounts;
  for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
    if (!volume.isValid()) continue;
    MountInfo mount;
    mount.root = volume.rootPath().toStdString();
    mount.fileSystemType = volume.fileSystemType().toStdString();
    mount.device = volume.device().toStdString();
    mount.label = volume.name().toStdString();
    mount.rootIsFolder = QFileInfo(volume.rootPath()).isDir();
    mount.removableDevice = isRemovableDevice(mount.device);
    mounts.push_back(std::move(mount));
  }
  return buildDriveList(mounts);
}
