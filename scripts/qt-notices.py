#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Qelvaran developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the notices of the third-party code in a static Qt build.

Usage: qt-notices.py SOURCE BUILD PREFIX

Qt names the third-party code it carries in qt_attribution.json files. Which of it went into
which member of which installed library is read from the build itself: the files each object
was compiled from (Ninja's dependency log) and the members of each installed archive. Writes
PREFIX/share/qt-notices/notices/ID.txt, one notice per piece of code that was compiled, and
PREFIX/share/qt-notices/members.tsv: archive, member, and the notices that member needs.
"""

import json
import os
import re
import subprocess
import sys
from collections import defaultdict
from pathlib import Path


SOURCE_SUFFIXES = {".c", ".cc", ".cpp", ".cxx"}


def attribution_entries(source):
    """Every attribution entry with what it covers: files named by the entry (Path or Files,
    headers included), or else every source file in the entry's folder."""
    for json_file in sorted(source.rglob("qt_attribution.json")):
        base = json_file.parent
        # Qt's attribution files break long strings over lines.
        data = json.loads(json_file.read_text(encoding="utf-8"), strict=False)
        for entry in data if isinstance(data, list) else [data]:
            named = [entry["Path"]] if "Path" in entry else []
            named += entry.get("Files", "").split()
            files = {(base / name).resolve() for name in named}
            folders = {path for path in files if path.is_dir()} or (set() if named else {base})
            yield base, entry, files - folders, folders


def covers(files, folders, dep):
    return dep in files or (dep.suffix in SOURCE_SUFFIXES and
                            any(folder in dep.parents for folder in folders))


def notice_text(base, entry):
    lines = [entry["Name"]]
    if entry.get("Copyright"):
        lines += ["", entry["Copyright"].strip()]
    lines += ["", "Licence: " + entry.get("License", entry.get("LicenseId", "")).strip()]
    licence_files = entry.get("LicenseFiles") or (
        [entry["LicenseFile"]] if entry.get("LicenseFile") else [])
    for name in licence_files:
        lines += ["", (base / name).read_text(encoding="utf-8", errors="replace").rstrip()]
    return "\n".join(lines) + "\n"


def compiled_objects(build):
    """Each object of the build with the source files it was compiled from."""
    log = subprocess.run(["ninja", "-C", str(build), "-t", "deps"], check=True,
                         capture_output=True, text=True).stdout
    objects = defaultdict(set)
    current = None
    for line in log.splitlines():
        header = re.match(r"^(\S.*\.obj): #deps", line)
        if header:
            current = header.group(1)
        elif line.strip() and current:
            objects[current].add((build / line.strip()).resolve())
    return objects


def archive_members(prefix):
    members = {}
    for archive in sorted(prefix.rglob("*.a")):
        listing = subprocess.run(["x86_64-w64-mingw32-ar", "t", str(archive)], check=True,
                                 capture_output=True, text=True).stdout
        members[archive.name] = set(listing.split())
    return members


def target_of(obj):
    """An object of target T sits in .../CMakeFiles/T.dir/."""
    target = re.search(r"CMakeFiles/([^/]+)\.dir/", obj)
    return target.group(1) if target else None


def main(source, build, prefix):
    entries = list(attribution_entries(source))
    objects = compiled_objects(build)
    archives = archive_members(prefix)

    # A target's archive is the installed one that holds the most of its members.
    by_target = defaultdict(set)
    for obj in objects:
        by_target[target_of(obj)].add(os.path.basename(obj))
    by_target.pop(None, None)
    archive_of = {}
    for target, names in by_target.items():
        best = max(archives, key=lambda a: len(archives[a] & names), default=None)
        if best and archives[best] & names:
            archive_of[target] = best

    out = prefix / "share" / "qt-notices"
    (out / "notices").mkdir(parents=True, exist_ok=True)
    covering = {}  # each compiled file read once: the entries that cover it

    def entries_covering(dep):
        if dep not in covering:
            covering[dep] = {entry["Id"] for _, entry, files, folders in entries
                             if covers(files, folders, dep)}
        return covering[dep]

    rows = []
    used = set()
    for obj, deps in sorted(objects.items()):
        needed = sorted(set().union(*(entries_covering(dep) for dep in deps)))
        if not needed:
            continue
        archive = archive_of.get(target_of(obj))
        if archive is None:
            # Built but not installed as a library member (a tool, or a test of Qt's own).
            continue
        rows.append(f"{archive}\t{os.path.basename(obj)}\t{' '.join(needed)}")
        used.update(needed)
    for base, entry, _, _ in entries:
        if entry["Id"] in used:
            (out / "notices" / f"{entry['Id']}.txt").write_text(notice_text(base, entry),
                                                               encoding="utf-8")
    (out / "members.tsv").write_text("\n".join(rows) + "\n", encoding="utf-8")
    print(f"{len(used)} notices for {len(rows)} library members", file=sys.stderr)


if __name__ == "__main__":
    main(*(Path(arg).resolve() for arg in sys.argv[1:4]))
