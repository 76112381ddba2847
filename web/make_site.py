#!/usr/bin/env python3
"""Packs the web page into the site folder beside the program the web build linked there.

Copies the page's files in, with the decoded sizes the progress bar counts and the list and
version of the files the service worker caches filled in; turns the icons' PAM pictures into
PNG files; then writes each compressible file's gzip and brotli forms beside it (name.gz,
name.br), so a server can send them as they are.

Usage: make_site.py --page DIR --icons DIR --site DIR [--brotli PATH]
"""

import argparse
import gzip
import hashlib
import json
import struct
import subprocess
import sys
import zlib
from pathlib import Path

PAGE_FILES = ["index.html", "glue.js", "manifest.webmanifest"]
PROGRAM_FILES = ["glidefire.js", "glidefire.wasm", "glidefire.data"]
ICON_SIZES = [192, 512]
COMPRESSED = {".html", ".js", ".wasm", ".data", ".webmanifest", ".json"}


def read_pam(path):
    data = path.read_bytes()
    end = data.index(b"ENDHDR\n") + len(b"ENDHDR\n")
    fields = dict(line.split(" ", 1) for line in data[:end].decode().splitlines()[1:-1])
    width, height = int(fields["WIDTH"]), int(fields["HEIGHT"])
    if fields["DEPTH"] != "4" or len(data) - end != width * height * 4:
        raise ValueError(f"{path}: not an RGBA picture of {width} x {height}")
    return width, height, data[end:]


def png(width, height, rgba):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    rows = b"".join(b"\0" + rgba[y * width * 4:(y + 1) * width * 4] for y in range(height))
    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")


def write_if_changed(path, data):
    if not path.exists() or path.read_bytes() != data:
        path.write_bytes(data)


def compress(path, brotli):
    data = path.read_bytes()
    for old in (path.with_name(path.name + ".gz"), path.with_name(path.name + ".br")):
        old.unlink(missing_ok=True)
    packed = gzip.compress(data, compresslevel=9, mtime=0)
    if len(packed) < len(data):
        path.with_name(path.name + ".gz").write_bytes(packed)
    if brotli:
        out = path.with_name(path.name + ".br")
        subprocess.run([brotli, "--quality=11", "--force", "--output=" + str(out), str(path)], check=True)
        if out.stat().st_size >= len(data):
            out.unlink()


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--page", type=Path, required=True)
    parser.add_argument("--icons", type=Path, required=True)
    parser.add_argument("--site", type=Path, required=True)
    parser.add_argument("--brotli")
    args = parser.parse_args()
    site = args.site
    for name in PROGRAM_FILES:
        if not (site / name).is_file():
            print(f"make_site: {site / name} is missing: link the page's program first", file=sys.stderr)
            return 1

    for size in ICON_SIZES:
        write_if_changed(site / f"icon-{size}.png", png(*read_pam(args.icons / f"icon-{size}.pam")))
    sizes = {name: (site / name).stat().st_size for name in ("glidefire.wasm", "glidefire.data")}
    for name in PAGE_FILES:
        text = (args.page / name).read_text(encoding="utf-8")
        if name == "glue.js":
            text = text.replace('"@SIZES@"', json.dumps(sizes))
        write_if_changed(site / name, text.encode("utf-8"))

    cached = PAGE_FILES + PROGRAM_FILES + [f"icon-{size}.png" for size in ICON_SIZES]
    version = hashlib.sha256()
    for name in cached:
        version.update(name.encode() + b"\0" + (site / name).read_bytes())
    worker = (args.page / "sw.js").read_text(encoding="utf-8")
    worker = worker.replace("@VERSION@", version.hexdigest()[:16]).replace('"@FILES@"', json.dumps(["./"] + cached))
    write_if_changed(site / "sw.js", worker.encode("utf-8"))

    total = {"plain": 0, "gzip": 0, "brotli": 0}
    for name in cached + ["sw.js"]:
        path = site / name
        if path.suffix in COMPRESSED:
            compress(path, args.brotli)
        size = path.stat().st_size
        gz, br = path.with_name(name + ".gz"), path.with_name(name + ".br")
        total["plain"] += size
        total["gzip"] += gz.stat().st_size if gz.exists() else size
        total["brotli"] += br.stat().st_size if br.exists() else size
    print(f"site: {site}: {total['plain']} bytes, {total['gzip']} gzipped, {total['brotli']} with brotli")
    return 0


if __name__ == "__main__":
    sys.exit(main())
