#!/usr/bin/env python3
"""Corvidane driven from outside, by the keyboard and over AT-SPI.

The program runs on a private X display with accessibility on (the UI harness
of ../shared/tools/ui). Tab reaches "Add Videos" on the start page and Return
presses it; the file dialog takes two MP4s of one recording whose movie box is
gone and a third file. On the list page Tab reaches Add (Space opens the file
dialog again), Remove (Space removes the ticked third file) and Repair
(Return starts the run); after it the keyboard is at the results. Both MP4s
await a sample; "Apply to all files of same
format", ticked by its accessible Toggle action, makes the advanced repair of
the first repair both. "Save Repaired Files" is reached by Tab and pressed by
Return; the custom location radio, toggled by its accessible action, enables
Browse; a save into a full disk (or a folder that cannot be written) ends
with the warning box, the system's reason, both rows still ticked and Save enabled. Back is
reached by Tab and pressed by Space.

Arguments: the Corvidane executable, the harness folder, the fixture folder
of the MP4 rebuild (avc-aac-nomoov.mp4 and its sample avc-aac-ref.mp4).
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

program, harness, fixtures = (os.path.abspath(a) for a in sys.argv[1:4])
sys.path.insert(0, harness)
import ui  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'support'))
import ui_session  # noqa: E402
from ui_session import check  # noqa: E402


def activate(s, tree=None):
    """The main window takes the keyboard: a real click on the ribbon of its
    tool row, or on the empty foot of a list, where no control lies."""
    if tree is None:
        s.mouse_click(s.find(role='label', pred=lambda e: e.rect[2] > 800 and e.rect[3] <= 60))
    else:
        s.mouse_click(tree, dx=tree.rect[2] // 2, dy=tree.rect[3] - 8)
    # A dialog that took the X focus leaves it nowhere when it closes: the
    # window, the only one showing, takes it back.
    s._xdo('search', '--onlyvisible', '--name', '^Veltran Corvidane$', 'windowfocus', '--sync')


def tab_to(s, el, limit=40):
    """Tab until EL has the focus, at most LIMIT times. After each Tab the
    focus is awaited where it went (among the page's controls), so that a
    slow machine never has the next Tab pass EL unseen."""
    stops = s.find_all(role=['push button', 'check box', 'radio button', 'tree'])

    def focused():
        for stop in stops:
            if stop.focused:
                return stop.path
        return None

    where = focused()
    for _ in range(limit):
        s.key('Tab')
        where = s.wait_until(lambda: (lambda now: now if now and now != where else None)(focused()), timeout=20)
        if el.focused:
            return
    raise AssertionError('Tab never reaches %r (the focus is on %r)' % (el.name, where))


def choose_files(s, paths):
    field = s.find(role='text', name=re.compile('File name|Directory'), timeout=30)
    s.type_text(field, ' '.join('"%s"' % p for p in paths) if len(paths) > 1 else paths[0], clear=True)
    s.key('Return')
    s.wait_gone(role='text', name=re.compile('File name|Directory'), timeout=30)


def message(s, text, timeout=240):
    """The message box that shows TEXT (its label), and its OK button."""
    label = s.find(role='label', text=text, timeout=timeout)
    return label, s.find(role='push button', name='OK')


def unwritable_folder(scratch):
    """A folder that cannot take the repaired videos even for root, and the
    reason the system gives: a full disk (a 16 KiB memory file system, the
    videos being larger) where mounting works, else a read-only bind mount,
    else a folder without rights for a user other than root, else one of
    /sys."""
    source, target = os.path.join(scratch, 'ro-source'), os.path.join(scratch, 'read-only')
    os.makedirs(source)
    os.makedirs(target)
    if os.geteuid() == 0:
        mounted = subprocess.run(['mount', '-t', 'tmpfs', '-o', 'size=16k', 'tmpfs', target], capture_output=True)
        if mounted.returncode == 0:
            return target, 'the destination is full', True
        mounted = subprocess.run(['mount', '--bind', '-o', 'ro', source, target], capture_output=True)
        if mounted.returncode == 0:
            try:
                open(os.path.join(target, 'probe'), 'w').close()
            except OSError as e:
                return target, os.strerror(e.errno), True
            subprocess.run(['umount', target], capture_output=True)
        return '/sys/kernel', os.strerror(13), False
    os.chmod(target, 0o555)
    return target, os.strerror(13), False


def run(s, videos, sample, locked, reason):
    add_videos = s.find(name='Add Videos', role='push button', timeout=180)
    activate(s)
    tab_to(s, add_videos)
    s.key('Return')
    choose_files(s, videos)

    tree = s.find(name='List of video files', role='tree')
    s.wait_until(lambda: len(tree.children) == 3, timeout=30)
    add, remove, repair = (s.find(name=n, role='push button') for n in ('Add', 'Remove', 'Repair'))
    activate(s, tree)
    tab_to(s, add)
    s.key('space')
    s.find(role='text', name=re.compile('File name'), timeout=30)
    s.key('Escape')
    s.wait_gone(role='text', name=re.compile('File name'), timeout=30)
    for row in tree.children[:2]:
        s.check(row, on=False)
    tab_to(s, remove)
    s.key('space')
    s.wait_until(lambda: len(tree.children) == 2, timeout=10)
    check(all(not r.name.startswith('extra.mp4') for r in tree.children), 'rows: %r' % [r.name for r in tree.children])
    for row in tree.children:
        s.check(row, on=True)
    tab_to(s, repair)
    s.key('Return')

    s.click(message(s, 'Repair process completed')[1])
    results = s.find(name='Repair results', role='tree')
    # The keyboard goes on at the results, not at a title button.
    s.wait_gone(role='push button', name='OK', timeout=30)
    ui_session.focus_newest_window(s, '^Veltran Corvidane$')
    s.wait_until(lambda: results.focused, timeout=20, what='the results take the focus after the run')
    rows = results.children
    check(len(rows) == 2 and all('Awaiting Action' in r.name for r in rows), 'rows: %r' % [r.name for r in rows])
    s.click(s.find(name=re.compile('Advance Repair'), role='push button', within=rows[0]))
    s.click(s.find(name='Next', role='push button', timeout=30))
    s.click(s.find(name='Browse', role='push button', timeout=30))
    choose_files(s, [sample])
    apply_all = s.find(role='check box', name=re.compile('Apply to all files'), timeout=30)
    check(not apply_all.checked, 'the box starts unticked')
    s.check(apply_all, on=True)  # its Toggle action
    s.click(s.find(name='Repair', role='push button', within=apply_all.parent.parent))
    s.click(message(s, 'Repair process completed')[1])
    s.wait_until(lambda: all(', Completed' in r.name or 'Completed' in r.name for r in results.children), timeout=60)
    for r in results.children:
        check('Completed' in r.name and '/.cache/' not in r.name, 'row: %r' % r.name)
        check('checked' in r.states, 'a repaired row is ticked: %r' % r.states)

    save = s.find(name='Save Repaired Files', role='push button')
    activate(s, results)
    tab_to(s, save)
    s.key('Return')
    custom = s.find(role='radio button', name=re.compile('custom location'), timeout=30)
    browse = s.find(role='push button', name='Browse', within=custom.parent.parent)
    check('enabled' not in browse.states and 'sensitive' not in browse.states, 'Browse: %r' % browse.states)
    s.click(custom)  # its Toggle action
    s.wait_until(lambda: 'enabled' in browse.states, timeout=10)
    s.click(browse)
    choose_files(s, [locked])
    s.click(s.find(role='push button', name='Save', within=custom.parent.parent))
    label, ok = message(s, 'could not be saved', timeout=60)
    check(reason in label.name, 'the reason %r in %r' % (reason, label.name))
    s.find(role='label', name='Warning', timeout=2)  # the warning picture, not the information one
    s.click(ok)
    for r in results.children:
        check('checked' in r.states, 'a row not saved stays ticked: %r' % r.name)
    check('enabled' in save.states, 'Save stays enabled: %r' % save.states)

    back = s.find(name='Back', role='push button')
    activate(s, results)
    tab_to(s, back)
    s.key('space')
    s.find(role='label', text='go back', timeout=30)
    s.click(s.find(role='push button', name='Yes'))
    # The start page again: the results are gone, its list and Repair show.
    s.wait_gone(name='Repair results', role='tree', timeout=30)
    s.find(name='List of video files', role='tree', pred=lambda e: 'showing' in e.states, timeout=30)
    s.find(name='Repair', role='push button', timeout=30)
    complaints = [line for line in (s.output() or '').splitlines() if 'qt.accessibility' in line]
    check(not complaints, 'Qt complains: %r' % complaints[:3])


def main():
    folder = tempfile.mkdtemp(prefix='corvidane-atspi-')
    mounted = False
    try:
        cut = open(os.path.join(fixtures, 'avc-aac-nomoov.mp4'), 'rb').read()
        videos = []
        for name in ('morning.mp4', 'evening.mp4'):
            videos.append(os.path.join(folder, name))
            open(videos[-1], 'wb').write(cut)
        videos.append(os.path.join(folder, 'extra.mp4'))
        open(videos[-1], 'wb').write(b'not a video\n')
        locked, reason, mounted = unwritable_folder(folder)
        env = {'LANG': 'C.UTF-8', 'ASAN_OPTIONS': 'detect_leaks=0'}
        with ui_session.started(ui, program, env, 'ag-corv-') as s:
            run(s, videos, os.path.join(fixtures, 'avc-aac-ref.mp4'), locked, reason)
    finally:
        if mounted:
            subprocess.run(['umount', os.path.join(folder, 'read-only')], capture_output=True)
        shutil.rmtree(folder, ignore_errors=True)
    print('the keyboard, accessible toggles and a failed save seen from outside: passed')
    return 0


if __name__ == '__main__':
    sys.exit(main())
