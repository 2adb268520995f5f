# The whole guided Ruffier test under Orca at its real pace (about three minutes), a round of
# its own for scripts/check-screen-reader.sh:
#   scripts/check-screen-reader.sh build/norvane scripts/screen-reader-guide-round.sh
# Each step is said as it starts, the field of each count that ends gets the focus, a count
# typed before its count ends is kept, and Enter in the last field gives the indices.
step "Guide : la fenêtre" "Pouls radial sur 15 secondes au repos" alt+c r
step "Guide : la commande, avant le pouls au repos" "Guider toute l'épreuve" shift+Tab
step "Guide : le pouls au repos" "Comptez le pouls | 15 secondes" space
await "Guide : fin du pouls au repos, le curseur dans son champ" \
  "Fin du comptage | tapez le nombre de pulsations. Flexions dans 10 secondes | au repos" 22
typed "Guide : pouls au repos tapé" "18" "8"
await "Guide : les flexions" "30 flexions en 45 secondes" 14
await "Guide : fin des flexions, le pouls après l'effort" "Comptez le pouls | après effort" 50
typed "Guide : pouls après l'effort tapé pendant son compte" "30" "0"
await "Guide : fin du pouls après l'effort, la récupération" \
  "Fin du comptage | tapez le nombre de pulsations. Récupération assise | une minute" 22
await "Guide : le dernier pouls annoncé" "Comptez le pouls | 15 secondes" 62
await "Guide : fin du dernier pouls, le curseur dans son champ" \
  "Fin du comptage | tapez le nombre de pulsations, puis Entrée pour les indices | récupération" 22
typed "Guide : dernier pouls tapé" "22" "2"
step "Guide : les indices, avec leur lecture" \
  "Indice de Ruffier | 8 | adaptation à l'effort moyenne (barème usuel de médecine du sport)" \
  Return Tab
