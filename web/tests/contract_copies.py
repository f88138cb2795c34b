#!/usr/bin/env python3
"""Fails when a script, style or page of the site, or a browser or Node
test, holds a copy of a text or file name that the core's contract
defines: those reach the page only through js/contract.js.

    contract_copies.py MAKE_CONTRACT

MAKE_CONTRACT is the native build of web/contract/make_contract.cpp.
"""
import json
import pathlib
import re
import subprocess
import sys

WEB = pathlib.Path(__file__).resolve().parent.parent
# Long texts are found anywhere; short ones only as a whole literal, since a
# word like "Info" may well be part of other words.
WHOLE_ONLY_BELOW = 12


def contract_strings(make_contract):
    module = subprocess.run([make_contract], capture_output=True, text=True, check=True).stdout
    strings = set()
    for line in module.splitlines():
        if re.match(r"^\s+\w+: ", line):
            strings.update(json.loads(f"[{m}]")[0]
                           for m in re.findall(r'"(?:[^"\\]|\\.)*"', line))
    return strings


def copies(path, text, strings):
    for value in sorted(strings):
        if len(value) >= WHOLE_ONLY_BELOW:
            found = value in text
        else:
            found = any(f"{q}{value}{e}" in text for q, e in (('"', '"'), ("'", "'"), (">", "<"), ("`", "`")))
        if found:
            yield f"{path.relative_to(WEB.parent)}: holds {value!r}, which the contract defines"


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    strings = contract_strings(sys.argv[1])
    if not strings:
        sys.exit("the contract defines no texts: is it the right program?")
    files = [p for p in (WEB / "site").rglob("*") if p.suffix in (".js", ".html", ".css")]
    files += sorted(p for p in (WEB / "tests").glob("*.py") if p.name != pathlib.Path(__file__).name)
    files += sorted((WEB / "tests").glob("*.test.mjs"))
    found = [line for path in files for line in copies(path, path.read_text(encoding="utf-8"), strings)]
    print("\n".join(found) or f"no copies of the contract's {len(strings)} texts in {len(files)} files")
    sys.exit(1 if found else 0)


if __name__ == "__main__":
    main()
