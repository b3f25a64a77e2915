#!/usr/bin/env python3
"""Corvidane by the keyboard alone in another language, at scale 1.5.

The program starts in LANGUAGE (its store written before the start) on a
screen of 144 DPI with room for its window at scale 1.5. On the start screen
Tab goes once round the ring: every stop shows, has a name and lies inside
the screen and the window, and the ring has the stops of the English one, by
role, in the same order. Return on the title's Close asks whether to exit;
its Yes and No take the focus in turn, and Escape closes the question with
the window left open. The names matched come from the language files of
translations/.

Arguments: the Corvidane executable, the harness folder, the language ('de',
'ja', ...).
"""
import os
import sys

program, harness = (os.path.abspath(a) for a in sys.argv[1:3])
language = sys.argv[3]
sys.path.insert(0, harness)
import ui  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'support'))
import ui_session  # noqa: E402
from ui_session import check  # noqa: E402

# The start screen's ring in English, from the title's Close round to
# Minimize (the big Add Videos in the page, then the one under it).
RING = [('push button', 'Close'), ('check box', 'Menu'), ('push button', 'Languages'), ('push button', 'About'),
        ('push button', 'Help'), ('push button', 'Update'), ('push button', 'More Tools'),
        ('push button', 'Add Videos'), ('push button', 'Add Videos'), ('push button', 'Minimize')]

STOPS = ['push button', 'check box', 'radio button', 'tree']


def tr(source, context=None):
    return ui_session.translated('Corvidane', language, source, context)


def focused(s, within=None):
    return ui_session.focused_control(s, STOPS, within)


def tab_to(s, wanted, within=None, limit=40):
    return ui_session.tab_until(s, wanted, lambda s: focused(s, within), limit=limit)


def run(s):
    title = tr('Veltran Corvidane')
    s.find(role='push button', name=tr('Add Videos'), timeout=180)
    window = s.find(role='dialog', name=title)  # as Fennolite's window reads
    check(window.rect[2:] == (1275, 900), 'the window is at scale 1.5: %r' % (window.rect,))
    ui_session.focus_newest_window(s)
    tab_to(s, lambda el: el.name == tr('Minimize'))
    ring = ui_session.tab_ring(s, focused, (2880, 1620))
    check([role for role, _ in ring] == [role for role, _ in RING], 'the ring in %s: %r' % (language, ring))

    tab_to(s, lambda el: el.name == tr('Close') and el.role == 'push button')
    s.key('Return')
    question = s.find(role='label', name=tr('Are you sure you want to exit?'), timeout=30)
    box = ui_session.window_of(question)
    yes = s.find(role='push button', name=tr('Yes'), within=box)
    no = s.find(role='push button', name=tr('No'), within=box)
    ui_session.focus_newest_window(s)
    s.wait_until(lambda: focused(s, box) is not None, timeout=20, what='a button of the question has the focus')
    for button in (yes, no):
        tab_to(s, lambda el: el.path == button.path, within=box, limit=4)
        check(ui_session.inside(button.rect, box.rect), '%r is cut off by %r' % (button, box))
    s.key('Escape')
    s.wait_gone(role='label', name=question.name, timeout=30)
    check(s.returncode is None and window.showing, 'Escape leaves the window open')


def main():
    return ui_session.run_in_language(ui, program, 'Corvidane', language, 'ag-ckeys-', run)


if __name__ == '__main__':
    sys.exit(main())
