# SPDX-License-Identifier: MIT
"""Every source, script and CMake file the repository tracks starts with its licence: an SPDX
line first, or right after the #! line. Prints each file without one and exits 1 when there is
one."""

import pathlib
import subprocess
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
TAG = "SPDX-License-Identifier: MIT"


def comment_of(path):
    """The comment that starts the line in this kind of file; None for files that hold no code."""
    if path.suffix in (".cpp", ".h"):
        return "//"
    if path.suffix in (".py", ".cmake", ".sh") or path.name == "CMakeLists.txt":
        return "#"
    with open(path, "rb") as f:
        return "#" if f.read(2) == b"#!" else None


def main():
    tracked = subprocess.run(["git", "-C", str(ROOT), "ls-files", "-z"], capture_output=True,
                             check=True).stdout.decode().split("\0")
    missing = []
    for name in filter(None, tracked):
        path = ROOT / name
        comment = comment_of(path) if path.is_file() else None
        if comment is None:
            continue
        lines = path.read_text(encoding="utf-8").split("\n")
        at = 1 if lines[0].startswith("#!") else 0
        if len(lines) <= at or lines[at] != f"{comment} {TAG}":
            missing.append(name)
    for name in missing:
        print(f"{name}: no \"{TAG}\" line at the top")
    return 1 if missing else 0


sys.exit(main())
