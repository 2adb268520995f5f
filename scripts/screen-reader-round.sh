# The round of the eight tools, sourced by scripts/check-screen-reader.sh: each step presses
# keys as a person would and names a text Orca must say.

# Poids: every field with its caption, the results whole, read on Tab with their captions and
# the readings of the body mass index and the waist-to-hip ratio; a height too short to be one
# is told as it is typed.
step "Poids : la fenêtre s'ouvre sur la taille" "Taille en cm" alt+c p
typed "Poids : la taille tapée, dite trop courte en chemin" "175" "comprise entre 40 et 250 cm | 5"
step "Poids : le poids" "Poids en kg" Tab
typed "Poids : le poids tapé" "70" "0"
step "Poids : le tour de taille" "tour de taille en cm" Tab
typed "Poids : tour de taille" "80" "0"
step "Poids : le tour de hanches" "Tour de hanches en cm" Tab
typed "Poids : tour de hanches" "100" "0"
step "Poids : l'âge" "Age" Tab
typed "Poids : l'âge tapé" "40" "0"
step "Poids : le sexe et son option choisie" "Femme" Tab
step "Poids : explication Lorentz" "Explication : Lorentz" Tab
step "Poids : explication Creff" "Explication : Creff" Tab
step "Poids : explication BMI" "Explication : indice de masse corporelle" Tab
step "Poids : l'explication BMI dite" "INDICE DE MASSE CORPORELLE." space
step "Poids : explication RTH" "Explication : rapport taille / hanches" Tab
step "Poids : Lorentz lu entier" "Lorentz : lecture seule texte. | 62.5" Tab
step "Poids : Creff lu entier" " 63.99" Tab
step "Poids : BMI lu entier, avec sa classe" "BMI : lecture seule texte. | 22.85 | poids normal (OMS 2000)" Tab
step "Poids : RTH lu entier, avec son seuil" " 0.8 | sous le seuil de risque métabolique" Tab
step "Poids : la taille relue entière" "175 sélectionné" Tab
step "Poids : la fenêtre d'explication au clavier" "INDICE DE MASSE CORPORELLE" ctrl+Tab
step "Poids : l'explication ligne à ligne" "BMI = Poids(kg)" Down Down
step "Poids : retour à l'outil" "Poids et Obésité" ctrl+Tab

# Conversions: the list of dosages, then the value typed and the converted value read whole; the
# list said with its chosen dosage when the focus comes back to it.
step "Conversions : la liste des dosages" "Dosages" alt+c c
step "Conversions : un dosage choisi" "Acide urique" Down
step "Conversions : la valeur en masse" "Valeur en mg/l" Tab
typed "Conversions : la valeur tapée" "100" "0"
step "Conversions : la valeur convertie, entière" "Valeur en µmol/l | 594.8" Return
step "Conversions : retour à la liste, le dosage choisi dit" "Dosages | Acide urique" Tab

# Clearance de créatinine: the fields with their captions, the unit and the sex on Tab, the
# result read whole with its reading; a value usual in the other unit is asked about.
step "Clearance : le poids" "Poids en kg" alt+c l
typed "Clearance : poids tapé" "70" "0"
step "Clearance : l'âge" "Age en années" Tab
typed "Clearance : âge tapé" "40" "0"
step "Clearance : la créatinine" "Créatinine en mg/l" Tab
typed "Clearance : créatinine tapée" "10" "0"
step "Clearance : l'unité et son option choisie" "Unité | Créatinine en mg/l" Tab
step "Clearance : le sexe" "Homme" Tab
step "Clearance : le résultat, avec sa lecture" "Clearance en ml / min | 97.22 | fonction rénale normale" Tab
step "Clearance : retour à la créatinine" "Créatinine en mg/l" shift+Tab shift+Tab shift+Tab
typed "Clearance : 88 en mg/l, une question" "88" "est-ce des µmol/l"
step "Clearance : µmol/l choisi" "Créatinine en µmol/l" Tab Right
step "Clearance : le résultat en µmol/l" "Clearance en ml / min | 97.68" Tab Tab

# Dépendance à la nicotine: each question with its options, the score said when it appears.
step "Fagerström : la fenêtre" "Explication : test de Fagerström" alt+c d
step "Fagerström : le résultat vide" "Résultat du test" Tab
step "Fagerström : première question" "Nombre de cigarettes | - de 15" Tab
press space Tab space Tab space Tab space Tab space Tab space Tab space
step "Fagerström : la dernière question" "fumer si c'est interdit" Tab
step "Fagerström : le score dit quand il paraît" "Résultat du test : 1" space

# Médicaments et dopage: the medicine chosen, its substances counted and one a line, each read
# whole though the box wraps it; the list said with its chosen medicine when the focus comes back;
# the justification read once, as its window opens, and not announced again.
step "Dopage : la liste" "Médicaments" alt+c m
step "Dopage : un médicament" "Bisoprolol + HCTZ" Down Down Down Down
step "Dopage : les substances, leur nombre, la première entière" \
  "substance(s) en cause | 2 substances | bisoprolol (bêta-bloquant)" Tab
step "Dopage : la substance suivante, entière" "hydrochlorothiazide (diurétique)" Down
step "Dopage : retour à la liste, le médicament choisi dit" \
  "Médicaments | Bisoprolol + HCTZ (J)" shift+Tab
step "Dopage : le bouton J" "Explication : justification thérapeutique" Tab Tab Tab
step "Dopage : la justification lue" \
  "SUBSTANCES DOPANTES et JUSTIFICATION THERAPEUTIQUE | Plus de justification" space
justification_said=$(awk '/^## /{s=""} {s=s $0 "\n"} END{printf "%s", s}' "$transcript" |
  grep -c "Plus de justification" || true)
if ((justification_said == 1)); then
  echo "ok: Dopage : la justification dite une seule fois"
else
  echo "FAIL: Dopage : la justification dite $justification_said fois" >&2
  ((failures++)) || true
fi
step "Dopage : retour au bouton J" "Explication : justification thérapeutique" ctrl+F4

# Mini Mental Status Evaluation: every option read with its question and the examiner's
# instruction over it (items 22 and 23 ask the same question of two objects), the opening text's
# keys, the score when it appears and, on Tab, with how it is read.
step "MMSE : la première question" "1. En quelle année sommes-nous ? Vrai" alt+c s
step "MMSE : le texte d'ouverture dit les touches" "TEST DE FOLSTEIN | Au clavier" ctrl+Tab
step "MMSE : retour au test" "1. En quelle année sommes-nous ? Vrai" ctrl+Tab
step "MMSE : son autre option" "1. En quelle année sommes-nous ? Faux" Down
step "MMSE : la deuxième question" "2. Quelle saison ? Vrai" Up space Tab
for _ in $(seq 11); do press space Tab; done
step "MMSE : le calcul, avec sa consigne" "14. = 93 Vrai | compter à partir de 100" space Tab
for _ in $(seq 7); do press space Tab; done
step "MMSE : le crayon" "22. Quel est le nom de cet objet ? Vrai | Montrer un crayon." space Tab
step "MMSE : la montre" "23. Quel est le nom de cet objet ? Vrai | Montrer votre montre." \
  space Tab
for _ in $(seq 6); do press space Tab; done
step "MMSE : la trentième question" "30. Voulez-vous recopier ce dessin ? Vrai" space Tab
step "MMSE : le score dit quand il paraît, puis lu entier avec sa lecture" \
  "Résultat du test : 30 | 30 sélectionné | à interpréter selon l'âge et le niveau d'études" \
  space Tab

# Epreuve de Ruffier: the counts with their captions, the button said as it acts, the message.
step "Ruffier : le pouls au repos" "Pouls radial sur 15 secondes au repos" alt+c r
typed "Ruffier : pouls tapé" "15" "5"
step "Ruffier : le bouton" "Démarrer le métronome" Tab
step "Ruffier : le bouton en marche" "Arrêter le métronome" space
step "Ruffier : le bouton arrêté" "Démarrer le métronome" space
step "Ruffier : le pouls après effort" "après effort" Tab
typed "Ruffier : pouls tapé" "25" "5"
step "Ruffier : le pouls de récupération" "récupération" Tab
typed "Ruffier : pouls négatif" "-3" "3"
step "Ruffier : le message dit" "Pouls après récupération négatif" Return
press BackSpace BackSpace
typed "Ruffier : pouls corrigé" "18" "8"
step "Ruffier : l'indice lu entier, avec sa lecture" \
  "Indice de Ruffier | 3,2 | bonne adaptation à l'effort (barème usuel de médecine du sport)" \
  Return Tab
step "Ruffier : l'autre indice lu entier, avec sa lecture" \
  "5,4 | adaptation à l'effort moyenne (barème usuel de médecine du sport)" Tab
# The guided test: its command, each step said as it starts, the field of the count that ends,
# and its stop by Escape.
step "Ruffier : le guide" "Guider toute l'épreuve" Tab Tab Tab Tab
step "Ruffier : le guide lancé" "Comptez le pouls | 15 secondes" space
await "Ruffier : fin du pouls au repos, le curseur dans son champ" \
  "Fin du comptage | tapez le nombre de pulsations. Flexions dans 10 secondes | au repos" 22
await "Ruffier : les flexions" "30 flexions en 45 secondes" 14
step "Ruffier : le guide arrêté par Echap" "Épreuve guidée arrêtée" Escape

# Débit de filtration glomérulaire: the message when it appears, every field by Enter, each
# result read whole with its reading, the stages' agreement, the grid's cell and its risk.
step "DFG : l'âge" "Age" alt+c f
typed "DFG : un âge trop bas, le message dit" "10" "L'âge doit être compris entre 18 et 120 ans."
press BackSpace BackSpace
typed "DFG : âge corrigé" "50" "0"
step "DFG : la créatininémie" "Créatininémie" Return
typed "DFG : créatininémie tapée" "80" "0"
step "DFG : l'albuminurie" "Albuminurie" Return
typed "DFG : albuminurie tapée" "12" "2"
step "DFG : son unité" "Albuminurie en mg/mmol" Tab
step "DFG : sa catégorie et ce qu'elle veut dire" "A2 | modérément augmentée (KDIGO 2024)" Tab
step "DFG : la taille" "Taille (cm)" Tab
typed "DFG : taille tapée" "165" "5"
step "DFG : le poids" "Poids (kg)" Return
typed "DFG : un poids trop bas, le message dit" "7" "Le poids doit être compris entre 20 et 300 kg"
typed "DFG : poids corrigé" "0" "0"
step "DFG : la surface corporelle" "Surface corporelle (Du Bois) | 1,77" Tab
step "DFG : le débit lu entier et son stade" \
  "CKD-EPI 2009 | 74 ml/min/1,73 m | légèrement diminué (KDIGO 2024)" Tab
step "DFG : le débit désindexé, pour les doses" \
  "désindexé, pour l'adaptation des doses | 76 ml/min" Tab Tab
step "DFG : EKFC" "EKFC | 73 ml/min/1,73 m" Tab Tab Tab Tab
step "DFG : les stades d'accord" "Même stade selon les trois équations" Tab Tab Tab
step "DFG : les mots du stade" "Stade en mots selon CKD-EPI 2009 | légèrement diminu" Tab
step "DFG : la case de la grille et son risque" \
  "Risque KDIGO selon CKD-EPI 2009 | risque modérément augment | G2 A2" Tab

# The help and the About box, by F10 and the menus; Escape closes them, the focus goes back.
step "Aide : ouverte au clavier" "Aide de Norvane | Aide lecture seule texte | Norvane" \
  F10 Right Right Return
step "Aide : ligne suivante" "Chaque outil" Down
step "Aide : Echap la ferme, retour à l'outil" "Débit de filtration glomérulaire" Escape
step "Vérifier les calculs : le décompte d'abord" "Vérifier les calculs | donnent la valeur attendue" \
  F10 Right Right Down Return
step "Vérifier les calculs : la première ligne du tableau" "Poids et obésité | vérifié" Tab
step "Vérifier les calculs : la ligne suivante" "vérifié" Down
step "Vérifier les calculs : Echap le ferme" "Débit de filtration glomérulaire" Escape
step "A propos : ses textes dits" "C'est génial | Kelmora" F10 Right Right Down Down Return
step "A propos : Echap le ferme" "Débit de filtration glomérulaire" Escape
step "Ctrl+F4 ferme l'outil" "?" ctrl+F4
