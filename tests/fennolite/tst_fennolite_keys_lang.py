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
import shutil
import sys
import tempfile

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


def focus_window(s, title):
    """The newest window of that title that shows takes the X focus, as a
    window manager gives it."""
    ids = s._xdo('search', '--onlyvisible', '--name', title).split()
    s._xdo('windowfocus', '--sync', max(ids, key=int))


def focused(s, within=None):
    roots = [within] if within else s.windows()
    for root in roots:
        for el in s.find_all(within=root, pred=lambda e: True):
            if el.focused:
                return el
    return None


def tab_to(s, el, within=None, limit=40):
    where = focused(s, within)
    for _ in range(limit):
        if el.focused:
            return
        before = where.path if where else None
        s.key('Tab')
        where = s.wait_until(lambda: (lambda now: now if now and now.path != before else None)(focused(s, within)),
                             timeout=20, what='the focus moves on from %r' % before)
    check(el.focused, 'Tab never reaches %r (the focus is on %r)' % (el.name, where))


def run(s):
    title = tr('Veltran Fennolite')
    add = s.find(name=tr('Add'), role='push button', timeout=180)
    window = s.find(role='dialog', name=title)
    check(window.rect[2:] == (1275, 900), 'the window is at scale 1.5: %r' % (window.rect,))
    focus_window(s, '^' + re.escape(title))
    tab_to(s, add)
    ring = ui_session.tab_ring(s, focused, (2880, 1620))
    check([role for role, _ in ring] == [role for role, _ in RING], 'the ring in %s: %r' % (language, ring))

    about = s.find(role='push button', name=tr('About'), within=window)
    tab_to(s, about)
    s.key('Return')
    license_button = s.find(role='push button', name=tr('View User License'), timeout=30)
    box = license_button.parent
    focus_window(s, '^' + re.escape(title))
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
    folder = tempfile.mkdtemp(prefix='fennolite-keys-%s-' % language)
    env = {'LANG': 'C.UTF-8', 'ASAN_OPTIONS': 'detect_leaks=0'}
    env.update(ui_session.SCALE_1_5)
    env.update(ui_session.language_env(folder, 'Fennolite', language))
    try:
        with ui_session.started(ui, program, env, 'ag-fkeys-', screen=ui_session.SCREEN_1_5) as s:
            run(s)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    print('Fennolite by the keyboard alone in %s at scale 1.5: passed' % language)
    return 0


if __name__ == '__main__':
    sys.exit(main())
