#!/usr/bin/env python3
"""Usage: fix-package.py EPOCH PACKAGE

Gives a package CPack made the form that its contents alone decide:
- a zip is written again with the same members, folders and modes, in name
  order, each dated EPOCH (in UTC) and with no extra fields, where CPack's
  zip writer stores the builder's user and group ids and local times;
- a .deb's members (debian-binary, control.tar.gz, data.tar.gz) get the
  mode 0644, where CPack gives them the builder's umask.
"""
import shutil
import sys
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


def fix_deb_modes(path):
    with open(path, "r+b") as deb:
        if deb.read(len(AR_MAGIC)) != AR_MAGIC:
            sys.exit(f"{path}: not an ar archive")
        while header := deb.read(AR_HEADER_SIZE):
            start = deb.tell() - AR_HEADER_SIZE
            deb.seek(start + AR_MODE.start)
            deb.write(b"100644".ljust(AR_MODE.stop - AR_MODE.start))
            size = int(header[AR_SIZE])
            deb.seek(start + AR_HEADER_SIZE + size + size % 2)


if __name__ == "__main__":
    package = sys.argv[2]
    if package.endswith(".zip"):
        rewrite_zip(int(sys.argv[1]), package)
    elif package.endswith(".deb"):
        fix_deb_modes(package)
