#!/usr/bin/env python3
"""Packs the release archive so that the same files give the same bytes.

pack.py ARCHIVE EPOCH NAME=PATH...

Every entry carries the time EPOCH (seconds since 1970, UTC), fixed
permissions and no extra fields, in name order. Entries named *.txt are
text: their line ends become CRLF, as Windows editors expect.
"""
import sys
import time
import zipfile


def main():
    archive, epoch, *entries = sys.argv[1:]
    # A zip time has two-second steps and starts in 1980.
    stamp = time.gmtime(max(int(epoch), 315532800))[:6]
    with zipfile.ZipFile(archive, "w") as out:
        for name, path in sorted(entry.split("=", 1) for entry in entries):
            with open(path, "rb") as source:
                data = source.read()
            if name.endswith(".txt"):
                data = data.replace(b"\r\n", b"\n").replace(b"\n", b"\r\n")
            info = zipfile.ZipInfo(name, date_time=stamp)
            info.create_system = 3  # Unix, so that the permissions below count
            info.external_attr = (0o100755 if name.endswith(".exe") else 0o100644) << 16
            info.compress_type = zipfile.ZIP_DEFLATED
            out.writestr(info, data, compresslevel=9)


if __name__ == "__main__":
    main()
