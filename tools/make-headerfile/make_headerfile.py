#!/usr/bin/env python3
"""Writes the file-type database HeaderFile64.cfg from its readable table.

Usage: make_headerfile.py TABLE OUTPUT

The table (data/filetypes/filetypes.txt) has one record per line:
    type id | group | maximum size in KB | signature offset | signature | extension | name
The output is a bare sequence of 337-byte records; the same table always
gives the same bytes. Bad rows stop the build with the line number.
"""
import re
import struct
import sys

RECORD_SIZE = 337
TOKEN = re.compile(r'"([^"]*)"|([0-9A-Fa-f]{2})(?![0-9A-Fa-f])|(\S+)')


def parse_signature(text, where):
    out = bytearray()
    for quoted, hexbyte, junk in TOKEN.findall(text):
        if junk:
            raise ValueError(f"{where}: bad signature piece {junk!r}")
        if hexbyte:
            out.append(int(hexbyte, 16))
        else:
            out += quoted.encode("ascii")
    if len(out) > 15:
        raise ValueError(f"{where}: signature of {len(out)} bytes, at most 15 fit")
    return bytes(out)


def encode(type_id, group, max_kb, offset, signature, extension, name, first):
    name_b = name.encode("utf-8")
    ext_b = extension.encode("utf-8")
    if len(name_b) > 260 or len(ext_b) > 16:
        raise ValueError(f"type {type_id}: name or extension too long")
    rec = bytearray(RECORD_SIZE)
    rec[16:16 + len(name_b)] = name_b
    rec[276:280] = struct.pack(">H", len(name)) + b"\0\0"
    rec[280:280 + len(ext_b)] = ext_b
    rec[296:300] = struct.pack(">H", len(extension)) + b"\0\0"
    rec[300:304] = struct.pack(">I", offset)
    rec[304] = len(signature)
    rec[305:305 + len(signature)] = signature
    rec[320] = 1                      # selected
    rec[321] = 0                      # added by the editor
    rec[322:324] = struct.pack("<H", type_id)
    rec[324:328] = struct.pack(">I", max_kb)
    rec[328] = 1                      # built in
    rec[329] = group
    rec[330:334] = struct.pack("<I", 1 if first else 0)
    return bytes(rec)


def main(table, output):
    rows = []
    with open(table, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            fields = line.split("|")
            where = f"{table}:{number}"
            if len(fields) != 7:
                raise ValueError(f"{where}: expected 7 fields, found {len(fields)}")
            type_id, group, max_kb, offset = (int(x) for x in fields[:4])
            if not 0 <= type_id <= 0xFFFF or not 1 <= group <= 8:
                raise ValueError(f"{where}: type id or group out of range")
            if not 1 <= max_kb <= 2097152:
                raise ValueError(f"{where}: maximum size out of range")
            rows.append((type_id, group, max_kb, offset, parse_signature(fields[4], where),
                         fields[5].strip(), fields[6].strip(), where))

    seen = set()
    previous = None
    records = []
    for type_id, group, max_kb, offset, signature, extension, name, where in rows:
        first = type_id != previous
        if first and type_id in seen:
            raise ValueError(f"{where}: records of type {type_id} must stand together")
        seen.add(type_id)
        previous = type_id
        records.append(encode(type_id, group, max_kb, offset, signature, extension, name, first))

    missing = [i for i in range(272) if i not in seen]
    if missing:
        raise ValueError(f"{table}: built-in type ids without a record: {missing}")

    data = b"".join(records)
    with open(output, "wb") as f:
        f.write(data)
    return 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.stderr.write(__doc__)
        sys.exit(2)
    try:
        sys.exit(main(sys.argv[1], sys.argv[2]))
    except ValueError as error:
        sys.stderr.write(f"make_headerfile: {error}\n")
        sys.exit(1)
