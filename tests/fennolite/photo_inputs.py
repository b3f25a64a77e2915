"""Damaged photos the scripts that drive Fennolite add to its list."""


def without_quant_tables(jpeg):
    """The photo's bytes with every DQT segment before its first scan taken
    out: a photo the plain repair refuses and the repair with a sample mends."""
    out, p, tables = bytearray(jpeg), 2, []
    while p + 4 <= len(jpeg) and jpeg[p] == 0xFF and jpeg[p + 1] != 0xDA:
        n = (jpeg[p + 2] << 8) | jpeg[p + 3]
        if jpeg[p + 1] == 0xDB:
            tables.append((p, n + 2))
        p += n + 2
    for at, n in reversed(tables):
        del out[at:at + n]
    return bytes(out)
