#!/usr/bin/env python3
"""What scripts/check-windows.sh (and scripts/windows-checks.sh, which it sources) read or write
with more than the shell does well; a command each:

  skipped TESTS.XML          the cases the Windows run skipped, each with its reason;
  newer-lists FOLDER         the program folder's two lists made those of a next version: the
                             doping list dated a year later, the conversions with one more
                             comment line;
  metronome OUTPUT HEARD     whether the recording's sounds are a metronome run on that output
                             (« carte » or « haut-parleur »): 30 beats one period apart, within
                             50 ms (Wine's mixer and a loaded machine add their own jitter),
                             then that output's end signal; prints what was heard, exits 1 when
                             it is not that.
"""
import pathlib
import re
import sys
import xml.etree.ElementTree as tree


def skipped(path):
    for case in tree.parse(path).getroot().iter('testcase'):
        if case.get('status') == 'notrun' or case.find('skipped') is not None:
            out = case.findtext('system-out') or ''
            why = re.search(r': Skipped\n(.*)', out)
            print('  %s : %s' % (case.get('name'), why.group(1) if why else 'sans raison donnée'))
    return 0


def newer_lists(path):
    folder = pathlib.Path(path)
    dopage = folder / 'DOPAGE.TXT'
    text = dopage.read_bytes().decode('cp1252')
    text = re.sub(r'(Mise à Jour[^\r\n]*?)(\d{4})',
                  lambda m: m.group(1) + str(int(m.group(2)) + 1), text, count=1)
    dopage.write_bytes(text.encode('cp1252'))
    conv = folder / 'Conv.txt'
    conv.write_bytes(b'# Liste de la version suivante\r\n' + conv.read_bytes())
    return 0


def metronome(output, path):
    events = [line.split() for line in open(path) if line.startswith('onset ')]
    onsets = [float(e[1]) for e in events]
    lengths = [float(e[3]) for e in events]
    problems = []
    wanted = 31 if output == 'carte' else 50
    if len(events) != wanted:
        problems.append('%d sons entendus, %d attendus' % (len(events), wanted))
    periods = [b - a for a, b in zip(onsets[:30], onsets[1:30])]
    if len(periods) == 29 and max(abs(p - 1.5) for p in periods) > 0.05:
        problems.append('battements espacés de %.3f à %.3f s' % (min(periods), max(periods)))
    if output == 'carte' and len(lengths) == 31 and lengths[30] < 0.3:
        problems.append('cloche de fin de %.3f s' % lengths[30])
    if problems:
        print('; '.join(problems))
    else:
        print('%d sons, battements espacés de %.3f à %.3f s'
              % (len(events), min(periods), max(periods)))
    return 1 if problems else 0


COMMANDS = {'skipped': (skipped, 1), 'newer-lists': (newer_lists, 1), 'metronome': (metronome, 2)}

if __name__ == '__main__':
    command = COMMANDS.get(sys.argv[1] if len(sys.argv) > 1 else '')
    if command is None or len(sys.argv) != 2 + command[1]:
        sys.exit('usage : windows-checks.py skipped TESTS.XML | newer-lists DOSSIER'
                 ' | metronome SORTIE ENTENDU')
    sys.exit(command[0](*sys.argv[2:]))
