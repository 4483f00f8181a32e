#!/usr/bin/python3
"""Reads a running program through the accessibility bus (AT-SPI), as a screen reader sees it.

Used by test_atspi.sh; runs with the system's Python, which has the pyatspi bindings.

    atspi_lesen.py fenster PROGRAMM FENSTER           role and states of a window ("frame: active,modal")
    atspi_lesen.py warten PROGRAMM FENSTER [SEKUNDEN] waits until the window is on the bus
    atspi_lesen.py tabelle PROGRAMM FENSTER NAME      the rows of the table of that name, cells
                                                      tab-separated, the column headers first
    atspi_lesen.py objekt PROGRAMM FENSTER NAME       role, name, description and text of the first
                                                      object of that name
    atspi_lesen.py menue PROGRAMM FENSTER             the names of the menu bar's items on screen
    atspi_lesen.py zeichenflaechen PROGRAMM FENSTER   role and name of every object without children
                                                      (what a table could be), for a failure's message
    atspi_lesen.py latenz PROGRAMM FENSTER ANZAHL     that many property reads, uncached; prints the
                                                      total and the slowest read in seconds
    atspi_lesen.py horchen                            listens to the keys and the focus as a screen
                                                      reader does, until it is ended; prints each focus

Exit status 0: found; 1: not found (the reason on stderr); 2: no such program on the bus.
"""

import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402
import pyatspi  # noqa: E402


class NichtGefunden(Exception):
    pass


def frisch(obj):
    """The object with what was read of it forgotten: the next read asks the program."""
    try:
        obj.clear_cache()
    except Exception:
        pass
    return obj


def programm(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == name:
            # Nothing of the program is kept: each read asks it (the cache is set per program).
            app.set_cache_mask(Atspi.Cache.NONE)
            return frisch(app)
    print(f"kein Programm '{name}' am Bus (da: {[a.name for a in desktop if a is not None]})", file=sys.stderr)
    sys.exit(2)


def fenster(app, name):
    for w in app:
        if w is not None and w.name == name:
            return frisch(w)
    raise NichtGefunden(f"kein Fenster '{name}' (da: {[w.name for w in app if w is not None]})")


def zustaende(obj):
    return sorted(pyatspi.stateToString(s) for s in obj.getState().getStates())


def nachfahren(obj, tiefe=12):
    """Every object below obj, depth first."""
    if tiefe == 0:
        return
    for c in obj:
        if c is None:
            continue
        frisch(c)
        yield c
        yield from nachfahren(c, tiefe - 1)


def text_von(obj):
    try:
        t = obj.queryText()
        return t.getText(0, t.characterCount)
    except NotImplementedError:
        return ""
    except Exception:
        return ""


def zelltext(zelle):
    if zelle is None:
        return ""
    frisch(zelle)
    return zelle.name or text_von(zelle)


def tabelle(win, name):
    kandidaten = []
    for o in nachfahren(win):
        if o.getRole() == pyatspi.ROLE_TABLE:
            kandidaten.append(o.name)
            if o.name == name:
                return o
    raise NichtGefunden(f"keine Tabelle '{name}' in '{win.name}' (Tabellen: {kandidaten})")


def tabelle_zeilen(tab):
    t = tab.queryTable()
    zeilen = []
    kopf = []
    for c in range(t.nColumns):
        h = t.getColumnHeader(c)
        kopf.append(zelltext(h) if h is not None else t.getColumnDescription(c))
    if any(kopf):
        zeilen.append(kopf)
    for r in range(t.nRows):
        zeilen.append([zelltext(t.getAccessibleAt(r, c)) for c in range(t.nColumns)])
    return zeilen


def objekt(win, name):
    for o in nachfahren(win):
        if o.name == name:
            return o
    raise NichtGefunden(f"kein Objekt '{name}' in '{win.name}'")


def latenz(win, anzahl):
    """`anzahl` reads of name, role and states in turn, of the window and what lies below it."""
    ziele = [win] + [frisch(c) for c in win if c is not None]
    lesen = [lambda o: o.name, lambda o: o.getRoleName(), lambda o: o.getState().getStates()]
    laengste = 0.0
    beginn = time.monotonic()
    for i in range(anzahl):
        o = ziele[i % len(ziele)]
        frisch(o)
        t0 = time.monotonic()
        lesen[i % len(lesen)](o)
        laengste = max(laengste, time.monotonic() - t0)
    return time.monotonic() - beginn, laengste


def warten(prog, name, sekunden):
    ende = time.monotonic() + sekunden
    letzter = ""
    while time.monotonic() < ende:
        desktop = pyatspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name == prog:
                try:
                    fenster(frisch(app), name)
                    return
                except NichtGefunden as e:
                    letzter = str(e)
        time.sleep(0.2)
    raise NichtGefunden(letzter or f"kein Programm '{prog}' am Bus")


def horchen():
    """Listens as a screen reader does: to every key (so the bridge holds each press back until the
    listener has answered) and to the focus, whose object it reads at once. Prints one line per focus:
    "Fokus: PROGRAM: ROLE: NAME"."""

    def taste(ereignis):
        return False  # heard, not taken

    def fokus(ereignis):
        if not ereignis.detail1:
            return
        try:
            o = ereignis.source
            print(f"Fokus: {o.getApplication().name}: {o.getRoleName()}: {o.name}", flush=True)
        except Exception as e:
            print(f"Fokus: ? ({e})", flush=True)

    pyatspi.Registry.registerEventListener(fokus, "object:state-changed:focused")
    pyatspi.Registry.registerKeystrokeListener(
        taste,
        mask=pyatspi.allModifiers(),
        kind=(pyatspi.KEY_PRESSED_EVENT, pyatspi.KEY_RELEASED_EVENT),
        synchronous=True,
        preemptive=True,
    )
    print("bereit", flush=True)
    pyatspi.Registry.start()


def main(argv):
    if len(argv) == 2 and argv[1] == "horchen":
        horchen()
        return 0
    if len(argv) < 4:
        print(__doc__, file=sys.stderr)
        return 2
    befehl, prog, fname = argv[1], argv[2], argv[3]
    try:
        if befehl == "warten":
            warten(prog, fname, float(argv[4]) if len(argv) > 4 else 10)
            return 0
        win = fenster(programm(prog), fname)
        if befehl == "fenster":
            print(f"{win.getRoleName()}: {','.join(zustaende(win))}")
        elif befehl == "tabelle":
            for zeile in tabelle_zeilen(tabelle(win, argv[4])):
                print("\t".join(zeile))
        elif befehl == "objekt":
            o = objekt(win, argv[4])
            print(f"Rolle: {o.getRoleName()}")
            print(f"Name: {o.name}")
            print(f"Beschreibung: {o.description}")
            print(f"Text: {text_von(o)}")
        elif befehl == "menue":
            for o in nachfahren(win, 3):
                if o.getRole() == pyatspi.ROLE_MENU_ITEM and o.parent.getRole() == pyatspi.ROLE_MENU_BAR:
                    if "showing" in zustaende(o):
                        print(o.name)
        elif befehl == "zeichenflaechen":
            for o in nachfahren(win):
                if o.childCount == 0 and o.getRole() not in (pyatspi.ROLE_MENU_ITEM, pyatspi.ROLE_LABEL):
                    print(f"{o.getRoleName()}: {o.name}")
        elif befehl == "latenz":
            gesamt, laengste = latenz(win, int(argv[4]))
            print(f"{gesamt:.3f} {laengste:.3f}")
        else:
            print(f"unbekannter Befehl '{befehl}'", file=sys.stderr)
            return 2
    except NichtGefunden as e:
        print(e, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
