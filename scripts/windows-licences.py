#!/usr/bin/env python3
"""Writes the licences folder of the Windows program: licences/LISEZMOI.txt, in French, and
beside it each licence it names. Run by scripts/build-windows.sh once the folder holds every DLL.

    windows-licences.py PROGRAM_FOLDER QT_SOURCES

QT_SOURCES is the folder of Debian's source packages of Qt (their .dsc files and unpacked
trees). Every DLL of the program folder must be one this script knows: a DLL added to the folder
without its licence stops the build.
"""
import json
import pathlib
import re
import shutil
import sys
import textwrap

folder = pathlib.Path(sys.argv[1])
sources = pathlib.Path(sys.argv[2])
licences = folder / 'licences'

# What the folder ships besides the program: each DLL by its name (plug-ins in their folder).
QT_FILES = [
    'Qt6Core.dll', 'Qt6Gui.dll', 'Qt6Widgets.dll', 'Qt6Network.dll', 'Qt6PrintSupport.dll',
    'Qt6Multimedia.dll', 'platforms/qwindows.dll', 'styles/qwindowsvistastyle.dll',
    'multimedia/windowsmediaplugin.dll',
]
RUNTIME_FILES = ['libgcc_s_seh-1.dll', 'libstdc++-6.dll', 'libwinpthread-1.dll']
PROGRAM_FILES = ['libnorvane_sound.dll', 'libnorvane_printqueue.dll']

# The code of others that Qt builds into the DLLs above, as this build configures it (its own
# copies, no system library; no OpenGL, no Vulkan, no image plug-in): the folders of Qt's sources
# whose qt_attribution.json describes it, and which of their entries. Spatial audio, the only
# third-party code of Qt Multimedia, is a library of its own that the folder does not ship.
QT_THIRD_PARTY = [
    ('qt6-base', 'src/3rdparty/double-conversion', 'Qt6Core.dll'),
    ('qt6-base', 'src/3rdparty/pcre2', 'Qt6Core.dll'),
    ('qt6-base', 'src/3rdparty/zlib', 'Qt6Core.dll'),
    ('qt6-base', 'src/3rdparty/tinycbor', 'Qt6Core.dll'),
    ('qt6-base', 'src/3rdparty/sha3', 'Qt6Core.dll'),
    ('qt6-base', 'src/3rdparty/rfc6234', 'Qt6Core.dll'),
    ('qt6-base', 'src/3rdparty/blake2', 'Qt6Core.dll'),
    ('qt6-base', 'src/3rdparty/easing', 'Qt6Core.dll'),
    ('qt6-base', 'src/3rdparty/md4', 'Qt6Core.dll'),
    ('qt6-base', 'src/3rdparty/md5', 'Qt6Core.dll'),
    ('qt6-base', 'src/3rdparty/sha1', 'Qt6Core.dll'),
    ('qt6-base', 'src/corelib/text', 'Qt6Core.dll'),
    ('qt6-base', 'src/corelib/tools', 'Qt6Core.dll'),
    ('qt6-base', 'src/3rdparty/freetype', 'Qt6Gui.dll'),
    ('qt6-base', 'src/3rdparty/harfbuzz-ng', 'Qt6Gui.dll'),
    ('qt6-base', 'src/3rdparty/libpng', 'Qt6Gui.dll'),
    ('qt6-base', 'src/3rdparty/md4c', 'Qt6Gui.dll'),
    ('qt6-base', 'src/3rdparty/icc', 'Qt6Gui.dll'),
    ('qt6-base', 'src/gui/painting', 'Qt6Gui.dll'),
    ('qt6-base', 'src/gui/text', 'Qt6Gui.dll'),
    ('qt6-base', 'src/3rdparty/libpsl', 'Qt6Network.dll'),
    ('qt6-base', 'src/network/kernel', 'Qt6Network.dll'),
]


def source_package(name):
    """The unpacked tree and the version of a Debian source package."""
    dsc = sorted(sources.glob(name + '_*.dsc'))
    if len(dsc) != 1:
        sys.exit('windows-licences.py : paquet source %s introuvable dans %s' % (name, sources))
    version = dsc[0].stem.split('_', 1)[1]
    upstream = re.sub(r'[+~].*$', '', re.sub(r'-[^-]*$', '', version))
    trees = [t for t in sources.glob(name + '-*') if t.is_dir()]
    if len(trees) != 1:
        sys.exit('windows-licences.py : sources de %s introuvables' % name)
    return trees[0], version, upstream


def attributions(tree, directory):
    text = (tree / directory / 'qt_attribution.json').read_text(encoding='utf-8')
    entries = json.loads(text, strict=False)
    return entries if isinstance(entries, list) else [entries]


def copy(source, name):
    shutil.copyfile(source, licences / name)
    return name


if licences.exists():
    shutil.rmtree(licences)
(licences / 'qt-tiers').mkdir(parents=True)

base, base_version, qt_version = source_package('qt6-base')
multimedia, multimedia_version, _ = source_package('qt6-multimedia')

lines = []


def say(text):
    """A paragraph's line, or a long one wrapped at 92 columns, the rest indented as it is."""
    indent = re.match(r' *(- )?', text).group(0).replace('-', ' ')
    # French typography: no line starts with a colon or a semicolon, nor ends on an opening quote.
    for plain, tied in ((' :', '\u00a0:'), (' ;', '\u00a0;'), ('« ', '«\u00a0'), (' »', '\u00a0»')):
        text = text.replace(plain, tied)
    lines.extend(textwrap.wrap(text, 92, subsequent_indent=indent, break_long_words=False,
                               break_on_hyphens=False) or [''])


def windows(path):
    return path.replace('/', '\\')


def title(text):
    lines.extend([text, '-' * len(text)])


lines.extend(['Licences de Norvane et de ce qu\'il livre', '=' * 41, ''])
say('Ce dossier dit sous quelles licences viennent les fichiers du dossier du programme, et où se '
    'trouvent les sources des bibliothèques livrées avec lui. Chaque licence nommée est un '
    'fichier de ce dossier.')
say('')
title('Norvane')
say('norvane.exe, %s, DOPAGE.TXT, Conv.txt, Ding.wav, bell.wav, norvane.ico : faits par les '
    'auteurs de Norvane. Aucune licence n\'a encore été choisie pour Norvane : tous droits '
    'réservés à ses auteurs ; la copie et la redistribution demandent leur accord.'
    % ', '.join(PROGRAM_FILES))
say('')
title('Qt %s (licence LGPL-3.0)' % qt_version)
say('%s, translations\\qtbase_fr.qm, translations\\qtmultimedia_fr.qm, qt.conf.'
    % ', '.join(windows(f) for f in QT_FILES))
say('Qt est sous licence GNU Lesser General Public License version 3 (%s), qui complète la GNU '
    'General Public License version 3 (%s). Ses bibliothèques sont des DLL à part : elles peuvent '
    'être remplacées par une autre version compatible de Qt, modifiée ou non.'
    % (copy(base / 'LICENSES' / 'LGPL-3.0-only.txt', 'LGPL-3.0.txt'),
       copy(base / 'LICENSES' / 'GPL-3.0-only.txt', 'GPL-3.0.txt')))
say('')
say('Où sont les sources de cette version de Qt : Qt %s a été compilé pour Windows (MinGW-w64, en '
    'bibliothèques partagées) à partir des paquets source de Debian 12, tels quels, correctifs de '
    'Debian compris :' % qt_version)
for package, version in (('qt6-base', base_version), ('qt6-multimedia', multimedia_version)):
    say('  - %s %s :' % (package, version))
    say('    https://snapshot.debian.org/package/%s/%s/' % (package, version))
    say('    https://deb.debian.org/debian/pool/main/q/%s/' % package)
say('La façon de les compiler (les options de chaque module) est le script '
    'scripts/build-windows.sh des sources de Norvane. Les auteurs de Norvane fournissent ces '
    'sources à qui les leur demande.')
say('Le détail des auteurs et des licences de chaque fichier de ces sources est dans %s et %s (les '
    'fichiers « copyright » de Debian).'
    % (copy(base / 'debian' / 'copyright', 'qt6-base.copyright.txt'),
       copy(multimedia / 'debian' / 'copyright', 'qt6-multimedia.copyright.txt')))
say('Les traductions françaises de Qt (les fichiers .qm) viennent du paquet Debian '
    'qt6-translations-l10n, sous la même licence : %s.'
    % copy('/usr/share/doc/qt6-translations-l10n/copyright', 'qt6-translations.copyright.txt'))
say('')
title('Code d\'autres auteurs compris dans les DLL de Qt')
say('Qt compile dans ses DLL ces bibliothèques, dont il livre le code (leurs licences dans le '
    'dossier qt-tiers\\) :')
for package, directory, dll in QT_THIRD_PARTY:
    tree = base if package == 'qt6-base' else multimedia
    for entry in attributions(tree, directory):
        name = entry['Name']
        version = entry.get('Version') or ''
        if len(version) > 20:  # a commit, not a version number
            version = ''
        licence = entry.get('LicenseId') or entry.get('License') or ''
        if licence.lower() == 'public domain':
            licence = 'domaine public'
        file = entry.get('LicenseFile')
        if file:
            target = '%s-%s' % (entry['Id'], pathlib.Path(file).name)
            copy(tree / directory / file, 'qt-tiers/' + target)
            shown = 'qt-tiers\\' + target
        else:
            shown = 'sans texte de licence'
        say('  - %s%s, dans %s : %s (%s)' % (name, ' ' + version if version else '', dll,
                                           licence or 'voir le texte', shown))
say('')
title('Bibliothèques d\'exécution de MinGW-w64')
say('libgcc_s_seh-1.dll et libstdc++-6.dll, de GCC : licence GPL-3.0 avec l\'exception des '
    'bibliothèques d\'exécution de GCC (GCC Runtime Library Exception 3.1), qui permet de les '
    'livrer avec tout programme ; texte complet dans %s.'
    % copy('/usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright',
           'gcc-runtime.copyright.txt'))
say('libwinpthread-1.dll, de MinGW-w64 (winpthreads) : licence MIT (expat) ; texte complet dans '
    '%s.' % copy('/usr/share/doc/mingw-w64-x86-64-dev/copyright', 'mingw-w64.copyright.txt'))
say('Ces fichiers sont ceux des paquets Debian gcc-mingw-w64-x86-64-posix-runtime et '
    'mingw-w64-x86-64-dev, dont les sources sont dans l\'archive de Debian.')
say('')
title('Polices')
say('Les polices du dossier fonts\\ (Liberation Sans et Serif, DejaVu Sans) sont sous licences '
    'libres : voir fonts\\LISEZMOI-polices.txt et les licences à côté d\'elles.')

# Every DLL of the folder is named above.
shipped = sorted(p.relative_to(folder).as_posix() for p in folder.rglob('*.dll'))
unknown = [d for d in shipped if d not in QT_FILES + RUNTIME_FILES + PROGRAM_FILES]
if unknown:
    sys.exit('windows-licences.py : licence inconnue pour ' + ', '.join(unknown))

# UTF-8 with its mark and CR LF: what Notepad opens as it is on every Windows 10 and 11.
text = '\r\n'.join(lines) + '\r\n'
(licences / 'LISEZMOI.txt').write_bytes(b'\xef\xbb\xbf' + text.encode('utf-8'))
print('Licences : %s (%d fichiers)' % (licences, sum(1 for p in licences.rglob('*') if p.is_file())))
