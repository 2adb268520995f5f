# The round of the eight tools, sourced by scripts/check-screen-reader.sh: each step presses
# keys as a person would and names a text Orca must say.

# Poids: every field with its caption, the results whole, read on Tab with their captions.
step "Poids : la fenêtre s'ouvre sur la taille" "Taille en cm" alt+c p
typed "Poids : la taille tapée" "175" "5"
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
step "Poids : explication BMI" "Explication : BMI" Tab
step "Poids : explication RTH" "Explication : RTH" Tab
step "Poids : Lorentz lu entier" "Lorentz" Tab
step "Poids : Creff lu entier" "Creff" Tab
step "Poids : BMI lu entier" "22.85" Tab
step "Poids : RTH lu entier" "0.8" Tab
step "Poids : la taille relue entière" "175" Tab
import -window root "$work/shot.png"
