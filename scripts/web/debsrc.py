#!/usr/bin/env python3
"""Prints a deb-src list for the distribution's own suites, made from the system's apt sources.

The web libraries are built from Debian's source packages. The system's lists are not touched:
the list printed here is kept beside the build, with an apt state of its own. Only entries of
the running release's suites (its codename, alone or with a suffix such as -updates or
-security) are taken, so third-party repositories that serve no sources stay out; their
signing options are kept.
"""
import glob
import os
import re
import sys


def codename():
    with open("/etc/os-release", encoding="utf-8") as f:
        for line in f:
            key, _, value = line.strip().partition("=")
            if key == "VERSION_CODENAME":
                return value.strip('"')
    sys.exit("debsrc: /etc/os-release names no VERSION_CODENAME")


def one_line_entries(path):
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].strip()
            m = re.match(r"^deb\s+(\[[^\]]*\]\s+)?(\S+)\s+(\S+)\s+(.*)$", line)
            if m:
                options = (m.group(1) or "").strip()
                yield options, m.group(2), m.group(3), m.group(4).split()


def deb822_entries(path):
    with open(path, encoding="utf-8") as f:
        stanzas = re.split(r"\n\s*\n", f.read())
    for stanza in stanzas:
        fields = {}
        key = None
        for line in stanza.splitlines():
            if line.startswith("#"):
                continue
            if line[:1].isspace() and key:
                fields[key] += " " + line.strip()
                continue
            key, _, value = line.partition(":")
            key = key.strip().lower()
            fields[key] = value.strip()
        if "deb" not in fields.get("types", "").split() or fields.get("enabled", "yes") == "no":
            continue
        signed = fields.get("signed-by", "")
        options = f"[signed-by={signed}]" if signed and "\n" not in signed and " " not in signed else ""
        for uri in fields.get("uris", "").split():
            for suite in fields.get("suites", "").split():
                yield options, uri, suite, fields.get("components", "").split()


def main():
    release = codename()
    entries = []
    for path in ["/etc/apt/sources.list"] + sorted(glob.glob("/etc/apt/sources.list.d/*.list")):
        if os.path.exists(path):
            entries += one_line_entries(path)
    for path in sorted(glob.glob("/etc/apt/sources.list.d/*.sources")):
        entries += deb822_entries(path)
    seen = set()
    for options, uri, suite, components in entries:
        if suite != release and not suite.startswith(release + "-") or "main" not in components:
            continue
        line = " ".join(filter(None, ["deb-src", options, uri, suite, "main"]))
        if line not in seen:
            seen.add(line)
            print(line)
    if not seen:
        sys.exit(f"debsrc: no apt source of the {release} release's suites to take sources from")


if __name__ == "__main__":
    main()
