#!/usr/bin/env python3
"""Fennolite by the keyboard alone in another language, at scale 1.5.

The program starts in LANGUAGE (its store written before the start) on a
screen of 144 DPI with room for its window at scale 1.5. On the start screen
Tab goes once round the ring: every stop shows, has a name and lies inside
the screen and the window, and the ring has the stops of the English one, by
role, in the same order. Return on About opens the About box, whose two
buttons take the focus in turn; Escape closes it. The names matched come from
the language files of translations/.

Arguments: the Fennolite executable, the harness folder, the language ('de',
'ja', ...).
"""
import os
import re
import sys

program, harness = (os.path.abspath(a) for a in sys.argv[1:3])
language = sys.argv[3]
sys.path.insert(0, harness)
import ui  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'support'))
import ui_session  # noqa: E402
from ui_session import check  # noqa: E402

# The start screen's ring in English, from the title's Minimize round to Add.
RING = [('push button', 'Minimize'), ('push button', 'Close'), ('check box', 'Menu'), ('push button', 'Language'),
        ('push button', 'About'), ('push button', 'Help'), ('push button', 'Update'),
        ('push button', 'More Tools'), ('tree', 'Photos to repair'), ('push button', 'Add')]


def tr(source, context=None):
    return ui_session.translated('Fennolite', language, source, context)


def focused(s, within=None):
    return ui_session.focused_control(s, within=within)


def tab_to(s, el, within=None, limit=40):
    ui_session.tab_until(s, lambda f: f.path == el.path, lambda s: focused(s, within), limit=limit)


def run(s):
    title = tr('Veltran Fennolite')
    add = s.find(name=tr('Add'), role='push button', timeout=180)
    window = s.find(role='dialog', name=title)
    check(window.rect[2:] == (1275, 900), 'the window is at scale 1.5: %r' % (window.rect,))
    ui_session.focus_newest_window(s, '^' + re.escape(title))
    tab_to(s, add)
    ring = ui_session.tab_ring(s, focused, (2880, 1620))
    check([role for role, _ in ring] == [role for role, _ in RING], 'the ring in %s: %r' % (language, ring))

    about = s.find(role='push button', name=tr('About'), within=window)
    tab_to(s, about)
    s.key('Return')
    license_button = s.find(role='push button', name=tr('View User License'), timeout=30)
    box = license_button.parent
    ui_session.focus_newest_window(s, '^' + re.escape(title))
    s.wait_until(lambda: focused(s, box) is not None, timeout=20, what='a button of the About box has the focus')
    stops = []
    for _ in range(3):
        before = focused(s, box).path
        s.key('Tab')
        now = s.wait_until(lambda: (lambda f: f if f and f.path != before else None)(focused(s, box)), timeout=20,
                           what='the focus moves on in the About box')
        check(ui_session.inside(now.rect, ui_session.window_of(now).rect), '%r is cut off' % now)
        stops.append(now.name)
    check(set(stops) == {tr('View User License'), tr('Close')}, 'the About box\'s stops: %r' % stops)
    s.key('Escape')
    s.wait_gone(role='push button', name=tr('View User License'), timeout=30)
    check(window.showing, 'the window stays')


def main():
    return ui_session.run_in_language(ui, program, 'Fennolite', language, 'ag-fkeys-', run)


if __name__ == '__main__':
    sys.exit(main())
