# SPDX-License-Identifier: GPL-3.0-or-later
"""Reads the reader's text area over AT-SPI, as a screen reader does.

usage: atspi_text.py PID QUERY [ARG]; QUERY is one of
  name       the text area's name
  text       its text (UTF-8, as it is)
  caret      the caret's offset
  selection  the first selection's start and end
  box I      character I's cell on the screen: x y width height
  shown      the last character on screen that is not a blank
  tree       the contents' tree: "top N", then "focused NAME" for the
             focused entry and "in STATE NAME" for each branch above it
Exit status 1 when the reader's text area (the tree) is not found.
"""
import sys
import time

import pyatspi


def find(pid, role):
    for _ in range(50):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid:
                found = pyatspi.findDescendant(app, lambda o: o.getRole() == role)
                if found is not None:
                    return found
        time.sleep(0.1)
    return None


def branch_state(entry):
    states = entry.getState()
    if not states.contains(pyatspi.STATE_EXPANDABLE):
        return "leaf"
    return "expanded" if states.contains(pyatspi.STATE_EXPANDED) else "collapsed"


def print_tree(tree):
    print("top %d" % tree.childCount)
    # Qt gives a tree's entries the role of table cells.
    focused = pyatspi.findDescendant(
        tree, lambda o: o.getRole() != pyatspi.ROLE_TREE and o.getState().contains(pyatspi.STATE_FOCUSED))
    if focused is None:
        return
    print("focused %s" % focused.name)
    up = focused.parent
    while up is not None and up.getRole() != pyatspi.ROLE_TREE:
        print("in %s %s" % (branch_state(up), up.name))
        up = up.parent


def main():
    pid, query = int(sys.argv[1]), sys.argv[2]
    if query == "tree":
        tree = find(pid, pyatspi.ROLE_TREE)
        if tree is None:
            print("atspi_text: no tree in process %d" % pid, file=sys.stderr)
            return 1
        print_tree(tree)
        return 0
    area = find(pid, pyatspi.ROLE_DOCUMENT_FRAME)
    if area is None:
        print("atspi_text: no text area in process %d" % pid, file=sys.stderr)
        return 1
    text = area.queryText()
    if query == "name":
        print(area.name)
    elif query == "text":
        sys.stdout.write(text.getText(0, -1))
    elif query == "caret":
        print(text.caretOffset)
    elif query == "selection":
        print("%d %d" % text.getSelection(0) if text.getNSelections() else "0 0")
    elif query == "box":
        print("%d %d %d %d" % text.getCharacterExtents(int(sys.argv[3]), pyatspi.DESKTOP_COORDS))
    elif query == "shown":
        last = -1
        for i in range(text.characterCount):
            _, _, width, _ = text.getCharacterExtents(i, pyatspi.DESKTOP_COORDS)
            if width > 0 and text.getText(i, i + 1) != " ":
                last = i
        print(last)
    return 0


sys.exit(main())
