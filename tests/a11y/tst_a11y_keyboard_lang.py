#!/usr/bin/env python3
"""Ambergleam by the keyboard alone in another language, at scale 1.5.

The program starts in LANGUAGE (its store written before the start) on a
screen of 144 DPI with room for its window at scale 1.5, with a FAT32 card
image (one MBR partition) mapped as a disk. On What To Recover, Tab goes once
round the ring: every stop shows, has a name and lies inside the screen and
its own window (the navigation panel and the round button are windows of
their own), and the ring has the stops of the English one, by role, in the
same order. Return on Next opens Recover From, Space chooses the card's
volume, Return on Scan scans; Escape closes "Scan Completed" in its
translation, and Tab reaches the result page's file list. The names matched
come from the language files of translations/.

Arguments: the Ambergleam executable, the harness folder, the card image, the
language ('de', 'ja', ...).
"""
import os
import sys

program, harness, card = (os.path.abspath(a) for a in sys.argv[1:4])
language = sys.argv[4]
sys.path.insert(0, harness)
import ui  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'support'))
import ui_session  # noqa: E402
from ui_session import check  # noqa: E402

STOPS = ['push button', 'check box', 'text', 'slider', 'combo box', 'radio button']

# What To Recover's ring in English (tst_a11y_keyboard_atspi), from the
# title's Maximize round to its Minimize.
RING = [('push button', 'Maximize'), ('push button', 'Close'), ('push button', 'More Options'),
        ('push button', 'Help'), ('push button', 'More Tools'), ('push button', 'What To Recover'),
        ('push button', 'Recover From'), ('push button', 'Resume Recovery'), ('push button', 'Create Image'),
        ('push button', 'Recover From Image'), ('push button', 'General'), ('push button', 'Add Raw File Formats'),
        ('push button', 'All Data'), ('check box', 'Select All Data'), ('push button', 'Photos'),
        ('check box', 'Select Photos'), ('push button', 'Audio'), ('check box', 'Select Audio'),
        ('push button', 'Videos'), ('check box', 'Select Videos'), ('push button', 'Next'),
        ('push button', 'Minimize')]


def tr(source, context=None):
    return ui_session.translated('Ambergleam', language, source, context)


def focused(s):
    """The control that has the keyboard focus (trees' rows left out)."""
    return ui_session.focused_control(s, STOPS)


def focus_among(s):
    """focused() for a screen that stays as it is: the controls that show now
    are read for the focus first (a walk of every window reads far more),
    every window's only when none of them has it."""
    controls = [el for window in s.windows() for el in s.find_all(role=STOPS, within=window)]
    return lambda s: next((el for el in controls if el.focused), None) or focused(s)


def tab_to(s, wanted, limit=40, key='Tab'):
    return ui_session.tab_until(s, wanted, focus_among(s), key=key, limit=limit)


def named(name, role='push button'):
    return lambda el: el.name == name and el.role == role


def run(s):
    s.find(role='push button', name=tr('Recover From'), timeout=180)
    window = s.find(role='frame', name=tr('Veltran Zudev Ororudod'))
    width = window.rect[2]
    check(abs(width - 1050 * 1.5) <= 4, 'the window is at scale 1.5: %r' % (window.rect,))

    # Round the ring once, from its place on the ring after Minimize; Next
    # lies just before it.
    tab_to(s, named(tr('Minimize')))
    ring = ui_session.tab_ring(s, focus_among(s), (2880, 1620))
    roles = [role for role, _ in ring]
    check(roles == [role for role, _ in RING], 'the ring in %s: %r' % (language, ring))

    tab_to(s, named(tr('Next')), key='shift+Tab')
    s.key('Return')
    volumes = s.find(role='list', name=tr('Connected Drives', 'RecoverFromWdgt'), timeout=60)
    tile = s.find(role='push button', text='FAT32', within=volumes)
    tab_to(s, lambda el: el.role == 'push button' and el.name == tile.name)
    s.key('space')
    s.wait_until(lambda: tile.checked, timeout=20, what='the card volume chosen')
    tab_to(s, named(tr('Scan')))
    s.key('Return')
    title = tr('Scan Completed')
    box = s.find(role=['dialog', 'alert'], name=title, timeout=120)
    ok = s.find(role='push button', name=tr('OK'), within=box)
    s.wait_until(lambda: ok.focused, timeout=20, what='OK has the focus in %r' % title)
    s.key('Escape')
    s.wait_gone(role=['dialog', 'alert'], name=title, timeout=30)

    # The file list's own focus is not exposed: Tab past the search field
    # and the list tabs into the folder tree, then on into the file list,
    # whose first row becomes current.
    files = s.find(role='tree', name=tr('Contents'))
    last_tab = s.find(role='push button', name=tr('Deleted List', 'ScanResultPageWdgt'), timeout=30)
    tab_to(s, named(last_tab.name))
    s.key('Tab')
    s.wait_until(lambda: not last_tab.focused, timeout=20, what='the folder tree takes the focus')
    s.key('Tab')
    s.wait_until(lambda: any(r.focused for r in s.find_all(role='tree item', within=files)), timeout=20,
                 what='the file list takes the focus')


def main():
    return ui_session.run_in_language(ui, program, 'Ambergleam', language, 'ag-kbd-', run,
                                      {'AMBERGLEAM_DISK_IMAGES': card, 'TZ': 'UTC'})


if __name__ == '__main__':
    sys.exit(main())
