<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Board</name>
    <message>
        <source>Board menu</source>
        <translation>Brettmenü</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Show mistakes</source>
        <translation>Fehler zeigen</translation>
    </message>
    <message>
        <source>Outline the regions</source>
        <translation>Bereiche umranden</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Graded puzzles</source>
        <translation>Rätsel nach Schwierigkeit</translation>
    </message>
    <message>
        <source>By level</source>
        <translation>Nach Stufe</translation>
    </message>
    <message>
        <source>1 to %1</source>
        <translation>1 bis %1</translation>
    </message>
    <message>
        <source>Move the cursor</source>
        <translation>Zeiger bewegen</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Pfeiltasten</translation>
    </message>
    <message>
        <source>Lift or drop a piece</source>
        <translation>Bild aufnehmen oder ablegen</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Put a picture into the cell</source>
        <translation>Bild ins Feld setzen</translation>
    </message>
    <message>
        <source>Send the cell&apos;s piece home</source>
        <translation>Bild des Felds zurück in die Ablage</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Entf</translation>
    </message>
    <message>
        <source>Put a lifted piece back</source>
        <translation>Aufgenommenes Bild zurücklegen</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Strg+Z</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <translation>Strg+Umschalt+Z</translation>
    </message>
    <message>
        <source>This menu</source>
        <translation>Dieses Menü</translation>
    </message>
    <message>
        <source>Shift+F10</source>
        <translation>Umschalt+F10</translation>
    </message>
    <message>
        <source>Read the cursor&apos;s row</source>
        <translation>Reihe des Zeigers vorlesen</translation>
    </message>
    <message>
        <source>Read the cursor&apos;s column</source>
        <translation>Spalte des Zeigers vorlesen</translation>
    </message>
    <message>
        <source>Read the cursor&apos;s region</source>
        <translation>Bereich des Zeigers vorlesen</translation>
    </message>
    <message>
        <source>Read the clock and the level</source>
        <translation>Uhr und Stufe vorlesen</translation>
    </message>
    <message>
        <source>Read these keys aloud</source>
        <translation>Diese Tasten vorlesen</translation>
    </message>
    <message>
        <source>K or F1</source>
        <translation>K oder F1</translation>
    </message>
    <message>
        <source>Continue the unfinished puzzle</source>
        <translation>Das unfertige Rätsel fortsetzen</translation>
    </message>
    <message>
        <source>Continue the unfinished puzzle: %1</source>
        <translation>Das unfertige Rätsel fortsetzen: %1</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Paused — click or press a key to go on</source>
        <translation>Pause — zum Weiterspielen klicken oder eine Taste drücken</translation>
    </message>
    <message>
        <source>%1x%1 level %2, %3, %4 of %5 placed, %6</source>
        <translation>%1x%1 Stufe %2, %3, %4 von %5 gelegt, %6</translation>
    </message>
    <message>
        <source>%1x%1 %2, %3, %4 of %5 placed, %6</source>
        <translation>%1x%1, Schwierigkeit „%2“, %3, %4 von %5 gelegt, %6</translation>
    </message>
    <message>
        <source>Mark a picture in the cell, or unmark it</source>
        <translation>Ein Bild im Feld vormerken oder die Marke entfernen</translation>
    </message>
    <message>
        <source>Shift+1 to %1</source>
        <translation>Umschalt+1 bis %1</translation>
    </message>
    <message>
        <source>Mark a picture by dropping its piece</source>
        <translation>Ein Bild vormerken, indem man sein Teil ablegt</translation>
    </message>
    <message>
        <source>Ctrl+drop</source>
        <translation>Strg+Ablegen</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Bleistift</translation>
    </message>
    <message>
        <source>Tidy the marks</source>
        <translation>Marken aufräumen</translation>
    </message>
    <message>
        <source>Pick out the same picture</source>
        <translation>Gleiches Bild hervorheben</translation>
    </message>
    <message>
        <source>Fill in every possible mark</source>
        <translation>Alle möglichen Marken eintragen</translation>
    </message>
    <message>
        <source>Clear the marks</source>
        <translation>Marken löschen</translation>
    </message>
    <message>
        <source>Dealing a %1 puzzle…</source>
        <translation>Ein Rätsel der Schwierigkeit „%1“ wird erstellt …</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe zeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Die Version zeigen und beenden.</translation>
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
        <translation>Unerwartetes Argument „%1“.</translation>
    </message>
    <message>
        <source>--game-folder needs a folder.</source>
        <translation>--game-folder braucht einen Ordner.</translation>
    </message>
    <message>
        <source>no pictures or sounds found (a folder holding Images/ and wav/)</source>
        <translation>keine Bilder oder Töne gefunden (ein Ordner mit Images/ und wav/)</translation>
    </message>
    <message>
        <source>%1 holds none of the game&apos;s pictures; playing with the installed ones</source>
        <translation>%1 enthält keines der Bilder des Spiels; gespielt wird mit den installierten</translation>
    </message>
    <message>
        <source>Try &apos;tessolo --help&apos;.</source>
        <translation>Mehr dazu: „tessolo --help“.</translation>
    </message>
    <message>
        <source>Play in DIR (made when missing): its saved files, and its pictures and sounds when it holds them.</source>
        <translation>In DIR spielen (wird angelegt, wenn es fehlt): mit seinen gespeicherten Dateien, und mit seinen Bildern und Tönen, wenn es welche hat.</translation>
    </message>
    <message>
        <source>cannot play in the game folder: %1 holds the installed game, which is not a player&apos;s; name a folder of your own.</source>
        <translation>im Spielordner lässt sich nicht spielen: %1 enthält das installierte Spiel, das keinem Spieler gehört; nenne einen eigenen Ordner.</translation>
    </message>
    <message>
        <source>no folder of your own to keep the options and fastest times in (HOME or XDG_DATA_HOME); this game keeps nothing</source>
        <translation>kein eigener Ordner für die Einstellungen und Bestzeiten (HOME oder XDG_DATA_HOME); dieses Spiel speichert nichts</translation>
    </message>
    <message>
        <source>cannot keep the options and fastest times in %1; this game keeps nothing</source>
        <translation>die Einstellungen und Bestzeiten lassen sich nicht in %1 speichern; dieses Spiel speichert nichts</translation>
    </message>
    <message>
        <source>cannot play in the game folder: %1 is not a folder.</source>
        <translation>im Spielordner lässt sich nicht spielen: %1 ist kein Ordner.</translation>
    </message>
    <message>
        <source>cannot play in the game folder: the folder %1 cannot be read.</source>
        <translation>im Spielordner lässt sich nicht spielen: der Ordner %1 lässt sich nicht lesen.</translation>
    </message>
    <message>
        <source>cannot play in the game folder: %1 is a link to nothing.</source>
        <translation>im Spielordner lässt sich nicht spielen: %1 ist eine Verknüpfung ins Leere.</translation>
    </message>
    <message>
        <source>cannot play in the game folder: cannot make the folder %1: %2 is not a folder.</source>
        <translation>im Spielordner lässt sich nicht spielen: der Ordner %1 lässt sich nicht anlegen: %2 ist kein Ordner.</translation>
    </message>
    <message>
        <source>cannot play in the game folder: cannot make the folder %1: %2 cannot be written.</source>
        <translation>im Spielordner lässt sich nicht spielen: der Ordner %1 lässt sich nicht anlegen: in %2 lässt sich nicht schreiben.</translation>
    </message>
    <message>
        <source>cannot play in the game folder: cannot make the folder %1: %2.</source>
        <translation>im Spielordner lässt sich nicht spielen: der Ordner %1 lässt sich nicht anlegen: %2.</translation>
    </message>
    <message>
        <source>Tessolo needs a graphical desktop (an X11 or Wayland display), and none was found.</source>
        <translation>Tessolo braucht eine grafische Arbeitsumgebung (eine X11- oder Wayland-Anzeige), und es wurde keine gefunden.</translation>
    </message>
    <message>
        <source>Tessolo needs a graphical desktop: %1.</source>
        <translation>Tessolo braucht eine grafische Arbeitsumgebung: %1.</translation>
    </message>
    <message>
        <source>the display %1 could not be opened</source>
        <translation>die Anzeige %1 ließ sich nicht öffnen</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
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
        <translation>Tessolo, das Bilder-Logikrätsel: Fülle ein Gitter so mit Bildern, dass sich kein Bild
in einer Reihe, einer Spalte oder einem farbigen Bereich wiederholt.

In einem Spielordner gestartet (einem mit Images/ und wav/) spielt es dort und speichert
dort seine Einstellungen und Bestzeiten; ein installiertes Spiel speichert sie im eigenen
Ordner des Spielers.

Es spricht die Sprache des Desktops (LANGUAGE, sonst LC_ALL, LC_MESSAGES oder LANG), wenn
das %1 ist, und sonst Englisch.</translation>
    </message>
    <message>
        <source>Speak the language CODE: %1, whatever the desktop&apos;s.</source>
        <translation>In der Sprache CODE spielen: %1, egal welche der Desktop spricht.</translation>
    </message>
    <message>
        <source>--language takes %1.</source>
        <translation>--language nimmt %1.</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
</context>
<context>
    <name>Design</name>
    <message>
        <source>Drag and drop the pictures into the grid so that all the pictures in each row are different, all the pictures in each column are different, all the pictures in each diagonal are different and all the pictures in each quarter are different.</source>
        <translation>Setze die Bilder so in das Gitter, dass kein Bild doppelt in einer Reihe, einer Spalte, einer Diagonale oder einem Viertel steht.</translation>
    </message>
    <message>
        <source>Drag and drop the pictures into the grid so that all the pictures in each row are different, all the pictures in each column are different and all the pictures along each diagonal are different.</source>
        <translation>Setze die Bilder so in das Gitter, dass kein Bild in einer Reihe, einer Spalte oder einer Diagonale doppelt vorkommt.</translation>
    </message>
    <message>
        <source>Drag and drop the pictures into the grid so that all the pictures in each row are different, all the pictures in each column are different and all the pictures in each of the six coloured rectangles are different.</source>
        <translation>Setze die Bilder so in das Gitter, dass kein Bild in einer Reihe, einer Spalte oder einem der sechs farbigen Rechtecke doppelt vorkommt.</translation>
    </message>
    <message>
        <source>Tessolo © Tessolo Games. A picture puzzle for one player.</source>
        <translation>Tessolo © Tessolo Games. Ein Bilderrätsel für einen Spieler.</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Stufe 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>Stufe 2</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>Stufe 3</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Ende</translation>
    </message>
    <message>
        <source>Board Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>The Rules</source>
        <translation>Die Regeln</translation>
    </message>
    <message>
        <source>Timers On</source>
        <translation>Uhr an</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <source>Hide Desktop</source>
        <translation>Nur Spiel</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>The Rules of Tessolo</source>
        <translation>Tessolo erklärt</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Rätsel</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Gelöst</translation>
    </message>
    <message>
        <source>High scores will only be saved if Tessolo is installed on your hard disk. To install Tessolo run the setup program on the CD-ROM.</source>
        <translation>Bestzeiten werden nur gespeichert, wenn Tessolo auf deiner Festplatte installiert ist. Starte dazu das Installationsprogramm auf der CD-ROM.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Solo Play</source>
        <translation>Einzelspiel</translation>
    </message>
    <message>
        <source>Type your name in the box</source>
        <translation>Schreib deinen Namen in das Feld</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Von vorn</translation>
    </message>
    <message>
        <source>New Puzzle</source>
        <translation>Neues Rätsel</translation>
    </message>
    <message>
        <source>Fastest Times</source>
        <translation>Rekorde</translation>
    </message>
    <message>
        <source>Show solution</source>
        <translation>Lösung zeigen</translation>
    </message>
    <message>
        <source>Change Pictures</source>
        <translation>Andere Bilder</translation>
    </message>
    <message>
        <source> Time Taken</source>
        <translation> Zeit</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Correct Well Done!!!</source>
        <translation>Richtig, super!!!</translation>
    </message>
    <message numerus="yes">
        <source>Correct in %n seconds!!!</source>
        <translation>
            <numerusform>Richtig in %n Sekunde!!!</numerusform>
            <numerusform>Richtig in %n Sekunden!!!</numerusform>
        </translation>
    </message>
    <message>
        <source>Correct, Well Done!!!</source>
        <translation>Richtig, super!!!</translation>
    </message>
    <message>
        <source>The Quarters are Wrong!</source>
        <translation>Die Viertel sind falsch!</translation>
    </message>
    <message>
        <source>The Rectangles are Wrong!</source>
        <translation>Die Rechtecke sind falsch!</translation>
    </message>
    <message>
        <source>The Diagonals are Wrong!</source>
        <translation>Die Diagonalen sind falsch!</translation>
    </message>
    <message>
        <source>Wrong, Try Again</source>
        <translation>Falsch, probier es noch mal</translation>
    </message>
    <message>
        <source>Show Rules</source>
        <translation>Regeln zeigen</translation>
    </message>
    <message>
        <source>Select a picture</source>
        <translation>Wähle Bilder aus</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>%1x%1 Board</source>
        <translation>%1x%1-Brett</translation>
    </message>
    <message>
        <source>Tessolo %1x%1 Fastest Times</source>
        <translation>Tessolo %1x%1 Rekorde</translation>
    </message>
    <message>
        <source>the picture logic puzzle</source>
        <translation>das Bilder-Logikrätsel</translation>
    </message>
</context>
<context>
    <name>Grades</name>
    <message>
        <source>Gentle</source>
        <translation>Sanft</translation>
    </message>
    <message>
        <source>Tricky</source>
        <translation>Knifflig</translation>
    </message>
    <message>
        <source>Fiendish</source>
        <translation>Teuflisch</translation>
    </message>
    <message>
        <source>Diabolical</source>
        <translation>Höllisch</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>row %1, column %2</source>
        <translation>Reihe %1, Spalte %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>Reihe %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>the diagonal from the top left</source>
        <translation>die Diagonale von oben links</translation>
    </message>
    <message>
        <source>the diagonal from the top right</source>
        <translation>die Diagonale von oben rechts</translation>
    </message>
    <message>
        <source>the picture %1</source>
        <translation>das Bild „%1“</translation>
    </message>
    <message>
        <source>the %1</source>
        <translation>das Bild „%1“</translation>
    </message>
    <message>
        <source>Look at %1.</source>
        <translation>Schau dir %1 an.</translation>
    </message>
    <message>
        <source>Take %1 out of %2: %3 already has one, in %4.</source>
        <translation>Nimm %1 aus %2 heraus: %3 hat schon eins, in %4.</translation>
    </message>
    <message>
        <source>Take %1 out of %2: the puzzle cannot be finished with it there.</source>
        <translation>Nimm %1 aus %2 heraus: Mit ihm dort lässt sich das Rätsel nicht lösen.</translation>
    </message>
    <message>
        <source>%1 has %2</source>
        <translation>%1 hat %2</translation>
    </message>
    <message>
        <source>Only %1 fits in %2: %3.</source>
        <translation>Nur %1 passt in %2: %3.</translation>
    </message>
    <message>
        <source>In %1, %2 can only go in %3: it is the only empty cell.</source>
        <translation>Für %1 gilt: %2 passt nur in %3, denn es ist das einzige leere Feld.</translation>
    </message>
    <message>
        <source>In %1, %2 can only go in %3: %4 already has one.</source>
        <translation>Für %1 gilt: %2 passt nur in %3, denn %4 hat schon eins.</translation>
    </message>
    <message>
        <source>In %1, %2 can only go in %3: %4 already have one.</source>
        <translation>Für %1 gilt: %2 passt nur in %3, denn %4 haben schon eins.</translation>
    </message>
    <message>
        <source>%1 goes in %2.</source>
        <translation>%1 gehört in %2.</translation>
    </message>
    <message>
        <source>%1 is now in %2.</source>
        <translation>%1 ist jetzt in %2.</translation>
    </message>
    <message>
        <source>%1 went back to the tray.</source>
        <translation>%1 ist wieder in der Ablage.</translation>
    </message>
    <message>
        <source>After a hint, no fastest time is recorded for this puzzle.</source>
        <translation>Nach einem Tipp wird für dieses Rätsel keine Bestzeit gespeichert.</translation>
    </message>
    <message>
        <source>repeats its picture in %1</source>
        <translation>Fehler, das Bild steht doppelt: %1</translation>
    </message>
    <message>
        <source>%1 holds %2 twice</source>
        <translation>%1 enthält %2 zweimal</translation>
    </message>
    <message>
        <source>%1 needs %2 in %3, so nothing else can go there.</source>
        <translation>%1 braucht %2 in %3, also kann dort nichts anderes hin.</translation>
    </message>
    <message>
        <source>In %1, %2 can only take %3 between them, so no other cell of %1 can take those.</source>
        <translation>In %1 können %2 zusammen nur %3 aufnehmen, also kann keine andere Zelle von %1 diese aufnehmen.</translation>
    </message>
    <message>
        <source>In %1, %2 can only go in %3, all in %4, so no other cell of %4 can take it.</source>
        <translation>In %1 kann %2 nur in %3 stehen, alle in %4, also kann keine andere Zelle von %4 es aufnehmen.</translation>
    </message>
    <message>
        <source>In %1 and %2, %3 can only go in %4 and %5, which then hold it, so no other cell of %4 or %5 can take it.</source>
        <translation>In %1 und %2 kann %3 nur in %4 und %5 stehen, die es dann enthalten, also kann keine andere Zelle von %4 oder %5 es aufnehmen.</translation>
    </message>
    <message>
        <source>If %1 went in %2, the single steps after it would leave %3 no place for %4, so it cannot go there.</source>
        <translation>Stünde %1 in %2, ließen die einfachen Schritte danach in %3 keinen Platz für %4, also kann es dort nicht hin.</translation>
    </message>
    <message>
        <source>If %1 went in %2, the single steps after it would leave no picture for %3, so it cannot go there.</source>
        <translation>Stünde %1 in %2, ließen die einfachen Schritte danach kein Bild für %3, also kann es dort nicht hin.</translation>
    </message>
    <message>
        <source>So only %1 fits in %2 now.</source>
        <translation>Also passt jetzt nur %1 in %2.</translation>
    </message>
    <message>
        <source>So in %1, %2 can only go in %3 now.</source>
        <translation>Also kann %2 in %1 jetzt nur in %3 stehen.</translation>
    </message>
    <message>
        <source>The grid is full and right: there is nothing to hint</source>
        <translation>Das Gitter ist voll und richtig: es gibt keinen Tipp</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>%1: on</source>
        <translation>%1: an</translation>
    </message>
    <message>
        <source>%1: off</source>
        <translation>%1: aus</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Great stellated dodecahedron</source>
        <translation>Großes Sterndodekaeder</translation>
    </message>
    <message>
        <source>Great icosahedron</source>
        <translation>Großes Ikosaeder</translation>
    </message>
    <message>
        <source>Small stellated dodecahedron</source>
        <translation>Kleines Sterndodekaeder</translation>
    </message>
    <message>
        <source>Ten tetrahedra</source>
        <translation>Zehn Tetraeder</translation>
    </message>
    <message>
        <source>Five tetrahedra</source>
        <translation>Fünf Tetraeder</translation>
    </message>
    <message>
        <source>Great dodecahedron</source>
        <translation>Großes Dodekaeder</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <translation>Kreuz-Ass</translation>
    </message>
    <message>
        <source>Ace of spades</source>
        <translation>Pik-Ass</translation>
    </message>
    <message>
        <source>Ace of diamonds</source>
        <translation>Karo-Ass</translation>
    </message>
    <message>
        <source>Ace of hearts</source>
        <translation>Herz-Ass</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Eins</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Zwei</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Drei</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Vier</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Fünf</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Sechs</translation>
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
        <translation>Schnurrbart</translation>
    </message>
    <message>
        <source>Skippy</source>
        <translation>Skippy</translation>
    </message>
    <message>
        <source>Scruff</source>
        <translation>Struppi</translation>
    </message>
    <message>
        <source>British flag</source>
        <translation>Britische Flagge</translation>
    </message>
    <message>
        <source>American flag</source>
        <translation>Amerikanische Flagge</translation>
    </message>
    <message>
        <source>South African flag</source>
        <translation>Südafrikanische Flagge</translation>
    </message>
    <message>
        <source>German flag</source>
        <translation>Deutsche Flagge</translation>
    </message>
    <message>
        <source>Australian flag</source>
        <translation>Australische Flagge</translation>
    </message>
    <message>
        <source>French flag</source>
        <translation>Französische Flagge</translation>
    </message>
    <message>
        <source>Red dots</source>
        <translation>Rote Punkte</translation>
    </message>
    <message>
        <source>Blue stripes</source>
        <translation>Blaue Streifen</translation>
    </message>
    <message>
        <source>Green tiles</source>
        <translation>Grüne Fliesen</translation>
    </message>
    <message>
        <source>Orange triangles</source>
        <translation>Orange Dreiecke</translation>
    </message>
    <message>
        <source>Silver chain</source>
        <translation>Silberne Kette</translation>
    </message>
    <message>
        <source>Blue hexagon</source>
        <translation>Blaues Sechseck</translation>
    </message>
    <message>
        <source>Green triangle</source>
        <translation>Grünes Dreieck</translation>
    </message>
    <message>
        <source>Yellow star</source>
        <translation>Gelber Stern</translation>
    </message>
    <message>
        <source>Red square</source>
        <translation>Rotes Quadrat</translation>
    </message>
    <message>
        <source>Purple rectangle</source>
        <translation>Lila Rechteck</translation>
    </message>
    <message>
        <source>Orange ring</source>
        <translation>Oranger Ring</translation>
    </message>
    <message>
        <source>Ambulance</source>
        <translation>Krankenwagen</translation>
    </message>
    <message>
        <source>Fire engine</source>
        <translation>Feuerwehrauto</translation>
    </message>
    <message>
        <source>Police car</source>
        <translation>Polizeiauto</translation>
    </message>
    <message>
        <source>Sailing boat</source>
        <translation>Segelboot</translation>
    </message>
    <message>
        <source>Number 1</source>
        <translation>Zahl 1</translation>
    </message>
    <message>
        <source>Number 2</source>
        <translation>Zahl 2</translation>
    </message>
    <message>
        <source>Number 3</source>
        <translation>Zahl 3</translation>
    </message>
    <message>
        <source>Number 4</source>
        <translation>Zahl 4</translation>
    </message>
    <message>
        <source>Number 5</source>
        <translation>Zahl 5</translation>
    </message>
    <message>
        <source>Number 6</source>
        <translation>Zahl 6</translation>
    </message>
    <message>
        <source>Letter A</source>
        <translation>Buchstabe A</translation>
    </message>
    <message>
        <source>Letter B</source>
        <translation>Buchstabe B</translation>
    </message>
    <message>
        <source>Letter C</source>
        <translation>Buchstabe C</translation>
    </message>
    <message>
        <source>Letter D</source>
        <translation>Buchstabe D</translation>
    </message>
    <message>
        <source>Letter E</source>
        <translation>Buchstabe E</translation>
    </message>
    <message>
        <source>Letter F</source>
        <translation>Buchstabe F</translation>
    </message>
    <message>
        <source>Polyhedra</source>
        <translation>Polyeder</translation>
    </message>
    <message>
        <source>Playing cards</source>
        <translation>Spielkarten</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Würfel</translation>
    </message>
    <message>
        <source>Faces</source>
        <translation>Gesichter</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Flaggen</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Formen</translation>
    </message>
    <message>
        <source>Vehicles</source>
        <translation>Fahrzeuge</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Zahlen</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Buchstaben</translation>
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
        <translation>%1 in Reihe %2, Spalte %3, vorgegeben</translation>
    </message>
    <message>
        <source>%1 in row %2, column %3</source>
        <translation>%1 in Reihe %2, Spalte %3</translation>
    </message>
    <message>
        <source>%1, tray place %2</source>
        <translation>%1, Ablage, Platz %2</translation>
    </message>
    <message>
        <source>%1, not in a cell</source>
        <translation>%1, in keinem Feld</translation>
    </message>
    <message>
        <source>on a diagonal</source>
        <translation>auf einer Diagonale</translation>
    </message>
    <message>
        <source>on both diagonals</source>
        <translation>auf beiden Diagonalen</translation>
    </message>
    <message>
        <source>Row %1, column %2, empty</source>
        <translation>Reihe %1, Spalte %2, leer</translation>
    </message>
    <message>
        <source>Row %1, column %2, %3, given</source>
        <translation>Reihe %1, Spalte %2, %3, vorgegeben</translation>
    </message>
    <message>
        <source>Row %1, column %2, %3</source>
        <translation>Reihe %1, Spalte %2, %3</translation>
    </message>
    <message>
        <source>Tray place %1, empty</source>
        <translation>Ablage, Platz %1, leer</translation>
    </message>
    <message>
        <source>blue quarter</source>
        <translation>blaues Viertel</translation>
    </message>
    <message>
        <source>blue rectangle</source>
        <translation>blaues Rechteck</translation>
    </message>
    <message>
        <source>the blue quarter</source>
        <translation>das blaue Viertel</translation>
    </message>
    <message>
        <source>the blue rectangle</source>
        <translation>das blaue Rechteck</translation>
    </message>
    <message>
        <source>orange quarter</source>
        <translation>oranges Viertel</translation>
    </message>
    <message>
        <source>orange rectangle</source>
        <translation>oranges Rechteck</translation>
    </message>
    <message>
        <source>the orange quarter</source>
        <translation>das orange Viertel</translation>
    </message>
    <message>
        <source>the orange rectangle</source>
        <translation>das orange Rechteck</translation>
    </message>
    <message>
        <source>turquoise quarter</source>
        <translation>türkises Viertel</translation>
    </message>
    <message>
        <source>turquoise rectangle</source>
        <translation>türkises Rechteck</translation>
    </message>
    <message>
        <source>the turquoise quarter</source>
        <translation>das türkise Viertel</translation>
    </message>
    <message>
        <source>the turquoise rectangle</source>
        <translation>das türkise Rechteck</translation>
    </message>
    <message>
        <source>green quarter</source>
        <translation>grünes Viertel</translation>
    </message>
    <message>
        <source>green rectangle</source>
        <translation>grünes Rechteck</translation>
    </message>
    <message>
        <source>the green quarter</source>
        <translation>das grüne Viertel</translation>
    </message>
    <message>
        <source>the green rectangle</source>
        <translation>das grüne Rechteck</translation>
    </message>
    <message>
        <source>red quarter</source>
        <translation>rotes Viertel</translation>
    </message>
    <message>
        <source>red rectangle</source>
        <translation>rotes Rechteck</translation>
    </message>
    <message>
        <source>the red quarter</source>
        <translation>das rote Viertel</translation>
    </message>
    <message>
        <source>the red rectangle</source>
        <translation>das rote Rechteck</translation>
    </message>
    <message>
        <source>pink quarter</source>
        <translation>rosa Viertel</translation>
    </message>
    <message>
        <source>pink rectangle</source>
        <translation>rosa Rechteck</translation>
    </message>
    <message>
        <source>the pink quarter</source>
        <translation>das rosa Viertel</translation>
    </message>
    <message>
        <source>the pink rectangle</source>
        <translation>das rosa Rechteck</translation>
    </message>
    <message>
        <source>coloured quarter</source>
        <translation>farbiges Viertel</translation>
    </message>
    <message>
        <source>coloured rectangle</source>
        <translation>farbiges Rechteck</translation>
    </message>
    <message>
        <source>the coloured quarter</source>
        <translation>das farbige Viertel</translation>
    </message>
    <message>
        <source>the coloured rectangle</source>
        <translation>das farbige Rechteck</translation>
    </message>
    <message>
        <source>, marked: %1</source>
        <translation>, vorgemerkt: %1</translation>
    </message>
    <message>
        <source>%1, digit %2, tray place %3</source>
        <translation>%1, Ziffer %2, Ablage, Platz %3</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>Tessolo %1 board</source>
        <translation>Tessolo, Spielfeld %1</translation>
    </message>
    <message>
        <source>%1. Empty</source>
        <translation>%1. Leer</translation>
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
        <translation>Tessolo Rekorde</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Stufe %1</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>Tessolo backdrop</source>
        <translation>Tessolo Hintergrund</translation>
    </message>
    <message>
        <source>The Rules of Tessolo</source>
        <translation>Die Regeln von Tessolo</translation>
    </message>
    <message>
        <source>Tessolo, the picture logic puzzle</source>
        <translation>Tessolo, das Bilder-Logikrätsel</translation>
    </message>
    <message>
        <source>Tessolo Games</source>
        <translation>Tessolo Games</translation>
    </message>
    <message>
        <source>Its solution</source>
        <translation>Die Lösung</translation>
    </message>
    <message>
        <source>Tessolo: choose a board</source>
        <translation>Tessolo: Wähle ein Spielfeld</translation>
    </message>
    <message>
        <source>Tessolo</source>
        <translation>Tessolo</translation>
    </message>
    <message>
        <source>A board of playing cards, one card being dragged in</source>
        <translation>Ein Spielfeld mit Spielkarten, eine Karte wird hineingezogen</translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>A puzzle on the %1x%1 Board</source>
        <translation>Ein Rätsel auf dem %1x%1-Brett</translation>
    </message>
</context>
<context>
    <name>Saving</name>
    <message>
        <source>the disk is full</source>
        <translation>die Festplatte ist voll</translation>
    </message>
    <message>
        <source>the game folder is gone</source>
        <translation>der Spielordner fehlt</translation>
    </message>
    <message>
        <source>the folder may not be written</source>
        <translation>der Ordner ist schreibgeschützt</translation>
    </message>
    <message>
        <source>the file&apos;s name is taken</source>
        <translation>der Dateiname ist belegt</translation>
    </message>
    <message>
        <source>Fastest times and options not kept: %1.</source>
        <translation>Bestzeiten und Optionen nicht gespeichert: %1.</translation>
    </message>
    <message>
        <source>Options kept, fastest times not: %1.</source>
        <translation>Optionen gespeichert, Bestzeiten nicht: %1.</translation>
    </message>
    <message>
        <source>Board options not kept: %1.</source>
        <translation>Brettoptionen nicht gespeichert: %1.</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>no</source>
        <translation>kein</translation>
    </message>
    <message>
        <source>one</source>
        <translation>ein</translation>
    </message>
    <message>
        <source>two</source>
        <translation>zwei</translation>
    </message>
    <message>
        <source>three</source>
        <translation>drei</translation>
    </message>
    <message>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>fünf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sechs</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>sieben</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>acht</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>neun</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>zehn</translation>
    </message>
    <message>
        <source>eleven</source>
        <translation>elf</translation>
    </message>
    <message>
        <source>twelve</source>
        <translation>zwölf</translation>
    </message>
    <message>
        <source>%1 lifted</source>
        <translation>%1 aufgenommen</translation>
    </message>
    <message>
        <source>%1 put back</source>
        <translation>%1 zurückgelegt</translation>
    </message>
    <message>
        <source>%1 in row %2, column %3</source>
        <translation>%1 in Reihe %2, Spalte %3</translation>
    </message>
    <message>
        <source>%1 sent home</source>
        <translation>%1 zurück in die Ablage</translation>
    </message>
    <message>
        <source>Row %1, column %2 is given</source>
        <translation>Reihe %1, Spalte %2 ist vorgegeben</translation>
    </message>
    <message>
        <source>Nothing to lift here</source>
        <translation>Hier ist nichts zum Aufnehmen</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Rückgängig: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Wiederholt: %1</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Nichts zum Rückgängigmachen</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Nichts zum Wiederholen</translation>
    </message>
    <message>
        <source>Select a picture: %1 picture sets</source>
        <translation>Wähle Bilder aus: %1 Bildersätze</translation>
    </message>
    <message>
        <source>Picture sets closed</source>
        <translation>Bildersätze geschlossen</translation>
    </message>
    <message>
        <source>New puzzle with %1</source>
        <translation>Neues Rätsel mit %1</translation>
    </message>
    <message>
        <source>New puzzle: every piece not given is in the tray</source>
        <translation>Neues Rätsel: Jedes Bild, das nicht vorgegeben ist, liegt in der Ablage</translation>
    </message>
    <message>
        <source>Started again: every piece you placed is back in the tray</source>
        <translation>Von vorn: Jedes Bild, das du gesetzt hast, liegt wieder in der Ablage</translation>
    </message>
    <message>
        <source>The solution is shown</source>
        <translation>Die Lösung wird gezeigt</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>%1: %2; nothing missing</source>
        <translation>%1: %2; es fehlt nichts</translation>
    </message>
    <message>
        <source>%1: %2; missing: %3</source>
        <translation>%1: %2; es fehlt: %3</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Reihe %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>The diagonal from the top left</source>
        <translation>Die Diagonale von oben links</translation>
    </message>
    <message>
        <source>The diagonal from the top right</source>
        <translation>Die Diagonale von oben rechts</translation>
    </message>
    <message>
        <source>Row %1, column %2 lies in no region but its row and column</source>
        <translation>Reihe %1, Spalte %2 liegt nur in ihrer Reihe und Spalte</translation>
    </message>
    <message>
        <source>The cursor is in the tray: press Down to reach the grid</source>
        <translation>Der Zeiger ist in der Ablage: Drück Pfeil runter, um ins Gitter zu kommen</translation>
    </message>
    <message>
        <source>%1 on the clock; %2 board, level %3</source>
        <translation>%1 auf der Uhr; Brett %2, Stufe %3</translation>
    </message>
    <message>
        <source>%1 board, level %2; the clock is off</source>
        <translation>Brett %1, Stufe %2; die Uhr ist aus</translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>second </source>
        <translation>2</translation>
    </message>
    <message>
        <source>third </source>
        <translation>3</translation>
    </message>
    <message>
        <source>fourth </source>
        <translation>4</translation>
    </message>
    <message>
        <source>fifth </source>
        <translation>5</translation>
    </message>
    <message>
        <source>%1, fastest of %2 level %3: type your name</source>
        <translation>%1, Bestzeit auf %2, Stufe %3: Schreib deinen Namen</translation>
    </message>
    <message>
        <source>%1, %2 fastest of %3 level %4: type your name</source>
        <translation>%1, Platz %2 auf %3, Stufe %4: Schreib deinen Namen</translation>
    </message>
    <message>
        <source>Fastest times of the %1 board</source>
        <translation>Rekorde auf dem Brett %1</translation>
    </message>
    <message>
        <source>Arrows move the cursor over the grid and the tray. Space or Return lifts a piece and drops it. Digits 1 to %1 put that picture into the cell; Delete sends the cell&apos;s piece home. Control Z undoes, Control Y redoes. R reads the row, C the column, G the region, T the clock and the level, K these keys. H gives a hint, asked again the reason, then the piece; Shift F10 or the Menu key opens the board menu. Tab reaches the commands; Escape leaves the board.</source>
        <translation>Die Pfeiltasten bewegen den Zeiger über das Gitter und die Ablage. Leertaste oder Eingabe nimmt ein Bild auf und legt es ab. Die Ziffern 1 bis %1 setzen dieses Bild in das Feld; Entfernen schickt das Bild des Felds zurück in die Ablage. Strg Z macht rückgängig, Strg Y wiederholt. R liest die Reihe, C die Spalte, G den Bereich, T die Uhr und die Stufe, K diese Tasten. H gibt einen Tipp, noch einmal den Grund, dann das Bild; Umschalt F10 oder die Menütaste öffnet das Brettmenü. Tab erreicht die Befehle; Escape verlässt das Brett.</translation>
    </message>
    <message numerus="yes">
        <source>%n time</source>
        <translation>
            <numerusform>%n Zeit</numerusform>
            <numerusform>%n Zeiten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <translation>
            <numerusform>%n Zeit</numerusform>
            <numerusform>%n Zeiten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n place free</source>
        <translation>
            <numerusform>%n Platz frei</numerusform>
            <numerusform>%n Plätze frei</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n places free</source>
        <translation>
            <numerusform>%n Platz frei</numerusform>
            <numerusform>%n Plätze frei</numerusform>
        </translation>
    </message>
    <message>
        <source>Level %1: no times yet</source>
        <translation>Stufe %1: noch keine Zeiten</translation>
    </message>
    <message>
        <source>Level %1: %2</source>
        <translation>Stufe %1: %2</translation>
    </message>
    <message>
        <source>Level %1: %2; %3</source>
        <translation>Stufe %1: %2; %3</translation>
    </message>
    <message>
        <source>R reads the times again</source>
        <translation>R liest die Zeiten noch einmal</translation>
    </message>
    <message>
        <source>Your time is kept without a name</source>
        <translation>Deine Zeit ist ohne Namen gespeichert</translation>
    </message>
    <message>
        <source>Your name is kept: %1</source>
        <translation>Dein Name ist gespeichert: %1</translation>
    </message>
    <message>
        <source>No %1 left in the tray; Delete on a placed one sends it home</source>
        <translation>Kein Bild %1 mehr in der Ablage; Entf auf einem gelegten schickt es zurück</translation>
    </message>
    <message>
        <source>Left end of the tray</source>
        <translation>Linkes Ende der Ablage</translation>
    </message>
    <message>
        <source>Right end of the tray</source>
        <translation>Rechtes Ende der Ablage</translation>
    </message>
    <message>
        <source>Top of the tray</source>
        <translation>Oben in der Ablage</translation>
    </message>
    <message>
        <source>Bottom of the tray</source>
        <translation>Unten in der Ablage</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Linker Rand</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Rechter Rand</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>Oberer Rand</translation>
    </message>
    <message>
        <source>Bottom edge</source>
        <translation>Unterer Rand</translation>
    </message>
    <message>
        <source>The tray: %1 rows of %2</source>
        <translation>Die Ablage: %1 Reihen zu %2</translation>
    </message>
    <message>
        <source>The tray: rows of %1</source>
        <translation>Die Ablage: Reihen zu %1</translation>
    </message>
    <message>
        <source>Digits: %1</source>
        <translation>Ziffern: %1</translation>
    </message>
    <message>
        <source>G again reads the next region the cell is in.</source>
        <translation>G noch einmal liest den nächsten Bereich des Felds.</translation>
    </message>
    <message>
        <source>An unfinished puzzle is kept: %1. The board menu continues it</source>
        <translation>Ein unfertiges Rätsel ist aufbewahrt: %1. Das Brettmenü setzt es fort</translation>
    </message>
    <message>
        <source>Continued: %1</source>
        <translation>Fortgesetzt: %1</translation>
    </message>
    <message>
        <source>Going on</source>
        <translation>Weiter geht&apos;s</translation>
    </message>
    <message>
        <source>%1 marked in row %2, column %3</source>
        <translation>%1 vorgemerkt in Reihe %2, Spalte %3</translation>
    </message>
    <message>
        <source>%1 unmarked in row %2, column %3</source>
        <translation>%1 nicht mehr vorgemerkt in Reihe %2, Spalte %3</translation>
    </message>
    <message>
        <source>Every possible mark filled in</source>
        <translation>Alle möglichen Marken eingetragen</translation>
    </message>
    <message>
        <source>Every mark cleared</source>
        <translation>Alle Marken gelöscht</translation>
    </message>
    <message>
        <source>Shift with a digit 1 to %1 marks that picture in the cell, or takes its mark away; with Pencil on in the board menu, the digit alone does.</source>
        <translation>Umschalt mit einer Ziffer von 1 bis %1 merkt dieses Bild im Feld vor oder nimmt die Marke weg; mit Bleistift im Brettmenü genügt die Ziffer allein.</translation>
    </message>
    <message>
        <source>%1, fastest of %2 %3 graded puzzles: type your name</source>
        <translation>%1, Bestzeit auf %2, Schwierigkeit „%3“: Schreib deinen Namen</translation>
    </message>
    <message>
        <source>%1, %2 fastest of %3 %4 graded puzzles: type your name</source>
        <translation>%1, Platz %2 auf %3, Schwierigkeit „%4“: Schreib deinen Namen</translation>
    </message>
    <message>
        <source>%1: no times yet</source>
        <translation>%1: noch keine Zeiten</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: %2; %3</source>
        <translation>%1: %2; %3</translation>
    </message>
    <message>
        <source>Fastest times of graded puzzles on the %1 board</source>
        <translation>Rekorde nach Schwierigkeit auf dem Brett %1</translation>
    </message>
    <message>
        <source>Page Down shows the graded puzzles&apos; times</source>
        <translation>Bild ab zeigt die Zeiten nach Schwierigkeit</translation>
    </message>
    <message>
        <source>Page Up shows the levels&apos; times</source>
        <translation>Bild auf zeigt die Zeiten der Stufen</translation>
    </message>
</context>
</TS>
