#!/usr/bin/env python3
"""Fennolite seen from outside, over AT-SPI, as a screen reader user meets it.

The program runs on a private X display with accessibility on (the UI harness
of ../shared/tools/ui). The Language button holds its menu's entries:
pressing "German" through its action switches the window to German, and
"Englisch" back. Five photos go in through the file dialog: an intact JPEG,
one without its quantization tables, a text file, an empty file and noise,
all named .jpg. After the repair each row reads its file and what happened;
only the photo that a sample can help offers "Advance Repair"; the repaired
photo's output offers "Preview". The arrow keys move the focus from row to
row and the focus is told of the row; Preview shows the photo and Advance
Repair opens the sample repair's introduction. Qt never complains of an
accessible child it cannot find.

Arguments: the Fennolite executable, the harness folder, a healthy JPEG.
"""
import os
import re
import shutil
import sys
import tempfile

program, harness, healthy = sys.argv[1], sys.argv[2], sys.argv[3]
sys.path.insert(0, harness)
import ui  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'support'))
import ui_session  # noqa: E402
from ui_session import check  # noqa: E402
from photo_inputs import without_quant_tables  # noqa: E402


def write_photos(folder):
    std = open(healthy, 'rb').read()
    open(os.path.join(folder, 'intact.jpg'), 'wb').write(std)
    open(os.path.join(folder, 'nodqt.jpg'), 'wb').write(without_quant_tables(std))
    open(os.path.join(folder, 'notes.jpg'), 'w').write('Shopping list: bread, milk, eggs.\n')
    open(os.path.join(folder, 'empty.jpg'), 'wb').close()
    x, noise = 2463534242, bytearray()
    for _ in range(65536):
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        noise.append(x & 0xFF)
    open(os.path.join(folder, 'noise.jpg'), 'wb').write(noise)
    return [os.path.join(folder, n) for n in ('intact.jpg', 'nodqt.jpg', 'notes.jpg', 'empty.jpg', 'noise.jpg')]


def run(s, photos):
    s.find(name='Add', role='push button', timeout=180)
    language = s.find(name='Language', role='push button')
    check('ShowMenu' in language.actions, 'the Language button opens its menu: %r' % language.actions)
    s.click(s.find(name='German', role='menu item', within=language, showing=False))
    s.find(name='Hinzufügen', role='push button')
    s.click(s.find(name='Englisch', role='menu item', within=language, showing=False))
    s.find(name='Add', role='push button')

    s.click(s.find(name='Add', role='push button'))
    field = s.find(role='text', name=re.compile('File name'), timeout=30)
    s.type_text(field, ' '.join('"%s"' % p for p in photos))
    s.key('Return')
    s.wait_gone(role='text', name=re.compile('File name'), timeout=30)
    s.click(s.find(name='Repair', role='push button'))
    box = s.find(role=['dialog', 'alert'], name='Repair Complete', timeout=300)
    s.click(box.find(role='push button', name='OK'))
    s.wait_gone(role=['dialog', 'alert'], name='Repair Complete', timeout=30)

    tree = s.find(name='Repaired photos', role='tree')
    rows = tree.children
    names = [r.name for r in rows]
    # (The intact photo is given back as it was: no repair is claimed.)
    expected = ["intact.jpg, Not changed: no damage was found in the photo's structure or data",
                re.compile(r'nodqt\.jpg, Not repaired: .+'), 'notes.jpg, Not a photo',
                'empty.jpg, Empty file', 'noise.jpg, Not a photo']
    check(len(rows) == len(expected), 'rows: %r' % names)
    for row, want in zip(rows, expected):
        ok = want.fullmatch(row.name) if hasattr(want, 'fullmatch') else row.name == want
        check(ok, 'row %r, expected %r' % (row.name, want))
        buttons = [c.name for c in row.children if c.role == 'push button']
        check(buttons == (['Advance Repair'] if row.name.startswith('nodqt') else []),
              'buttons of %r: %r' % (row.name, buttons))
    output = s.find(name='intact.jpg, Repaired, 240x320', within=rows[0])
    check('checked' in output.states and 'Toggle' in output.actions, 'the output keeps its box: %r' % output.states)

    s.mouse_click(rows[2], dx=30, dy=rows[2].rect[3] // 2)
    s.key('Down')
    s.wait_until(lambda: 'focused' in tree.children[3].states, timeout=10)

    placeholder = 'Click a repaired file to preview it.'
    s.find(text=placeholder)
    s.click(s.find(name='Preview', role='push button', within=output))
    s.wait_gone(text=placeholder, timeout=10)
    s.click(s.find(name='Advance Repair', role='push button', within=rows[1]))
    s.find(text='severely damaged JPEG', timeout=10)
    complaints = [line for line in (s.output() or '').splitlines() if 'qt.accessibility' in line]
    check(not complaints, 'Qt complains: %r' % complaints[:3])


def main():
    folder = tempfile.mkdtemp(prefix='fennolite-atspi-')
    try:
        photos = write_photos(folder)
        env = {'LANG': 'C.UTF-8', 'ASAN_OPTIONS': 'detect_leaks=0'}
        with ui_session.started(ui, program, env, 'ag-fenno-') as s:
            run(s, photos)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    print('rows, links and languages seen from outside: passed')
    return 0


if __name__ == '__main__':
    sys.exit(main())
