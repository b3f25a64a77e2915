#!/usr/bin/env python3
"""Fennolite by the keyboard alone, as a person who uses no mouse meets it.

The program runs on a private X display with accessibility on (the UI harness
of ../shared/tools/ui); every step is a real key press (Tab, Space, Return,
Escape) into the focused control, and the checks read the window back over
AT-SPI. Add takes three photos through the file dialog: an intact JPEG, one
without its quantization tables and one with an EXIF thumbnail. Repair runs; on the results Tab reaches the
damaged photo's "Advance Repair", and Return opens the introduction (Next,
Cancel), then the sample dialog, where Tab goes from Browse to Repair and
Cancel and never stays in the path field; the sample repairs the photo. Space
on a row of the list ticks and unticks it, and the "Select All" box ticks
every row (Space, and its accessible Toggle as a screen reader does); "Show
Thumbnail" by Space hides and shows the thumbnails. Save takes a folder, and
"Saving Complete" is closed by its OK (Return) after Tab has reached "Open the
saved folder". The About box takes the focus on its buttons, and Escape
closes it.

Arguments: the Fennolite executable, the harness folder, the photo fixture
folder (std.jpg and exif.jpg).
"""
import os
import re
import shutil
import sys
import tempfile

program, harness, fixtures = sys.argv[1], sys.argv[2], sys.argv[3]
healthy = os.path.join(fixtures, 'std.jpg')
sys.path.insert(0, harness)
import ui  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'support'))
import ui_session  # noqa: E402
from ui_session import check  # noqa: E402
from photo_inputs import without_quant_tables  # noqa: E402

TITLE = '^Veltran Fennolite'


def write_photos(folder):
    std = open(healthy, 'rb').read()
    out = without_quant_tables(std)
    paths = [os.path.join(folder, n) for n in ('intact.jpg', 'nodqt.jpg', 'thumb.jpg', 'sample.jpg')]
    open(paths[0], 'wb').write(std)
    open(paths[1], 'wb').write(out)
    shutil.copyfile(os.path.join(fixtures, 'exif.jpg'), paths[2])
    open(paths[3], 'wb').write(std)
    return paths


def focus_window(s, title=TITLE):
    """A dialog that closed leaves the X focus nowhere: the newest window of
    that title takes it."""
    ui_session.focus_newest_window(s, title)


def focused(s, within=None):
    return ui_session.focused_control(s, within=within)


def tab_to(s, el, within=None, back=False):
    """Tab (Shift+Tab with back) until EL has the focus."""
    ui_session.tab_until(s, lambda f: el.focused, lambda s: focused(s, within), key='shift+Tab' if back else 'Tab')


def choose(s, paths, title=TITLE):
    field = s.find(role='text', name=re.compile('File name|Directory'), timeout=30)
    s.type_text(field, ' '.join('"%s"' % p for p in paths) if len(paths) > 1 else paths[0], clear=True)
    s.key('Return')
    s.wait_gone(role='text', name=re.compile('File name|Directory'), timeout=30)
    focus_window(s, title)


def dismiss(s, name, timeout=300):
    """The message box NAME closes by Return on its focused OK."""
    box = s.find(role=['dialog', 'alert'], name=name, timeout=timeout)
    ok = box.find(role='push button', name='OK')
    focus_window(s, '^' + re.escape(name))
    s.wait_until(lambda: ok.focused, timeout=20)
    s.key('Return')
    s.wait_gone(role=['dialog', 'alert'], name=name, timeout=30)
    focus_window(s)


def run(s, photos, sample, destination):
    add = s.find(name='Add', role='push button', timeout=180)
    focus_window(s)
    tab_to(s, add)
    s.key('Return')
    choose(s, photos)
    photos_list = s.find(name='Photos to repair', role='tree')
    s.wait_until(lambda: len(photos_list.children) == 3, timeout=30)
    repair = s.find(name='Repair', role='push button')
    tab_to(s, repair)
    s.key('Return')
    dismiss(s, 'Repair Complete')

    results = s.find(name='Repaired photos', role='tree')
    # The keyboard goes on at the results, not at a title button.
    s.wait_until(lambda: results.focused, timeout=20, what='the results take the focus after the pass')
    rows = results.children
    check(len(rows) == 3 and rows[1].name.startswith('nodqt.jpg, Not repaired'), 'rows: %r' % [r.name for r in rows])
    advance = s.find(name='Advance Repair', role='push button', within=rows[1])
    tab_to(s, advance)
    s.key('Return')
    s.find(role='label', text='severely damaged JPEG', timeout=30)
    focus_window(s, '^Veltran Fennolite $')
    nxt = s.find(role='push button', name='Next')
    cancel = s.find(role='push button', name='Cancel', within=nxt.parent)
    s.wait_until(lambda: nxt.focused, timeout=20)  # the keyboard starts at Next
    tab_to(s, cancel, within=nxt.parent)
    tab_to(s, nxt, within=nxt.parent)
    s.key('Return')
    browse = s.find(role='push button', name='Browse', timeout=30)
    dialog = browse.parent
    focus_window(s, '^Veltran Fennolite $')
    s.wait_until(lambda: browse.focused, timeout=20)  # the keyboard starts at Browse
    s.key('Return')
    choose(s, [sample], '^Veltran Fennolite $')
    # Tab leaves the path field's place: the box, Repair, Cancel and round.
    order = []
    for _ in range(4):
        s.key('Tab')
        before = order[-1] if order else browse.name
        now = s.wait_until(lambda: (lambda f: f if f and f.name != before else None)(focused(s, dialog)), timeout=20)
        order.append(now.name)
    check(order == ['Apply to all JPEG of same format.', 'Repair', 'Cancel', 'Browse'], 'the Tab order: %r' % order)
    tab_to(s, s.find(role='push button', name='Repair', within=dialog), within=dialog)
    s.key('Return')
    dismiss(s, 'Repair Complete')

    rows = results.children
    check(rows[1].name.startswith('nodqt.jpg, Repaired'), 'after the sample: %r' % rows[1].name)
    # Space on the current row ticks and unticks it; Select All ticks all.
    select_all = s.find(role='check box', name='Select All')
    output = s.find(name=re.compile(r'intact\.jpg, Repaired, \d+x\d+'), within=results)
    tab_to(s, results)
    s.key('Home')
    for _ in range(3):
        if 'focused' in output.states:
            break
        s.key('Down')
    s.wait_until(lambda: 'focused' in output.states, timeout=10)
    check('checked' in output.states, 'a repaired output starts ticked: %r' % output.states)
    s.key('space')
    s.wait_until(lambda: 'checked' not in output.states, timeout=10)
    check('indeterminate' in select_all.states, 'Select All follows the rows: %r' % select_all.states)
    s.key('space')
    s.wait_until(lambda: 'checked' in output.states, timeout=10)
    # The row's accessible Toggle, as a screen reader presses it, changes its
    # tick too, not its selection.
    check(output.actions[:1] == ['Toggle'], 'the row\'s actions: %r' % output.actions)
    selected = 'selected' in output.states
    s.click(output)
    s.wait_until(lambda: 'checked' not in output.states, timeout=10)
    check(('selected' in output.states) == selected, 'Toggle left the selection: %r' % output.states)
    s.click(output)
    s.wait_until(lambda: 'checked' in output.states, timeout=10)
    tab_to(s, select_all, back=True)
    s.key('space')  # all off
    # The outputs (with their boxes): named with their size.
    boxes = lambda: s.find_all(within=results, pred=lambda e: re.search(r', \d+x\d+$', e.name))  # noqa: E731
    check(len(boxes()) >= 3, 'the outputs: %r' % [b.name for b in boxes()])
    s.wait_until(lambda: all('checked' not in b.states for b in boxes()), timeout=10)
    s.check(select_all, on=True)  # its accessible Toggle, as a screen reader presses it
    s.wait_until(lambda: all('checked' in b.states for b in boxes()), timeout=10)
    thumbs = s.find(role='check box', name='Show Thumbnail')
    shown = lambda: len(s.find_all(within=results, pred=lambda e: '_[T' in e.name.upper()))  # noqa: E731
    before = shown()
    check(before > 0, 'a thumbnail row shows: %r' % [b.name for b in boxes()])
    tab_to(s, thumbs)
    s.key('space')
    s.wait_until(lambda: shown() < before, timeout=10)
    s.key('space')
    s.wait_until(lambda: shown() == before, timeout=10)

    save = s.find(role='push button', name='Save Repaired Files')
    tab_to(s, save)
    s.key('Return')
    choose(s, [destination])
    done = s.find(role=['dialog', 'alert'], name='Saving Complete', timeout=120)
    focus_window(s, '^Saving Complete$')
    ok = done.find(role='push button', name='OK')
    s.wait_until(lambda: ok.focused, timeout=20)
    tab_to(s, done.find(role='push button', name='Open the saved folder'), within=done)
    tab_to(s, ok, within=done)
    s.key('Return')
    s.wait_gone(role=['dialog', 'alert'], name='Saving Complete', timeout=30)
    saved = [n for _, _, names in os.walk(destination) for n in names]
    check(any(n.startswith('nodqt') for n in saved), 'saved: %r' % saved)

    focus_window(s)
    about = s.find(role='push button', name='About')
    tab_to(s, about)
    s.key('Return')
    license_button = s.find(role='push button', name='View User License', timeout=30)
    box = license_button.parent
    focus_window(s, '^Veltran Fennolite')
    s.wait_until(lambda: focused(s, box) is not None, timeout=20)
    stops = []
    for _ in range(3):
        s.key('Tab')
        before = stops[-1] if stops else None
        now = s.wait_until(lambda: (lambda f: f if f and f.name != before else None)(focused(s, box)), timeout=20)
        stops.append(now.name)
    check(set(stops) == {'View User License', 'Close'}, 'the About box\'s stops: %r' % stops)
    s.key('Escape')
    s.wait_gone(role='push button', name='View User License', timeout=30)
    complaints = [line for line in (s.output() or '').splitlines() if 'qt.accessibility' in line]
    check(not complaints, 'Qt complains: %r' % complaints[:3])


def main():
    folder = tempfile.mkdtemp(prefix='fennolite-keys-')
    try:
        intact, damaged, thumb, sample = write_photos(folder)
        destination = os.path.join(folder, 'saved')
        os.makedirs(destination)
        env = {'LANG': 'C.UTF-8', 'ASAN_OPTIONS': 'detect_leaks=0'}
        with ui_session.started(ui, program, env, 'ag-fkeys-') as s:
            run(s, [intact, damaged, thumb], sample, destination)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    print('the sample repair, its save and the About box by the keyboard alone: passed')
    return 0


if __name__ == '__main__':
    sys.exit(main())
