#!/usr/bin/python3
"""A seeded trial of the MP4/MOV repair beyond the settings table: random
recordings, samples and damage, repaired by the probe and judged against the
undamaged originals by the shared judges (vidjudge.py, vidtime.py, vidlocal.py).

  video-trial.py PROBE SEED COUNT WORK [--jobs N] [--judges DIR] [--keep] [--small-zeros]
      COUNT recordings of random settings, each from noise pictures and noise
      sound (so that every packet is told by its bytes): H.264 or HEVC, with B
      pictures or without, AAC at 16, 44.1 or 48 kHz or 16-bit PCM; stored as
      ffmpeg interleaves them or as cameras do (10, 15 or 30 pictures to a
      chunk, the sound of their time after or before them); the sound starting
      with the pictures or half a second after them; for one recording in
      four, the sound digitally silent (every sample zero, as a camera's mute
      gives) for half a second, one or two seconds or from a random time to
      its end; the movie box at the start or at the end. Each gets a sample video (another recording of the
      same settings, or its own seconds stream-copied from a random point)
      and one damage: its movie box removed; removed and cut; removed and its
      media data zeroed at a random place and length; its head zeroed; its
      media data zeroed at one to five places with the movie box kept; cut
      with the movie box (at the start) kept. With --small-zeros every
      recording gets the same settings but one damage alone: its movie box
      removed and one to three runs of 16 bytes to 4 KiB of zeros at random
      places of its media data. Each is repaired with
      `PROBE repair IN OUTDIR --reference SAMPLE` (a fresh HOME), its status
      read from the probe, and judged:
      - "Completed" is right when every picture and sound packet that
        survives is in the output at its time, with the sound in step, no
        decode error and the kept duration (where the movie box was kept,
        every sound packet its table lists that survives, none spared), or
        where it decodes to the original's every picture and sound frame,
        each at its time (for PCM that goes silent, whose silent blocks the
        judges cannot place: every packet that survives kept, and the output
        the original from its start, its sound sample for sample);
      - "Partly repaired" is right when the output falls short of that
        (also where the damage took bytes of PCM sound, which the judges
        match only by the blocks that survive); one that keeps everything
        at its time claims less than it holds;
      - a refusal is counted apart.
      Prints one line per wrong claim, then the table of right, wrong and
      refused, overall and by damage. The same SEED gives the same trial.
Debian's /usr/bin/python3, ffmpeg and ffprobe on the PATH.
"""
import collections
import json
import multiprocessing
import os
import random
import re
import shutil
import struct
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
CHUNKS = os.path.join(HERE, '..', 'fixtures', 'camera_chunks.py')
X265 = 'log-level=error:pools=none:frame-threads=1'
DAMAGES = ('nomoov', 'nomoov-cut', 'nomoov-zero', 'zerohead', 'kept-zero', 'kept-cut')
# (Made only when asked for, so that a SEED gives the trial it always gave.)
SMALL_ZEROS = 'nomoov-small'


def ff(*args):
    r = subprocess.run(['ffmpeg', '-hide_banner', '-loglevel', 'error', '-nostdin', '-y'] + list(args[:-1])
                       + ['-threads', '1', args[-1]], capture_output=True, timeout=600)
    if r.returncode != 0:
        raise RuntimeError('ffmpeg: ' + r.stderr.decode(errors='replace')[-300:])


def top_boxes(d):
    p, out = 0, []
    while p + 8 <= len(d):
        size, kind = struct.unpack('>I4s', d[p:p + 8])
        head = 8
        if size == 1:
            size, head = struct.unpack('>Q', d[p + 8:p + 16])[0], 16
        elif size == 0:
            size = len(d) - p
        if size < head:
            break
        out.append((kind, p, size, head))
        p += size
    return out


def settings(rng):
    s = {
        'video': rng.choice(['h264', 'hevc']),
        'bframes': rng.choice([0, 2]),
        'sound': rng.choice(['aac16k', 'aac44k', 'aac48k', 'aac48k320', 'pcm16']),
        'layout': rng.choice(['ffmpeg', 'cam10', 'cam10first', 'cam15', 'cam15first', 'cam30', 'cam30first']),
        'late': rng.random() < 0.2,
        'moovfirst': rng.random() < 0.5,
        'fps': rng.choice([25, 30, 12.5]),
        'seconds': rng.choice([4, 5, 6]),
        'sample': rng.choice(['other', 'own']),
        'damage': rng.choice(DAMAGES),
    }
    s['seed'] = rng.randrange(1 << 30)
    s['silent'] = silent_stretch(s)
    return s


def silent_stretch(s):
    """Where the sound of settings s goes digitally silent, (from, to) in
    seconds of the sound, or None. Drawn from a generator of its own, seeded
    by s['seed'], so that a SEED's recordings without it are those the trial
    always made."""
    rng = random.Random('silent %d' % s['seed'])
    if rng.random() >= 0.25:
        return None
    at = round(rng.uniform(0.3, s['seconds'] - 1.0), 2)
    length = rng.choice([0.5, 1.0, 2.0, None])
    return (at, s['seconds'] + 1.0 if length is None else round(at + length, 2))


def encode(s, noise, seconds, out, silent=None):
    """A recording of settings s from noise seed `noise`, its sound silent
    over `silent` (from, to) where given."""
    w, h = 320, 180
    v = ['-f', 'lavfi', '-i', 'testsrc2=s=%dx%d:r=%s,noise=alls=40:allf=t+u:all_seed=%d' % (w, h, s['fps'], noise)]
    rate = {'aac16k': 16000, 'aac44k': 44100, 'aac48k': 48000, 'aac48k320': 48000, 'pcm16': 48000}[s['sound']]
    a = (['-itsoffset', '0.5'] if s['late'] else []) + [
        '-f', 'lavfi', '-i', 'anoisesrc=a=0.1:seed=%d:r=%d' % (noise, rate)
        + (",volume=volume=0:enable='between(t,%g,%g)'" % silent if silent else '')]
    g = int(round(s['fps'] * (1.6 if s['layout'] != 'ffmpeg' else 1)))
    if s['video'] == 'h264':
        vc = ['-c:v', 'libx264', '-preset', 'veryfast', '-g', str(g), '-bf', str(s['bframes'])]
        if s['bframes'] == 0:
            vc += ['-profile:v', 'baseline']
    else:
        vc = ['-c:v', 'libx265', '-tag:v', 'hvc1', '-x265-params',
              '%s:keyint=%d:min-keyint=%d:bframes=%d' % (X265, g, g, s['bframes'])]
    if s['sound'] == 'pcm16':
        ac = ['-c:a', 'pcm_s16le', '-ac', '2']
    else:
        ac = ['-c:a', 'aac', '-ac', '1' if s['sound'] == 'aac16k' else '2',
              '-b:a', {'aac16k': '32k', 'aac44k': '128k', 'aac48k': '128k', 'aac48k320': '320k'}[s['sound']]]
    first = s['moovfirst'] and s['layout'] == 'ffmpeg'
    tmp = out + '.tmp' + os.path.splitext(out)[1]
    ff(*(v + a + ['-t', str(seconds), '-map', '0:v', '-map', '1:a'] + vc + ac
         + (['-movflags', '+faststart'] if first else []) + [tmp if s['layout'] != 'ffmpeg' else out]))
    if s['layout'] != 'ffmpeg':
        per = s['layout'][3:5]
        args = [sys.executable, CHUNKS, tmp, out, per]
        if s['layout'].endswith('first'):
            args.append('--sound-first')
        if s['moovfirst']:
            args.append('--moov-first')
        subprocess.run(args, check=True, capture_output=True, timeout=300)
        os.remove(tmp)


def damage(rng, kind, src, dst):
    """Writes dst and dst.kept.json (the byte ranges of src that dst holds
    unchanged, in src's offsets, as vidjudge.py reads them)."""
    d = bytearray(open(src, 'rb').read())
    n = len(d)
    boxes = top_boxes(d)
    moov = [(p, size) for k, p, size, h in boxes if k == b'moov'][0]
    mdat = [(p + h, p + size) for k, p, size, h in boxes if k == b'mdat'][0]
    zeros, cut, drop = [], n, kind.startswith('nomoov')
    if kind == 'nomoov-cut':
        cut = mdat[0] + int((mdat[1] - mdat[0]) * rng.uniform(0.2, 0.9))
    elif kind == 'nomoov-zero':
        size = rng.choice([4096, 16384, 65536, 262144])
        size = min(size, (mdat[1] - mdat[0]) // 5)
        at = rng.randrange(mdat[0], mdat[1] - size)
        zeros.append((at, at + size))
    elif kind == SMALL_ZEROS:
        for _ in range(rng.randint(1, 3)):
            size = rng.randint(16, 4095)
            at = rng.randrange(mdat[0], mdat[1] - size)
            zeros.append((at, at + size))
    elif kind == 'zerohead':
        zeros.append((0, 4096))
    elif kind == 'kept-zero':
        for _ in range(rng.randint(1, 5)):
            size = rng.choice([2048, 4096, 8192, 16384, 65536])
            at = rng.randrange(mdat[0], mdat[1] - size)
            zeros.append((at, at + size))
    elif kind == 'kept-cut':
        if moov[0] > mdat[0]:
            return False  # the cut would take the movie box
        cut = mdat[0] + int((mdat[1] - mdat[0]) * rng.uniform(0.3, 0.95))
    for a, b in zeros:
        d[a:b] = bytes(b - a)
    gone = sorted(zeros + ([(moov[0], moov[0] + moov[1])] if drop else []) + [(cut, n)])
    kept, p = [], 0
    for a, b in gone:
        if a > p:
            kept.append([p, a])
        p = max(p, b)
    kept = [k for k in kept if k[1] > k[0]]
    out = d[:cut]
    if drop:
        out = out[:moov[0]] + out[moov[0] + moov[1]:]
    open(dst, 'wb').write(out)
    json.dump({'kind': kind, 'kept': kept, 'len': len(out)}, open(dst + '.kept.json', 'w'))
    return True


def pcm_bytes_lost(orig, kept):
    """True when the damage took bytes of the original's PCM packets (the
    judges match PCM by the blocks that survive, so they do not see them
    missing): no output holds the original's sound there."""
    try:
        info = json.load(open(orig + '.judge.json'))
        spans = json.load(open(kept))['kept']
    except (OSError, ValueError, KeyError):
        return False
    if not any(st.get('codec_type') == 'audio' and st.get('codec_name', '').startswith('pcm')
               for st in info.get('streams', [])):
        return False
    packets = info.get('apackets', [])
    gaps, at = [], 0
    for a, b in spans:
        if a > at:
            gaps.append((at, a))
        at = max(at, b)
    gaps.append((at, float('inf')))
    return any(pos < b and a < pos + size for pos, size, *_ in packets for a, b in gaps)


def decoded(path, stream):
    """The decoded frames of a recording's first picture or sound track, as
    (time in seconds, digest), and whether it decoded without a word."""
    r = subprocess.run(['ffmpeg', '-hide_banner', '-loglevel', 'error', '-nostdin', '-threads', '1', '-i', path,
                        '-map', '0:%s:0' % stream, '-f', 'framemd5', '-'], capture_output=True, timeout=1800)
    tb, frames = 1.0, []
    for line in r.stdout.decode(errors='replace').splitlines():
        m = re.match(r'#tb \d+: (\d+)/(\d+)', line)
        if m:
            tb = int(m.group(1)) / int(m.group(2))
        elif line and not line.startswith('#'):
            f = [x.strip() for x in line.split(',')]
            frames.append((int(f[2]) * tb, f[-1]))
    return frames, r.returncode == 0 and not r.stderr.strip()


def decodes_as_original(orig, out):
    """True when OUT decodes to the original's every picture and sound frame,
    each at its time (within a millisecond): whatever the damage took, the
    output is the recording (the judges' estimate of what survives can take
    a picture whose bytes were hit for lost, where they held only data that
    no decoder needs, as an encoder's own notes)."""
    for stream in ('v', 'a'):
        (a, ok_a), (b, ok_b) = decoded(orig, stream), decoded(out, stream)
        if not (ok_a and ok_b and a and len(a) == len(b)):
            return False
        if any(x[1] != y[1] or abs(x[0] - y[0]) > 0.001 for x, y in zip(a, b)):
            return False
    return True


def first_time(path, stream):
    """The time of a recording's first packet of its first picture or sound
    track, in seconds (None where it has none)."""
    r = subprocess.run(['ffprobe', '-v', 'error', '-select_streams', stream + ':0', '-show_entries',
                        'packet=pts_time', '-read_intervals', '%+#1', '-of', 'csv=p=0', path],
                       capture_output=True, timeout=600)
    try:
        return float(r.stdout.decode().split()[0])
    except (IndexError, ValueError):
        return None


def pcm_original_from_start(orig, out):
    """True when OUT is the original from its start for as long as OUT runs:
    its pictures the original's, each at its time, and its PCM
    sound the original's samples from its first sample's time on (within a
    millisecond), byte for byte.
    The judges place PCM by the blocks of samples they match, and blocks of
    digital silence match anywhere, so a silent stretch reads as sound spread
    over the recording; this tells such an output by the samples instead."""
    (a, ok_a), (b, ok_b) = decoded(orig, 'v'), decoded(out, 'v')
    if not (ok_a and ok_b and b and len(b) <= len(a)):
        return False
    # (Each picture the original's at its time; by time, not by order, as a
    # cut can take B pictures and leave the picture after them.)
    shown = {round(t * 1000): digest for t, digest in a}
    if any(all(shown.get(round(t * 1000) + d) != digest for d in (-1, 0, 1)) for t, digest in b):
        return False
    ta, tb = first_time(orig, 'a'), first_time(out, 'a')
    r = subprocess.run(['ffprobe', '-v', 'error', '-select_streams', 'a:0', '-show_entries',
                        'stream=sample_rate,channels', '-of', 'csv=p=0', orig], capture_output=True, timeout=600)
    try:
        rate, channels = (int(x) for x in r.stdout.decode().split(',')[:2])
    except ValueError:
        return False
    if ta is None or tb is None or tb < ta - 0.001:
        return False
    raw = []
    for path in (orig, out):
        r = subprocess.run(['ffmpeg', '-hide_banner', '-loglevel', 'error', '-nostdin', '-i', path, '-map', '0:a:0',
                            '-f', 's16le', '-acodec', 'pcm_s16le', '-'], capture_output=True, timeout=1800)
        if r.returncode != 0 or r.stderr.strip():
            return False
        raw.append(r.stdout)
    # (Where the damage took the first samples, the output's sound starts
    # later, at the time of its first sample: within a millisecond.)
    unit, at = 2 * channels, round((tb - ta) * rate)
    return bool(raw[1]) and any(raw[0][k * unit:k * unit + len(raw[1])] == raw[1]
                                for k in range(max(0, at - rate // 1000), at + rate // 1000 + 1))


def judge(judges, tool, *args):
    r = subprocess.run(['/usr/bin/python3', os.path.join(judges, tool)] + list(args), capture_output=True,
                       timeout=1800)
    return r.returncode, r.stdout.decode(errors='replace').strip().splitlines()[-1:] or ['']


def one(job):
    probe, work, judges, i, s = job
    here = os.path.join(work, '%03d' % i)
    shutil.rmtree(here, ignore_errors=True)
    os.makedirs(here)
    ext = '.mov' if s['sound'] == 'pcm16' else '.mp4'
    orig, sample, damaged = (os.path.join(here, n + ext) for n in ('orig', 'sample', 'damaged'))
    rng = random.Random(s['seed'])
    silent = s.get('silent')
    name = '%03d %s%s %s%s %s%s %s %s' % (i, s['video'], '+B' if s['bframes'] else '', s['sound'],
                                          ' silent %.2f-%.2f s' % silent if silent else '', s['layout'],
                                          ' late' if s['late'] else '', 'moov-first' if s['moovfirst'] else 'moov-last',
                                          s['sample'] + '-sample')
    try:
        encode(s, s['seed'] % 100000, s['seconds'], orig, silent)
        if s['sample'] == 'other':
            encode(s, s['seed'] % 100000 + 7, 4, sample)
        else:
            at = round(rng.uniform(0.3, s['seconds'] - 2.6), 2)
            ff('-ss', str(at), '-i', orig, '-t', '2.5', '-map', '0', '-c', 'copy', sample)
        kind = s['damage']
        if not damage(rng, kind, orig, damaged):
            kind = 'nomoov-cut'
            damage(rng, kind, orig, damaged)
    except (RuntimeError, subprocess.SubprocessError, IndexError, ValueError) as e:
        return {'i': i, 'name': name, 'kind': s['damage'], 'verdict': 'not made', 'line': str(e)[:200]}
    outdir = os.path.join(here, 'out')
    os.makedirs(outdir)
    home = tempfile.mkdtemp(prefix='home', dir=here)
    env = dict(os.environ, HOME=home, QT_QPA_PLATFORM='offscreen')
    r = subprocess.run([probe, 'repair', damaged, outdir, '--reference', sample], capture_output=True, env=env,
                       timeout=1800)
    said = r.stdout.decode(errors='replace').split('\t')
    err = r.stderr.decode(errors='replace')
    told = ''
    for line in err.splitlines():
        if line.startswith(('not fully repaired: ', 'not repaired: ')):
            told = line.split(': ', 1)[1]
    output = said[1].strip() if len(said) > 1 else ''
    kept = damaged + '.kept.json'
    # (Where the movie box was kept, its table lists every sound frame:
    # every one that survives is asked for, none spared.)
    strict = kind.startswith('kept')
    if not output or not os.path.exists(output):
        return {'i': i, 'name': name, 'kind': kind, 'verdict': 'refused', 'line': told}
    status = 'Completed' if r.returncode == 0 and said[0] == 'repaired' else 'partial: ' + told
    results = [judge(judges, 'vidjudge.py', 'judge', orig, output, kept, '--amin', '1' if strict else '0.995'),
               judge(judges, 'vidtime.py', 'times', orig, output),
               judge(judges, 'vidlocal.py', 'insync', orig, output)]
    holds = all(rc == 0 for rc, _ in results)
    lines = '; '.join(t[0] for _, t in results)
    if status == 'Completed':
        verdict = 'right' if holds or decodes_as_original(orig, output) else 'wrong'
        if verdict == 'wrong' and s['sound'] == 'pcm16' and silent and results[0][0] == 0:
            # Every packet that survives is kept: where the only doubt is the
            # place of silent PCM blocks, the samples tell.
            verdict = 'right' if pcm_original_from_start(orig, output) else 'wrong'
    else:
        # A partial repair claims less than it holds when the output is the
        # whole original: every picture and sound packet at its time.
        matched = re.findall(r'(?:pictures|sound) (\d+)/(\d+) matched', results[1][1][0])
        whole = holds and bool(matched) and all(m == n for m, n in matched) and not pcm_bytes_lost(orig, kept)
        verdict = 'wrong' if whole else 'right'
    return {'i': i, 'name': name, 'kind': kind, 'verdict': verdict, 'status': status, 'line': lines}


def main(argv):
    if len(argv) < 4:
        raise SystemExit(__doc__)
    probe, seed, count, work = os.path.abspath(argv[0]), int(argv[1]), int(argv[2]), os.path.abspath(argv[3])
    jobs = int(argv[argv.index('--jobs') + 1]) if '--jobs' in argv else 4
    judges = argv[argv.index('--judges') + 1] if '--judges' in argv else os.path.join(
        HERE, '..', '..', '..', 'shared', 'tools', 'judge')
    if not os.path.exists(os.path.join(judges, 'vidjudge.py')):
        judges = '/work/shared/tools/judge'
    rng = random.Random(seed)
    trials = [settings(rng) for _ in range(count)]
    if '--small-zeros' in argv:
        for s in trials:
            s['damage'] = SMALL_ZEROS
    os.makedirs(work, exist_ok=True)
    table = collections.defaultdict(collections.Counter)
    with multiprocessing.Pool(jobs) as pool:
        for res in pool.imap_unordered(one, [(probe, work, judges, i, s) for i, s in enumerate(trials)]):
            table['all'][res['verdict']] += 1
            table[res['kind']][res['verdict']] += 1
            if res['verdict'] in ('wrong', 'not made'):
                print('%s: %s, %s: %s | %s' % (res['verdict'].upper(), res['name'], res['kind'],
                                               res.get('status', ''), res['line']), flush=True)
            if '--keep' not in argv and res['verdict'] in ('right', 'refused'):
                shutil.rmtree(os.path.join(work, '%03d' % res['i']), ignore_errors=True)
    print('%-12s %6s %6s %8s %9s' % ('damage', 'right', 'wrong', 'refused', 'not made'))
    for kind in ['all'] + [k for k in DAMAGES + (SMALL_ZEROS,) if k in table]:
        c = table[kind]
        print('%-12s %6d %6d %8d %9d' % (kind, c['right'], c['wrong'], c['refused'], c['not made']))


if __name__ == '__main__':
    main(sys.argv[1:])
