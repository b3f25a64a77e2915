#!/usr/bin/env python3
"""Ambergleam by the keyboard alone, with real key presses and no mouse.

The program runs on a private X display with accessibility on (the UI harness
of ../shared/tools/ui), with a FAT32 card image (one MBR partition) mapped as
a disk. On What To Recover, Tab walks the title buttons, the header, the
navigation panel (a window of its own), the four type tiles and their boxes
and the round button (another window) in reading order and comes round
again; Space on a tile and on its box changes the choice. Return on More
Tools opens its panel with the keyboard in it, Escape closes it; the title's
More Options menu shows its items, About from it opens at Close and Escape
closes it, the keyboard back where it was each time. Return on Next
opens Recover From; there Space on a disk's Drive details opens its details,
Escape closes them back to the button and Tab closes them and goes on to the
next control; Space chooses the card's volume, Return on Scan scans.
Escape closes "Scan Completed". On the result page Tab walks the tool bar's
buttons, the list tabs, the status row's link and Recover in reading order,
More Options shows Save Scan in its menu, Space on a list tab shows its list
and leaves the keyboard on the tab, and Tab from the list tabs reaches the
folder tree, where Space clears every tick and the arrow keys show the folder
they reach, and the file list, where Return opens
the pictures' folder, Return on a picture previews it, Escape closes the
preview back to its row, and Space ticks the picture. Return on Recover opens the Recover dialog and Escape closes
it; in it again, Space on More Options opens More Saving Options and Escape
closes that; Return in the empty destination field says what is missing
(Escape closes the message), then a typed destination is saved into by
Return. Escape
closes "Data saved"; the one saved file has the bytes of the card's own.
Return on the title's Close ends the program.

Arguments: the Ambergleam executable, the harness folder, the card image
and its FAT32 volume image (read with mtools for the original bytes).
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

program, harness, card, volume = (os.path.abspath(a) for a in sys.argv[1:5])
sys.path.insert(0, harness)
import ui  # noqa: E402

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'support'))
import ui_session  # noqa: E402
from ui_session import check  # noqa: E402

STOPS = ['push button', 'check box', 'text', 'slider', 'combo box', 'radio button']


def focused(s):
    """The control that has the keyboard focus (trees' rows left out)."""
    return ui_session.focused_control(s, STOPS)


def press(s, key, then=None):
    """A real key press; waits for THEN() when given."""
    s.key(key)
    if then:
        return s.wait_until(then, timeout=30, what='after %s' % key)
    return None


def tab_to(s, wanted, limit=40, key='Tab'):
    """Tab until the focused control satisfies WANTED(element); each step
    waits until the focus has moved to another control, so that a slow
    machine never lets a Tab pass unseen (no step may end on a tree, whose
    focus is not exposed). Returns the names visited."""
    seen = []
    where = focused(s)
    for _ in range(limit):
        before = (where.role, where.name, where.rect) if where else None
        s.key(key)
        if before is None:
            where = s.wait_until(ui_session.first_focus(s, key, focused), timeout=ui_session.FOCUS_WAIT,
                                 what='a control takes the focus by %s' % key)
        else:
            where = s.wait_until(
                lambda: (lambda f: f if f and (f.role, f.name, f.rect) != before else None)(focused(s)),
                timeout=ui_session.FOCUS_WAIT, what='the focus moves on from %r' % (before,))
        seen.append(where.name)
        if wanted(where):
            return seen
    raise AssertionError('%s never reaches the control (visited %r)' % (key, seen))


def named(name, role='push button'):
    return lambda el: el.name == name and el.role == role


def what_to_recover(s):
    window = s.find(role='frame', name='Veltran Zudev Ororudod')
    # Round the ring once: every control in reading order, across the three
    # windows, then back to the first.
    seen = tab_to(s, named('Minimize'))
    seen = tab_to(s, named('Minimize'))
    expected = ['Maximize', 'Close', 'More Options', 'Help', 'More Tools', 'What To Recover', 'Recover From',
                'Resume Recovery', 'Create Image', 'Recover From Image', 'General', 'Add Raw File Formats',
                'All Data', 'Select All Data', 'Photos', 'Select Photos', 'Audio', 'Select Audio', 'Videos',
                'Select Videos', 'Next', 'Minimize']
    check(seen == expected, 'Tab order %r' % seen)
    back = tab_to(s, named('Select Videos', 'check box'), key='shift+Tab')
    check(back == ['Next', 'Select Videos'], 'Shift+Tab goes back: %r' % back)
    more_tools(s)
    about(s)

    audio = s.find(role='push button', name='Audio', within=window)
    audio_box = s.find(role='check box', name='Select Audio', within=window)
    check(audio.checked and audio_box.checked, 'Audio starts chosen')
    tab_to(s, named('Audio'), key='shift+Tab')
    press(s, 'space', lambda: not audio.checked and not audio_box.checked)
    tab_to(s, named('Select Audio', 'check box'))
    press(s, 'space', lambda: audio.checked and audio_box.checked)
    tab_to(s, named('Next'))
    press(s, 'Return', lambda: s.exists(role='list', name='Connected Drives'))


def more_tools(s):
    """Return on More Tools opens the panel with the keyboard in it (no
    window manager gives it the focus here); Tab walks its tiles' buttons,
    each named once; Escape closes it and the keyboard is back on More
    Tools."""
    tab_to(s, named('More Tools'))
    s.key('Return')
    first = s.wait_until(lambda: (lambda f: f if f and f.name in ('Photo Repair', 'Video Repair') else None)(focused(s)),
                         timeout=30, what='the panel has the keyboard')
    seen = tab_to(s, lambda el: el.path == first.path)
    check(sorted(seen) == ['Photo Repair', 'Video Repair'], 'the panel\'s stops: %r' % seen)
    press(s, 'Escape', lambda: (lambda f: f and f.name == 'More Tools')(focused(s)))
    check(not s.exists(role='push button', name='Photo Repair'), 'the panel closed')


def about(s):
    """More Options opens its menu by Return, its items show to assistive
    technology; About opens at Close, Tab walks View User License and Close,
    Escape closes the box and the keyboard is back on More Options."""
    tab_to(s, named('More Options'), key='shift+Tab')
    s.key('Return')
    item = s.find(role='menu item', name='About', timeout=30)
    check(item.showing, 'About shows in the menu')
    s.key('Up')
    s.key('Return')
    box = s.find(role='dialog', name=re.compile('.'), pred=lambda el: s.exists(role='push button',
                 name='View User License', within=el), timeout=30)
    s.wait_until(lambda: (lambda f: f and f.name == 'Close' and window_has(box, f))(focused(s)), timeout=30,
                 what='Close has the focus in About')
    seen = tab_to(s, named('Close'))
    check(seen[-2:] == ['View User License', 'Close'], 'the stops of About: %r' % seen)
    press(s, 'Escape', lambda: (lambda f: f and f.name == 'More Options')(focused(s)))
    check(not s.exists(role='push button', name='View User License'), 'About closed')


def window_has(window, el):
    return ui_session.window_of(el).path == window.path


def drive_details(s):
    """Space on a disk tile's Drive details opens its popup; Escape closes it
    with the keyboard back on the button; Tab closes it and moves on (a menu
    would keep Tab and do nothing with it)."""
    def popup():
        return s.exists(role='popup menu', name='Drive details')
    tab_to(s, named('Drive details'))
    press(s, 'space', popup)
    press(s, 'Escape', lambda: not popup() and (lambda f: f and f.name == 'Drive details')(focused(s)))
    press(s, 'space', popup)
    press(s, 'Tab', lambda: not popup() and (lambda f: f and f.name not in ('Drive details', ''))(focused(s)))


def scan(s):
    volumes = s.find(role='list', name='Connected Drives', timeout=60)
    tile = s.find(role='push button', text='FAT32', within=volumes)
    tab_to(s, lambda el: el.role == 'push button' and el.name == tile.name)
    press(s, 'space', lambda: tile.checked)
    tab_to(s, named('Scan'))
    s.key('Return')
    box = s.find(role=['dialog', 'alert'], name='Scan Completed', timeout=120)
    ok = s.find(role='push button', name='OK', within=box)
    check(ok.focused, 'OK has the focus in Scan Completed')
    press(s, 'Escape', lambda: not s.exists(role=['dialog', 'alert'], name='Scan Completed'))


def rows(s, tree):
    """The cells of a tree's rows (the first column's carry the tick)."""
    return s.find_all(role='tree item', within=tree)


def tick_one_file(s):
    folders = s.find(role='tree', name='Classic List')
    files = s.find(role='tree', name='Contents')
    check(folders.showing and files.showing, 'the folder tree and the file list show')
    last_tab = s.find(role='push button', name='Deleted List')
    # The page in reading order: the tool bar's buttons, then the list tabs
    # over the lists (the lists, the status row's link and the round button
    # follow: recover() below). More Options opens its menu by Return, Save
    # Scan shows in it, Escape closes it.
    seen = tab_to(s, named('Deleted List'))
    order = ['More Options', 'Go back', 'Change the item view type', 'Help', 'Classic List', 'File List',
             'Deleted List']
    check([name for name in seen if name in order][-len(order):] == order,
          'the result page in reading order: %r' % seen)
    tab_to(s, named('More Options'), key='shift+Tab')
    s.key('Return')
    item = s.find(role='menu item', name='Save Scan', timeout=30)
    check(item.showing, 'Save Scan shows in the menu')
    press(s, 'Escape', lambda: not s.exists(role='menu item', name='Save Scan'))
    # Space on a list tab shows its list and leaves the keyboard on the tab.
    file_tab = s.find(role='push button', name='File List')
    classic_tab = s.find(role='push button', name='Classic List')
    tab_to(s, named('File List'))
    press(s, 'space', lambda: file_tab.checked and s.exists(role='tree', name='File List'))
    s.wait_until(lambda: (lambda f: f and f.name == 'File List')(focused(s)), timeout=30,
                 what='File List keeps the keyboard')
    tab_to(s, named('Classic List'), key='shift+Tab')
    press(s, 'space', lambda: classic_tab.checked and folders.showing)
    s.wait_until(lambda: (lambda f: f and f.name == 'Classic List')(focused(s)), timeout=30,
                 what='Classic List keeps the keyboard')
    tab_to(s, named('Deleted List'))
    tab_to(s, lambda el: el.role == 'text' and el.name == 'Search', key='shift+Tab')
    tab_to(s, named('Deleted List'))
    # A tree's own focus is not exposed (its current row always reads as
    # focused): the next Tab leaves the last list tab for the folder tree,
    # where the volume is the current folder and Space clears every tick.
    press(s, 'Tab', lambda: not last_tab.focused)
    press(s, 'space', lambda: rows(s, files) and not any(r.checked for r in rows(s, files)))
    # Down moves to the volume's folders in turn, each shown in the file
    # list as a click shows it; Up goes back to the volume.
    press(s, 'Down', lambda: s.exists(role='tree item', text='SUB', within=files))
    press(s, 'Down', lambda: s.exists(role='tree item', text='IMG_0001', within=files))
    press(s, 'Up', lambda: s.exists(role='tree item', text='SUB', within=files))
    press(s, 'Up', lambda: any(r.name.startswith('Photos 2024') for r in rows(s, files)))
    # Tab into the file list makes its first row current; Down and Return
    # open the pictures' folder, Home and Space tick its first picture.
    press(s, 'Tab', lambda: any(r.focused for r in rows(s, files)))
    press(s, 'Down', lambda: any(r.focused and r.name.startswith('Photos 2024') for r in rows(s, files)))
    press(s, 'Return', lambda: s.exists(role='tree item', text='IMG_0001', within=files))
    press(s, 'Home', lambda: any(r.focused and r.name.startswith('IMG_0001') for r in rows(s, files)))
    first = [r for r in rows(s, files) if r.focused and r.name.startswith('IMG_0001')][0]
    # Return on the picture's row previews it; Escape closes the preview and
    # the keyboard is back on the row.
    s.key('Return')
    recover_in_preview = s.find(role='push button', name='Recover', pred=lambda el: s.exists(
        role='push button', name='Maximize', within=ui_session.window_of(el)), timeout=60)
    preview = ui_session.window_of(recover_in_preview)
    s.wait_until(lambda: (lambda f: f is not None and window_has(preview, f))(focused(s)), timeout=30,
                 what='the preview has the keyboard')
    press(s, 'Escape', lambda: not recover_in_preview.showing)
    s.wait_until(lambda: any(r.focused and r.name.startswith('IMG_0001') for r in rows(s, files)), timeout=30,
                 what='the row has the keyboard again')
    press(s, 'space', lambda: first.checked)
    ticked = [r.name for r in rows(s, files) if r.checked]
    check(len(ticked) == 1, 'one file ticked: %r' % ticked)
    return first.name.split(',')[0].strip()


def recover(s, destination):
    # From the file list on: the status row's link, then the round button.
    seen = tab_to(s, named('Recover'))
    check(seen == ['Click here', 'Recover'], 'after the file list: %r' % seen)
    s.key('Return')
    dialog = s.find(role='dialog', name='Recover', timeout=30)
    press(s, 'Escape', lambda: not s.exists(role='dialog', name='Recover'))
    s.key('Return')  # the round button kept the focus
    dialog = s.find(role='dialog', name='Recover', timeout=30)
    save = s.find(role='push button', name='Save', within=dialog)
    check('enabled' in save.states, 'Save can be pressed before a folder is chosen')
    tab_to(s, named('More Options'))
    s.key('space')
    options = s.find(role='dialog', name='More Saving Options', timeout=30)
    check(options.showing, 'More Saving Options shows')
    press(s, 'Escape', lambda: not s.exists(role='dialog', name='More Saving Options'))
    check(s.exists(role='dialog', name='Recover'), 'Recover stays open')
    field = s.find(role='text', name='Destination', within=dialog)
    tab_to(s, lambda el: el.role == 'text' and el.name == 'Destination')
    # Return with no folder says what is missing; the dialog stays and the
    # field has the keyboard again.
    s.key('Return')
    s.find(role=['dialog', 'alert'], name='Invalid Destination', timeout=30)
    press(s, 'Escape', lambda: not s.exists(role=['dialog', 'alert'], name='Invalid Destination'))
    check(s.exists(role='dialog', name='Recover'), 'Recover stays open after the message')
    s.wait_until(lambda: field.focused, timeout=30, what='the destination field has the focus again')
    for chunk in (destination[i:i + 20] for i in range(0, len(destination), 20)):
        s._xdo('type', '--delay', '20', chunk)
    s.wait_until(lambda: field.text == destination, timeout=10, what='the typed destination')
    s.key('Return')
    s.find(role='label', text='Data saved successfully', timeout=120)
    press(s, 'Escape', lambda: not s.exists(role='label', text='Data saved successfully'))


def run(s, destination):
    s.find(role='push button', name='Recover From', timeout=180)
    what_to_recover(s)
    drive_details(s)
    scan(s)
    name = tick_one_file(s)
    recover(s, destination)
    found = [os.path.join(d, f) for d, _, fs in os.walk(destination) for f in fs]
    # One file, in its folder (the save writes "_" of a name as "-").
    check(len(found) == 1 and os.path.basename(os.path.dirname(found[0])) == 'Photos 2024'
          and os.path.basename(found[0]) == name.replace('_', '-'), 'saved: %r' % found)
    original = subprocess.run(['mtype', '-i', volume, '::/Photos 2024/' + name], capture_output=True, check=True,
                              env=dict(os.environ, MTOOLS_SKIP_CHECK='1')).stdout
    check(open(found[0], 'rb').read() == original, 'the saved picture has the original bytes')

    # Return on the title's Close ends the program (nothing is left to save).
    tab_to(s, named('Close'))
    s.key('Return')
    s.wait_until(lambda: s.returncode is not None, timeout=60, what='the program closed')
    check(s.returncode == 0, 'the program ends well: %r' % s.returncode)


def main():
    folder = tempfile.mkdtemp(prefix='ag-kbd-')
    destination = os.path.join(folder, 'saved')
    os.makedirs(destination)
    env = {'LANG': 'C.UTF-8', 'ASAN_OPTIONS': 'detect_leaks=0', 'AMBERGLEAM_DISK_IMAGES': card, 'TZ': 'UTC'}
    try:
        with ui_session.started(ui, program, env, 'ag-kbd-') as s:
            run(s, destination)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    print('Ambergleam by the keyboard alone, from What To Recover to a saved file: passed')
    return 0


if __name__ == '__main__':
    sys.exit(main())
