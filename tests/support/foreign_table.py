"""Writes a table and its memo file as another program would, straight from the file format, so
that tests can read it without our engine having made it.

    write(path, version, fields, records, backlink=True)

`fields` holds (name, type, width, decimals, flags) and, for an auto-increment field, the next
value and the step. `records` holds one dict per record, by field name; a value of None is a null
where the field is nullable, bytes for a text or a date are stored as they stand, and '*' as the
key '_deleted' marks the record deleted. Some writers of the current versions end the header at
its terminator: `backlink=False`.
"""

import datetime
import decimal
import math
import struct

BLOCK = 64
JULIAN_1970 = 2440588


def memo_writer(path):
    blocks = [bytearray(512)]
    state = {'next': 512 // BLOCK}

    def add(text, kind=1):
        data = text.encode('cp1252') if isinstance(text, str) else bytes(text)
        number = state['next']
        stored = struct.pack('>II', kind, len(data)) + data
        used = -(-len(stored) // BLOCK)
        blocks.append(stored.ljust(used * BLOCK, b'\0'))
        state['next'] += used
        return number

    def finish():
        blocks[0][0:4] = struct.pack('>I', state['next'])
        blocks[0][6:8] = struct.pack('>H', BLOCK)
        with open(path, 'wb') as out:
            out.write(b''.join(blocks))

    return add, finish


def number_text(value, width, decimals):
    if value is None:
        return b' ' * width
    text = '%.*f' % (decimals, value) if not isinstance(value, str) else value
    assert len(text) <= width, text
    return text.rjust(width).encode('ascii')


def encode(field, value, version, add_memo):
    name, kind, width, decimals = field[:4]
    if isinstance(value, bytes) and kind in 'CD':
        assert len(value) == width, value
        return value
    if kind == 'C':
        return (value or '').encode('cp1252').ljust(width, b' ')[:width]
    if kind in 'NF':
        return number_text(value, width, decimals)
    if kind == 'D':
        return value.strftime('%Y%m%d').encode() if value else b' ' * 8
    if kind == 'L':
        return b' ' if value is None else (b'T' if value else b'F')
    if kind == 'I':
        return struct.pack('<i', value or 0)
    if kind == 'Y':
        return struct.pack('<q', int(decimal.Decimal(str(value or 0)) * 10000))
    if kind == 'B':
        return struct.pack('<d', value or 0.0)
    if kind == 'T':
        if not value:
            return b'\0' * 8
        day = value.date().toordinal() - datetime.date(1970, 1, 1).toordinal() + JULIAN_1970
        seconds = value.hour * 3600 + value.minute * 60 + value.second
        return struct.pack('<ii', day, math.trunc((day + seconds / 86400.0 - day) * 86400000.0))
    if kind in 'MGW':
        block = add_memo(value, 0 if kind == 'G' else 1) if value is not None else 0
        if width == 4:
            return struct.pack('<I', block)
        return (str(block) if block else '').rjust(width).encode()
    raise ValueError(kind)


def write(path, version, fields, records, memo_path=None, backlink=True):
    nullable = [f for f in fields if len(f) > 4 and f[4] & 2]
    stored = list(fields)
    if nullable:
        stored.append(('_NullFlags', '0', -(-len(nullable) // 8), 0, 5))
    current = version in (0x30, 0x31, 0x32)
    backlink = current and backlink
    header_length = 32 + 32 * len(stored) + 1 + (263 if backlink else 0)
    record_length = 1 + sum(f[2] for f in stored)
    has_memo = any(f[1] in 'MGW' for f in fields)
    add_memo, finish_memo = memo_writer(memo_path or path[:-4] + '.fpt')

    body = b''
    for record in records:
        bits = 0
        row = b'*' if record.get('_deleted') else b' '
        for field in fields:
            value = record.get(field[0])
            if field in nullable and value is None:
                bits |= 1 << nullable.index(field)
            row += encode(field, value, version, add_memo)
        if nullable:
            row += bits.to_bytes(stored[-1][2], 'little')
        assert len(row) == record_length
        body += row

    today = datetime.date.today()
    head = struct.pack('<B3BIHH16xBBxx', version, today.year % 100, today.month, today.day, len(records),
                       header_length, record_length, 2 if has_memo and current else 0, 3)
    offset = 1
    for field in stored:
        name, kind, width, decimals = field[:4]
        flags = field[4] if len(field) > 4 else 0
        following, step = (field[5], field[6]) if len(field) > 6 else (0, 0)
        head += struct.pack('<11scIBBBIB8x', (name if kind == '0' else name.upper()).encode().ljust(11, b'\0')[:11], kind.encode(),
                            offset, width, decimals, flags, following, step)
        offset += width
    head += b'\r' + (b'\0' * 263 if backlink else b'')
    with open(path, 'wb') as out:
        out.write(head + body + b'\x1a')
    if has_memo:
        finish_memo()
