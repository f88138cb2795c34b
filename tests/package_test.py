#!/usr/bin/python3
"""The Debian package as a distribution gets it: made twice from this
build by cpack, once under umask 022 and once under 077, at the same time;
the two must be the same bytes, every folder in them 755 and every file 644
or 755 (a program), and lintian -I --pedantic must find nothing, not even
an override that is no longer needed.

Usage: package_test.py CPACK BUILD_DIR
Exits 77 (skipped) where dpkg-deb, lintian or strip-nondeterminism are
missing."""

import io
import os
import shutil
import subprocess
import sys
import tarfile
import tempfile

SKIPPED = 77


def make_package(cpack, build, folder, umask):
    return subprocess.Popen([cpack, "-G", "DEB", "-B", folder], cwd=build,
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                            preexec_fn=lambda: os.umask(umask))


def members(package, part):
    """The members of the package's file system (--fsys-tarfile) or of its
    control archive (--ctrl-tarfile)."""
    archive = subprocess.run(["dpkg-deb", part, package], check=True,
                             capture_output=True).stdout
    with tarfile.open(fileobj=io.BytesIO(archive)) as tar:
        return tar.getmembers()


def wrong_modes(package):
    """Every folder and file whose mode a distribution does not take."""
    wrong = []
    counts = {"folders": 0, "files": 0}
    for part in ("--fsys-tarfile", "--ctrl-tarfile"):
        for member in members(package, part):
            mode = member.mode & 0o7777
            if member.isdir():
                counts["folders"] += 1
                if mode != 0o755:
                    wrong.append(f"{member.name}: folder {mode:o}")
            elif member.isfile():
                counts["files"] += 1
                if mode not in (0o644, 0o755):
                    wrong.append(f"{member.name}: file {mode:o}")
    return wrong, counts


def main():
    if len(sys.argv) != 3:
        print(__doc__)
        return 2
    cpack, build = sys.argv[1:]
    for tool in ("dpkg-deb", "lintian", "strip-nondeterminism"):
        if shutil.which(tool) is None:
            print(f"Package test: SKIPPED ({tool} is missing)")
            return SKIPPED
    work = tempfile.mkdtemp(prefix="tumblo-package-")
    try:
        runs = {umask: make_package(cpack, build, os.path.join(work, f"{umask:03o}"), umask)
                for umask in (0o022, 0o077)}
        packages = {}
        for umask, run in runs.items():
            said = run.communicate()[0].decode(errors="replace")
            folder = os.path.join(work, f"{umask:03o}")
            made = [name for name in os.listdir(folder) if name.endswith(".deb")]
            if run.returncode != 0 or len(made) != 1:
                print(f"cpack under umask {umask:03o} failed:\n{said[-3000:]}")
                return 1
            packages[umask] = os.path.join(folder, made[0])
        with open(packages[0o022], "rb") as first, open(packages[0o077], "rb") as second:
            if first.read() != second.read():
                print("the packages made under umask 022 and 077 differ")
                for umask, package in packages.items():
                    print(f"--- umask {umask:03o}:")
                    print(subprocess.run(["dpkg-deb", "--contents", package],
                                         capture_output=True, text=True).stdout[:3000])
                return 1
        wrong, counts = wrong_modes(packages[0o077])
        if wrong:
            print("modes a distribution does not take, under umask 077:\n  " + "\n  ".join(wrong))
            return 1
        lintian = subprocess.run(["lintian", "-I", "--pedantic", packages[0o077]],
                                 capture_output=True, text=True)
        tags = [line for line in lintian.stdout.splitlines() if line[:2] in
                ("E:", "W:", "I:", "P:", "X:", "C:")]
        if tags or lintian.returncode != 0:
            print("lintian -I --pedantic found:\n  " + "\n  ".join(tags) + lintian.stderr[-1000:])
            return 1
        print(f"Package: {os.path.basename(packages[0o077])} the same "
              f"{os.path.getsize(packages[0o077])} bytes under umask 022 and 077; "
              f"{counts['folders']} folders, all 755, {counts['files']} files, all 644 or 755; "
              "lintian -I --pedantic found nothing")
        return 0
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
