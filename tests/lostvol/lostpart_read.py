#!/usr/bin/env python3
"""Reads a lost-partition file on its own, from the layout alone, and prints
its partitions as the probe does ("start sectors fs name", 512-byte
sectors). Exits with 1 and a reason on stderr when the layout is broken:
a wrong file type, fields that must be zero and are not (stored pointers,
unused header and source-block bytes), records cut short or bytes left over.
"""
import struct
import sys

HEADER, BLOCK, NODE, VOLUME = 2560, 1024, 968, 709


def fail(why):
    sys.stderr.write(why + "\n")
    sys.exit(1)


def text16(raw):
    s = raw.decode("utf-16-le", "replace")
    return s.split("\0", 1)[0]


def zero(data, start, end, what):
    if any(data[start:end]):
        fail("%s is not zero (bytes %d-%d)" % (what, start, end - 1))


def main(path):
    data = open(path, "rb").read()
    if len(data) < HEADER + BLOCK:
        fail("shorter than header and source block")
    count = struct.unpack_from("<H", data, 109)[0]
    title = data[111:239].split(b"\0", 1)[0]
    if not title:
        fail("no product title")
    if data[1358] != 12:
        fail("file type %d, not 12" % data[1358])
    version = struct.unpack_from("<I", data, 1350)[0]
    if version != 12302:
        fail("version %d at 1350" % version)
    # Every header byte besides the fields of this file is zero.
    zero(data, 0, 109, "header")
    zero(data, 111 + len(title), 239, "title field")
    maker = data[239:367].split(b"\0", 1)[0]
    zero(data, 239 + len(maker), 1188, "header")
    zero(data, 1189, 1350, "header")
    zero(data, 1358 + 1, HEADER, "header")
    block = data[HEADER:HEADER + BLOCK]
    if block[584] != 12:
        fail("source block file type %d" % block[584])
    zero(block, 585, 589, "source block")
    zero(block, 622, BLOCK, "source block")
    off = HEADER + BLOCK
    rows = []
    for i in range(count):
        if off + NODE + VOLUME > len(data):
            fail("record %d cut short" % i)
        node = data[off:off + NODE]
        kind = node[11]
        if kind not in (2, 3, 13, 14):
            fail("record %d of kind %d" % (i, kind))
        zero(node, 0, 8, "next pointer")
        zero(node, 12, 20, "record pointer")
        vol = data[off + NODE:off + NODE + VOLUME]
        zero(vol, 322, 330, "value array pointer")
        first, sectors = struct.unpack_from("<QQ", vol, 277)
        factor = struct.unpack_from("<I", vol, 303)[0] or 1
        values = struct.unpack_from("<I", vol, 330)[0]
        off += NODE + VOLUME
        if kind in (3, 14):
            off += 4 * values
            if off > len(data):
                fail("values of record %d cut short" % i)
        elif values:
            fail("record %d of kind %d counts values" % (i, kind))
        rows.append("%d %d %s %s" % (first * factor, sectors * factor, text16(vol[211:275]), text16(vol[1:65])))
    if off != len(data):
        fail("%d bytes after the last record" % (len(data) - off))
    print("start sectors fs name")
    for r in rows:
        print(r)


if __name__ == "__main__":
    main(sys.argv[1])
