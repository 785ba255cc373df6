<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Board</name>
    <message>
        <source>Board menu</source>
        <translation>Menu du plateau</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Show mistakes</source>
        <translation>Montrer les erreurs</translation>
    </message>
    <message>
        <source>Outline the regions</source>
        <translation>Entourer les zones</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Graded puzzles</source>
        <translation>Grilles par difficulté</translation>
    </message>
    <message>
        <source>By level</source>
        <translation>Par niveau</translation>
    </message>
    <message>
        <source>1 to %1</source>
        <translation>1 à %1</translation>
    </message>
    <message>
        <source>Move the cursor</source>
        <translation>Déplacer le curseur</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Flèches</translation>
    </message>
    <message>
        <source>Lift or drop a piece</source>
        <translation>Soulever ou poser une image</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <source>Put a picture into the cell</source>
        <translation>Mettre une image dans la case</translation>
    </message>
    <message>
        <source>Send the cell&apos;s piece home</source>
        <translation>Renvoyer l&apos;image de la case dans la réserve</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <source>Put a lifted piece back</source>
        <translation>Remettre en place une image soulevée</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <translation>Ctrl+Maj+Z</translation>
    </message>
    <message>
        <source>This menu</source>
        <translation>Ce menu</translation>
    </message>
    <message>
        <source>Shift+F10</source>
        <translation>Maj+F10</translation>
    </message>
    <message>
        <source>Read the cursor&apos;s row</source>
        <translation>Lire la ligne du curseur</translation>
    </message>
    <message>
        <source>Read the cursor&apos;s column</source>
        <translation>Lire la colonne du curseur</translation>
    </message>
    <message>
        <source>Read the cursor&apos;s region</source>
        <translation>Lire la région du curseur</translation>
    </message>
    <message>
        <source>Read the clock and the level</source>
        <translation>Lire l&apos;horloge et le niveau</translation>
    </message>
    <message>
        <source>Read these keys aloud</source>
        <translation>Lire ces touches à voix haute</translation>
    </message>
    <message>
        <source>K or F1</source>
        <translation>K ou F1</translation>
    </message>
    <message>
        <source>Continue the unfinished puzzle</source>
        <translation>Reprendre la grille inachevée</translation>
    </message>
    <message>
        <source>Continue the unfinished puzzle: %1</source>
        <translation>Reprendre la grille inachevée&#xa0;: %1</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Paused — click or press a key to go on</source>
        <translation>En pause — clique ou appuie sur une touche pour continuer</translation>
    </message>
    <message>
        <source>%1x%1 level %2, %3, %4 of %5 placed, %6</source>
        <translation>%1x%1 niveau %2, %3, %4 sur %5 placées, %6</translation>
    </message>
    <message>
        <source>%1x%1 %2, %3, %4 of %5 placed, %6</source>
        <translation>%1x%1, difficulté «&#xa0;%2&#xa0;», %3, %4 sur %5 placées, %6</translation>
    </message>
    <message>
        <source>Mark a picture in the cell, or unmark it</source>
        <translation>Marquer une image dans la case, ou retirer sa marque</translation>
    </message>
    <message>
        <source>Shift+1 to %1</source>
        <translation>Maj+1 à %1</translation>
    </message>
    <message>
        <source>Mark a picture by dropping its piece</source>
        <translation>Marquer une image en déposant sa pièce</translation>
    </message>
    <message>
        <source>Ctrl+drop</source>
        <translation>Ctrl+déposer</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Crayon</translation>
    </message>
    <message>
        <source>Tidy the marks</source>
        <translation>Ranger les marques</translation>
    </message>
    <message>
        <source>Pick out the same picture</source>
        <translation>Faire ressortir la même image</translation>
    </message>
    <message>
        <source>Fill in every possible mark</source>
        <translation>Inscrire toutes les marques possibles</translation>
    </message>
    <message>
        <source>Clear the marks</source>
        <translation>Effacer les marques</translation>
    </message>
    <message>
        <source>Dealing a %1 puzzle…</source>
        <translation>Préparation d’une grille de difficulté «&#xa0;%1&#xa0;»…</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Afficher cette aide et quitter.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Afficher la version et quitter.</translation>
    </message>
    <message>
        <source>DIR</source>
        <translation>DIR</translation>
    </message>
    <message>
        <source>CODE</source>
        <translation>CODE</translation>
    </message>
    <message>
        <source>Unexpected argument &apos;%1&apos;.</source>
        <translation>Argument inattendu «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>--game-folder needs a folder.</source>
        <translation>--game-folder a besoin d&apos;un dossier.</translation>
    </message>
    <message>
        <source>no pictures or sounds found (a folder holding Images/ and wav/)</source>
        <translation>aucune image ni aucun son trouvés (un dossier contenant Images/ et wav/)</translation>
    </message>
    <message>
        <source>%1 holds none of the game&apos;s pictures; playing with the installed ones</source>
        <translation>%1 ne contient aucune des images du jeu ; le jeu se joue avec les images installées</translation>
    </message>
    <message>
        <source>Try &apos;tessolo --help&apos;.</source>
        <translation>Essaie «&#xa0;tessolo --help&#xa0;».</translation>
    </message>
    <message>
        <source>Play in DIR (made when missing): its saved files, and its pictures and sounds when it holds them.</source>
        <translation>Jouer dans DIR (créé s&apos;il manque)&#xa0;: ses fichiers enregistrés, et ses images et ses sons s&apos;il en contient.</translation>
    </message>
    <message>
        <source>cannot play in the game folder: %1 holds the installed game, which is not a player&apos;s; name a folder of your own.</source>
        <translation>impossible de jouer dans le dossier de jeu&#xa0;: %1 contient le jeu installé, qui n&apos;est à aucun joueur&#xa0;; donne un dossier à toi.</translation>
    </message>
    <message>
        <source>no folder of your own to keep the options and fastest times in (HOME or XDG_DATA_HOME); this game keeps nothing</source>
        <translation>aucun dossier à toi pour garder les options et les meilleurs temps (HOME ou XDG_DATA_HOME)&#xa0;; cette partie ne garde rien</translation>
    </message>
    <message>
        <source>cannot keep the options and fastest times in %1; this game keeps nothing</source>
        <translation>impossible de garder les options et les meilleurs temps dans %1&#xa0;; cette partie ne garde rien</translation>
    </message>
    <message>
        <source>cannot play in the game folder: %1 is not a folder.</source>
        <translation>impossible de jouer dans le dossier de jeu&#xa0;: %1 n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>cannot play in the game folder: the folder %1 cannot be read.</source>
        <translation>impossible de jouer dans le dossier de jeu&#xa0;: le dossier %1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>cannot play in the game folder: %1 is a link to nothing.</source>
        <translation>impossible de jouer dans le dossier de jeu&#xa0;: %1 est un lien qui ne mène nulle part.</translation>
    </message>
    <message>
        <source>cannot play in the game folder: cannot make the folder %1: %2 is not a folder.</source>
        <translation>impossible de jouer dans le dossier de jeu&#xa0;: le dossier %1 ne peut pas être créé&#xa0;: %2 n&apos;est pas un dossier.</translation>
    </message>
    <message>
        <source>cannot play in the game folder: cannot make the folder %1: %2 cannot be written.</source>
        <translation>impossible de jouer dans le dossier de jeu&#xa0;: le dossier %1 ne peut pas être créé&#xa0;: %2 n&apos;est pas accessible en écriture.</translation>
    </message>
    <message>
        <source>cannot play in the game folder: cannot make the folder %1: %2.</source>
        <translation>impossible de jouer dans le dossier de jeu&#xa0;: le dossier %1 ne peut pas être créé&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Tessolo needs a graphical desktop (an X11 or Wayland display), and none was found.</source>
        <translation>Tessolo a besoin d&apos;un bureau graphique (un affichage X11 ou Wayland), et aucun n&apos;a été trouvé.</translation>
    </message>
    <message>
        <source>Tessolo needs a graphical desktop: %1.</source>
        <translation>Tessolo a besoin d&apos;un bureau graphique : %1.</translation>
    </message>
    <message>
        <source>the display %1 could not be opened</source>
        <translation>l&apos;affichage %1 n&apos;a pas pu être ouvert</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Tessolo, the picture logic puzzle: fill a grid with pictures so that no picture repeats
in any row, column or coloured region.

Started inside a game folder (one holding Images/ and wav/) it plays there and keeps its
options and fastest times there; an installed game keeps them in the player&apos;s own folder.

It speaks the desktop&apos;s language (LANGUAGE, else LC_ALL, LC_MESSAGES or LANG) when that is
%1, and English otherwise.</source>
        <translation>Tessolo, le casse-tête logique en images&#xa0;: remplis une grille d&apos;images sans qu&apos;une image
se répète dans une ligne, une colonne ou une zone de couleur.

Lancé dans un dossier de jeu (qui contient Images/ et wav/), il y joue et y garde ses
options et ses meilleurs temps&#xa0;; un jeu installé les garde dans le dossier du joueur.

Il parle la langue du bureau (LANGUAGE, sinon LC_ALL, LC_MESSAGES ou LANG) si c&apos;est
l&apos;une de ces langues&#xa0;: %1&#xa0;; sinon, l&apos;anglais.</translation>
    </message>
    <message>
        <source>Speak the language CODE: %1, whatever the desktop&apos;s.</source>
        <translation>Parler la langue CODE&#xa0;: %1, quelle que soit celle du bureau.</translation>
    </message>
    <message>
        <source>--language takes %1.</source>
        <translation>--language prend %1.</translation>
    </message>
    <message>
        <source>English</source>
        <translation>anglais</translation>
    </message>
    <message>
        <source>German</source>
        <translation>allemand</translation>
    </message>
    <message>
        <source>French</source>
        <translation>français</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>espagnol</translation>
    </message>
</context>
<context>
    <name>Design</name>
    <message>
        <source>Drag and drop the pictures into the grid so that all the pictures in each row are different, all the pictures in each column are different, all the pictures in each diagonal are different and all the pictures in each quarter are different.</source>
        <translation>Fais glisser les images dans la grille&#xa0;: dans chaque ligne, chaque colonne, chaque diagonale et chaque quart, toutes les images doivent être différentes.</translation>
    </message>
    <message>
        <source>Drag and drop the pictures into the grid so that all the pictures in each row are different, all the pictures in each column are different and all the pictures along each diagonal are different.</source>
        <translation>Fais glisser les images dans la grille&#xa0;: dans chaque ligne, chaque colonne et chaque diagonale, toutes les images doivent être différentes.</translation>
    </message>
    <message>
        <source>Drag and drop the pictures into the grid so that all the pictures in each row are different, all the pictures in each column are different and all the pictures in each of the six coloured rectangles are different.</source>
        <translation>Fais glisser les images dans la grille&#xa0;: dans chaque ligne, chaque colonne et chacun des six rectangles de couleur, toutes les images doivent être différentes.</translation>
    </message>
    <message>
        <source>Tessolo © Tessolo Games. A picture puzzle for one player.</source>
        <translation>Tessolo © Tessolo Games. Un casse-tête en images pour un joueur.</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Niveau 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>Niveau 2</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>Niveau 3</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sortir</translation>
    </message>
    <message>
        <source>Board Size</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>The Rules</source>
        <translation>Les règles</translation>
    </message>
    <message>
        <source>Timers On</source>
        <translation>Chrono</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Son</translation>
    </message>
    <message>
        <source>Hide Desktop</source>
        <translation>Fond bleu</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>The Rules of Tessolo</source>
        <translation>Règles de Tessolo</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Solution</translation>
    </message>
    <message>
        <source>High scores will only be saved if Tessolo is installed on your hard disk. To install Tessolo run the setup program on the CD-ROM.</source>
        <translation>Les meilleurs temps ne sont gardés que si Tessolo est installé sur ton disque dur. Pour l&apos;installer, lance le programme d&apos;installation du CD-ROM.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Solo Play</source>
        <translation>Jeu solo</translation>
    </message>
    <message>
        <source>Type your name in the box</source>
        <translation>Tape ton nom dans la case</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>New Puzzle</source>
        <translation>Nouvelle grille</translation>
    </message>
    <message>
        <source>Fastest Times</source>
        <translation>Meilleurs temps</translation>
    </message>
    <message>
        <source>Show solution</source>
        <translation>Voir la solution</translation>
    </message>
    <message>
        <source>Change Pictures</source>
        <translation>Autres images</translation>
    </message>
    <message>
        <source> Time Taken</source>
        <translation> Temps</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>secondes</translation>
    </message>
    <message>
        <source>Correct Well Done!!!</source>
        <translation>Bravo, c&apos;est juste&#xa0;!!!</translation>
    </message>
    <message numerus="yes">
        <source>Correct in %n seconds!!!</source>
        <translation>
            <numerusform>Juste en %n seconde&#xa0;!!!</numerusform>
            <numerusform>Juste en %n secondes&#xa0;!!!</numerusform>
        </translation>
    </message>
    <message>
        <source>Correct, Well Done!!!</source>
        <translation>Bravo, c&apos;est juste&#xa0;!!!</translation>
    </message>
    <message>
        <source>The Quarters are Wrong!</source>
        <translation>Les quarts sont faux&#xa0;!</translation>
    </message>
    <message>
        <source>The Rectangles are Wrong!</source>
        <translation>Les rectangles sont faux&#xa0;!</translation>
    </message>
    <message>
        <source>The Diagonals are Wrong!</source>
        <translation>Diagonales fausses&#xa0;!</translation>
    </message>
    <message>
        <source>Wrong, Try Again</source>
        <translation>Faux, essaie encore</translation>
    </message>
    <message>
        <source>Show Rules</source>
        <translation>Voir les règles</translation>
    </message>
    <message>
        <source>Select a picture</source>
        <translation>Choisis des images</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1x%1 Board</source>
        <translation>Plateau %1x%1</translation>
    </message>
    <message>
        <source>Tessolo %1x%1 Fastest Times</source>
        <translation>Tessolo %1x%1&#xa0;: meilleurs temps</translation>
    </message>
    <message>
        <source>the picture logic puzzle</source>
        <translation>le casse-tête logique en images</translation>
    </message>
</context>
<context>
    <name>Grades</name>
    <message>
        <source>Gentle</source>
        <translation>Tranquille</translation>
    </message>
    <message>
        <source>Tricky</source>
        <translation>Astucieux</translation>
    </message>
    <message>
        <source>Fiendish</source>
        <translation>Redoutable</translation>
    </message>
    <message>
        <source>Diabolical</source>
        <translation>Diabolique</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>row %1, column %2</source>
        <translation>la case ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>la ligne %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>la colonne %1</translation>
    </message>
    <message>
        <source>the diagonal from the top left</source>
        <translation>la diagonale partant du haut à gauche</translation>
    </message>
    <message>
        <source>the diagonal from the top right</source>
        <translation>la diagonale partant du haut à droite</translation>
    </message>
    <message>
        <source>the picture %1</source>
        <translation>l&apos;image «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>the %1</source>
        <translation>l&apos;image «&#xa0;%1&#xa0;»</translation>
    </message>
    <message>
        <source>Look at %1.</source>
        <translation>Regarde %1.</translation>
    </message>
    <message>
        <source>Take %1 out of %2: %3 already has one, in %4.</source>
        <translation>Retire %1 de %2&#xa0;: %3 en a déjà une, dans %4.</translation>
    </message>
    <message>
        <source>Take %1 out of %2: the puzzle cannot be finished with it there.</source>
        <translation>Retire %1 de %2&#xa0;: avec elle à cette place, la grille ne peut pas être finie.</translation>
    </message>
    <message>
        <source>%1 has %2</source>
        <translation>%1 a %2</translation>
    </message>
    <message>
        <source>Only %1 fits in %2: %3.</source>
        <translation>Seule %1 va dans %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>In %1, %2 can only go in %3: it is the only empty cell.</source>
        <translation>Dans %1, %2 ne peut aller que dans %3&#xa0;: c&apos;est la seule case vide.</translation>
    </message>
    <message>
        <source>In %1, %2 can only go in %3: %4 already has one.</source>
        <translation>Dans %1, %2 ne peut aller que dans %3&#xa0;: %4 en a déjà une.</translation>
    </message>
    <message>
        <source>In %1, %2 can only go in %3: %4 already have one.</source>
        <translation>Dans %1, %2 ne peut aller que dans %3&#xa0;: %4 en ont déjà une.</translation>
    </message>
    <message>
        <source>%1 goes in %2.</source>
        <translation>%1 va dans %2.</translation>
    </message>
    <message>
        <source>%1 is now in %2.</source>
        <translation>%1 est maintenant dans %2.</translation>
    </message>
    <message>
        <source>%1 went back to the tray.</source>
        <translation>%1 est revenue dans la réserve.</translation>
    </message>
    <message>
        <source>After a hint, no fastest time is recorded for this puzzle.</source>
        <translation>Après un indice, aucun meilleur temps n&apos;est gardé pour cette grille.</translation>
    </message>
    <message>
        <source>repeats its picture in %1</source>
        <translation>répète son image dans %1</translation>
    </message>
    <message>
        <source>%1 holds %2 twice</source>
        <translation>%1 contient %2 deux fois</translation>
    </message>
    <message>
        <source>%1 needs %2 in %3, so nothing else can go there.</source>
        <translation>%1 a besoin de %2 dans %3 : rien d’autre ne peut y aller.</translation>
    </message>
    <message>
        <source>In %1, %2 can only take %3 between them, so no other cell of %1 can take those.</source>
        <translation>Dans %1, %2 ne peuvent recevoir que %3 à elles seules, donc aucune autre case de %1 ne peut les recevoir.</translation>
    </message>
    <message>
        <source>In %1, %2 can only go in %3, all in %4, so no other cell of %4 can take it.</source>
        <translation>Dans %1, %2 ne peut aller qu’en %3, toutes dans %4, donc aucune autre case de %4 ne peut le recevoir.</translation>
    </message>
    <message>
        <source>In %1 and %2, %3 can only go in %4 and %5, which then hold it, so no other cell of %4 or %5 can take it.</source>
        <translation>Dans %1 et %2, %3 ne peut aller que dans %4 et %5, qui le contiennent alors, donc aucune autre case de %4 ou %5 ne peut le recevoir.</translation>
    </message>
    <message>
        <source>If %1 went in %2, the single steps after it would leave %3 no place for %4, so it cannot go there.</source>
        <translation>Si %1 allait en %2, les étapes simples qui suivent ne laisseraient dans %3 aucune place pour %4 : il ne peut donc pas y aller.</translation>
    </message>
    <message>
        <source>If %1 went in %2, the single steps after it would leave no picture for %3, so it cannot go there.</source>
        <translation>Si %1 allait en %2, les étapes simples qui suivent ne laisseraient aucune image pour %3 : il ne peut donc pas y aller.</translation>
    </message>
    <message>
        <source>So only %1 fits in %2 now.</source>
        <translation>Donc seul %1 tient maintenant en %2.</translation>
    </message>
    <message>
        <source>So in %1, %2 can only go in %3 now.</source>
        <translation>Donc dans %1, %2 ne peut maintenant aller qu’en %3.</translation>
    </message>
    <message>
        <source>The grid is full and right: there is nothing to hint</source>
        <translation>La grille est pleine et juste : il n&amp;apos;y a rien à indiquer</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>%1: on</source>
        <translation>%1 : activé</translation>
    </message>
    <message>
        <source>%1: off</source>
        <translation>%1 : désactivé</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Great stellated dodecahedron</source>
        <translation>Grand dodécaèdre étoilé</translation>
    </message>
    <message>
        <source>Great icosahedron</source>
        <translation>Grand icosaèdre</translation>
    </message>
    <message>
        <source>Small stellated dodecahedron</source>
        <translation>Petit dodécaèdre étoilé</translation>
    </message>
    <message>
        <source>Ten tetrahedra</source>
        <translation>Dix tétraèdres</translation>
    </message>
    <message>
        <source>Five tetrahedra</source>
        <translation>Cinq tétraèdres</translation>
    </message>
    <message>
        <source>Great dodecahedron</source>
        <translation>Grand dodécaèdre</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <translation>As de trèfle</translation>
    </message>
    <message>
        <source>Ace of spades</source>
        <translation>As de pique</translation>
    </message>
    <message>
        <source>Ace of diamonds</source>
        <translation>As de carreau</translation>
    </message>
    <message>
        <source>Ace of hearts</source>
        <translation>As de cœur</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Un</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Six</translation>
    </message>
    <message>
        <source>Zumi</source>
        <translation>Zumi</translation>
    </message>
    <message>
        <source>Bim</source>
        <translation>Bim</translation>
    </message>
    <message>
        <source>Moustache</source>
        <translation>Moustache</translation>
    </message>
    <message>
        <source>Skippy</source>
        <translation>Skippy</translation>
    </message>
    <message>
        <source>Scruff</source>
        <translation>Ébouriffé</translation>
    </message>
    <message>
        <source>British flag</source>
        <translation>Drapeau britannique</translation>
    </message>
    <message>
        <source>American flag</source>
        <translation>Drapeau américain</translation>
    </message>
    <message>
        <source>South African flag</source>
        <translation>Drapeau sud-africain</translation>
    </message>
    <message>
        <source>German flag</source>
        <translation>Drapeau allemand</translation>
    </message>
    <message>
        <source>Australian flag</source>
        <translation>Drapeau australien</translation>
    </message>
    <message>
        <source>French flag</source>
        <translation>Drapeau français</translation>
    </message>
    <message>
        <source>Red dots</source>
        <translation>Points rouges</translation>
    </message>
    <message>
        <source>Blue stripes</source>
        <translation>Rayures bleues</translation>
    </message>
    <message>
        <source>Green tiles</source>
        <translation>Carreaux verts</translation>
    </message>
    <message>
        <source>Orange triangles</source>
        <translation>Triangles orange</translation>
    </message>
    <message>
        <source>Silver chain</source>
        <translation>Chaîne argentée</translation>
    </message>
    <message>
        <source>Blue hexagon</source>
        <translation>Hexagone bleu</translation>
    </message>
    <message>
        <source>Green triangle</source>
        <translation>Triangle vert</translation>
    </message>
    <message>
        <source>Yellow star</source>
        <translation>Étoile jaune</translation>
    </message>
    <message>
        <source>Red square</source>
        <translation>Carré rouge</translation>
    </message>
    <message>
        <source>Purple rectangle</source>
        <translation>Rectangle violet</translation>
    </message>
    <message>
        <source>Orange ring</source>
        <translation>Anneau orange</translation>
    </message>
    <message>
        <source>Ambulance</source>
        <translation>Ambulance</translation>
    </message>
    <message>
        <source>Fire engine</source>
        <translation>Camion de pompiers</translation>
    </message>
    <message>
        <source>Police car</source>
        <translation>Voiture de police</translation>
    </message>
    <message>
        <source>Sailing boat</source>
        <translation>Voilier</translation>
    </message>
    <message>
        <source>Number 1</source>
        <translation>Chiffre 1</translation>
    </message>
    <message>
        <source>Number 2</source>
        <translation>Chiffre 2</translation>
    </message>
    <message>
        <source>Number 3</source>
        <translation>Chiffre 3</translation>
    </message>
    <message>
        <source>Number 4</source>
        <translation>Chiffre 4</translation>
    </message>
    <message>
        <source>Number 5</source>
        <translation>Chiffre 5</translation>
    </message>
    <message>
        <source>Number 6</source>
        <translation>Chiffre 6</translation>
    </message>
    <message>
        <source>Letter A</source>
        <translation>Lettre A</translation>
    </message>
    <message>
        <source>Letter B</source>
        <translation>Lettre B</translation>
    </message>
    <message>
        <source>Letter C</source>
        <translation>Lettre C</translation>
    </message>
    <message>
        <source>Letter D</source>
        <translation>Lettre D</translation>
    </message>
    <message>
        <source>Letter E</source>
        <translation>Lettre E</translation>
    </message>
    <message>
        <source>Letter F</source>
        <translation>Lettre F</translation>
    </message>
    <message>
        <source>Polyhedra</source>
        <translation>Polyèdres</translation>
    </message>
    <message>
        <source>Playing cards</source>
        <translation>Cartes à jouer</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Dés</translation>
    </message>
    <message>
        <source>Faces</source>
        <translation>Visages</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Drapeaux</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>Motifs</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Formes</translation>
    </message>
    <message>
        <source>Vehicles</source>
        <translation>Véhicules</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Chiffres</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Lettres</translation>
    </message>
</context>
<context>
    <name>Places</name>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 in row %2, column %3, given</source>
        <translation>%1, ligne %2, colonne %3, fixe</translation>
    </message>
    <message>
        <source>%1 in row %2, column %3</source>
        <translation>%1, ligne %2, colonne %3</translation>
    </message>
    <message>
        <source>%1, tray place %2</source>
        <translation>%1, réserve, place %2</translation>
    </message>
    <message>
        <source>%1, not in a cell</source>
        <translation>%1, hors des cases</translation>
    </message>
    <message>
        <source>on a diagonal</source>
        <translation>sur une diagonale</translation>
    </message>
    <message>
        <source>on both diagonals</source>
        <translation>sur les deux diagonales</translation>
    </message>
    <message>
        <source>Row %1, column %2, empty</source>
        <translation>Ligne %1, colonne %2, vide</translation>
    </message>
    <message>
        <source>Row %1, column %2, %3, given</source>
        <translation>Ligne %1, colonne %2, %3, fixe</translation>
    </message>
    <message>
        <source>Row %1, column %2, %3</source>
        <translation>Ligne %1, colonne %2, %3</translation>
    </message>
    <message>
        <source>Tray place %1, empty</source>
        <translation>Réserve, place %1, vide</translation>
    </message>
    <message>
        <source>blue quarter</source>
        <translation>quart bleu</translation>
    </message>
    <message>
        <source>blue rectangle</source>
        <translation>rectangle bleu</translation>
    </message>
    <message>
        <source>the blue quarter</source>
        <translation>le quart bleu</translation>
    </message>
    <message>
        <source>the blue rectangle</source>
        <translation>le rectangle bleu</translation>
    </message>
    <message>
        <source>orange quarter</source>
        <translation>quart orange</translation>
    </message>
    <message>
        <source>orange rectangle</source>
        <translation>rectangle orange</translation>
    </message>
    <message>
        <source>the orange quarter</source>
        <translation>le quart orange</translation>
    </message>
    <message>
        <source>the orange rectangle</source>
        <translation>le rectangle orange</translation>
    </message>
    <message>
        <source>turquoise quarter</source>
        <translation>quart turquoise</translation>
    </message>
    <message>
        <source>turquoise rectangle</source>
        <translation>rectangle turquoise</translation>
    </message>
    <message>
        <source>the turquoise quarter</source>
        <translation>le quart turquoise</translation>
    </message>
    <message>
        <source>the turquoise rectangle</source>
        <translation>le rectangle turquoise</translation>
    </message>
    <message>
        <source>green quarter</source>
        <translation>quart vert</translation>
    </message>
    <message>
        <source>green rectangle</source>
        <translation>rectangle vert</translation>
    </message>
    <message>
        <source>the green quarter</source>
        <translation>le quart vert</translation>
    </message>
    <message>
        <source>the green rectangle</source>
        <translation>le rectangle vert</translation>
    </message>
    <message>
        <source>red quarter</source>
        <translation>quart rouge</translation>
    </message>
    <message>
        <source>red rectangle</source>
        <translation>rectangle rouge</translation>
    </message>
    <message>
        <source>the red quarter</source>
        <translation>le quart rouge</translation>
    </message>
    <message>
        <source>the red rectangle</source>
        <translation>le rectangle rouge</translation>
    </message>
    <message>
        <source>pink quarter</source>
        <translation>quart rose</translation>
    </message>
    <message>
        <source>pink rectangle</source>
        <translation>rectangle rose</translation>
    </message>
    <message>
        <source>the pink quarter</source>
        <translation>le quart rose</translation>
    </message>
    <message>
        <source>the pink rectangle</source>
        <translation>le rectangle rose</translation>
    </message>
    <message>
        <source>coloured quarter</source>
        <translation>quart coloré</translation>
    </message>
    <message>
        <source>coloured rectangle</source>
        <translation>rectangle coloré</translation>
    </message>
    <message>
        <source>the coloured quarter</source>
        <translation>le quart coloré</translation>
    </message>
    <message>
        <source>the coloured rectangle</source>
        <translation>le rectangle coloré</translation>
    </message>
    <message>
        <source>, marked: %1</source>
        <translation>, marquée : %1</translation>
    </message>
    <message>
        <source>%1, digit %2, tray place %3</source>
        <translation>%1, chiffre %2, réserve, place %3</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>Tessolo %1 board</source>
        <translation>Tessolo, plateau %1</translation>
    </message>
    <message>
        <source>%1. Empty</source>
        <translation>%1. Vide</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>%1. %2, %3</source>
        <translation>%1. %2, %3</translation>
    </message>
    <message>
        <source>Tessolo Fastest Times</source>
        <translation>Tessolo&#xa0;: meilleurs temps</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ton nom</translation>
    </message>
    <message>
        <source>Tessolo backdrop</source>
        <translation>Fond de Tessolo</translation>
    </message>
    <message>
        <source>The Rules of Tessolo</source>
        <translation>Les règles de Tessolo</translation>
    </message>
    <message>
        <source>Tessolo, the picture logic puzzle</source>
        <translation>Tessolo, le casse-tête logique en images</translation>
    </message>
    <message>
        <source>Tessolo Games</source>
        <translation>Tessolo Games</translation>
    </message>
    <message>
        <source>Its solution</source>
        <translation>Sa solution</translation>
    </message>
    <message>
        <source>Tessolo: choose a board</source>
        <translation>Tessolo&#xa0;: choisis un plateau</translation>
    </message>
    <message>
        <source>Tessolo</source>
        <translation>Tessolo</translation>
    </message>
    <message>
        <source>A board of playing cards, one card being dragged in</source>
        <translation>Un plateau de cartes à jouer, une carte glissée dedans</translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>A puzzle on the %1x%1 Board</source>
        <translation>Une grille du plateau %1x%1</translation>
    </message>
</context>
<context>
    <name>Saving</name>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>the game folder is gone</source>
        <translation>le dossier du jeu a disparu</translation>
    </message>
    <message>
        <source>the folder may not be written</source>
        <translation>le dossier est en lecture seule</translation>
    </message>
    <message>
        <source>the file&apos;s name is taken</source>
        <translation>le nom du fichier est pris</translation>
    </message>
    <message>
        <source>Fastest times and options not kept: %1.</source>
        <translation>Meilleurs temps et options non enregistrés&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Options kept, fastest times not: %1.</source>
        <translation>Options enregistrées, meilleurs temps non&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Board options not kept: %1.</source>
        <translation>Options du plateau non enregistrées&#xa0;: %1.</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>no</source>
        <translation>aucun</translation>
    </message>
    <message>
        <source>one</source>
        <translation>un</translation>
    </message>
    <message>
        <source>two</source>
        <translation>deux</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trois</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatre</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinq</translation>
    </message>
    <message>
        <source>six</source>
        <translation>six</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sept</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>huit</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>neuf</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>dix</translation>
    </message>
    <message>
        <source>eleven</source>
        <translation>onze</translation>
    </message>
    <message>
        <source>twelve</source>
        <translation>douze</translation>
    </message>
    <message>
        <source>%1 lifted</source>
        <translation>%1&#xa0;: en main</translation>
    </message>
    <message>
        <source>%1 put back</source>
        <translation>%1&#xa0;: de retour à sa place</translation>
    </message>
    <message>
        <source>%1 in row %2, column %3</source>
        <translation>%1, ligne %2, colonne %3</translation>
    </message>
    <message>
        <source>%1 sent home</source>
        <translation>%1&#xa0;: retour à la réserve</translation>
    </message>
    <message>
        <source>Row %1, column %2 is given</source>
        <translation>Ligne %1, colonne %2&#xa0;: case fixe</translation>
    </message>
    <message>
        <source>Nothing to lift here</source>
        <translation>Rien à soulever ici</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Annulé&#xa0;: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Rétabli&#xa0;: %1</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Rien à annuler</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Rien à rétablir</translation>
    </message>
    <message>
        <source>Select a picture: %1 picture sets</source>
        <translation>Choisis des images&#xa0;: %1 séries d&apos;images</translation>
    </message>
    <message>
        <source>Picture sets closed</source>
        <translation>Séries d&apos;images fermées</translation>
    </message>
    <message>
        <source>New puzzle with %1</source>
        <translation>Nouvelle grille avec %1</translation>
    </message>
    <message>
        <source>New puzzle: every piece not given is in the tray</source>
        <translation>Nouvelle grille&#xa0;: chaque image qui n&apos;est pas fixe est dans la réserve</translation>
    </message>
    <message>
        <source>Started again: every piece you placed is back in the tray</source>
        <translation>On recommence&#xa0;: chaque image que tu as posée est revenue dans la réserve</translation>
    </message>
    <message>
        <source>The solution is shown</source>
        <translation>La solution est affichée</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>%1: %2; nothing missing</source>
        <translation>%1&#xa0;: %2&#xa0;; rien ne manque</translation>
    </message>
    <message>
        <source>%1: %2; missing: %3</source>
        <translation>%1&#xa0;: %2&#xa0;; il manque&#xa0;: %3</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Ligne %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>The diagonal from the top left</source>
        <translation>La diagonale partant du haut à gauche</translation>
    </message>
    <message>
        <source>The diagonal from the top right</source>
        <translation>La diagonale partant du haut à droite</translation>
    </message>
    <message>
        <source>Row %1, column %2 lies in no region but its row and column</source>
        <translation>Ligne %1, colonne %2&#xa0;: seulement dans sa ligne et sa colonne</translation>
    </message>
    <message>
        <source>The cursor is in the tray: press Down to reach the grid</source>
        <translation>Le curseur est dans la réserve&#xa0;: appuie sur Bas pour aller dans la grille</translation>
    </message>
    <message>
        <source>%1 on the clock; %2 board, level %3</source>
        <translation>%1 au chrono&#xa0;; plateau %2, niveau %3</translation>
    </message>
    <message>
        <source>%1 board, level %2; the clock is off</source>
        <translation>Plateau %1, niveau %2&#xa0;; le chrono est arrêté</translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>second </source>
        <translation>deuxième</translation>
    </message>
    <message>
        <source>third </source>
        <translation>troisième</translation>
    </message>
    <message>
        <source>fourth </source>
        <translation>quatrième</translation>
    </message>
    <message>
        <source>fifth </source>
        <translation>cinquième</translation>
    </message>
    <message>
        <source>%1, fastest of %2 level %3: type your name</source>
        <translation>%1, meilleur temps du %2 niveau %3&#xa0;: écris ton nom</translation>
    </message>
    <message>
        <source>%1, %2 fastest of %3 level %4: type your name</source>
        <translation>%1, %2 meilleur temps du %3 niveau %4&#xa0;: écris ton nom</translation>
    </message>
    <message>
        <source>Fastest times of the %1 board</source>
        <translation>Meilleurs temps du plateau %1</translation>
    </message>
    <message>
        <source>Arrows move the cursor over the grid and the tray. Space or Return lifts a piece and drops it. Digits 1 to %1 put that picture into the cell; Delete sends the cell&apos;s piece home. Control Z undoes, Control Y redoes. R reads the row, C the column, G the region, T the clock and the level, K these keys. H gives a hint, asked again the reason, then the piece; Shift F10 or the Menu key opens the board menu. Tab reaches the commands; Escape leaves the board.</source>
        <translation>Les flèches déplacent le curseur sur la grille et la réserve. Espace ou Entrée soulève une image et la pose. Les chiffres 1 à %1 mettent cette image dans la case&#xa0;; Suppr renvoie l&apos;image de la case dans la réserve. Ctrl Z annule, Ctrl Y rétablit. R lit la ligne, C la colonne, G la zone, T le chrono et le niveau, K ces touches. H donne un indice, puis la raison, puis l&apos;image&#xa0;; Maj F10 ou la touche Menu ouvre le menu du plateau. Tab va aux commandes&#xa0;; Échap quitte le plateau.</translation>
    </message>
    <message numerus="yes">
        <source>%n time</source>
        <translation>
            <numerusform>%n temps</numerusform>
            <numerusform>%n temps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <translation>
            <numerusform>%n temps</numerusform>
            <numerusform>%n temps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n place free</source>
        <translation>
            <numerusform>%n place libre</numerusform>
            <numerusform>%n places libres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n places free</source>
        <translation>
            <numerusform>%n place libre</numerusform>
            <numerusform>%n places libres</numerusform>
        </translation>
    </message>
    <message>
        <source>Level %1: no times yet</source>
        <translation>Niveau %1 : pas encore de temps</translation>
    </message>
    <message>
        <source>Level %1: %2</source>
        <translation>Niveau %1 : %2</translation>
    </message>
    <message>
        <source>Level %1: %2; %3</source>
        <translation>Niveau %1 : %2 ; %3</translation>
    </message>
    <message>
        <source>R reads the times again</source>
        <translation>R relit les temps</translation>
    </message>
    <message>
        <source>Your time is kept without a name</source>
        <translation>Ton temps est gardé sans nom</translation>
    </message>
    <message>
        <source>Your name is kept: %1</source>
        <translation>Ton nom est gardé : %1</translation>
    </message>
    <message>
        <source>No %1 left in the tray; Delete on a placed one sends it home</source>
        <translation>Plus d&apos;image %1 dans la réserve ; Suppr sur une image placée la renvoie</translation>
    </message>
    <message>
        <source>Left end of the tray</source>
        <translation>Bout gauche de la réserve</translation>
    </message>
    <message>
        <source>Right end of the tray</source>
        <translation>Bout droit de la réserve</translation>
    </message>
    <message>
        <source>Top of the tray</source>
        <translation>Haut de la réserve</translation>
    </message>
    <message>
        <source>Bottom of the tray</source>
        <translation>Bas de la réserve</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Bord gauche</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Bord droit</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>Bord du haut</translation>
    </message>
    <message>
        <source>Bottom edge</source>
        <translation>Bord du bas</translation>
    </message>
    <message>
        <source>The tray: %1 rows of %2</source>
        <translation>La réserve : %1 rangées de %2</translation>
    </message>
    <message>
        <source>The tray: rows of %1</source>
        <translation>La réserve : rangées de %1</translation>
    </message>
    <message>
        <source>Digits: %1</source>
        <translation>Chiffres : %1</translation>
    </message>
    <message>
        <source>G again reads the next region the cell is in.</source>
        <translation>G encore lit la zone suivante de la case.</translation>
    </message>
    <message>
        <source>An unfinished puzzle is kept: %1. The board menu continues it</source>
        <translation>Une grille inachevée est gardée : %1. Le menu du plateau la reprend</translation>
    </message>
    <message>
        <source>Continued: %1</source>
        <translation>Reprise : %1</translation>
    </message>
    <message>
        <source>Going on</source>
        <translation>On continue</translation>
    </message>
    <message>
        <source>%1 marked in row %2, column %3</source>
        <translation>%1 marquée en ligne %2, colonne %3</translation>
    </message>
    <message>
        <source>%1 unmarked in row %2, column %3</source>
        <translation>%1 n&apos;est plus marquée en ligne %2, colonne %3</translation>
    </message>
    <message>
        <source>Every possible mark filled in</source>
        <translation>Toutes les marques possibles sont inscrites</translation>
    </message>
    <message>
        <source>Every mark cleared</source>
        <translation>Toutes les marques sont effacées</translation>
    </message>
    <message>
        <source>Shift with a digit 1 to %1 marks that picture in the cell, or takes its mark away; with Pencil on in the board menu, the digit alone does.</source>
        <translation>Maj avec un chiffre de 1 à %1 marque cette image dans la case, ou retire sa marque ; avec Crayon coché dans le menu du plateau, le chiffre seul suffit.</translation>
    </message>
    <message>
        <source>%1, fastest of %2 %3 graded puzzles: type your name</source>
        <translation>%1, meilleur temps du %2, difficulté «&#xa0;%3&#xa0;»&#xa0;: écris ton nom</translation>
    </message>
    <message>
        <source>%1, %2 fastest of %3 %4 graded puzzles: type your name</source>
        <translation>%1, %2 meilleur temps du %3, difficulté «&#xa0;%4&#xa0;»&#xa0;: écris ton nom</translation>
    </message>
    <message>
        <source>%1: no times yet</source>
        <translation>%1 : pas encore de temps</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1: %2; %3</source>
        <translation>%1 : %2 ; %3</translation>
    </message>
    <message>
        <source>Fastest times of graded puzzles on the %1 board</source>
        <translation>Meilleurs temps par difficulté du plateau %1</translation>
    </message>
    <message>
        <source>Page Down shows the graded puzzles&apos; times</source>
        <translation>Page suivante montre les temps par difficulté</translation>
    </message>
    <message>
        <source>Page Up shows the levels&apos; times</source>
        <translation>Page précédente montre les temps des niveaux</translation>
    </message>
</context>
</TS>
