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
    """The tables with memos that other programs wrote, in the folder that TAVORIN_SAMPLES names."""
    samples = os.environ.get("TAVORIN_SAMPLES")
    folder = pathlib.Path(samples) if samples else None
    for table in sorted(folder.glob("*.dbf")) if folder and folder.is_dir() else []:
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


def index_file():
    """The index of grupo+nombre of the table that fuzz_index_file makes: a root over two leaves."""
    keys = sorted((b"G%d" % (i % 3) + (b"N%d" % (i % 13)).ljust(4, b"\0" if i % 5 == 0 else b" "), i + 1)
                  for i in range(60))
    length, room = 6, 50

    def node(attributes, entries, left, right):
        data = struct.pack("<HHii", attributes, len(entries), left, right)
        data += b"".join(key + struct.pack(">i", pointer) for key, pointer in entries)
        return data.ljust(512, b"\0")

    leaves = [keys[start:start + room] for start in range(0, len(keys), room)]
    places = [1024 + 512 * n for n in range(len(leaves))]
    root = node(1, [(leaf[-1][0], place) for leaf, place in zip(leaves, places)], -1, -1)
    body = b"".join(node(2, leaf, places[n - 1] if n else -1, places[n + 1] if n + 1 < len(leaves) else -1)
                    for n, leaf in enumerate(leaves))
    header = struct.pack("<iiiHBB", 512, -1, 1024 + len(body), length, 0, 1) + b"grupo+nombre"
    return header.ljust(512, b"\0") + root + body


write("fuzz_index_file", [index_file()])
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

# The files of a returned package, written by the format as the tests play the teacher's program. A
# class file's seed starts with the byte that tells the target which file it is.
sys.path.insert(0, str(pathlib.Path(__file__).parent.parent / "support"))
import datetime  # noqa: E402
import io  # noqa: E402
import tempfile  # noqa: E402
import zipfile  # noqa: E402

import foreign_table  # noqa: E402

STUDENT = [("num_mat", "C", 9, 0), ("cod_mat", "C", 7, 0), ("nom_mat", "C", 25, 0), ("apellid", "C", 30, 0),
           ("nombres", "C", 30, 0)]
PARTIAL = STUDENT + [(f"nota11{n}", "N", 5, 2) for n in range(1, 6)] + [
    ("nota11", "N", 5, 2), ("d111", "C", 1, 0), ("d112", "C", 1, 0), ("d113", "C", 1, 0), ("disc11", "C", 1, 0),
    ("f11in", "N", 3, 0), ("f11ju", "N", 3, 0)]
EXAM = STUDENT + [("nota1ex", "N", 5, 2), ("nota1", "N", 5, 2), ("recome", "C", 254, 0), ("plande", "C", 150, 0)]
SECOND_EXAM = STUDENT + [("nota2ex", "N", 5, 2), ("nota2", "N", 6, 3), ("nota1", "N", 5, 2), ("pro_not", "N", 5, 2),
                        ("suple_n", "C", 1, 0), ("recome", "C", 150, 0), ("plande", "C", 150, 0)]
INITIAL = [("cod_mat", "C", 7, 0), ("num_mat", "C", 9, 0), ("n11", "C", 2, 0), ("comp11", "C", 1, 0)]
SUPPLEMENTARY = [("cod_mat", "C", 7, 0), ("num_mat", "C", 9, 0), ("suple", "N", 5, 2), ("pro_def", "N", 5, 2)]
ABSENCES = [("cod_mat", "C", 7, 0), ("num_mat", "C", 9, 0), ("tr", "N", 1, 0)] + [
    (f"f{q}{p}{kind}", "N", 3, 0) for q in (1, 2) for p in (1, 2, 3) for kind in ("in", "ju")]
HEADER = [("cod_mat", "C", 7, 0), ("cod_ext", "C", 3, 0), ("paral", "C", 1, 0), ("grupo", "C", 1, 0),
          ("cod_pro", "C", 10, 0), ("nom_pro", "C", 40, 0), ("tr", "N", 1, 0), ("parcial", "N", 1, 0)]
ANA = {"num_mat": "2026-0001", "cod_mat": "B101", "nom_mat": "LENGUA", "apellid": "ALVAREZ", "nombres": "ANA"}
LUIS = dict(ANA, num_mat="2026-0002", apellid="BRAVO", nombres="LUIS")
CLAIM = {"cod_mat": "B101", "cod_ext": "001", "paral": "A", "cod_pro": "0102030405", "nom_pro": "DOCENTE", "tr": 1,
         "parcial": 1}


def dbf(fields, records, version=0x30, backlink=True):
    with tempfile.TemporaryDirectory() as folder:
        path = folder + "/archivo.dbf"
        foreign_table.write(path, version, fields, records, backlink=backlink)
        return pathlib.Path(path).read_bytes()


CLASS_FILES = {
    0: dbf(PARTIAL, [dict(ANA, nota111=9.5, nota112=8, nota113=7.25, nota114=10, nota115=6, nota11=8.15, d111="A",
                          d112="B", d113="A", disc11="A", f11in=2, f11ju=1),
                     dict(LUIS, nota11="*****", disc11="C", f11in="2.5", _deleted=True)]),
    6: dbf(EXAM, [dict(ANA, nota1ex=9.5, nota1=8.95, recome="Repasar la lectura", plande="Lecturas semanales"),
                  dict(LUIS, nota1ex="9.999", nota1="NaN", recome="x" * 254)], backlink=False),
    7: dbf(SECOND_EXAM, [dict(ANA, nota2ex=9, nota2=7.5, nota1=8, recome="Bien", plande="Lecturas"),
                         dict(LUIS, nota2ex=9, nota2="10.009", nota1=6, plande="Leer\x1b")]),
    8: dbf(INITIAL, [{"cod_mat": "I101", "num_mat": "2026-0001", "n11": "AD", "comp11": "A"}]),
    10: dbf(SUPPLEMENTARY, [{"cod_mat": "B101", "num_mat": "2026-0001", "suple": 8, "pro_def": 7},
                            {"cod_mat": "B101", "num_mat": "2026-0002", "suple": "9e-0", "pro_def": "inf"}]),
    12: dbf(ABSENCES, [{"cod_mat": "B101", "num_mat": "2026-0001", "tr": 3, "f13in": 4, "f13ju": 5}], version=0x03),
    # The class of the fuzz target's one teacher, another class, and that one again.
    14: dbf(HEADER, [dict(CLAIM), dict(CLAIM, cod_mat="B103"), dict(CLAIM)]),
}
write("fuzz_returned_file", [bytes([kind]) + data for kind, data in CLASS_FILES.items()])


class Stream:
    """A pipe: zipfile puts each entry's sizes in a descriptor after its data."""

    def __init__(self):
        self.data = io.BytesIO()
        self.write, self.flush = self.data.write, self.data.flush


def zipped(method, stream=False):
    out = Stream() if stream else io.BytesIO()
    with zipfile.ZipFile(out, "w", method) as archive:
        archive.writestr("g_prof_tmp.dbf", CLASS_FILES[14])
        archive.writestr("001B101__A.dbf", CLASS_FILES[0])
        archive.writestr("sub/", b"")
        archive.writestr("sub/g_instit.mem", memory_file())
    return (out.data if stream else out).getvalue()


write("fuzz_returned_zip", [zipped(zipfile.ZIP_DEFLATED), zipped(zipfile.ZIP_STORED), zipped(zipfile.ZIP_DEFLATED, True)])
