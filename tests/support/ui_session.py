"""What the tests that drive a program from outside (over AT-SPI, with the
UI harness of ../shared/tools/ui) share: the program started on a private
display, the buses' sockets in a short private folder, the screen of a
failure kept, and the plain check.

    import ui_session
    with ui_session.started(ui, program, env, 'ag-name-') as s:
        run(s)

For a session in another language and at another scale: language_env()
writes the program's store before it starts, SCALE_1_5 and SCREEN_1_5 give
the screen, translated() reads a text's translation from the language files
of translations/, tab_ring() walks the Tab ring of what shows, and
run_in_language() runs a test so from start to end.
"""
import contextlib
import glob
import os
import shutil
import tempfile
import time
import xml.etree.ElementTree as ElementTree

# The programs' language numbers (their stores' "LanguageType").
LANGUAGES = ['en', 'de', 'fr', 'it', 'es', 'ja', 'cn', 'ko', 'du', 'br', 'hi']

# The stores (INI files under the configuration folder) of the three programs.
STORES = {
    'Ambergleam': 'Veltran Data Recovery/Zudev Ororudod/Veltran Zudev Ororudod for Windows.ini',
    'Fennolite': 'Veltran Data Recovery/Zudev Ororudod/Veltran Fennolite.ini',
    'Corvidane': 'Veltran Data Recovery/Zudev Ororudod/Veltran Corvidane.ini',
}

# A screen of 144 DPI (scale 1.5) with room for each program's window at that
# scale: the programs step the scale down where a window would not fit.
SCREEN_1_5 = '2880x1620x24'
SCALE_1_5 = {'AMBERGLEAM_SCREEN': '144,2880,1580'}

TRANSLATIONS = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..', 'translations')

# The language files of each program, with @LANG@ for the upper-case code.
CATALOGUES = {
    'Ambergleam': ['LANG_@LANG@.ts', '*/LANG_@LANG@.ts'],
    'Fennolite': ['fennolite/PhotoLang_@LANG@.ts', 'repair_common/RepairCommon_@LANG@.ts'],
    'Corvidane': ['corvidane/VideoLang_@LANG@.ts', 'repair_common/RepairCommon_@LANG@.ts'],
}

# How long a key press is awaited where the focus went. The programs run
# under the sanitizers beside a whole test run, whose load can hold a focus
# event back for many seconds; a press that truly goes nowhere still fails.
FOCUS_WAIT = 60


def check(condition, what):
    if not condition:
        raise AssertionError(what)


@contextlib.contextmanager
def started(ui, program, env, prefix, screen='1920x1080x24'):
    """The program under the harness's session. The buses' sockets live under
    the temporary folder, and a Unix socket path holds at most 107 bytes: they
    go to a short private folder below /tmp, named with PREFIX. SCREEN is
    the display's size. With AG_UI_SHOT=FILE.png the screen of a failure is
    kept there."""
    sockets = tempfile.mkdtemp(prefix=prefix, dir='/tmp')
    tempfile.tempdir = sockets
    try:
        with ui.Session([program], env=env, screen=screen, start_timeout=120) as s:
            try:
                yield s
            except Exception:
                if os.environ.get('AG_UI_SHOT'):
                    s.screenshot(os.environ['AG_UI_SHOT'])
                raise
    finally:
        tempfile.tempdir = None
        shutil.rmtree(sockets, ignore_errors=True)


def language_env(folder, program, language):
    """The environment that starts PROGRAM in LANGUAGE ('de', 'ja', ...): its
    store, written under FOLDER before the start, holds the language, as the
    settings page leaves it."""
    config = os.path.join(folder, 'config')
    path = os.path.join(config, STORES[program])
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'w', encoding='utf-8') as f:
        f.write('[General]\nLanguageType=%d\n' % LANGUAGES.index(language))
    return {'XDG_CONFIG_HOME': config}


_catalogues = {}


def translated(program, language, source, context=None):
    """The translation of SOURCE into LANGUAGE in PROGRAM's language files (in
    CONTEXT when given). English, and a text the files leave untranslated,
    read as the source; a source translated two ways with no context given
    is an error, as is one the files do not hold."""
    if language == 'en':
        return source
    key = (program, language)
    if key not in _catalogues:
        messages = []
        for pattern in CATALOGUES[program]:
            for path in sorted(glob.glob(os.path.join(TRANSLATIONS, pattern.replace('@LANG@', language.upper())))):
                for ctx in ElementTree.parse(path).getroot().iter('context'):
                    name = ctx.findtext('name') or ''
                    for message in ctx.iter('message'):
                        messages.append((name, message.findtext('source'), message.find('translation')))
        _catalogues[key] = messages
    found = set()
    for ctx, text, translation in _catalogues[key]:
        if text != source or (context is not None and ctx != context):
            continue
        unfinished = translation is None or translation.get('type') in ('unfinished', 'obsolete', 'vanished')
        found.add(source if unfinished or not translation.text else translation.text)
    if len(found) != 1:
        raise AssertionError('%r in the %s files of %s: %r' % (source, language, program, sorted(found)))
    return found.pop()


def window_of(el):
    """The top-level window that holds EL (its ancestor below the application)."""
    while True:
        parent = el.parent
        if parent is None or parent.role == 'application':
            return el
        el = parent


def inside(inner, outer):
    x, y, w, h = inner
    ox, oy, ow, oh = outer
    return w > 0 and h > 0 and x >= ox and y >= oy and x + w <= ox + ow and y + h <= oy + oh


def tab_ring(s, focused, screen, limit=60):
    """Real Tab presses once round the ring, from the control FOCUSED(s)
    returns now (or the first Tab reaches) back to it. After each press the
    focus is awaited where it went, so that a slow machine never lets a Tab
    pass unseen. Every stop shows, has a name and lies inside the screen
    (width, height) and inside its own window. Returns the (role, name) of
    the stops in order, the first one last."""
    start = focused(s)
    if start is None:
        s.key('Tab')
        start = s.wait_until(lambda: focused(s), timeout=FOCUS_WAIT, what='a control takes the focus')
    stops, where = [], start
    for _ in range(limit):
        before, last = where.path, where
        s.key('Tab')
        try:
            where = s.wait_until(lambda: (lambda f: f if f and f.path != before else None)(focused(s)), timeout=FOCUS_WAIT)
        except Exception:  # the harness's time-out
            raise AssertionError('Tab from %r lands where a screen reader sees no control (the stops before: %r)'
                                 % (last, stops))
        role, name, rect = where.role, where.name, where.rect
        stops.append((role, name))
        check('showing' in where.states, 'a stop that does not show: %r' % where)
        check(name.strip(), 'a stop without a name: %s at %r' % (role, rect))
        check(rect and inside(rect, (0, 0) + tuple(screen)), 'a stop off the screen: %r' % where)
        window = window_of(where)
        check(inside(rect, window.rect), '%r is cut off by its window %r' % (where, window))
        if where.path == start.path:
            return stops
    raise AssertionError('Tab never comes round (the stops: %r)' % stops)


def run_in_language(ui, program, name, language, prefix, run, env=None):
    """RUN(session) on PROGRAM (NAME: 'Ambergleam', 'Fennolite' or
    'Corvidane') started in LANGUAGE at scale 1.5, with ENV added; says so
    when it passed. Returns the exit code of the test."""
    folder = tempfile.mkdtemp(prefix='%s%s-' % (prefix, language))
    full = {'LANG': 'C.UTF-8', 'ASAN_OPTIONS': 'detect_leaks=0'}
    full.update(env or {})
    full.update(SCALE_1_5)
    full.update(language_env(folder, name, language))
    try:
        with started(ui, program, full, prefix, screen=SCREEN_1_5) as s:
            run(s)
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    print('%s by the keyboard alone in %s at scale 1.5: passed' % (name, language))
    return 0


def focus_newest_window(s, title=None):
    """The program's newest window that shows (of that title, a regular
    expression, when given) takes the X focus, as a window manager gives it
    to a window that opens."""
    where = ('--name', title) if title else ('--pid', str(s.pid))
    ids = s._xdo('search', '--onlyvisible', *where).split()
    s._xdo('windowfocus', '--sync', max(ids, key=int))


def focused_control(s, roles=None, within=None):
    """The control that has the keyboard focus: one of ROLES (any when None),
    in WITHIN or in any of the program's windows; None when none has it."""
    match = {'role': roles} if roles else {'pred': lambda e: True}
    for root in [within] if within else s.windows():
        for el in s.find_all(within=root, **match):
            if el.focused:
                return el
    return None


def first_focus(s, key, focused, every=10):
    """A wait_until() predicate for the first press into a window where no
    control has the focus yet: a window that a loaded machine maps late can
    get the X focus only after that press came, which is then lost. So KEY
    is pressed again every EVERY seconds until a control takes the focus;
    with the focus nowhere, a press again skips no control."""
    last = [time.monotonic()]

    def arrived():
        now = focused(s)
        if now is None and time.monotonic() - last[0] >= every:
            s.key(key)
            last[0] = time.monotonic()
        return now
    return arrived


def tab_until(s, wanted, focused, key='Tab', limit=40):
    """KEY (a real press) until the control FOCUSED(s) returns satisfies
    WANTED(control), which is tried on the focused one first; each press is
    awaited where the focus went, so that a slow machine never lets one pass
    unseen. Returns the control."""
    where = focused(s)
    for _ in range(limit):
        if where is not None and wanted(where):
            return where
        before = where.path if where else None
        s.key(key)
        if before is None:
            where = s.wait_until(first_focus(s, key, focused), timeout=FOCUS_WAIT,
                                 what='a control takes the focus by %s' % key)
            continue
        where = s.wait_until(lambda: (lambda f: f if f and f.path != before else None)(focused(s)),
                             timeout=FOCUS_WAIT, what='the focus moves on from %r' % before)
    raise AssertionError('%s never reaches the control (the focus is on %r)' % (key, where))
