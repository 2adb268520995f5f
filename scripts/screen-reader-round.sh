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

# -- Les outils ----------------------------------------------------------------------------------
# Each tool's part is its reader_task, in its own test folder (tests/tools/<tool>/<window>.screen.sh,
# beside its case for the pictures), taken in the order of the menu.
# shellcheck source=tool-cases.sh
source "$(dirname "${BASH_SOURCE[0]}")/tool-cases.sh"
each_tool_file reader_task

# -- Copier le compte rendu ----------------------------------------------------------------------
# The copy said done, by its keys and from its menu once the focus is named again; greyed, what
# is missing is said.
task "Copier le compte rendu" 1 0
step "Copie : Ctrl+Maj+C, le compte rendu copié" "Compte rendu copié" ctrl+shift+c
done_task
clipboard=$(xclip -o -selection clipboard 2>/dev/null || true)
((checks++)) || true
if grep -qF "$(date +%d/%m/%Y)" <<<"$clipboard"; then
  echo "ok : Copie : le compte rendu dans le presse-papiers"
else
  fail "Copie : le presse-papiers tient « ${clipboard:0:80} »"
fi
step "Copie : le menu Edition" "Copier le compte rendu" alt+e
step "Copie : depuis le menu, dit après le focus" "$reader_focus | Compte rendu copié" Return
opens "Copie : dans les explications" "lecture seule" "lecture seule" ctrl+Tab
step "Copie : grisée, ce qui manque dit" "Rien à copier : la fenêtre active n'est pas un outil" ctrl+shift+c
opens "Copie : retour à l'outil" "$reader_focus" "$reader_window" ctrl+Tab

# -- L'aide et « A propos de ... » ---------------------------------------------------------------
# By F10 and the menus, each menu named as Right reaches it; Tab stays inside each, Escape
# closes it and the tool has the focus again; Ctrl+Tab goes round the three windows in turn.
task "Aide et A propos" 12 0
step "Menus : F10 ouvre le premier, sur sa première commande" "Poids" F10
step "Menus : Droite nomme le menu suivant par sa première commande" "Copier le compte rendu" Right
step "Menus : Droite, le menu ?" "Aide" Right
opens "Aide : ouverte au clavier" "Aide lecture seule texte" "Aide de Norvane | Norvane : aide" Return
opens "Aide : Echap la ferme, retour à l'outil" "$reader_focus" "$reader_window" Escape
step "A propos : dans le menu ?" "A propos de" F10 Right Right Down Down
opens "A propos : ses textes dits" "C'est génial" "A propos de | Kelmora" Return
opens "A propos : Echap le ferme" "$reader_focus" "$reader_window" Escape
done_task
step "Aide : dans le menu ?" "Aide" F10 Right Right
opens "Aide : ouverte de nouveau" "Aide lecture seule texte" "Aide de Norvane" Return
step "Aide : ligne suivante" "Chaque outil" Down
not_heard "Aide : Tab reste dans l'aide" "$reader_window" Tab
opens "Fenêtres : Ctrl+Tab, l'outil" "$reader_focus" "$reader_window" ctrl+Tab
opens "Fenêtres : Ctrl+Tab, ses explications" "lecture seule" "lecture seule" ctrl+Tab
opens "Fenêtres : Ctrl+Tab, l'aide, la troisième" "Aide lecture seule texte" "Aide de Norvane" ctrl+Tab
opens "Aide : Echap la ferme" "$reader_focus" "$reader_window" Escape
step "Vérifier les calculs : dans le menu ?" "Vérifier les calculs" F10 Right Right Down
opens "Vérifier les calculs : le décompte d'abord" "donnent la valeur attendue" "Vérifier les calculs" \
  Return
step "Vérifier les calculs : la première ligne du tableau" "Poids et obésité | vérifié" Tab
step "Vérifier les calculs : la ligne suivante" "vérifié" Down
opens "Vérifier les calculs : Echap le ferme" "$reader_focus" "$reader_window" Escape
step "A propos : dans le menu ? de nouveau" "A propos de" F10 Right Right Down Down
opens "A propos : ouvert de nouveau" "C'est génial" "Kelmora" Return
not_heard "A propos : Tab y reste" "$reader_window" Tab
opens "A propos : Echap le ferme encore" "$reader_focus" "$reader_window" Escape
on_screen "Etendue : le contrôle qui a le focus est là où l'écran le montre"
opens "Ctrl+F4 ferme l'outil, ses explications ont le focus" "lecture seule" "lecture seule" ctrl+F4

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
