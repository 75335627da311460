# SPDX-License-Identifier: MIT
"""The Debian package that `cmake --build build --target package` made: it holds exactly what
`cmake --install` installs, under /usr; installed with apt-get, the running program maps only
files of packages it depends on and the first-run test passes against /usr/games/pikorino;
lintian finds no error and no warning in it;
removed and purged, nothing it brought or made is left. Runs as root inside session.sh:
    tests/desktop/session.sh python3 tests/desktop/package_check.py [build folder]"""

import glob
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
BUILD = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(HERE, "../../build"))
PROGRAM = "/usr/games/pikorino"
# Qt opens the cursor-theme library (which brings the render library) only where it is installed.
OPTIONAL = {"libxcursor1", "libxrender1"}
os.environ["PIKORINO_PROGRAM"] = PROGRAM
import desk  # noqa: E402


def run(*command, env=None):
    result = subprocess.run(command, capture_output=True, text=True, env=env)
    desk.check(result.returncode == 0, f"{' '.join(command)} failed:\n{result.stdout}"
               f"{result.stderr}")
    return result.stdout


def files_under(folder):
    return {os.path.relpath(os.path.join(top, name), folder)
            for top, _, names in os.walk(folder) for name in names}


def owners(path):
    """The packages that hold a path, under its own name or, with /usr merged, its /lib one."""
    for name in dict.fromkeys([path, os.path.realpath(path), path.removeprefix("/usr")]):
        result = subprocess.run(["dpkg-query", "-S", name], capture_output=True, text=True)
        if result.returncode == 0:
            return {p.split(":")[0].strip()
                    for line in result.stdout.splitlines()
                    for p in line.rsplit(": ", 1)[0].split(",")}
    return set()


def dependency_closure(package):
    """The package, everything it depends on through installed packages, and the essential
    packages every system has."""
    listing = run("apt-cache", "depends", "--recurse", "--installed", "--no-recommends",
                  "--no-suggests", "--no-conflicts", "--no-breaks", "--no-replaces",
                  "--no-enhances", package)
    # Lines name a package, a dependency ("Depends: name") or a provider of a virtual one.
    names = (line.strip().lstrip("|").split(": ")[-1] for line in listing.splitlines())
    closure = {name.strip("<>").split(":")[0] for name in names}
    essential = run("dpkg-query", "-W", "-f", "${Package} ${Essential}\\n").splitlines()
    return closure | {line.split()[0] for line in essential if line.endswith(" yes")}


def mapped_files(pid):
    with open(f"/proc/{pid}/maps") as f:
        paths = {line.split(None, 5)[5].strip() for line in f if len(line.split(None, 5)) == 6}
    return {p for p in paths if p.startswith("/") and os.path.isfile(p)}


def check_contents(deb):
    with tempfile.TemporaryDirectory() as prefix:
        run("cmake", "--install", BUILD, "--prefix", prefix)
        installed = files_under(prefix)
    listing = run("dpkg-deb", "-c", deb).splitlines()
    packed = {line.split()[5].removeprefix("./usr/") for line in listing if line[0] != "d"}
    desk.check(packed == installed, f"the package holds what cmake --install installs, under "
               f"/usr: only packed {sorted(packed - installed)}, only installed "
               f"{sorted(installed - packed)}")


def check_runtime_files():
    """A running program maps its libraries, plugins and fonts: each one that a package holds
    must come from the package's dependencies, or a system without them cannot run it."""
    closure = dependency_closure("pikorino") | OPTIONAL
    with desk.Program() as program:
        program.start()
        desk.wait_window(r"^ハムスターを飼おう$", timeout=15)
        foreign = {path: sorted(found) for path in mapped_files(program.process.pid)
                   if (found := owners(path)) and not found & closure}
        desk.check(not foreign, f"mapped from packages that are no dependency: {foreign}")


def check_lintian(deb):
    """Debian's own checks of a package: no error and no warning."""
    result = subprocess.run(["lintian", "--fail-on", "error,warning", deb], capture_output=True,
                            text=True)
    findings = [line for line in result.stdout.splitlines() if line[:2] in ("E:", "W:")]
    desk.check(result.returncode == 0 and not findings,
               f"lintian {deb}:\n{result.stdout}{result.stderr}")


def check_first_run():
    result = subprocess.run([sys.executable, os.path.join(HERE, "test_first_run.py")],
                            capture_output=True, text=True)
    desk.check(result.returncode == 0, f"the first-run test against {PROGRAM} failed:\n"
               f"{result.stdout}{result.stderr}")


def check_removed(listing, bin_before):
    left = [p for p in listing if os.path.lexists(p) and not os.path.isdir(p)]
    desk.check(not left, f"files left behind: {left}")
    # A folder stays only while another package still holds it.
    left = [p for p in listing if os.path.isdir(p) and not owners(p)]
    desk.check(not left, f"folders left behind: {left}")
    made = set(os.listdir(os.path.dirname(PROGRAM))) - bin_before
    desk.check(not made, f"the program left files in its folder: {sorted(made)}")


def main():
    debs = glob.glob(os.path.join(BUILD, "pikorino_*.deb"))
    desk.check(len(debs) == 1, f"one package in {BUILD}: {debs}")
    deb = debs[0]
    check_lintian(deb)
    check_contents(deb)
    desk.check(subprocess.run(["dpkg-query", "-s", "pikorino"], capture_output=True)
               .returncode != 0, "pikorino is not installed before the check")
    bin_before = set(os.listdir(os.path.dirname(PROGRAM)))
    env = dict(os.environ, DEBIAN_FRONTEND="noninteractive")
    run("apt-get", "install", "-y", "--no-install-recommends", deb, env=env)
    try:
        listing = run("dpkg-query", "-L", "pikorino").splitlines()
        check_runtime_files()
        check_first_run()
    finally:
        run("apt-get", "remove", "-y", "pikorino", env=env)
    check_removed(listing, bin_before)
    # A package without configuration files is forgotten by the removal already; apt-get can no
    # longer name it then, dpkg purges what is left either way.
    run("dpkg", "--purge", "pikorino")
    desk.check(subprocess.run(["dpkg-query", "-s", "pikorino"], capture_output=True)
               .returncode != 0, "purged: dpkg holds no record of the package")


main()
print("ok")
