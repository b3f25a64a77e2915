#!/usr/bin/env python3
"""Learned file types seen from outside, through ambergleam-probe.

usage: tst_learned_types.py PROBE HEADERFILE WORKDIR (rule|carve)

rule:  the signature learning agrees with this file's own version of the
       rule on random sample sets (few byte values, so that windows shared
       by some but not all samples are common, with unreadable and short
       samples among them).
carve: a made-up format learned from ten samples (a 6-byte magic at offset
       4) is added to a copy of the database with a group and a size, and
       a carve of an image holding twelve such files finds all twelve at
       their offsets.
"""
import os
import random
import shutil
import subprocess
import struct
import sys
import zlib

HEAD = 16


def learn(heads):
    """The 70 % rule: reference heads in order, lengths 8 down to 3, offsets
    upwards; a window not all zero carried by at least 70 % of the heads at the
    same offset, counting the reference and the heads after it."""
    n = len(heads)
    threshold = n * 70 // 100
    for r in range(n):
        for length in range(8, 2, -1):
            for offset in range(0, HEAD - length + 1):
                window = heads[r][offset:offset + length]
                if not any(window):
                    continue
                carriers = sum(1 for j in range(r, n) if heads[j][offset:offset + length] == window)
                if carriers >= threshold:
                    return offset, length, window
    return None


def run(args, **kw):
    return subprocess.run(args, capture_output=True, timeout=300, **kw)


def write_samples(folder, contents):
    shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(folder)
    paths = []
    for i, data in enumerate(contents):
        path = os.path.join(folder, "sample%02d.zqx" % i)
        if data is not None:
            with open(path, "wb") as f:
                f.write(data)
        paths.append(path)
    return paths


def test_rule(probe, work):
    rng = random.Random(53)
    failures = 0
    for case in range(150):
        n = rng.randrange(10, 21)
        alphabet = rng.choice([[0], [0, 1], [0, 1, 2], list(range(256))])
        contents = []
        for _ in range(n):
            head = bytearray(rng.choice(alphabet) for _ in range(HEAD))
            contents.append(head)
        # A planted window in a share of the samples near the threshold.
        if rng.random() < 0.7:
            length = rng.randrange(3, 9)
            offset = rng.randrange(0, HEAD - length + 1)
            window = bytes(rng.randrange(256) for _ in range(length))
            for i in rng.sample(range(n), rng.randrange(n * 6 // 10, n + 1)):
                contents[i][offset:offset + length] = window
        files = [bytes(h) + bytes(rng.randrange(256) for _ in range(rng.randrange(0, 300))) for h in contents]
        # Some samples missing or shorter than a head: not counted.
        for i in rng.sample(range(n), rng.randrange(0, 3)):
            files[i] = None if rng.random() < 0.5 else files[i][:rng.randrange(0, HEAD)]
        counted = [f[:HEAD] for f in files if f is not None and len(f) >= HEAD]
        expected = learn(counted)
        paths = write_samples(os.path.join(work, "rule"), files)
        out = run([probe, "learn-type"] + paths)
        got = out.stdout.decode().strip()
        if expected is None:
            want, want_rc = "none", 1
        else:
            want, want_rc = "%d %d %s" % (expected[0], expected[1], expected[2].hex().upper()), 0
        if got != want or out.returncode != want_rc:
            failures += 1
            print("case %d: probe said %r (exit %d), the rule %r" % (case, got, out.returncode, want))
    return failures


def test_carve(probe, headerfile, work):
    rng = random.Random(5353)
    magic = b"\x8aZQMG\x01"
    samples = []
    for _ in range(10):
        body = bytes(rng.randrange(256) for _ in range(4)) + magic + bytes(rng.randrange(1, 256)
                                                                            for _ in range(3000))
        samples.append(body)
    paths = write_samples(os.path.join(work, "carve"), samples)
    out = run([probe, "learn-type"] + paths)
    if out.stdout.decode().strip() != "4 6 " + magic.hex().upper():
        print("learn-type: %r" % out.stdout)
        return 1
    db = os.path.join(work, "HeaderFile64.cfg")
    shutil.copyfile(headerfile, db)
    out = run([probe, "add-type", db, "--group=photos", "--max-kb=8", "--samples"] + paths)
    type_id = out.stdout.decode().strip()
    if out.returncode != 0 or not type_id.isdigit() or int(type_id) < 272:
        print("add-type: %r %r" % (out.stdout, out.stderr))
        return 1
    # A second add of the same by hand is refused past the sector buffer.
    out = run([probe, "add-type", db, "--name=X", "--ext=zqy", "--group=6", "--max-kb=8",
               "--signature=" + magic.hex(), "--offset=508"])
    if out.returncode != 1:
        print("add-type past the buffer: %r" % out.stdout)
        return 1

    image = bytearray(512 * 2048)
    sectors = []
    for k in range(12):
        sector = 64 + k * 150 + rng.randrange(0, 20)
        data = samples[k % 10][:2500]
        image[sector * 512:sector * 512 + len(data)] = data
        sectors.append(sector)
    # Two PNG pictures (a built-in type) among them.
    png_sectors = [40, 1900]
    for sector in png_sectors:
        image[sector * 512:sector * 512 + len(PNG)] = PNG
    image_path = os.path.join(work, "learned.img")
    with open(image_path, "wb") as f:
        f.write(image)
    failures = 0
    for untick, pngs in (([], png_sectors), (["--untick", "19"], [])):
        out = run([probe, "carve", "--db", db] + untick + [image_path])
        found = carved(out.stdout, ".zqx")
        found_png = carved(out.stdout, ".png")
        if out.returncode != 0 or found != sorted(sectors) or found_png != pngs:
            print("carve %r found %r and PNG %r, expected %r and %r" % (untick, found, found_png, sorted(sectors), pngs))
            print(out.stderr.decode())
            failures += 1
    return failures


def carved(dump, suffix):
    """The sectors of the carved files with the suffix in a found-list dump
    (names end in the sector: "76.zqx", "1x1-40.PNG")."""
    sectors = []
    for line in dump.decode().splitlines()[1:]:
        path = line.split("\t")[1]
        if path.lower().endswith(suffix):
            sectors.append(int(path.rsplit("/", 1)[1].split(".")[0].rsplit("-", 1)[-1]))
    return sorted(sectors)


def png_picture():
    """A 1 x 1 grey PNG."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", 1, 1, 8, 0, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(b"\x00\x80")) + chunk(b"IEND", b""))


PNG = png_picture()


def main():
    probe, headerfile, work, which = sys.argv[1:5]
    os.makedirs(work, exist_ok=True)
    failures = test_rule(probe, work) if which == "rule" else test_carve(probe, headerfile, work)
    print("%s: %d failures" % (which, failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
