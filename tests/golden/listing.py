#!/usr/bin/env python3
"""Prints a WordPerfect 4.2 or 5.0 document as one code per line, decoded
from the formats' own code tables, so that a golden document can be read
and two versions of it compared line by line:

    listing.py guide.wp5 > new.txt; git show HEAD:tests/golden/guide.wp5 | listing.py - > old.txt

Text runs are shown in quotes; every code by name with its bytes in hex."""
import sys

WP42_FIXED = {  # first byte: (length, name); the last byte repeats the first
    0xC1: (4, "spacing"), 0xC3: (5, "centre"), 0xCC: (4, "indent"), 0xE0: (4, "left-right indent"),
    0xDE: (4, "end of indent"), 0xEC: (4, "protect"), 0xEF: (18, "paragraph number"), 0xE1: (3, "character"),
}
WP42_SINGLE = {0x09: "tab", 0x0A: "hard return", 0x0D: "soft return", 0x83: "centre end",
               0x94: "underline on", 0x95: "underline off", 0x9D: "bold on", 0x9C: "bold off",
               0xBE: "raise", 0xBF: "lower", 0xA9: "hyphen", 0xAC: "soft hyphen", 0xA0: "hard space"}
WP5_FIXED = {0xC0: (4, "character"), 0xC1: (9, "tab/centre"), 0xC2: (11, "indent"), 0xC3: (3, "attribute on"),
             0xC4: (3, "attribute off"), 0xC5: (5, "protect"), 0xC6: (6, "end of indent")}
WP5_SINGLE = {0x0A: "hard return", 0x0D: "soft return", 0x83: "centre end", 0xA9: "hyphen",
              0xAC: "soft hyphen", 0xA0: "hard space", 0x09: "tab byte"}
WP5_ATTRIBUTES = {0x05: "superscript", 0x06: "subscript", 0x0C: "bold", 0x0E: "underline"}


def hexs(b):
    return " ".join("%02X" % x for x in b)


def describe42(code):
    first = code[0]
    if first == 0xE2 and len(code) == 12:
        return "footnote start"
    if first == 0xE2:
        return "footnote end"
    if first == 0xC1:
        return "spacing %d" % (code[2] // 2)
    if first == 0xEC:
        return "protect " + ("off" if code[1] == 1 else "on")
    if first == 0xEF:
        level = code[1]
        return "paragraph number level %d %s" % (level & 0x7F, "fixed" if level & 0x80 else "automatic")
    if first == 0xE1:
        return "character %02X" % code[1]
    return WP42_FIXED[first][1]


def list42(data):
    out, i, run, footnote = [], 0, b"", False
    while i < len(data):
        c = data[i]
        if 0x20 <= c < 0x7F:
            run += bytes([c]); i += 1; continue
        if run:
            out.append('"%s"' % run.decode("latin-1")); run = b""
        if c == 0xE2 and footnote:
            code = data[i:i + 1]; footnote = False
        elif c == 0xE2:
            code = data[i:i + 12]; footnote = True
        elif c in WP42_FIXED:
            code = data[i:i + WP42_FIXED[c][0]]
        else:
            code = data[i:i + 1]
            out.append("%-24s %s" % (WP42_SINGLE.get(c, "byte"), hexs(code))); i += 1; continue
        if code[-1] != code[0] and not (c == 0xE2 and len(code) == 12 and code[-1] == 0x8D):
            out.append("BROKEN CODE at %d: %s" % (i, hexs(code)))
        out.append("%-24s %s" % (describe42(code), hexs(code)))
        i += len(code)
    if run:
        out.append('"%s"' % run.decode("latin-1"))
    return out


def describe5(code):
    first = code[0]
    if first == 0xC0:
        return "character %d,%d" % (code[2], code[1])
    if first == 0xC1:
        return "centre" if code[1] == 0xE0 else "tab"
    if first == 0xC2:
        return "left-right indent" if code[1] == 1 else "indent"
    if first in (0xC3, 0xC4):
        return "%s %s" % (WP5_ATTRIBUTES.get(code[1], "attribute %02X" % code[1]), "on" if first == 0xC3 else "off")
    if first == 0xC5:
        return "protect " + ("off" if code[1] == 1 else "on")
    if first == 0xC6:
        return "end of indent"
    if first == 0xD0:
        return "spacing %d.%d" % (code[7], code[6])
    if first == 0xD8:
        level = code[4]
        return "paragraph number level %d %s" % (level & 0x7F, "fixed" if level & 0x80 else "automatic")
    return "code %02X" % first


def list5(data, depth=0):
    out, i, run = [], 0, b""
    pad = "    " * depth
    while i < len(data):
        c = data[i]
        if 0x20 <= c < 0x80:
            run += bytes([c]); i += 1; continue
        if run:
            out.append(pad + '"%s"' % run.decode("latin-1")); run = b""
        if c in WP5_FIXED:
            code = data[i:i + WP5_FIXED[c][0]]
            if code[-1] != c:
                out.append(pad + "BROKEN CODE at %d: %s" % (i, hexs(code)))
            out.append(pad + "%-24s %s" % (describe5(code), hexs(code)))
            i += len(code)
        elif c >= 0xD0 and i + 4 <= len(data):
            size = data[i + 2] | data[i + 3] << 8
            code = data[i:i + 4 + size]
            tail_ok = len(code) == 4 + size and code[-1] == c and code[-4] | code[-3] << 8 == size
            if not tail_ok:
                out.append(pad + "BROKEN CODE at %d: size %d" % (i, size))
            if c == 0xD6:
                out.append(pad + "footnote size %d        %s" % (size, hexs(code[:20])))
                out.extend(list5(code[20:-4], depth + 1))
                out.append(pad + "footnote end             %s" % hexs(code[-4:]))
            else:
                out.append(pad + "%-24s %s" % (describe5(code), hexs(code)))
            i += len(code)
        else:
            out.append(pad + "%-24s %02X" % (WP5_SINGLE.get(c, "byte"), c))
            i += 1
    if run:
        out.append(pad + '"%s"' % run.decode("latin-1"))
    return out


def main():
    path = sys.argv[1]
    data = sys.stdin.buffer.read() if path == "-" else open(path, "rb").read()
    if data[:4] == b"\xffWPC":
        start = data[4] | data[5] << 8 | data[6] << 16 | data[7] << 24
        print("prefix                   %s" % hexs(data[:start]))
        lines = list5(data[start:])
    else:
        lines = list42(data)
    print("\n".join(lines))


if __name__ == "__main__":
    main()
