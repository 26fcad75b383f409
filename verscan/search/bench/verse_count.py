#!/usr/bin/env python3
"""Counts the verses of book files that a search for up to three words
matches, slowly and plainly, by VERSCAN's rules: lines classified by their
first columns, verses of up to 30 lines of 80 columns (the 29 first and the
last), and words found whole from the start of a blank-separated token.
It stands beside the benchmark so that each peer's count can be told right
or wrong by something other than the program measured.

    verse_count.py AND|OR WORD[,WORD[,WORD]] FILE...
"""
import sys

WIDTH = 80
SLOTS = 30


def letter(c):
    return c.upper() if c.isascii() and c.isalpha() else None


def match_length(text, p, word):
    i = 0
    while True:
        c = letter(text[p + i]) if p + i < len(text) else None
        if c is None:
            return i if i == len(word) else -1
        if i == len(word) or word[i] != c:
            return -1
        i += 1


def matches(text, words, mode):
    found = [False] * len(words)
    p = 0
    while p < len(text):
        c = text[p]
        if c == " ":
            p += 1
            continue
        first = letter(c) or c
        tried = next((k for k, w in enumerate(words) if w[0] == first), len(words))
        hit = -1
        for k in range(tried, len(words)):
            length = match_length(text, p, words[k])
            if length >= 0:
                hit = k
                break
        if hit < 0:
            p += 1
            while p < len(text) and text[p] != " ":
                p += 1
            p += 1
            continue
        if mode == "OR":
            return True
        found[hit] = True
        p += length + 1
    return mode == "AND" and all(found)


def verses(path):
    data = open(path, "rb").read().split(b"\x1a")[0].decode("latin-1")
    lines = data.replace("\r\n", "\n").replace("\r", "\n").split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    verse = []
    for line in lines:
        line = line.expandtabs(8)[:WIDTH].ljust(WIDTH)
        if not line.strip(" "):
            kind = "end"
        elif line.startswith("BOOK ") or line.startswith("....."):
            kind = "end"
        elif line.startswith("  "):
            kind = "start"
        else:
            kind = "more"
        if kind in ("end", "start") and verse:
            yield verse
            verse = []
        if kind in ("start", "more"):
            verse.append(line)
    if verse:
        yield verse


def main():
    mode, words, files = sys.argv[1], sys.argv[2].upper().split(","), sys.argv[3:]
    count = 0
    for path in files:
        for verse in verses(path):
            kept = verse[: SLOTS - 1] + verse[SLOTS - 1 :][-1:]
            count += matches("".join(kept), words, mode)
    print(count)


main()
