#!/usr/bin/env python3
"""Writes the sample data files data/DOPAGE.TXT and data/Conv.txt.

Both files are written as the program's users keep them: Windows-1252 text with CR LF line
ends. Run from the repository root: python3 scripts/make-data.py; the results are committed.
"""

DOPAGE_PREAMBLE = """\
# DOPAGE.TXT : médicaments contenant des substances dopantes
#
# Ce fichier est lu par la fenêtre « Médicaments et dopage » à chacune de ses
# ouvertures. Il se modifie avec n'importe quel éditeur de texte (Notepad par
# exemple) ; enregistrez-le en texte Windows (ANSI) ou en UTF-8.
#
# ATTENTION : ceci est une LISTE D'EXEMPLE, qui n'est pas complète. Tenez-la à
# jour d'après la liste officielle des substances et méthodes interdites en
# vigueur, qui change chaque année.
#
# Format du fichier, ligne par ligne :
#
# - une ligne qui commence par # est un commentaire : elle est ignorée ;
#
# - la ligne qui commence exactement par « Mise à Jour » (M et J majuscules,
#   « à » avec son accent) est affichée en bas de la fenêtre comme date de
#   mise à jour ; la ligne qui la suit est ignorée, quelle qu'elle soit ;
#
# - toute autre ligne est le nom d'un médicament, tel qu'il apparaît dans la
#   liste, et la ligne qui la suit donne les substances dopantes qu'il
#   contient, séparées par des points-virgules. Chaque substance s'affiche sur
#   sa propre ligne ; un espace laissé après un point-virgule se retrouve en
#   début de ligne ;
#
# - HCTZ : hydrochlorothiazide ;
#
# - la mention (J) dans le nom signale un médicament interdit qui peut faire
#   l'objet d'une justification thérapeutique (bouton « J » de la fenêtre) ;
#
# - le nom et sa ligne de substances vont toujours ensemble : ne mettez jamais
#   de commentaire entre les deux. Une ligne vide à la place d'un nom donne un
#   médicament sans nom ;
#
# - les médicaments sont affichés dans l'ordre du fichier : gardez l'ordre
#   alphabétique, la recherche par première lettre en dépend.
#
"""

DOPAGE_UPDATE = ["Mise à Jour :  Décembre 2026", "------------------------------------------"]

# (medicine line, substances)
MEDICINES = [
    ("Acétazolamide (J)", ["acétazolamide (diurétique)"]),
    ("Amiloride + HCTZ (J)", ["amiloride (diurétique)", "hydrochlorothiazide (diurétique)"]),
    ("Aténolol (J)", ["aténolol (bêta-bloquant)"]),
    ("Bisoprolol + HCTZ (J)", ["bisoprolol (bêta-bloquant)", "hydrochlorothiazide (diurétique)"]),
    ("Budésonide oral (J)", ["budésonide (glucocorticoïde)"]),
    ("Buprénorphine (J)", ["buprénorphine (stupéfiant)"]),
    ("Éphédrine injectable", ["éphédrine (stimulant)"]),
    ("Érythropoïétine (J)", ["érythropoïétine (hormone)"]),
    ("Furosémide (J)", ["furosémide (diurétique)"]),
    ("Heptaminol", ["heptaminol (stimulant)"]),
    ("Insuline (J)", ["insuline (hormone)"]),
    ("Méthylphénidate (J)", ["méthylphénidate (stimulant)"]),
    ("Modafinil (J)", ["modafinil (stimulant)"]),
    ("Morphine (J)", ["morphine (stupéfiant)"]),
    ("Oxycodone (J)", ["oxycodone (stupéfiant)"]),
    ("Prednisolone orale (J)", ["prednisolone (glucocorticoïde)"]),
    ("Prednisone orale (J)", ["prednisone (glucocorticoïde)"]),
    ("Propranolol (J)", ["propranolol (bêta-bloquant)"]),
    ("Pseudoéphédrine (rhume)", ["pseudoéphédrine (stimulant)"]),
    ("Spironolactone (J)", ["spironolactone (diurétique)"]),
    ("Terbutaline (J)", ["terbutaline (bêta-2 agoniste)"]),
    ("Testostérone (J)", ["testostérone (anabolisant)"]),
    ("Tramadol (J)", ["tramadol (stupéfiant)"]),
    ("Tramadol + paracétamol (J)", ["tramadol (stupéfiant)"]),
]

CONV_PREAMBLE = """\
# Conv.txt : dosages de la fenêtre « Conversion moles <-> grammes »
#
# Ce fichier est lu à chaque ouverture de la fenêtre. Il se modifie avec
# n'importe quel éditeur de texte ; enregistrez-le en texte Windows (ANSI) ou
# en UTF-8.
#
# Chaque dosage tient sur quatre lignes qui se suivent :
#   1. le nom du dosage, tel qu'il apparaît dans la liste ;
#   2. l'unité de masse (case du haut) ;
#   3. l'unité molaire (case du bas) ;
#   4. le facteur, écrit avec un point décimal, tel que
#      valeur molaire = valeur en masse × facteur.
#      Le programme l'utilise arrondi à quatre décimales (0.02495 devient
#      0.025).
#
# Les lignes qui commencent par # sont des commentaires ; elles ne sont
# permises qu'entre deux dosages, jamais à l'intérieur des quatre lignes.
# N'ajoutez pas de ligne vide : elle serait lue comme le nom d'un dosage.
#
"""

# (name, mass unit, molar unit, factor); factors from the molar masses.
MEASUREMENTS = [
    ("Acide urique", "mg/l", "µmol/l", "5.948"),
    ("Bilirubine totale", "mg/l", "µmol/l", "1.71"),
    ("Calcium", "mg/l", "mmol/l", "0.02495"),
    ("Cholestérol HDL", "g/l", "mmol/l", "2.586"),
    ("Cholestérol LDL", "g/l", "mmol/l", "2.586"),
    ("Cholestérol total", "g/l", "mmol/l", "2.586"),
    ("Créatinine", "mg/l", "µmol/l", "8.84"),
    ("Fer", "mg/l", "µmol/l", "17.91"),
    ("Glucose (glycémie)", "g/l", "mmol/l", "5.551"),
    ("Magnésium", "mg/l", "mmol/l", "0.04114"),
    ("Phosphore", "mg/l", "mmol/l", "0.03229"),
    ("Triglycérides", "g/l", "mmol/l", "1.129"),
    ("Urée", "g/l", "mmol/l", "16.65"),
]


def write_windows_text(path, lines):
    with open(path, 'wb') as f:
        f.write(''.join(line + '\r\n' for line in lines).encode('cp1252'))


def dopage_lines():
    lines = DOPAGE_PREAMBLE.splitlines() + DOPAGE_UPDATE + ["#"]
    for medicine, substances in MEDICINES:
        lines += [medicine, ";".join(substances)]
    lines += ["#", "# Fin de la liste."]
    return lines


def conv_lines():
    lines = CONV_PREAMBLE.splitlines()
    for index, record in enumerate(MEASUREMENTS):
        if index == 6:
            lines.append("# Fonction rénale et fer")
        lines += list(record)
    lines += ["#", "# Fin de la liste."]
    return lines


if __name__ == '__main__':
    write_windows_text('data/DOPAGE.TXT', dopage_lines())
    write_windows_text('data/Conv.txt', conv_lines())
