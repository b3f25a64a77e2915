#!/usr/bin/env python3
"""The program seen from outside, over AT-SPI, as a screen reader sees it.

Ambergleam runs on a private X display with accessibility on (the UI harness
of ../shared/tools/ui starts Xvfb, a session bus and the accessibility bus).
On the What To Recover page every data-type tile is a push button named by
its caption, with its choice as the checked state, and its tick a check box
"Select <caption>"; pressing a tile through its action clears its choice and
its tick, as a click does; every push button, check box, slider, list and tree
that shows has a name. Pressing the navigation option "Recover From" through
its action opens that page, where the two drive lists are named and hold the
drive tiles (a small FAT image made here is mapped as a disk): pressing its
volume tile chooses it, and the Deep Scan switch that then shows is named.
The display has no compositing manager: the round Next button's corners
(its window is a square over the main window's lower edge) show the main
window under them, not black.

Arguments: the Ambergleam executable and the harness folder.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile

program, harness = sys.argv[1], sys.argv[2]
sys.path.insert(0, harness)
import ui  # noqa: E402

ACTING = ['push button', 'check box', 'radio button', 'slider', 'list', 'tree', 'table', 'page tab',
          'combo box', 'text', 'menu item', 'toggle button']


def pixel(path, x, y):
    """The (red, green, blue) of a screenshot's pixel."""
    out = subprocess.run(['convert', path, '-crop', '1x1+%d+%d' % (x, y), '-depth', '8', 'txt:-'],
                         capture_output=True, text=True, check=True).stdout
    return tuple(int(v) for v in re.search(r'\((\d+),(\d+),(\d+)', out.splitlines()[1]).groups())


def round_button_corners(s, folder):
    """The round button's window corner over the main window shows the main
    window's colour beside it (no compositor runs here), also once the
    program is active: its windows then stay on top, which makes the round
    button's window anew."""
    window = s.find(role='frame', name='Veltran Zudev Ororudod')
    if 'active' not in window.states:
        s.focus(s.find(role='push button', name='Photos', within=window))
    s.wait_until(lambda: 'active' in window.states, timeout=30, what='the program active')
    button = s.find(role='push button', name='Next')
    x, y, w, h = button.rect
    seen = []

    def shaped():
        shot = s.screenshot(os.path.join(folder, 'screen.png'))
        corner, beside, middle = pixel(shot, x + 2, y + 2), pixel(shot, x - 3, y + 2), pixel(shot, x + w // 2, y + h // 2)
        seen[:] = [corner, beside, middle]
        return corner == beside and middle != beside
    try:
        s.wait_until(shaped, timeout=20, what='the round button shaped')
    except ui.Timeout:
        raise AssertionError('the round button\'s corner shows %r, the window beside it %r, its middle %r' % tuple(seen))


def unnamed(s, within):
    """The acting elements that show under within without a name."""
    return [el for el in s.find_all(role=ACTING, within=within) if not el.name.strip()]


def main():
    folder = tempfile.mkdtemp(prefix='a11y-atspi-')
    image = os.path.join(folder, 'sample.img')
    subprocess.run(['mkfs.vfat', '-C', '-n', 'SAMPLE', image, '8192'], check=True, stdout=subprocess.DEVNULL)
    env = {'LANG': 'C.UTF-8', 'ASAN_OPTIONS': 'detect_leaks=0', 'AMBERGLEAM_DISK_IMAGES': image}
    # The harness puts the buses' sockets under the temporary folder, and a
    # Unix socket path holds at most 107 bytes: a deep build folder (CI checks
    # out far below /) makes the accessibility bus fail to start. The sockets
    # go to a short private folder instead.
    sockets = tempfile.mkdtemp(prefix='ag-a11y-', dir='/tmp')
    tempfile.tempdir = sockets
    try:
        run(env, folder)
    finally:
        tempfile.tempdir = None
        shutil.rmtree(sockets, ignore_errors=True)
        shutil.rmtree(folder, ignore_errors=True)
    print('accessible names seen from outside: passed')
    return 0


def run(env, folder):
    with ui.Session([program], env=env, start_timeout=120) as s:
        nav = s.find(role='push button', name='Recover From', timeout=180)
        window = s.find(role='frame', name='Veltran Zudev Ororudod')
        round_button_corners(s, folder)

        # The data-type tiles and their ticks.
        tiles = [s.find(role='push button', name=caption, within=window)
                 for caption in ('All Data', 'Photos', 'Audio', 'Videos')]
        for tile in tiles:
            assert tile.checked, '%r starts chosen' % tile
            tick = s.find(role='check box', name='Select ' + tile.name, within=tile)
            assert tick.checked, '%r follows its tile' % tick
        assert not s.exists(role='check box', name='Select'), 'a tick named only "Select"'
        audio = tiles[2]
        assert audio.actions[0] == 'Press', audio.actions
        s.click(audio)
        s.wait_until(lambda: not audio.checked, what='the Audio tile unchosen')
        s.wait_until(lambda: not s.find(role='check box', name='Select Audio').checked,
                     what='the Audio tick cleared')
        for place in s.windows():
            missing = unnamed(s, place)
            assert not missing, 'no name: %r' % missing

        # The navigation option's action opens its page; the drive tiles are
        # reached in their lists.
        assert nav.actions[0] == 'Press', nav.actions
        s.click(nav)
        volumes = s.find(role='list', name='Connected Drives', timeout=60)
        s.find(role='list', name='Physical Disks')
        volume = s.find(role='push button', text='FAT', within=volumes)
        s.find(role='check box', name='Select ' + volume.name, within=volume)
        s.click(volume)
        s.wait_until(lambda: volume.checked, what='the volume tile chosen')
        s.find(role='slider', name='Deep Scan', timeout=30)
        missing = unnamed(s, window)
        assert not missing, 'no name on Recover From: %r' % missing


if __name__ == '__main__':
    sys.exit(main())
