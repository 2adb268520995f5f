#!/usr/bin/env python3
"""Prints what Windows reads from a program's resources before running it: each string of its
version resource as Key=Value, then its manifest. Used by scripts/check-windows.sh.

    pe-resources.py FILE.exe
"""
import struct
import sys

RT_VERSION = 16
RT_MANIFEST = 24

data = open(sys.argv[1], 'rb').read()


def u16(at):
    return struct.unpack_from('<H', data, at)[0]


def u32(at):
    return struct.unpack_from('<I', data, at)[0]


pe = u32(0x3C)
if data[pe:pe + 4] != b'PE\0\0':
    sys.exit('pe-resources.py : %s n\'est pas un programme Windows' % sys.argv[1])
sections = u16(pe + 6)
optional = pe + 24
magic = u16(optional)
directories = optional + (112 if magic == 0x20B else 96)
resource_rva = u32(directories + 2 * 8)
table = optional + u16(pe + 20)


def offset(rva):
    for i in range(sections):
        at = table + 40 * i
        size, address, raw = u32(at + 8), u32(at + 12), u32(at + 20)
        if address <= rva < address + max(size, u32(at + 16)):
            return rva - address + raw
    raise ValueError('adresse %#x hors des sections' % rva)


base = offset(resource_rva)


def entries(directory):
    """The (id, offset, is_directory) of a resource directory's entries."""
    count = u16(directory + 12) + u16(directory + 14)
    for i in range(count):
        at = directory + 16 + 8 * i
        name, target = u32(at), u32(at + 4)
        yield name, base + (target & 0x7FFFFFFF), bool(target & 0x80000000)


def resources(kind):
    """The bytes of every resource of that type, whatever its name and language."""
    for name, at, is_dir in entries(base):
        if name != kind or not is_dir:
            continue
        for _, named, _ in entries(at):
            for _, leaf, _ in entries(named):
                yield data[offset(u32(leaf)):offset(u32(leaf)) + u32(leaf + 4)]


def version_strings(block, start=0, end=None):
    """Walks a version resource's blocks, yielding the Key=Value of its strings."""
    end = len(block) if end is None else end
    at = start
    while at + 6 <= end:
        length, value_length, kind = struct.unpack_from('<HHH', block, at)
        if length == 0:
            break
        key_end = at + 6
        while block[key_end:key_end + 2] != b'\0\0':
            key_end += 2
        key = block[at + 6:key_end].decode('utf-16-le')
        value_at = (key_end + 2 + 3) & ~3
        if kind == 1 and value_length and key not in ('StringFileInfo', 'VarFileInfo'):
            value = block[value_at:value_at + 2 * value_length].decode('utf-16-le').rstrip('\0')
            yield '%s=%s' % (key, value)
        children = value_at + (value_length * (2 if kind == 1 else 1))
        children = (children + 3) & ~3
        if key in ('VS_VERSION_INFO', 'StringFileInfo') or len(key) == 8:
            yield from version_strings(block, children, at + length)
        at = (at + length + 3) & ~3


for block in resources(RT_VERSION):
    for line in version_strings(block):
        print(line)
for block in resources(RT_MANIFEST):
    print(block.decode('utf-8', 'replace'))
