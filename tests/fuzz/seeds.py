"""Writes a first input for each fuzz target, in a folder named after it under the given one."""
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


def write(target, seeds):
    folder = pathlib.Path(sys.argv[1], target)
    folder.mkdir(parents=True, exist_ok=True)
    for number, seed in enumerate(seeds):
        (folder / f"seed{number}").write_bytes(seed)


write("fuzz_table", [table()])
write("fuzz_memory_file", [memory_file()])
write("fuzz_expression", [text.encode() for text in EXPRESSIONS.replace("\n", ";").split(";")])
