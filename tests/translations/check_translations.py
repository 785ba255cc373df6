#!/usr/bin/env python3
"""The translations are whole: every text the sources mark for translation is
in each .ts file, and each is translated.

    check_translations.py LUPDATE SOURCES_LIST DESKTOP_IN METAINFO_IN TS_FILE...

lupdate is run over the sources (their paths listed in SOURCES_LIST, one a
line) into a copy of each .ts file, with the options the build uses. A copy
that comes out different from the file means a text was added, changed or
dropped in the sources and the .ts file was not brought up to date
(`cmake --build build --target update_translations`). Then each message must
carry a finished, non-empty translation (every plural form of a counted one),
with the same blanks (%1, %2, %n) as its English. The menu entry and the
software centre's description carry the same languages as the .ts files, no
other, each of their texts in every one of them. The game speaks to the
player as a friend does, in every text of a language: no word of the formal
"you" (FORMAL_WORDS) appears in a translation.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

LUPDATE_OPTIONS = ["-no-obsolete", "-locations", "none", "-silent"]
BLANK = re.compile(r"%(\d+|n)")
# Words only the formal "you" uses, by language; the game says "Fais glisser"
# and "Arrastra", so its every text does.
FORMAL_WORDS = {
    "fr": ["vous", "votre", "vos", "cliquez", "appuyez", "choisissez", "faites", "glissez", "tapez"],
    "es": ["usted", "ustedes", "haga", "pulse", "elija", "arrastre", "escriba", "presione"],
}


def problems_of(path):
    found = []
    root = ET.parse(path).getroot()
    for context in root.findall("context"):
        name = context.findtext("name")
        for message in context.findall("message"):
            source = message.findtext("source") or ""
            where = f"{os.path.basename(path)}: [{name}] {source!r}"
            translation = message.find("translation")
            kind = translation.get("type") if translation is not None else "missing"
            if translation is None or kind in ("unfinished", "vanished", "obsolete"):
                found.append(f"{where} is {kind or 'missing'}")
                continue
            if message.get("numerus") == "yes":
                forms = [f.text or "" for f in translation.findall("numerusform")]
            else:
                forms = [translation.text or ""]
            if not forms or any(not f.strip() for f in forms):
                found.append(f"{where} has an empty translation")
                continue
            wanted = sorted(set(BLANK.findall(source)))
            for form in forms:
                if sorted(set(BLANK.findall(form))) != wanted:
                    found.append(f"{where}: {form!r} does not keep the blanks {wanted}")
    return found


def register_problems(path):
    found = []
    words = FORMAL_WORDS.get(ts_language(path), [])
    if not words:
        return found
    formal = re.compile(r"\b(" + "|".join(words) + r")\b", re.IGNORECASE)
    for message in ET.parse(path).getroot().iter("message"):
        translation = message.find("translation")
        if translation is None:
            continue
        for form in [translation.text or ""] + [f.text or "" for f in translation.findall("numerusform")]:
            m = formal.search(form)
            if m:
                found.append(f"{os.path.basename(path)}: {form!r} speaks formally ({m.group(1)!r})")
    return found


def ts_language(path):
    return ET.parse(path).getroot().get("language", "").split("_")[0]


def desktop_problems(path, languages):
    found = []
    keys = {}
    with open(path, encoding="utf-8") as entry:
        for line in entry:
            m = re.match(r"^(\w+)(?:\[([^\]]+)\])?=", line)
            if m:
                keys.setdefault(m.group(1), set()).add(m.group(2))
    for key, langs in keys.items():
        translated = langs - {None}
        if translated and translated != languages:
            found.append(f"{os.path.basename(path)}: {key} is in {sorted(translated)}, not {sorted(languages)}")
    for key in ("GenericName", "Comment", "Keywords"):
        if keys.get(key, set()) - {None} != languages:
            found.append(f"{os.path.basename(path)}: {key} is not in every language")
    return found


def metainfo_problems(path, languages):
    found = []
    root = ET.parse(path).getroot()
    lang_key = "{http://www.w3.org/XML/1998/namespace}lang"
    used = {e.get(lang_key) for e in root.iter() if e.get(lang_key)}
    if used != languages:
        found.append(f"{os.path.basename(path)}: translated into {sorted(used)}, not {sorted(languages)}")
    listed = {e.text for e in root.findall("./languages/lang")}
    if listed != languages:
        found.append(f"{os.path.basename(path)}: lists the languages {sorted(listed)}, not {sorted(languages)}")
    return found


def main():
    lupdate, sources_list, desktop, metainfo = sys.argv[1:5]
    ts_files = sys.argv[5:]
    with open(sources_list, encoding="utf-8") as listing:
        sources = [line.strip() for line in listing if line.strip()]
    problems = []
    with tempfile.TemporaryDirectory() as scratch:
        for ts in ts_files:
            copy = os.path.join(scratch, os.path.basename(ts))
            shutil.copyfile(ts, copy)
            subprocess.run([lupdate, *LUPDATE_OPTIONS, *sources, "-ts", copy], check=True)
            with open(ts, "rb") as a, open(copy, "rb") as b:
                if a.read() != b.read():
                    diff = subprocess.run(["diff", "-u", ts, copy], capture_output=True, text=True).stdout
                    problems.append(f"{ts} is not up to date with the sources:\n{diff}")
            problems += problems_of(copy)
            problems += register_problems(ts)
    languages = {ts_language(ts) for ts in ts_files}
    problems += desktop_problems(desktop, languages)
    problems += metainfo_problems(metainfo, languages)
    for problem in problems:
        print(problem)
    if not ts_files:
        print("no .ts files given")
        return 1
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
