#!/usr/bin/python3
"""Compares what a spreadsheet made of a pasted table with the table the window drew.

Used by test_tabelle.sh. The spreadsheet's result is a flat OpenDocument file (.fods) that LibreOffice
Calc wrote after importing the clipboard's HTML or CSV; the window's table is the clipboard's
tab-separated text.

    calc_zahlen.py TABELLE.tsv ERGEBNIS.fods [zaehler]

Every cell of the text that is a number as the windows write it ("20", "35,00%", "0,50") must be a
number in the spreadsheet with that value: a count its integer, a percentage its share (35,00% is
0.35). With "zaehler" only the whole numbers are checked (a CSV carries no types, so outside a German
locale its percentages stay text there). Every other cell must have its text. Prints what differs;
exit status 0 when nothing does.
"""

import re
import sys
import xml.etree.ElementTree as ET

NS = {
    "table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
    "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
    "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0",
}
ZAHL = re.compile(r"^(-?)(\d+)(?:,(\d+))?(%?)$")


def erwartet(text):
    """The value a number cell stands for, or None for text."""
    m = ZAHL.match(text)
    if not m:
        return None
    wert = float(m.group(2) + "." + (m.group(3) or "0"))
    if m.group(4):
        wert /= 100
    return -wert if m.group(1) else wert


def zellen(datei):
    """The rows of the first sheet as (type, value, text) per cell, repetitions expanded."""
    blatt = ET.parse(datei).getroot().find(".//table:table", NS)
    zeilen = []
    for zeile in blatt.iter("{%s}table-row" % NS["table"]):
        reihe = []
        for zelle in zeile:
            if not zelle.tag.endswith("table-cell"):
                continue
            n = int(zelle.get("{%s}number-columns-repeated" % NS["table"], "1"))
            typ = zelle.get("{%s}value-type" % NS["office"], "")
            wert = zelle.get("{%s}value" % NS["office"])
            text = "".join("".join(p.itertext()) for p in zelle.findall("text:p", NS))
            reihe.extend([(typ, wert, text)] * min(n, 64))
        n = int(zeile.get("{%s}number-rows-repeated" % NS["table"], "1"))
        zeilen.extend([reihe] * min(n, 64))
    return zeilen


def main():
    tsv, fods = sys.argv[1], sys.argv[2]
    nur_zaehler = len(sys.argv) > 3 and sys.argv[3] == "zaehler"
    with open(tsv, encoding="utf-8") as f:
        soll = [zeile.rstrip("\r\n").split("\t") for zeile in f]
    ist = zellen(fods)
    fehler = []
    zahlen = 0
    for z, zeile in enumerate(soll):
        for s, text in enumerate(zeile):
            typ, wert, gelesen = ist[z][s] if z < len(ist) and s < len(ist[z]) else ("", None, "")
            w = erwartet(text)
            if w is not None and (not nur_zaehler or "," not in text and "%" not in text):
                zahlen += 1
                if typ not in ("float", "percentage") or wert is None or abs(float(wert) - w) > 1e-9:
                    fehler.append("Zeile %d, Spalte %d: %r ist %s %r, nicht die Zahl %r"
                                  % (z + 1, s + 1, text, typ or "leer", wert if wert else gelesen, w))
            elif w is None and text and gelesen != text:
                fehler.append("Zeile %d, Spalte %d: Text %r ist %r" % (z + 1, s + 1, text, gelesen))
    if zahlen == 0:
        fehler.append("keine Zahl in der Tabelle")
    for f in fehler:
        print(f)
    return 1 if fehler else 0


if __name__ == "__main__":
    sys.exit(main())
