"""Runs the generator given as the argument over small text files."""

import subprocess
import sys
import tempfile
from pathlib import Path

NAMES = "    Open = 1,\n    Close = 20,\n"

# Names, texts, and what the generator must say; nothing when it must succeed.
CASES = [
    (NAMES, '{"20": "b", "1": "a"}', ""),
    (NAMES, '{"1": "a"}', "text 20 (Close) is missing"),
    (NAMES, '{"1": "a", "20": ""}', "text 20 (Close) is missing"),
    (NAMES, '{"1": "a", "20": "b", "3": "c"}', "text 3 has no name"),
    (NAMES, '{"1": "a", "20": "b", "1": "c"}', "text 1 is given more than once"),
    (NAMES + "    Save = 20,\n", '{"1": "a", "20": "b"}', "text 20 has several names"),
]

for names, texts, fault in CASES:
    with tempfile.TemporaryDirectory() as folder:
        Path(folder, "text.h").write_text(names)
        Path(folder, "xx.json").write_text(texts)
        options = "--names text.h --texts xx.json --output t.cpp --library l --company c --product p"
        command = [sys.executable, sys.argv[1], *options.split()]
        run = subprocess.run(command, cwd=folder, capture_output=True, text=True, check=False)
        assert (run.returncode != 0) == bool(fault) and fault in run.stderr, (texts, run.stderr)
        if not fault:
            table = Path(folder, "t.cpp").read_text()
            assert table.index('{1, u"a"}') < table.index('{20, u"b"}'), table
