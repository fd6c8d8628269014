#!/usr/bin/env python3
"""Prints which source folders include which, and fails when folders include each other.

The folders checked are the build's layers: each engine folder (src/platform/NAME) and each
game area (src/core, src/shared, src/vehicle, …). An edge A -> B means some file in A includes
a header in B. Inside a game area, which is one library, cycles between its subfolders are
listed as notes.

  tools/layers/folder_graph.py [--src DIR] [--quiet]

Exits 1 and names the folders and includes of every cycle between layers.
"""
import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)
SOURCE_SUFFIXES = (".h", ".hpp", ".cpp")


def layer_of(relative_path):
    parts = relative_path.split("/")[:-1]
    if not parts:
        return None  # main.cpp
    depth = 2 if parts[0] == "platform" else 1
    return "/".join(parts[:depth])


def subfolder_of(relative_path):
    parts = relative_path.split("/")[:-1]
    return "/".join(parts[:2]) if len(parts) > 1 else None  # files at an area's top serve all of it


def include_edges(src, folder_of):
    edges = {}
    for root, _, files in os.walk(src):
        for name in files:
            if not name.endswith(SOURCE_SUFFIXES):
                continue
            path = os.path.join(root, name)
            source = folder_of(os.path.relpath(path, src).replace(os.sep, "/"))
            if source is None:
                continue
            with open(path, encoding="utf-8") as f:
                text = f.read()
            edges.setdefault(source, set())
            for included in INCLUDE.findall(text):
                if not os.path.exists(os.path.join(src, included)):
                    continue  # a header beside the file or outside src/
                target = folder_of(included)
                if target and target != source:
                    edges[source].add(target)
    return edges


def strongly_connected(edges):
    """Tarjan's algorithm; answers the components with more than one folder."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    counter = [0]

    def visit(node):
        index[node] = low[node] = counter[0]
        counter[0] += 1
        stack.append(node)
        on_stack.add(node)
        for nxt in sorted(edges.get(node, ())):
            if nxt not in index:
                visit(nxt)
                low[node] = min(low[node], low[nxt])
            elif nxt in on_stack:
                low[node] = min(low[node], index[nxt])
        if low[node] == index[node]:
            component = []
            while True:
                top = stack.pop()
                on_stack.discard(top)
                component.append(top)
                if top == node:
                    break
            if len(component) > 1:
                found.append(sorted(component))

    sys.setrecursionlimit(10000)
    for node in sorted(edges):
        if node not in index:
            visit(node)
    return found


def print_cycles(edges, heading, stream):
    cycles = strongly_connected(edges)
    for cycle in cycles:
        print(f"{heading}: {' <-> '.join(cycle)}", file=stream)
        for a in cycle:
            for b in sorted(edges[a] & set(cycle)):
                print(f"  {a} includes {b}", file=stream)
    return cycles


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--src", default=os.path.join(here, "..", "..", "src"))
    parser.add_argument("--quiet", action="store_true", help="print only cycles")
    args = parser.parse_args()
    src = os.path.normpath(args.src)
    layers = include_edges(src, layer_of)
    if not args.quiet:
        for folder in sorted(layers):
            print(f"{folder} -> {', '.join(sorted(layers[folder])) or '(nothing)'}")
    failed = print_cycles(layers, "cycle between layers", sys.stderr)
    inside = include_edges(src, subfolder_of)
    same_area = {a: {b for b in bs if b.split("/")[0] == a.split("/")[0]}
                 for a, bs in inside.items() if not a.startswith("platform")}
    print_cycles(same_area, "note: subfolders of one area include each other", sys.stdout)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
