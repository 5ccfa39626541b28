#!/usr/bin/env python3
"""Runs clang-tidy 19 over the sources of a compile database that lie under the given paths, as tools/tidy.sh asks.

A source is checked again only when something that decides its findings differs from a run that found it clean: the
bytes of every file that it reads (the source, each header, the headers of its precompiled header, as the dependency
scanner finds them this run), its command line, the command line of its precompiled header, the configuration and
clang-tidy's version. Only a clean result is remembered, so a finding is reported on every run until it is gone. Paths
under the root are remembered without the root, so that every clone of the project shares what is remembered; whether
clang-tidy's header filter takes a header is part of what is remembered of it.

Usage: tidy-sources.py ROOT DATABASE_FOLDER CONFIG JOBS CACHE_FOLDER PATH...
It prints clang-tidy's output, and says on standard error how many sources it checked. It fails where clang-tidy or
the dependency scanner fails."""
import concurrent.futures
import hashlib
import json
import os
import re
import shlex
import subprocess
import sys
import tempfile

import yaml

TIDY = "clang-tidy-19"
SCANNER = "clang-scan-deps-19"
FINDING = re.compile(r": (warning|error): ")


def output_of(command, directory):
    """The object that a compile command writes, as an absolute path."""
    words = shlex.split(command)
    return os.path.normpath(os.path.join(directory, words[words.index("-o") + 1]))


def precompiled_header_of(words, directory, made_by):
    """The index in words of the header that the command includes, and the precompiled header that clang's driver
    takes in its place: the one beside it, where the build makes one."""
    for index in range(len(words) - 1):
        if words[index] == "-include":
            pch = os.path.normpath(os.path.join(directory, words[index + 1])) + ".pch"
            if pch in made_by:
                return index, pch
    return None, None


def without_precompiled_header(entry, made_by):
    """The command with its precompiled header left out: it then reads the headers that the precompiled one holds."""
    words = shlex.split(entry["command"])
    index, _ = precompiled_header_of(words, entry["directory"], made_by)
    if index is None:
        return words
    # Past the driver, which would take the precompiled header.
    return words[:index] + ["-Xclang", "-include", "-Xclang"] + words[index + 1 :]


def dependencies(entries, made_by, jobs):
    """Every file that each entry's source reads, keyed by the entry's object, in the order that the scanner gives."""
    scanned = [
        {"directory": entry["directory"], "file": entry["file"], "arguments": without_precompiled_header(entry, made_by)}
        for entry in entries
    ]
    with tempfile.NamedTemporaryFile("w", suffix=".json") as database:
        json.dump(scanned, database)
        database.flush()
        result = subprocess.run([SCANNER, f"-compilation-database={database.name}", "-j", str(jobs), "-format=make"],
                                capture_output=True, text=True)
    if result.returncode != 0:
        sys.stderr.write(result.stderr)
        sys.exit(f"tools/tidy-sources.py: {SCANNER} failed")
    found = {}
    # Make's rules, one for each object: "OBJECT: FILE \", with a file or more on each continued line.
    text = result.stdout.replace("\\\n", " ")
    for line in text.splitlines():
        target, colon, files = line.partition(": ")
        if not colon:
            continue
        names = [name.replace("\\ ", " ") for name in re.findall(r"(?:\\ |[^ ])+", files)]
        found[target] = names
    return found


class Key:
    def __init__(self, root, config, header_filter):
        self.root = root
        self.header_filter = re.compile(header_filter) if header_filter else None
        version = subprocess.run([TIDY, "--version"], capture_output=True, text=True, check=True).stdout
        with open(config, "rb") as file:
            self.common = hashlib.sha256(version.encode() + b"\0" + file.read()).hexdigest()
        self.files = {}

    def relative(self, text):
        return text.replace(self.root + os.sep, "<root>/")

    def of_file(self, path):
        if path not in self.files:
            with open(path, "rb") as file:
                content = hashlib.sha256(file.read()).hexdigest()
            taken = bool(self.header_filter and self.header_filter.search(path))
            self.files[path] = f"{self.relative(path)} {int(taken)} {content}"
        return self.files[path]

    def of(self, commands):
        """The key of a source from each of its commands, with the files that it reads and its precompiled header's
        command."""
        digest = hashlib.sha256()
        digest.update(self.common.encode() + b"\0")
        for entry, files, pch_command in commands:
            for part in [self.relative(entry["directory"]), self.relative(entry["command"]),
                         self.relative(pch_command or "")]:
                digest.update(part.encode() + b"\0")
            for path in files:
                digest.update(self.of_file(os.path.normpath(os.path.join(entry["directory"], path))).encode() + b"\0")
        return digest.hexdigest()


def main():
    root, folder, config, jobs, cache = sys.argv[1:6]
    wanted = [os.path.abspath(path) for path in sys.argv[6:]]
    jobs = int(jobs)
    database = os.path.join(folder, "compile_commands.json")
    with open(database) as file:
        everything = json.load(file)
    made_by = {output_of(entry["command"], entry["directory"]): entry["command"] for entry in everything}

    # A source that two targets compile is checked once, as each of them compiles it.
    sources = {}
    for entry in everything:
        source = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
        if any(source == path or source.startswith(path + os.sep) for path in wanted):
            sources.setdefault(source, []).append(entry)
    if not sources:
        sys.exit(f"tools/tidy.sh: the build compiles nothing under {' '.join(sys.argv[6:])}")

    with open(config) as file:
        header_filter = yaml.safe_load(file).get("HeaderFilterRegex", "")
    key = Key(root, config, header_filter)
    scanned = dependencies([entry for entries in sources.values() for entry in entries], made_by, jobs)

    def inputs(entry):
        words = shlex.split(entry["command"])
        objects = words[words.index("-o") + 1]
        if objects not in scanned:
            sys.exit(f"tools/tidy-sources.py: {SCANNER} gave nothing for {entry['file']}")
        _, pch = precompiled_header_of(words, entry["directory"], made_by)
        return entry, scanned[objects], made_by[pch] if pch else None

    def check(item):
        source, entries = item
        name = key.of([inputs(entry) for entry in entries])
        remembered = os.path.join(cache, name[:2], name[2:])
        if os.path.exists(remembered):
            os.utime(remembered)
            return None
        result = subprocess.run([TIDY, "-p", folder, f"--config-file={config}", "-quiet", source],
                                cwd=entries[0]["directory"], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                text=True)
        if result.returncode == 0 and not FINDING.search(result.stdout):
            os.makedirs(os.path.dirname(remembered), exist_ok=True)
            open(remembered, "w").close()
        return result

    failed = False
    checked = 0
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        for result in pool.map(check, sources.items()):
            if result is None:
                continue
            checked += 1
            sys.stdout.write(result.stdout)
            failed |= result.returncode != 0
    print(f"tools/tidy.sh: {checked} of {len(sources)} sources checked, the rest found clean before with the same "
          "inputs", file=sys.stderr)
    sys.exit(1 if failed else 0)


main()
