# SPDX-License-Identifier: MIT
"""The tree's layers as the includes show them: folders include only folders below them
(core <- cage <- house, roam, dialogs <- app), rules never include Qt, and the unit tests link
no Qt. Prints every offending include and exits 1 when there is one."""

import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
RANK = {"core": 0, "cage": 1, "house": 2, "roam": 2, "dialogs": 2, "app": 3}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.M)
# Qt's headers: <QWidget>, <QtCore/...>, <qglobal.h>.
QT_HEADER = re.compile(r"^(Q[A-Za-z]|Qt[A-Z]|q[a-z]+\.h$)")


def sources(folder):
    return sorted(p for p in folder.rglob("*") if p.suffix in (".h", ".cpp"))


def is_qt_file(path):
    return "qt" in path.relative_to(ROOT).parts


def problems():
    found = []
    for path in sources(ROOT / "src"):
        area = path.relative_to(ROOT / "src").parts[0]
        for bracket, name in INCLUDE.findall(path.read_text(encoding="utf-8")):
            where = f"{path.relative_to(ROOT)}: {name}"
            if bracket == "<":
                if QT_HEADER.match(name) and not is_qt_file(path):
                    found.append(f"{where}: a rules file includes Qt")
                continue
            parts = name.split("/")
            target = parts[0]
            if target not in RANK:
                found.append(f"{where}: an include outside the layers")
                continue
            if "qt" in parts[1:-1] and not is_qt_file(path):
                found.append(f"{where}: a rules file includes a Qt file")
            if target != area and RANK[target] >= RANK.get(area, -1):
                found.append(f"{where}: {area} includes {target}, which is not below it")
    for path in sources(ROOT / "tests" / "unit"):
        for bracket, name in INCLUDE.findall(path.read_text(encoding="utf-8")):
            if (bracket == "<" and QT_HEADER.match(name)) or "/qt/" in name:
                found.append(f"{path.relative_to(ROOT)}: {name}: a unit test includes Qt")
    return found


if __name__ == "__main__":
    found = problems()
    for line in found:
        print(line)
    print(f"{len(found)} include(s) break the layers" if found else "the layers hold")
    sys.exit(1 if found else 0)
