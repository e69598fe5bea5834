#!/usr/bin/env python3
"""Usage: fix-package.py EPOCH PACKAGE

Gives a package CPack made the form that its contents alone decide. CPack
takes its members in the order the file system lists the staged folder,
which differs from one file system to another, and:
- a zip is written again with the same members, folders and modes, in name
  order, each dated EPOCH (in UTC) and with no extra fields, where CPack's
  zip writer stores the builder's user and group ids and local times;
- a .deb's tar archives are written again in name order, its list of
  checksums sorted and its installed size counted from its files alone,
  and its members get the mode 0644, where CPack gives them the builder's
  umask.
"""
import gzip
import io
import re
import shutil
import sys
import tarfile
import time
import zipfile

AR_MAGIC = b"!<arch>\n"
AR_HEADER_SIZE = 60
AR_MODE = slice(40, 48)
AR_SIZE = slice(48, 58)


def rewrite_zip(epoch, path):
    date_time = time.gmtime(epoch)[:6]
    rewritten = path + ".rewritten"
    with zipfile.ZipFile(path) as source, zipfile.ZipFile(rewritten, "w") as target:
        for member in sorted(source.infolist(), key=lambda info: info.filename):
            info = zipfile.ZipInfo(member.filename, date_time)
            info.create_system = 3  # Unix, so that unzip reads the modes
            info.external_attr = member.external_attr
            info.compress_type = zipfile.ZIP_STORED if member.is_dir() else zipfile.ZIP_DEFLATED
            target.writestr(info, source.read(member), compresslevel=9)
    shutil.move(rewritten, path)


def read_tar_gz(data):
    """The members of the gzipped tar archive DATA in name order, each with
    its content."""
    with tarfile.open(fileobj=io.BytesIO(data), mode="r:gz") as archive:
        members = sorted(archive.getmembers(), key=lambda info: info.name)
        return [(member, archive.extractfile(member).read() if member.isfile() else b"")
                for member in members]


def write_tar_gz(epoch, members):
    output = io.BytesIO()
    with tarfile.open(fileobj=output, mode="w", format=tarfile.GNU_FORMAT) as archive:
        for member, content in members:
            member.size = len(content)
            archive.addfile(member, io.BytesIO(content))
    return gzip.compress(output.getvalue(), compresslevel=9, mtime=epoch)


def installed_size(members):
    """The installed size in KiB, counted as dpkg-gencontrol counts it:
    CPack adds up the sizes the file system gives, folders' included."""
    return sum((member.size + 1023) // 1024 if member.isfile() else 1 for member, _ in members)


def fixed_control(members, size):
    fixed = []
    for member, content in members:
        if member.name == "./md5sums":
            lines = content.decode().splitlines(keepends=True)
            content = "".join(sorted(lines, key=lambda line: line.split(None, 1)[1])).encode()
        elif member.name == "./control":
            content = re.sub(rb"^Installed-Size: .*$", b"Installed-Size: %d" % size, content,
                             flags=re.MULTILINE)
        fixed.append((member, content))
    return fixed


def rewrite_deb(epoch, path):
    with open(path, "rb") as deb:
        archive = deb.read()
    if not archive.startswith(AR_MAGIC):
        sys.exit(f"{path}: not an ar archive")
    members = []
    offset = len(AR_MAGIC)
    while offset < len(archive):
        header = bytearray(archive[offset:offset + AR_HEADER_SIZE])
        size = int(header[AR_SIZE])
        members.append((header, archive[offset + AR_HEADER_SIZE:offset + AR_HEADER_SIZE + size]))
        offset += AR_HEADER_SIZE + size + size % 2
    names = [header[:16].rstrip(b" /").decode() for header, _ in members]
    data = read_tar_gz(members[names.index("data.tar.gz")][1])
    control = fixed_control(read_tar_gz(members[names.index("control.tar.gz")][1]),
                            installed_size(data))
    contents = {"control.tar.gz": write_tar_gz(epoch, control),
                "data.tar.gz": write_tar_gz(epoch, data)}
    rewritten = bytearray(AR_MAGIC)
    for name, (header, content) in zip(names, members):
        content = contents.get(name, content)
        header[AR_MODE] = b"100644".ljust(AR_MODE.stop - AR_MODE.start)
        header[AR_SIZE] = str(len(content)).encode().ljust(AR_SIZE.stop - AR_SIZE.start)
        rewritten += header + content + b"\n" * (len(content) % 2)
    with open(path, "wb") as deb:
        deb.write(rewritten)


if __name__ == "__main__":
    package = sys.argv[2]
    if package.endswith(".zip"):
        rewrite_zip(int(sys.argv[1]), package)
    elif package.endswith(".deb"):
        rewrite_deb(int(sys.argv[1]), package)
