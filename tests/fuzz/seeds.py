"""Writes a first input for each fuzz target, in a folder named after it under the given one."""
import os
import pathlib
import struct
import sys

FIELDS = [
    ("NOMBRE", "C", 0, b"Ana  "), ("NOTA", "N", 2, b" 7.65"), ("NACIDO", "D", 0, b"20120229"),
    ("ACTIVO", "L", 0, b"T"), ("CAMBIO", "T", 0, struct.pack("<ii", 2451545, 30599999)),
    ("ENTERO", "I", 0, struct.pack("<i", -7)), ("DINERO", "Y", 4, struct.pack("<q", 12345)),
    ("REAL", "B", 2, struct.pack("<d", 0.5)), ("CORTO", "V", 0, b"ab\2"), ("_NullFlags", "0", 0, b"\0\1"),
]
VARIABLES = [
    ("C", 4, b"Ana\0"), ("H", 4, b"Ana\0"), ("N", 10, struct.pack("<d", 7.65)), ("Y", 21, struct.pack("<q", 5)),
    ("D", 0, struct.pack("<d", 2451545)), ("T", 0, struct.pack("<d", 2451545.5)), ("A", 0, b"\2\0\0\0"),
    ("L", 1, b"\1"), ("0", 1, b"L"),
]
EXPRESSIONS = """nombre='Ana'.and.nota>=7.or..not.activo; [a]$"ba"; -nota*2/3%4+1; nacido+30-{31/12/2025}
iif(empty(nombre),1,2); between(nota,1,2); inlist(nota,1,2); min(1,max(2,abs(int(nota)))); round(mod(nota,2),1)
str(val('7.5'),6,2); transform(nota,'99.99'); alltrim(trim(ltrim(rtrim(upper(lower(proper(nombre)))))))
left(right(substr(nombre,2,3),2),1); len(nombre)+at('a',nombre); padl(padr(padc(nombre,9),9,'*'),20)
space(3)+replicate(chr(65),4)+strtran(nombre,'a','b'); day(date())+month(nacido)+year(ctod('01/02/2003'))
time()+dtoc(nacido)+dtos(nacido)+cmonth(nacido)+cdow(nacido)+fecha_larga(nacido)"""


def table():
    record = b" " + b"".join(value for *_, value in FIELDS)
    header = struct.pack("<4BIHH20x", 0x32, 26, 1, 1, 2, 33 + 32 * len(FIELDS), len(record))
    for name, kind, decimals, value in FIELDS:
        header += struct.pack("<11sc4xBBB13x", name.encode(), kind.encode(), len(value), decimals, 2)
    return header + b"\r" + record + b"*" + record[1:] + b"\x1a"


def memory_file():
    entries = (struct.pack("<11sc4xB15x", b"V" + kind.encode(), kind.encode(), length) + value
               for kind, length, value in VARIABLES)
    return b"".join(entries) + struct.pack("<11xc20xH", b"l", 12) + b"NOMBRE_LARGO\1\x1a"


def memo_file(texts, block=64):
    """A memo file with these texts, and the numbers of their first blocks."""
    blocks, numbers = b"", []
    for text in texts:
        numbers.append(512 // block + len(blocks) // block)
        stored = struct.pack(">II", 1, len(text)) + text
        blocks += stored.ljust(-(-len(stored) // block) * block, b"\0")
    header = struct.pack(">I2xH", 512 // block + len(blocks) // block, block).ljust(512, b"\0")
    return header + blocks, numbers


def table_with_memos(version, texts):
    """A table of a name and a memo, in the current form (the block in binary) or the old (in digits)."""
    memos, numbers = memo_file(texts)
    current = version == 0x30
    width = 4 if current else 10
    fields = [(b"NOMBRE", b"C", 5), (b"NOTA", b"M", width)]
    length = 1 + sum(field[2] for field in fields)
    header_length = 32 + 32 * len(fields) + 1 + (263 if current else 0)
    header = struct.pack("<4BIHH20x", version, 26, 1, 1, len(texts), header_length, length)
    for name, kind, size in fields:
        header += struct.pack("<11sc4xBB14x", name, kind, size, 0)
    header = (header + b"\r").ljust(header_length, b"\0")
    rows = b"".join(b" " + b"Ana  " + (struct.pack("<I", n) if current else str(n).rjust(10).encode())
                    for n in numbers)
    return header + rows + b"\x1a", memos


def paired(table_bytes, memo_bytes):
    return struct.pack("<I", len(table_bytes)) + table_bytes + memo_bytes


def sample_pairs():
    """The tables with memos that other programs wrote, where the samples are at hand."""
    folder = pathlib.Path(os.environ.get("TAVORIN_SAMPLES", pathlib.Path(__file__).parents[2] / "../shared/samples"))
    for table in sorted(folder.glob("*.dbf")) if folder.is_dir() else []:
        memo = table.with_suffix(".fpt")
        if memo.exists():
            yield paired(table.read_bytes(), memo.read_bytes())


def write(target, seeds):
    folder = pathlib.Path(sys.argv[1], target)
    folder.mkdir(parents=True, exist_ok=True)
    for number, seed in enumerate(seeds):
        (folder / f"seed{number}").write_bytes(seed)


write("fuzz_table", [table()])
write("fuzz_memory_file", [memory_file()])
write("fuzz_memo_file", [paired(*table_with_memos(0x30, [b"primera nota", b"segunda " * 10])),
                         paired(*table_with_memos(0xF5, [b"vieja", b""])), *sample_pairs()])
LAYOUTS = [
    '{"version": 1}',
    '{"version": 1, "page": {"paper": "Oficio", "landscape": true, "columns": 2, "columnGap": 4},'
    ' "pageHeader": {"height": 10, "items": [{"rect": [0, 0, 80, 5], "text": "**Lista** {n_pagina}/{n_paginas}"}]},'
    ' "groups": [{"expression": "clase", "newPage": true, "repeatHeader": true,'
    '   "header": {"height": 6, "items": [{"kind": "field", "rect": [0, 0, 40, 5], "text": "clase"}]},'
    '   "footer": {"height": 6, "items": [{"rect": [0, 0, 60, 5], "text": "{count()} {mean(nota, nota > 0)}"}]}}],'
    ' "detail": {"height": 6, "printWhen": "nota >= 0", "items": ['
    '   {"kind": "field", "rect": [0, 0, 30, 5], "text": "nombre", "grows": true, "align": "justify"},'
    '   {"kind": "field", "rect": [30, 0, 10, 5], "text": "nota", "format": {"decimals": 2, "decimalComma": true},'
    '    "alertWhen": "nota < 7", "rotated": true, "stroke": "#145558", "fill": "#e2eeee"},'
    '   {"kind": "line", "rect": [0, 5.5, 40, 0]}, {"kind": "picture", "rect": [42, 0, 5, 5], "text": "{nombre}.png"}]},'
    ' "summary": {"height": 8, "items": [{"kind": "box", "rect": [0, 0, 50, 6]}]}}',
]

write("fuzz_layout", [text.encode() for text in LAYOUTS])
COMMANDS = ["replace nota with nota+1, nombre with upper(nombre)", "REPL ALL activo WITH .not.activo",
            "delete all", "recall", "replace nacido with nacido+1"]
write("fuzz_expression", [text.encode() for text in EXPRESSIONS.replace("\n", ";").split(";") + COMMANDS])
