#!/usr/bin/env python3
"""Checks that every event-bus name in the game code comes from an event-name header.

Each game layer names its bus events once, as constants in its header of event names
(src/core/core_events.h, src/vehicle/vehicle_events.h, ...), so a misspelt name is a compile
error. This script fails on what the compiler cannot see:

  - a call to the bus (Send, WaitSend, AddEvent, ContainsEvent, RemoveEvent, ListenerCount,
    OwedSends, and the layers' own Send helpers) whose event name holds a string literal;
  - the same string named by two constants, in one header or in two;
  - a constant elsewhere that spells out again a name one of those headers holds (whole names,
    not the prefixes and suffixes names are built from).

  tools/events/check_event_names.py [--src DIR] [--quiet]

Names each file and line at fault and exits 1.
"""
import argparse
import os
import re
import sys

HEADER = re.compile(r"(^|/)[a-z_]*events\.h$")
CONSTANT = re.compile(r'(?:constexpr\s+(?:const\s+)?|const\s+)char\s*(?:\*\s*(?:const\s+)?(?P<name>k\w+)|(?P<array>k\w+)\s*\[\s*\])\s*=\s*"(?P<value>[^"]*)"\s*;')
# The event-name argument is the first of these calls and the second of the registrations.
FIRST_ARGUMENT = re.compile(r"\b(Send\w*|WaitSend|ListenerCount|OwedSends)\s*\(")
SECOND_ARGUMENT = re.compile(r"\b(AddEvent|ContainsEvent|RemoveEvent)\s*\(")
SOURCE_SUFFIXES = (".h", ".cpp")
AREAS = ("core", "shared", "vehicle", "level", "mechanisms", "tutorial", "garage", "game")
# Areas whose calls are checked (the headers are read from every area).
CHECKED = AREAS


def strip_comments(text):
    """Blanks // comments (outside string literals), keeping line numbers."""
    out = []
    for line in text.split("\n"):
        in_string = False
        cut = len(line)
        i = 0
        while i < len(line):
            c = line[i]
            if c == "\\" and in_string:
                i += 2
                continue
            if c == '"':
                in_string = not in_string
            elif not in_string and line.startswith("//", i):
                cut = i
                break
            i += 1
        out.append(line[:cut])
    return "\n".join(out)


def arguments(text, open_paren):
    """The top-level arguments of the call whose '(' is at open_paren."""
    depth, start, args = 0, open_paren + 1, []
    i = open_paren
    in_string = False
    while i < len(text):
        c = text[i]
        if in_string:
            if c == "\\":
                i += 1
            elif c == '"':
                in_string = False
        elif c == '"':
            in_string = True
        elif c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
            if depth == 0:
                args.append(text[start:i])
                return args
        elif c == "," and depth == 1:
            args.append(text[start:i])
            start = i + 1
        i += 1
    return args


def literal_event_names(text):
    """(line, call) for every bus call whose event name holds a string literal."""
    found = []
    for pattern, index in ((FIRST_ARGUMENT, 0), (SECOND_ARGUMENT, 1)):
        for match in pattern.finditer(text):
            args = arguments(text, match.end() - 1)
            if len(args) > index and '"' in args[index]:
                line = text.count("\n", 0, match.start()) + 1
                found.append((line, match.group(1)))
    return found


def source_files(src):
    for area in AREAS:
        for root, _, files in os.walk(os.path.join(src, area)):
            for name in sorted(files):
                if name.endswith(SOURCE_SUFFIXES):
                    yield os.path.join(root, name)


def is_part(constant):
    """Prefixes and suffixes are short words that other strings may spell too."""
    return constant.endswith(("Prefix", "Suffix"))


def check(src):
    faults, names, others = [], {}, []
    for path in source_files(src):
        relative = os.path.relpath(path, src)
        with open(path, encoding="utf-8") as f:
            text = strip_comments(f.read())
        if not HEADER.search(relative):
            if relative.split(os.sep)[0] in CHECKED:
                others.append((relative, text))
            continue
        for match in CONSTANT.finditer(text):
            where = f"{relative}:{text.count(chr(10), 0, match.start()) + 1}"
            if match.group("value") in names:
                faults.append(f'{where}: "{match.group("value")}" is already named at {names[match.group("value")][0]}')
            else:
                names[match.group("value")] = (where, is_part(match.group("name") or match.group("array")))
    for relative, text in others:
        for line, call in literal_event_names(text):
            faults.append(f"{relative}:{line}: {call} names an event with a string literal; "
                          "use a constant from the layer's events header")
        for match in CONSTANT.finditer(text):
            if match.group("value") in names and not names[match.group("value")][1]:
                line = text.count("\n", 0, match.start()) + 1
                faults.append(f'{relative}:{line}: "{match.group("value")}" is the event name of {names[match.group("value")][0]}; '
                              "use that constant")
    return faults, names


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--src", default=os.path.join(here, "..", "..", "src"))
    parser.add_argument("--quiet", action="store_true", help="print only faults")
    options = parser.parse_args()
    faults, names = check(os.path.normpath(options.src))
    for fault in faults:
        print(fault)
    if faults:
        print(f"check_event_names: {len(faults)} fault(s)", file=sys.stderr)
        return 1
    if not options.quiet:
        print(f"check_event_names: {len(names)} event names, none written as a literal")
    return 0


if __name__ == "__main__":
    sys.exit(main())
