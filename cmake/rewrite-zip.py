#!/usr/bin/env python3
"""Usage: rewrite-zip.py EPOCH ZIP

Writes ZIP again with the same members, folders and modes, in name order,
each dated EPOCH (in UTC) and with no extra fields: CPack's zip writer
stores the builder's user and group ids, and times in the local time zone.
"""
import shutil
import sys
import time
import zipfile


def rewrite(epoch, path):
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


if __name__ == "__main__":
    rewrite(int(sys.argv[1]), sys.argv[2])
