"""What the tests that drive a program from outside (over AT-SPI, with the
UI harness of ../shared/tools/ui) share: the program started on a private
display, the buses' sockets in a short private folder, the screen of a
failure kept, and the plain check.

    import ui_session
    with ui_session.started(ui, program, env, 'ag-name-') as s:
        run(s)
"""
import contextlib
import os
import shutil
import tempfile


def check(condition, what):
    if not condition:
        raise AssertionError(what)


@contextlib.contextmanager
def started(ui, program, env, prefix):
    """The program under the harness's session. The buses' sockets live under
    the temporary folder, and a Unix socket path holds at most 107 bytes: they
    go to a short private folder below /tmp, named with PREFIX. With
    AG_UI_SHOT=FILE.png the screen of a failure is kept there."""
    sockets = tempfile.mkdtemp(prefix=prefix, dir='/tmp')
    tempfile.tempdir = sockets
    try:
        with ui.Session([program], env=env, start_timeout=120) as s:
            try:
                yield s
            except Exception:
                if os.environ.get('AG_UI_SHOT'):
                    s.screenshot(os.environ['AG_UI_SHOT'])
                raise
    finally:
        tempfile.tempdir = None
        shutil.rmtree(sockets, ignore_errors=True)
