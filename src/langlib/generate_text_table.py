"""Writes one language's texts as C++, and fails unless they match the names in text.h."""

import argparse
import json
import re
import sys
from collections import Counter
from pathlib import Path


def repeated(numbers):
    return sorted(number for number, count in Counter(numbers).items() if count > 1)


def read_names(path):
    """The (number, name) pairs of the enumeration."""
    found = re.findall(r"^\s*(\w+)\s*=\s*(\d+)\s*,", path.read_text(encoding="utf-8"), re.MULTILINE)
    return [(int(number), name) for name, number in found]


def read_texts(path):
    """The (number, text) pairs of the file. A list, as a dictionary would hide repeats."""
    try:
        pairs = json.loads(path.read_text(encoding="utf-8"), object_pairs_hook=list)
        return [(int(number), text) for number, text in pairs]
    except ValueError as error:
        sys.exit(f"{path}: error: {error}")


def find_faults(names, texts):
    named, worded = dict(names), dict(texts)
    for number in repeated(number for number, _ in names):
        yield f"text {number} has several names in text.h"
    for number in repeated(number for number, _ in texts):
        yield f"text {number} is given more than once"
    for number in sorted(named):
        if not worded.get(number):
            yield f"text {number} ({named[number]}) is missing"
    for number in sorted(worded.keys() - named.keys()):
        yield f"text {number} has no name in text.h"


def literal(text):
    """A C++ string literal. JSON's escapes are C++'s too."""
    return json.dumps(text, ensure_ascii=False)


def source(texts, arguments):
    rows = "".join(f"    {{{number}, u{literal(text)}}},\n" for number, text in sorted(texts))
    library = arguments.library
    version = [library, f"lib{library}.so", arguments.company, arguments.product]
    return (
        f"// Generated from {arguments.texts.name}.\n\n"
        '#include "langlib/component/language_data.h"\n\n'
        "namespace tessmark {\n\n"
        f"constexpr StoredText kTexts[] = {{\n{rows}}};\n\n"
        f"const LanguageData kLanguage{{{', '.join(map(literal, version))}, kTexts}};\n\n"
        "}  // namespace tessmark\n"
    )


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    for option in ("--names", "--texts", "--output"):
        parser.add_argument(option, type=Path, required=True)
    for option in ("--library", "--company", "--product"):
        parser.add_argument(option, required=True)
    arguments = parser.parse_args()

    texts = read_texts(arguments.texts)
    faults = list(find_faults(read_names(arguments.names), texts))
    if faults:
        sys.exit("\n".join(f"{arguments.texts}: error: {fault}" for fault in faults))
    arguments.output.write_text(source(texts, arguments), encoding="utf-8")


if __name__ == "__main__":
    main()
