# The round of the eleven tasks a physician does with the program (each tool, the help and the
# About box, the copy of a summary, quitting), sourced by scripts/check-screen-reader.sh.
#
# One block per task. « task NAME SIGHTED RESULTS » opens it: the keys a sighted keyboard user
# presses for it, and the results to hear, one key more allowed for each. Its keys are counted
# until « done_task »; what follows checks more of the task's window and counts nothing.
# Within a block:
#   step WHAT EXPECTED KEYS...   presses the keys; EXPECTED (texts separated by " | ") is heard
#   typed WHAT TEXT EXPECTED     types the text as a person types a number
#   opens WHAT FOCUS EXPECTED KEYS...
#                                the keys open a window: FOCUS, its focused control, is named
#                                within 3 s of speech after them, and EXPECTED is heard too
#   pause WHAT TEXT SAID         types the text; SAID, what changed, is heard within 1 s of the
#                                last key, once the typing pauses
#   changes WHAT SAID KEYS...    the keys (an option, Enter) change results: SAID within 1 s
#   not_heard WHAT UNEXPECTED KEYS...
#                                presses the keys; UNEXPECTED is not heard
#   past WHAT KEYS...            presses the keys; what they make said is not checked
# Nothing may be said twice in a step. Texts are compared with plain spaces for the no-break
# spaces the program writes before « : ».

# -- Poids ---------------------------------------------------------------------------------------
# Every field named, each result said with its caption once the typing pauses, a message that
# came and went while typing never said.
task "Poids" 18 4
opens "Poids : la fenêtre, puis la taille" "Taille en cm" "Poids et Obésité" alt+c p
pause "Poids : la taille tapée, Lorentz dit" "175" "Lorentz : 62,5"
step "Poids : Entrée, le poids" "Poids en kg" Return
pause "Poids : le poids tapé, le BMI dit" "70" "BMI : 22,85"
step "Poids : le tour de taille" "tour de taille en cm" Return
typed "Poids : tour de taille" "80" "0"
step "Poids : le tour de hanches" "Tour de hanches en cm" Return
pause "Poids : tour de hanches, le RTH dit" "100" "RTH : 0,8"
step "Poids : l'âge" "Age" Return
pause "Poids : l'âge tapé, Creff dit" "40" "Creff : 63,99"
done_task
step "Poids : le sexe, nommé une fois, et son option choisie" "Sexe | Femme" Tab
changes "Poids : Homme choisi, Lorentz dit" "Lorentz : 68,75" Left
step "Poids : explication Lorentz" "Explication : Lorentz" Tab
step "Poids : explication Creff" "Explication : Creff" Tab
step "Poids : explication BMI" "Explication : indice de masse corporelle" Tab
step "Poids : l'explication BMI dite" "INDICE DE MASSE CORPORELLE." space
step "Poids : explication RTH" "Explication : rapport taille / hanches" Tab
step "Poids : Lorentz lu entier" "Lorentz : lecture seule texte. | 68.75" Tab
step "Poids : Creff lu entier" "Creff" Tab
step "Poids : BMI lu entier, avec sa classe" "BMI : lecture seule texte. | 22.85 | poids normal (OMS 2000)" Tab
step "Poids : RTH lu entier, avec son seuil" " 0.8 | sous le seuil de risque métabolique" Tab
step "Poids : la taille relue entière" "175 sélectionné" Tab
opens "Poids : les explications au clavier" "lecture seule" "INDICE DE MASSE CORPORELLE" ctrl+Tab
step "Poids : l'explication ligne à ligne" "BMI = Poids(kg)" Down Down
opens "Poids : retour à l'outil" "Taille en cm" "Poids et Obésité" ctrl+Tab

# -- Conversions ---------------------------------------------------------------------------------
# The list of dosages, then the value typed and the converted value read whole, once; the list
# said with its chosen dosage when the focus comes back to it.
task "Conversions" 8 1
opens "Conversions : la liste des dosages" "Dosages" "Conversion moles <-> grammes" alt+c c
step "Conversions : un dosage choisi" "Acide urique" Down
step "Conversions : la valeur en masse" "Valeur en mg/l" Tab
typed "Conversions : la valeur tapée" "100" "0"
step "Conversions : la valeur convertie, entière, dite une fois" "Valeur en µmol/l | 594.8" Return
done_task
step "Conversions : retour à la liste, le dosage choisi dit" "Dosages | Acide urique" Tab

# -- Clearance de créatinine ---------------------------------------------------------------------
# The fields with their captions, the result said at the pause, a value usual in the other unit
# asked about once the typing pauses, the unit changed by an option and the new result said.
task "Clearance" 10 1
opens "Clearance : le poids" "Poids en kg" "Clearance de créatinine" alt+c l
typed "Clearance : poids tapé" "70" "0"
step "Clearance : l'âge" "Age en années" Tab
typed "Clearance : âge tapé" "40" "0"
step "Clearance : la créatinine" "Créatinine en mg/l" Tab
pause "Clearance : créatinine tapée, le résultat dit" "10" "Clearance en ml / min : 97,22"
done_task
step "Clearance : l'unité et son option choisie" "Unité | Créatinine en mg/l" Tab
step "Clearance : le sexe" "Homme" Tab
step "Clearance : le résultat, avec sa lecture" "Clearance en ml / min | 97.22 | fonction rénale normale" Tab
step "Clearance : retour à la créatinine" "Créatinine en mg/l" shift+Tab shift+Tab shift+Tab
pause "Clearance : 88 en mg/l, la question dite à la pause" "88" "est-ce des µmol/l"
step "Clearance : l'unité" "Créatinine en mg/l" Tab
changes "Clearance : µmol/l choisi, le résultat dit" "Clearance en ml / min : 97,68" Right

# -- Dépendance à la nicotine --------------------------------------------------------------------
# The window and its focused button named; the instructions, with their keys, one Ctrl+Tab
# away; each question with its options; the score said once the last answer is given.
task "Fagerström" 19 1
opens "Fagerström : la fenêtre" "Explication : test de Fagerström" "Dépendance à la nicotine" alt+c d
step "Fagerström : le résultat vide" "Résultat du test" Tab
step "Fagerström : première question" "Nombre de cigarettes | - de 15" Tab
step "Fagerström : réponse 1" "sélectionné" space
for question in 2 3 4 5 6 7; do
  step "Fagerström : question $question" "non sélectionné" Tab
  step "Fagerström : réponse $question" "sélectionné" space
done
step "Fagerström : la dernière question" "fumer si c'est interdit" Tab
changes "Fagerström : le score dit quand il paraît" "Résultat du test : 1" space
done_task
opens "Fagerström : les consignes, une touche plus loin" "lecture seule" "DEPENDANCE A LA NICOTINE" ctrl+Tab
step "Fagerström : les consignes disent les touches" "Au clavier : Tab passe d'une question à la suivante" Down
opens "Fagerström : retour au test" "fumer si c'est interdit" "Dépendance à la nicotine" ctrl+Tab

# -- Médicaments et dopage -----------------------------------------------------------------------
# The medicine chosen, its substances counted and one a line, each read whole though the box
# wraps it; the list said with its chosen medicine when the focus comes back; the justification's
# window named with its first line as it opens, and the text not announced besides.
task "Médicaments et dopage" 7 1
opens "Dopage : la liste" "Médicaments" "Médicaments contenant des substances dopantes" alt+c m
step "Dopage : un médicament" "Bisoprolol + HCTZ" Down Down Down Down
step "Dopage : les substances, leur nombre, la première entière" \
  "substance(s) en cause | 2 substances | bisoprolol (bêta-bloquant)" Tab
done_task
step "Dopage : la substance suivante, entière" "hydrochlorothiazide (diurétique)" Down
step "Dopage : retour à la liste, le médicament choisi dit" \
  "Médicaments | Bisoprolol + HCTZ (J)" shift+Tab
step "Dopage : le bouton J" "Explication : justification thérapeutique" Tab Tab Tab
opens "Dopage : la justification, sa fenêtre et sa première ligne" "lecture seule" \
  "SUBSTANCES DOPANTES et JUSTIFICATION THERAPEUTIQUE | Les médicaments portant la mention" space
justification_said=$(grep -c "Les médicaments portant la mention" <<<"$(cut -f2- <<<"$step_heard")" ||
  true)
((checks++)) || true
if ((justification_said == 1)); then
  echo "ok: Dopage : la justification dite une seule fois"
else
  fail "Dopage : la justification dite $justification_said fois"
fi
step "Dopage : retour au bouton J" "Explication : justification thérapeutique" ctrl+F4

# -- Mini Mental Status Evaluation ---------------------------------------------------------------
# Every option read with its question and the examiner's instruction over it (items 22 and 23
# ask the same question of two objects), the score said when the last answer is given and, on
# Tab, with how it is read; the opening text's keys one Ctrl+Tab away.
task "MMSE" 61 1
opens "MMSE : la première question" "1. En quelle année sommes-nous ? Vrai" "Mini Mental Status Evaluation" alt+c s
step "MMSE : la deuxième question" "2. Quelle saison ? Vrai" space Tab
for _ in $(seq 11); do press space Tab; done
past "MMSE : les items 3 à 13"
step "MMSE : le calcul, avec sa consigne" "14. = 93 Vrai | compter à partir de 100" space Tab
for _ in $(seq 7); do press space Tab; done
past "MMSE : les items 15 à 21"
step "MMSE : le crayon" "22. Quel est le nom de cet objet ? Vrai | Montrer un crayon." space Tab
step "MMSE : la montre" "23. Quel est le nom de cet objet ? Vrai | Montrer votre montre." \
  space Tab
for _ in $(seq 6); do press space Tab; done
past "MMSE : les items 24 à 29"
step "MMSE : la trentième question" "30. Voulez-vous recopier ce dessin ? Vrai" space Tab
changes "MMSE : le score dit quand il paraît" "Résultat du test : 30" space
done_task
step "MMSE : le score lu entier avec sa lecture" \
  "Résultat du test : lecture seule texte | 30 | à interpréter selon l'âge et le niveau d'études" Tab
opens "MMSE : les consignes, une touche plus loin" "lecture seule" "TEST DE FOLSTEIN" ctrl+Tab
step "MMSE : les consignes disent les touches" "Au clavier : Tab va d'un item" End Up Up Up Up Up
opens "MMSE : retour au test" "Résultat du test" "Mini Mental Status Evaluation" ctrl+Tab

# -- Epreuve de Ruffier --------------------------------------------------------------------------
# The counts with their captions, the button said as it acts, the indices said once computed.
task "Ruffier" 14 2
opens "Ruffier : le pouls au repos" "Pouls radial sur 15 secondes au repos" "Epreuve de Ruffier" alt+c r
typed "Ruffier : pouls tapé" "15" "5"
step "Ruffier : le bouton" "Démarrer le métronome" Tab
step "Ruffier : le bouton en marche" "Arrêter le métronome" space
step "Ruffier : le bouton arrêté" "Démarrer le métronome" space
step "Ruffier : le pouls après effort" "après effort" Tab
typed "Ruffier : pouls tapé" "25" "5"
step "Ruffier : le pouls de récupération" "récupération" Tab
typed "Ruffier : pouls tapé" "18" "8"
changes "Ruffier : Entrée, les indices dits" "Indice de Ruffier : 3,2 | Indice de Ruffier Dickson : 5,4" Return
done_task
press BackSpace BackSpace
typed "Ruffier : pouls négatif" "-3" "3"
changes "Ruffier : le message dit" "Pouls après récupération négatif" Return
press BackSpace BackSpace
typed "Ruffier : pouls corrigé" "18" "8"
changes "Ruffier : les indices dits de nouveau" "Indice de Ruffier : 3,2" Return
step "Ruffier : l'indice lu entier, avec sa lecture" \
  "Indice de Ruffier | 3,2 | bonne adaptation à l'effort (barème usuel de médecine du sport)" Tab
step "Ruffier : l'autre indice lu entier, avec sa lecture" \
  "5,4 | adaptation à l'effort moyenne (barème usuel de médecine du sport)" Tab
# The guided test: its command, each step said as it starts, the field of the count that ends,
# and its stop by Escape (the whole guided test at its pace is scripts/screen-reader-guide-round.sh).
step "Ruffier : le guide" "Guider toute l'épreuve" Tab Tab Tab Tab
step "Ruffier : le guide lancé" "Comptez le pouls | 15 secondes" space
await "Ruffier : fin du pouls au repos, le curseur dans son champ" \
  "Fin du comptage | tapez le nombre de pulsations. Flexions dans 10 secondes | au repos" 22
await "Ruffier : les flexions" "30 flexions en 45 secondes" 14
step "Ruffier : le guide arrêté par Echap" "Épreuve guidée arrêtée" Escape

# -- Débit de filtration glomérulaire ------------------------------------------------------------
# Every field by Enter, the rates and their stages said at the pause, a message still shown at
# the pause said, each result read whole with its reading, the grid's cell and its risk.
task "DFG" 17 17
opens "DFG : l'âge" "Age" "Débit de filtration glomérulaire" alt+c f
typed "DFG : âge tapé" "50" "0"
step "DFG : la créatininémie" "Créatininémie" Return
pause "DFG : créatininémie tapée, les débits dits" "80" \
  "CKD-EPI 2009 : 74 ml/min/1,73 m | Stade selon CKD-EPI 2009 : G2 | EKFC : 73 ml/min/1,73 m"
step "DFG : l'albuminurie" "Albuminurie" Return
pause "DFG : albuminurie tapée, sa catégorie dite" "12" "Catégorie d'albuminurie : A2"
step "DFG : la taille" "Taille (cm)" Return
typed "DFG : taille tapée" "165" "5"
step "DFG : le poids" "Poids (kg)" Return
pause "DFG : poids tapé, la surface dite" "70" "Surface corporelle (Du Bois) : 1,77 m"
done_task
step "DFG : retour à l'âge" "Age" Return
step "DFG : l'âge sélectionné" "50" shift+Home
pause "DFG : un âge de 150 ans, le message dit à la pause" "150" "L'âge doit être compris entre 18 et 120 ans."
step "DFG : l'âge sélectionné de nouveau" "150" shift+Home
pause "DFG : âge corrigé, les débits dits" "50" "CKD-EPI 2009 : 74 ml/min/1,73 m"
step "DFG : l'albuminurie, son unité" "Albuminurie en mg/mmol" Return Return Tab
step "DFG : sa catégorie et ce qu'elle veut dire" "A2 | modérément augmentée (KDIGO 2024)" Tab
step "DFG : la taille" "Taille (cm)" Tab
step "DFG : le poids" "Poids (kg)" Tab
step "DFG : la surface corporelle" "Surface corporelle (Du Bois) | 1,77" Tab
step "DFG : le débit lu entier et son stade" \
  "CKD-EPI 2009 | 74 ml/min/1,73 m | légèrement diminué (KDIGO 2024)" Tab
step "DFG : son stade" "Stade selon CKD-EPI 2009 | G2" Tab
step "DFG : le débit désindexé, pour les doses" \
  "désindexé, pour l'adaptation des doses | 76 ml/min" Tab
for box in "CKD-EPI 2021" "Stade selon CKD-EPI 2021" "CKD-EPI 2021 désindexé"; do
  step "DFG : $box" "$box" Tab
done
step "DFG : EKFC" "EKFC | 73 ml/min/1,73 m" Tab
for box in "Stade selon EKFC" "EKFC désindexé"; do
  step "DFG : $box" "$box" Tab
done
step "DFG : les stades d'accord" "Même stade selon les trois équations" Tab
step "DFG : les mots du stade" "Stade en mots selon CKD-EPI 2009 | légèrement diminu" Tab
step "DFG : la case de la grille et son risque" \
  "Risque KDIGO selon CKD-EPI 2009 | risque modérément augment | G2 A2" Tab

# -- Copier le compte rendu ----------------------------------------------------------------------
# The copy said done, by its keys and from its menu once the focus is named again; greyed, what
# is missing is said.
task "Copier le compte rendu" 1 0
step "Copie : Ctrl+Maj+C, le compte rendu copié" "Compte rendu copié" ctrl+shift+c
done_task
clipboard=$(xclip -o -selection clipboard 2>/dev/null || true)
((checks++)) || true
if grep -q "Débit de filtration glomérulaire" <<<"$clipboard"; then
  echo "ok: Copie : le compte rendu dans le presse-papiers"
else
  fail "Copie : le presse-papiers tient « ${clipboard:0:80} »"
fi
step "Copie : le menu Edition" "Copier le compte rendu" alt+e
step "Copie : depuis le menu, dit après le focus" "Risque KDIGO selon CKD-EPI 2009 | Compte rendu copié" Return
opens "Copie : dans les explications" "lecture seule" "DEBIT DE FILTRATION GLOMERULAIRE" ctrl+Tab
step "Copie : grisée, ce qui manque dit" "Rien à copier : la fenêtre active n'est pas un outil" ctrl+shift+c
opens "Copie : retour à l'outil" "Risque KDIGO" "Débit de filtration glomérulaire" ctrl+Tab

# -- L'aide et « A propos de ... » ---------------------------------------------------------------
# By F10 and the menus, each menu named as Right reaches it; Tab stays inside each, Escape
# closes it and the tool has the focus again; Ctrl+Tab goes round the three windows in turn.
task "Aide et A propos" 12 0
step "Menus : F10 ouvre le premier, sur sa première commande" "Poids" F10
step "Menus : Droite nomme le menu suivant par sa première commande" "Copier le compte rendu" Right
step "Menus : Droite, le menu ?" "Aide" Right
opens "Aide : ouverte au clavier" "Aide lecture seule texte" "Aide de Norvane | Norvane : aide" Return
opens "Aide : Echap la ferme, retour à l'outil" "Risque KDIGO" "Débit de filtration glomérulaire" Escape
step "A propos : dans le menu ?" "A propos de" F10 Right Right Down Down
opens "A propos : ses textes dits" "C'est génial" "A propos de | Kelmora" Return
opens "A propos : Echap le ferme" "Risque KDIGO" "Débit de filtration glomérulaire" Escape
done_task
step "Aide : dans le menu ?" "Aide" F10 Right Right
opens "Aide : ouverte de nouveau" "Aide lecture seule texte" "Aide de Norvane" Return
step "Aide : ligne suivante" "Chaque outil" Down
not_heard "Aide : Tab reste dans l'aide" "Débit de filtration glomérulaire" Tab
opens "Fenêtres : Ctrl+Tab, l'outil" "Risque KDIGO" "Débit de filtration glomérulaire" ctrl+Tab
opens "Fenêtres : Ctrl+Tab, ses explications" "lecture seule" "DEBIT DE FILTRATION GLOMERULAIRE" ctrl+Tab
opens "Fenêtres : Ctrl+Tab, l'aide, la troisième" "Aide lecture seule texte" "Aide de Norvane" ctrl+Tab
opens "Aide : Echap la ferme" "Risque KDIGO" "Débit de filtration glomérulaire" Escape
step "Vérifier les calculs : dans le menu ?" "Vérifier les calculs" F10 Right Right Down
opens "Vérifier les calculs : le décompte d'abord" "donnent la valeur attendue" "Vérifier les calculs" \
  Return
step "Vérifier les calculs : la première ligne du tableau" "Poids et obésité | vérifié" Tab
step "Vérifier les calculs : la ligne suivante" "vérifié" Down
opens "Vérifier les calculs : Echap le ferme" "Risque KDIGO" "Débit de filtration glomérulaire" Escape
step "A propos : dans le menu ? de nouveau" "A propos de" F10 Right Right Down Down
opens "A propos : ouvert de nouveau" "C'est génial" "Kelmora" Return
not_heard "A propos : Tab y reste" "Débit de filtration glomérulaire" Tab
opens "A propos : Echap le ferme encore" "Risque KDIGO" "Débit de filtration glomérulaire" Escape
on_screen "Etendue : le contrôle qui a le focus est là où l'écran le montre"
opens "Ctrl+F4 ferme l'outil, ses explications ont le focus" "lecture seule" "DEBIT DE FILTRATION GLOMERULAIRE" ctrl+F4

# -- Quitter -------------------------------------------------------------------------------------
# « Quitter » asks, its question said with its button, and OK ends the program.
task "Quitter" 3 0
step "Quitter : le menu Choisir" "Poids" alt+c
opens "Quitter : la question" "OK" "Voulez-vous vraiment quitter" q
press Return
done_task
ended "Quitter : le programme s'est terminé"

# -- Bruit ---------------------------------------------------------------------------------------
# Words that are noise wherever they come: a selection given up as the focus leaves a field, a
# group or an explanation said as a kind of control.
never_said "Bruit : aucun « Texte désélectionné »" "désélectionné"
never_said "Bruit : aucun groupe dit « tableau de bord »" "tableau de bord"
never_said "Bruit : aucune explication dite « étiquette »" "étiquette"
