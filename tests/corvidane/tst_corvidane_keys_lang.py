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

# The start screen's ring in English, from the title's Close round to
# Minimize (the big Add Videos in the page, then the one under it).
RING = [('push button', 'Close'), ('check box', 'Menu'), ('push button', 'Languages'), ('push button', 'About'),
        ('push button', 'Help'), ('push button', 'Update'), ('push button', 'More Tools'),
        ('push button', 'Add Videos'), ('push button', 'Add Videos'), ('push button', 'Minimize')]

STOPS = ['push button', 'check box', 'radio button', 'tree']


def tr(source, context=None):
    return ui_session.translated('Corvidane', language, source, context)


def focus_newest(s):
    """The program's newest window that shows takes the X focus, as a window
    manager gives it to a window that opens."""
    ids = s._xdo('search', '--onlyvisible', '--pid', str(s.pid)).split()
    s._xdo('windowfocus', '--sync', max(ids, key=int))


def focused(s, within=None):
    for root in [within] if within else s.windows():
        for el in s.find_all(role=STOPS, within=root):
            if el.focused:
                return el
    return None


def tab_to(s, wanted, within=None, limit=40):
    where = focused(s, within)
    for _ in range(limit):
        if where is not None and wanted(where):
            return where
        before = where.path if where else None
        s.key('Tab')
        where = s.wait_until(lambda: (lambda now: now if now and now.path != before else None)(focused(s, within)),
                             timeout=20, what='the focus moves on from %r' % before)
    raise AssertionError('Tab never reaches the control (the focus is on %r)' % where)


def run(s):
    title = tr('Veltran Corvidane')
    s.find(role='push button', name=tr('Add Videos'), timeout=180)
    window = s.find(role='filler', name=title)
    check(window.rect[2:] == (1275, 900), 'the window is at scale 1.5: %r' % (window.rect,))
    focus_newest(s)
    tab_to(s, lambda el: el.name == tr('Minimize'))
    ring = ui_session.tab_ring(s, focused, (2880, 1620))
    check([role for role, _ in ring] == [role for role, _ in RING], 'the ring in %s: %r' % (language, ring))

    tab_to(s, lambda el: el.name == tr('Close') and el.role == 'push button')
    s.key('Return')
    question = s.find(role='label', name=tr('Are you sure you want to exit?'), timeout=30)
    box = ui_session.window_of(question)
    yes = s.find(role='push button', name=tr('Yes'), within=box)
    no = s.find(role='push button', name=tr('No'), within=box)
    focus_newest(s)
    s.wait_until(lambda: focused(s, box) is not None, timeout=20, what='a button of the question has the focus')
    for button in (yes, no):
        tab_to(s, lambda el: el.path == button.path, within=box, limit=4)
        check(ui_session.inside(button.rect, box.rect), '%r is cut off by %r' % (button, box))
    s.key('Escape')
    s.wait_gone(role='label', name=question.name, timeout=30)
    check(s.returncode is None and window.showing, 'Escape leaves the window open')


def main():
    folder = tempfile.mkdtemp(prefix='corvidane-keys-%s-' % language)
    env = {'LANG': 'C.UTF-8', 'ASAN_OPTIONS': 'detect_leaks=0'}
    env.update(ui_session.SCALE_1_5)
    env.update(ui_session.language_env(folder, 'Corvidane', language))
    try:
        with ui_session.started(ui, program, env, 'ag-ckeys-', screen=ui_session.SCREEN_1_5) as s:
            run(s)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    print('Corvidane by the keyboard alone in %s at scale 1.5: passed' % language)
    return 0


if __name__ == '__main__':
    sys.exit(main())
