"""Writes the ISO 639-2 list in its pipe-separated form, from the iso-codes package."""

import argparse
import gettext
import json
from pathlib import Path


def line(language, french):
    """Bibliographic code, terminologic code if it differs, two-letter code, English, French."""
    code = language["alpha_3"]
    codes = [language["bibliographic"], code] if "bibliographic" in language else [code, ""]
    name = language["name"]
    return "|".join([*codes, language.get("alpha_2", ""), name, french.gettext(name)]) + "\n"


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("source", type=Path, help="<share>/iso-codes/json/iso_639-2.json")
    parser.add_argument("output", type=Path)
    arguments = parser.parse_args()

    # Slim systems have no translations. Nothing reads the French names, so English stands in.
    locales = arguments.source.parents[2] / "locale"
    french = gettext.translation("iso_639-2", locales, ["fr"], fallback=True)
    languages = json.loads(arguments.source.read_text(encoding="utf-8"))["639-2"]
    lines = sorted(line(language, french) for language in languages)
    arguments.output.parent.mkdir(parents=True, exist_ok=True)
    arguments.output.write_text("".join(lines), encoding="utf-8")


if __name__ == "__main__":
    main()
