#!/usr/bin/python3
"""Starts the system's Orca as one screen reader among others of the same user: Orca refuses to start
while any other process named "orca" of the user runs (on any desktop, another test's too), and names
itself "orca". Here it keeps the interpreter's process name and looks for no other instance; its own
D-Bus session, accessibility bus and preferences keep it apart from the rest.

    orca_starten.py [ORCA OPTIONS]
"""
import importlib.machinery
import importlib.util
import sys

loader = importlib.machinery.SourceFileLoader("orca_programm", "/usr/bin/orca")
spec = importlib.util.spec_from_loader("orca_programm", loader)
orca_programm = importlib.util.module_from_spec(spec)
sys.argv[0] = "/usr/bin/orca"
loader.exec_module(orca_programm)
orca_programm.otherOrcas = lambda: []
orca_programm.setProcessName = lambda name: None
sys.exit(orca_programm.main())
