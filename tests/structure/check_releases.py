# SPDX-License-Identifier: MIT
"""The releases as every place names them: CHANGELOG.md's released sections (newest first), the
AppStream metainfo's <releases> and CMake's project version, which must be the newest release or
come after it. Prints each difference and exits 1 when there is one."""

import pathlib
import re
import sys
import xml.etree.ElementTree as ElementTree

ROOT = pathlib.Path(__file__).resolve().parents[2]
SECTION = re.compile(r"^## \[(\d+\.\d+\.\d+)\] - (\d{4}-\d{2}-\d{2})$", re.M)


def changelog():
    return SECTION.findall((ROOT / "CHANGELOG.md").read_text(encoding="utf-8"))


def metainfo():
    tree = ElementTree.parse(ROOT / "data" / "io.github.pikorino.pikorino.metainfo.xml")
    return [(r.get("version"), r.get("date")) for r in tree.getroot().iter("release")]


def project_version():
    text = (ROOT / "CMakeLists.txt").read_text(encoding="utf-8")
    return re.search(r"project\(\s*\w+\s+VERSION\s+([\d.]+)", text).group(1)


def main():
    problems = []
    released = changelog()
    if not released:
        problems.append("CHANGELOG.md names no release")
    if metainfo() != released:
        problems.append(f"metainfo releases {metainfo()} differ from CHANGELOG.md's {released}")
    version = project_version()
    numbers = lambda v: tuple(map(int, v.split(".")))
    if released and numbers(version) < numbers(released[0][0]):
        problems.append(f"CMake's version {version} is older than the newest release "
                        f"{released[0][0]}")
    for problem in problems:
        print(problem)
    return 1 if problems else 0


sys.exit(main())
