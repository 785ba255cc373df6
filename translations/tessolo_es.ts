<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Board</name>
    <message>
        <source>Board menu</source>
        <translation>Menú del tablero</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Show mistakes</source>
        <translation>Mostrar errores</translation>
    </message>
    <message>
        <source>Outline the regions</source>
        <translation>Marcar las zonas</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Graded puzzles</source>
        <translation>Puzles por dificultad</translation>
    </message>
    <message>
        <source>By level</source>
        <translation>Por nivel</translation>
    </message>
    <message>
        <source>1 to %1</source>
        <translation>1 a %1</translation>
    </message>
    <message>
        <source>Move the cursor</source>
        <translation>Mover el cursor</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Flechas</translation>
    </message>
    <message>
        <source>Lift or drop a piece</source>
        <translation>Levantar o dejar una imagen</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
    </message>
    <message>
        <source>Put a picture into the cell</source>
        <translation>Poner una imagen en la casilla</translation>
    </message>
    <message>
        <source>Send the cell&apos;s piece home</source>
        <translation>Devolver la imagen de la casilla a la bandeja</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supr</translation>
    </message>
    <message>
        <source>Put a lifted piece back</source>
        <translation>Devolver una imagen levantada</translation>
    </message>
    <message>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z</source>
        <translation>Ctrl+Mayús+Z</translation>
    </message>
    <message>
        <source>This menu</source>
        <translation>Este menú</translation>
    </message>
    <message>
        <source>Shift+F10</source>
        <translation>Mayús+F10</translation>
    </message>
    <message>
        <source>Read the cursor&apos;s row</source>
        <translation>Leer la fila del cursor</translation>
    </message>
    <message>
        <source>Read the cursor&apos;s column</source>
        <translation>Leer la columna del cursor</translation>
    </message>
    <message>
        <source>Read the cursor&apos;s region</source>
        <translation>Leer la región del cursor</translation>
    </message>
    <message>
        <source>Read the clock and the level</source>
        <translation>Leer el reloj y el nivel</translation>
    </message>
    <message>
        <source>Read these keys aloud</source>
        <translation>Leer estas teclas en voz alta</translation>
    </message>
    <message>
        <source>K or F1</source>
        <translation>K o F1</translation>
    </message>
    <message>
        <source>Continue the unfinished puzzle</source>
        <translation>Continuar el puzle sin terminar</translation>
    </message>
    <message>
        <source>Continue the unfinished puzzle: %1</source>
        <translation>Continuar el puzle sin terminar: %1</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Paused — click or press a key to go on</source>
        <translation>En pausa — haz clic o pulsa una tecla para seguir</translation>
    </message>
    <message>
        <source>%1x%1 level %2, %3, %4 of %5 placed, %6</source>
        <translation>%1x%1 nivel %2, %3, %4 de %5 colocadas, %6</translation>
    </message>
    <message>
        <source>%1x%1 %2, %3, %4 of %5 placed, %6</source>
        <translation>%1x%1, dificultad «%2», %3, %4 de %5 colocadas, %6</translation>
    </message>
    <message>
        <source>Mark a picture in the cell, or unmark it</source>
        <translation>Marcar una imagen en la casilla, o quitar su marca</translation>
    </message>
    <message>
        <source>Shift+1 to %1</source>
        <translation>Mayús+1 a %1</translation>
    </message>
    <message>
        <source>Mark a picture by dropping its piece</source>
        <translation>Marcar una imagen soltando su pieza</translation>
    </message>
    <message>
        <source>Ctrl+drop</source>
        <translation>Ctrl+soltar</translation>
    </message>
    <message>
        <source>Pencil</source>
        <translation>Lápiz</translation>
    </message>
    <message>
        <source>Tidy the marks</source>
        <translation>Ordenar las marcas</translation>
    </message>
    <message>
        <source>Pick out the same picture</source>
        <translation>Resaltar la misma imagen</translation>
    </message>
    <message>
        <source>Fill in every possible mark</source>
        <translation>Poner todas las marcas posibles</translation>
    </message>
    <message>
        <source>Clear the marks</source>
        <translation>Borrar las marcas</translation>
    </message>
    <message>
        <source>Dealing a %1 puzzle…</source>
        <translation>Preparando un puzle de dificultad «%1»…</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Show this help and exit.</source>
        <translation>Mostrar esta ayuda y salir.</translation>
    </message>
    <message>
        <source>Show the version and exit.</source>
        <translation>Mostrar la versión y salir.</translation>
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
        <translation>Argumento inesperado «%1».</translation>
    </message>
    <message>
        <source>--game-folder needs a folder.</source>
        <translation>--game-folder necesita una carpeta.</translation>
    </message>
    <message>
        <source>no pictures or sounds found (a folder holding Images/ and wav/)</source>
        <translation>no se encontraron imágenes ni sonidos (una carpeta con Images/ y wav/)</translation>
    </message>
    <message>
        <source>%1 holds none of the game&apos;s pictures; playing with the installed ones</source>
        <translation>%1 no contiene ninguna de las imágenes del juego; se juega con las instaladas</translation>
    </message>
    <message>
        <source>Try &apos;tessolo --help&apos;.</source>
        <translation>Prueba «tessolo --help».</translation>
    </message>
    <message>
        <source>Play in DIR (made when missing): its saved files, and its pictures and sounds when it holds them.</source>
        <translation>Jugar en DIR (se crea si falta): sus archivos guardados, y sus imágenes y sonidos si los tiene.</translation>
    </message>
    <message>
        <source>cannot play in the game folder: %1 holds the installed game, which is not a player&apos;s; name a folder of your own.</source>
        <translation>no se puede jugar en la carpeta de juego: %1 contiene el juego instalado, que no es de ningún jugador; indica una carpeta tuya.</translation>
    </message>
    <message>
        <source>no folder of your own to keep the options and fastest times in (HOME or XDG_DATA_HOME); this game keeps nothing</source>
        <translation>no hay una carpeta tuya donde guardar las opciones y los mejores tiempos (HOME o XDG_DATA_HOME); esta partida no guarda nada</translation>
    </message>
    <message>
        <source>cannot keep the options and fastest times in %1; this game keeps nothing</source>
        <translation>no se pueden guardar las opciones y los mejores tiempos en %1; esta partida no guarda nada</translation>
    </message>
    <message>
        <source>cannot play in the game folder: %1 is not a folder.</source>
        <translation>no se puede jugar en la carpeta de juego: %1 no es una carpeta.</translation>
    </message>
    <message>
        <source>cannot play in the game folder: the folder %1 cannot be read.</source>
        <translation>no se puede jugar en la carpeta de juego: la carpeta %1 no se puede leer.</translation>
    </message>
    <message>
        <source>cannot play in the game folder: %1 is a link to nothing.</source>
        <translation>no se puede jugar en la carpeta de juego: %1 es un enlace que no lleva a nada.</translation>
    </message>
    <message>
        <source>cannot play in the game folder: cannot make the folder %1: %2 is not a folder.</source>
        <translation>no se puede jugar en la carpeta de juego: la carpeta %1 no se puede crear: %2 no es una carpeta.</translation>
    </message>
    <message>
        <source>cannot play in the game folder: cannot make the folder %1: %2 cannot be written.</source>
        <translation>no se puede jugar en la carpeta de juego: la carpeta %1 no se puede crear: no se puede escribir en %2.</translation>
    </message>
    <message>
        <source>cannot play in the game folder: cannot make the folder %1: %2.</source>
        <translation>no se puede jugar en la carpeta de juego: la carpeta %1 no se puede crear: %2.</translation>
    </message>
    <message>
        <source>Tessolo needs a graphical desktop (an X11 or Wayland display), and none was found.</source>
        <translation>Tessolo necesita un escritorio gráfico (una pantalla X11 o Wayland) y no se encontró ninguna.</translation>
    </message>
    <message>
        <source>Tessolo needs a graphical desktop: %1.</source>
        <translation>Tessolo necesita un escritorio gráfico: %1.</translation>
    </message>
    <message>
        <source>the display %1 could not be opened</source>
        <translation>no se pudo abrir la pantalla %1</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 o %2</translation>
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
        <translation>Tessolo, el rompecabezas lógico de imágenes: llena una cuadrícula de imágenes sin que
ninguna se repita en una fila, una columna o una zona de color.

Si se abre dentro de una carpeta de juego (con Images/ y wav/), juega allí y guarda allí
sus opciones y mejores tiempos; un juego instalado los guarda en la carpeta del jugador.

Habla el idioma del escritorio (LANGUAGE, si no LC_ALL, LC_MESSAGES o LANG) si es
%1, y si no inglés.</translation>
    </message>
    <message>
        <source>Speak the language CODE: %1, whatever the desktop&apos;s.</source>
        <translation>Hablar el idioma CODE: %1, sea cual sea el del escritorio.</translation>
    </message>
    <message>
        <source>--language takes %1.</source>
        <translation>--language admite %1.</translation>
    </message>
    <message>
        <source>English</source>
        <translation>inglés</translation>
    </message>
    <message>
        <source>German</source>
        <translation>alemán</translation>
    </message>
    <message>
        <source>French</source>
        <translation>francés</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>español</translation>
    </message>
</context>
<context>
    <name>Design</name>
    <message>
        <source>Drag and drop the pictures into the grid so that all the pictures in each row are different, all the pictures in each column are different, all the pictures in each diagonal are different and all the pictures in each quarter are different.</source>
        <translation>Arrastra las imágenes a la cuadrícula: en cada fila, cada columna, cada diagonal y cada cuarto, todas las imágenes deben ser distintas.</translation>
    </message>
    <message>
        <source>Drag and drop the pictures into the grid so that all the pictures in each row are different, all the pictures in each column are different and all the pictures along each diagonal are different.</source>
        <translation>Arrastra las imágenes a la cuadrícula: en cada fila, cada columna y cada diagonal, todas las imágenes deben ser distintas.</translation>
    </message>
    <message>
        <source>Drag and drop the pictures into the grid so that all the pictures in each row are different, all the pictures in each column are different and all the pictures in each of the six coloured rectangles are different.</source>
        <translation>Arrastra las imágenes a la cuadrícula: en cada fila, cada columna y cada uno de los seis rectángulos de color, todas las imágenes deben ser distintas.</translation>
    </message>
    <message>
        <source>Tessolo © Tessolo Games. A picture puzzle for one player.</source>
        <translation>Tessolo © Tessolo Games. Un puzle de imágenes para un jugador.</translation>
    </message>
    <message>
        <source>Level 1</source>
        <translation>Nivel 1</translation>
    </message>
    <message>
        <source>Level 2</source>
        <translation>Nivel 2</translation>
    </message>
    <message>
        <source>Level 3</source>
        <translation>Nivel 3</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Board Size</source>
        <translation>Tablero</translation>
    </message>
    <message>
        <source>The Rules</source>
        <translation>Las reglas</translation>
    </message>
    <message>
        <source>Timers On</source>
        <translation>Reloj</translation>
    </message>
    <message>
        <source>Play Sound</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Hide Desktop</source>
        <translation>Fondo azul</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Nivel</translation>
    </message>
    <message>
        <source>The Rules of Tessolo</source>
        <translation>Reglas de Tessolo</translation>
    </message>
    <message>
        <source>Puzzle</source>
        <translation>Puzle</translation>
    </message>
    <message>
        <source>Solution</source>
        <translation>Solución</translation>
    </message>
    <message>
        <source>High scores will only be saved if Tessolo is installed on your hard disk. To install Tessolo run the setup program on the CD-ROM.</source>
        <translation>Los mejores tiempos solo se guardan si Tessolo está instalado en tu disco duro. Para instalarlo, abre el programa de instalación del CD-ROM.</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Seguir</translation>
    </message>
    <message>
        <source>Solo Play</source>
        <translation>Un jugador</translation>
    </message>
    <message>
        <source>Type your name in the box</source>
        <translation>Escribe tu nombre en la casilla</translation>
    </message>
    <message>
        <source>Start again</source>
        <translation>Otra vez</translation>
    </message>
    <message>
        <source>New Puzzle</source>
        <translation>Nuevo puzle</translation>
    </message>
    <message>
        <source>Fastest Times</source>
        <translation>Mejores tiempos</translation>
    </message>
    <message>
        <source>Show solution</source>
        <translation>Ver solución</translation>
    </message>
    <message>
        <source>Change Pictures</source>
        <translation>Otras imágenes</translation>
    </message>
    <message>
        <source> Time Taken</source>
        <translation>Tiempo</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>segundos</translation>
    </message>
    <message>
        <source>Correct Well Done!!!</source>
        <translation>¡¡¡Correcto, muy bien!!!</translation>
    </message>
    <message numerus="yes">
        <source>Correct in %n seconds!!!</source>
        <translation>
            <numerusform>¡Bien, en %n segundo!</numerusform>
            <numerusform>¡Bien, en %n segundos!</numerusform>
        </translation>
    </message>
    <message>
        <source>Correct, Well Done!!!</source>
        <translation>¡¡¡Correcto, muy bien!!!</translation>
    </message>
    <message>
        <source>The Quarters are Wrong!</source>
        <translation>¡Los cuartos están mal!</translation>
    </message>
    <message>
        <source>The Rectangles are Wrong!</source>
        <translation>¡Rectángulos mal!</translation>
    </message>
    <message>
        <source>The Diagonals are Wrong!</source>
        <translation>¡Las diagonales están mal!</translation>
    </message>
    <message>
        <source>Wrong, Try Again</source>
        <translation>Mal, prueba otra vez</translation>
    </message>
    <message>
        <source>Show Rules</source>
        <translation>Ver reglas</translation>
    </message>
    <message>
        <source>Select a picture</source>
        <translation>Elige unas imágenes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Volver</translation>
    </message>
    <message>
        <source>%1x%1 Board</source>
        <translation>Tablero %1x%1</translation>
    </message>
    <message>
        <source>Tessolo %1x%1 Fastest Times</source>
        <translation>Tessolo %1x%1: mejores tiempos</translation>
    </message>
    <message>
        <source>the picture logic puzzle</source>
        <translation>el rompecabezas lógico de imágenes</translation>
    </message>
</context>
<context>
    <name>Grades</name>
    <message>
        <source>Gentle</source>
        <translation>Suave</translation>
    </message>
    <message>
        <source>Tricky</source>
        <translation>Ingenioso</translation>
    </message>
    <message>
        <source>Fiendish</source>
        <translation>Endiablado</translation>
    </message>
    <message>
        <source>Diabolical</source>
        <translation>Diabólico</translation>
    </message>
</context>
<context>
    <name>Hints</name>
    <message>
        <source>row %1, column %2</source>
        <translation>la casilla de la fila %1, columna %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>row %1</source>
        <translation>la fila %1</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>la columna %1</translation>
    </message>
    <message>
        <source>the diagonal from the top left</source>
        <translation>la diagonal desde arriba a la izquierda</translation>
    </message>
    <message>
        <source>the diagonal from the top right</source>
        <translation>la diagonal desde arriba a la derecha</translation>
    </message>
    <message>
        <source>the picture %1</source>
        <translation>la imagen «%1»</translation>
    </message>
    <message>
        <source>the %1</source>
        <translation>la imagen «%1»</translation>
    </message>
    <message>
        <source>Look at %1.</source>
        <translation>Mira %1.</translation>
    </message>
    <message>
        <source>Take %1 out of %2: %3 already has one, in %4.</source>
        <translation>Quita %1 de %2: %3 ya tiene una, en %4.</translation>
    </message>
    <message>
        <source>Take %1 out of %2: the puzzle cannot be finished with it there.</source>
        <translation>Quita %1 de %2: con ella ahí, el puzle no se puede terminar.</translation>
    </message>
    <message>
        <source>%1 has %2</source>
        <translation>%1 tiene %2</translation>
    </message>
    <message>
        <source>Only %1 fits in %2: %3.</source>
        <translation>Solo %1 cabe en %2: %3.</translation>
    </message>
    <message>
        <source>In %1, %2 can only go in %3: it is the only empty cell.</source>
        <translation>En %1, %2 solo puede ir en %3: es la única casilla vacía.</translation>
    </message>
    <message>
        <source>In %1, %2 can only go in %3: %4 already has one.</source>
        <translation>En %1, %2 solo puede ir en %3: %4 ya tiene una.</translation>
    </message>
    <message>
        <source>In %1, %2 can only go in %3: %4 already have one.</source>
        <translation>En %1, %2 solo puede ir en %3: %4 ya tienen una.</translation>
    </message>
    <message>
        <source>%1 goes in %2.</source>
        <translation>%1 va en %2.</translation>
    </message>
    <message>
        <source>%1 is now in %2.</source>
        <translation>%1 está ahora en %2.</translation>
    </message>
    <message>
        <source>%1 went back to the tray.</source>
        <translation>%1 ha vuelto a la bandeja.</translation>
    </message>
    <message>
        <source>After a hint, no fastest time is recorded for this puzzle.</source>
        <translation>Después de una pista, no se guarda ningún mejor tiempo para este puzle.</translation>
    </message>
    <message>
        <source>repeats its picture in %1</source>
        <translation>repite su imagen en %1</translation>
    </message>
    <message>
        <source>%1 holds %2 twice</source>
        <translation>%1 tiene %2 dos veces</translation>
    </message>
    <message>
        <source>%1 needs %2 in %3, so nothing else can go there.</source>
        <translation>%1 necesita %2 en %3, así que allí no puede ir nada más.</translation>
    </message>
    <message>
        <source>In %1, %2 can only take %3 between them, so no other cell of %1 can take those.</source>
        <translation>En %1, %2 solo pueden recibir %3 entre ellas, así que ninguna otra casilla de %1 puede recibirlas.</translation>
    </message>
    <message>
        <source>In %1, %2 can only go in %3, all in %4, so no other cell of %4 can take it.</source>
        <translation>En %1, %2 solo puede ir en %3, todas en %4, así que ninguna otra casilla de %4 puede recibirlo.</translation>
    </message>
    <message>
        <source>In %1 and %2, %3 can only go in %4 and %5, which then hold it, so no other cell of %4 or %5 can take it.</source>
        <translation>En %1 y %2, %3 solo puede ir en %4 y %5, que entonces lo contienen, así que ninguna otra casilla de %4 o %5 puede recibirlo.</translation>
    </message>
    <message>
        <source>If %1 went in %2, the single steps after it would leave %3 no place for %4, so it cannot go there.</source>
        <translation>Si %1 fuera en %2, los pasos sencillos siguientes no dejarían en %3 sitio para %4, así que no puede ir allí.</translation>
    </message>
    <message>
        <source>If %1 went in %2, the single steps after it would leave no picture for %3, so it cannot go there.</source>
        <translation>Si %1 fuera en %2, los pasos sencillos siguientes no dejarían ninguna imagen para %3, así que no puede ir allí.</translation>
    </message>
    <message>
        <source>So only %1 fits in %2 now.</source>
        <translation>Así que ahora solo %1 cabe en %2.</translation>
    </message>
    <message>
        <source>So in %1, %2 can only go in %3 now.</source>
        <translation>Así que en %1, %2 ahora solo puede ir en %3.</translation>
    </message>
    <message>
        <source>The grid is full and right: there is nothing to hint</source>
        <translation>La cuadrícula está llena y bien: no hay nada que indicar</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>%1: on</source>
        <translation>%1: activado</translation>
    </message>
    <message>
        <source>%1: off</source>
        <translation>%1: desactivado</translation>
    </message>
</context>
<context>
    <name>Pictures</name>
    <message>
        <source>Great stellated dodecahedron</source>
        <translation>Gran dodecaedro estrellado</translation>
    </message>
    <message>
        <source>Great icosahedron</source>
        <translation>Gran icosaedro</translation>
    </message>
    <message>
        <source>Small stellated dodecahedron</source>
        <translation>Pequeño dodecaedro estrellado</translation>
    </message>
    <message>
        <source>Ten tetrahedra</source>
        <translation>Diez tetraedros</translation>
    </message>
    <message>
        <source>Five tetrahedra</source>
        <translation>Cinco tetraedros</translation>
    </message>
    <message>
        <source>Great dodecahedron</source>
        <translation>Gran dodecaedro</translation>
    </message>
    <message>
        <source>Ace of clubs</source>
        <translation>As de tréboles</translation>
    </message>
    <message>
        <source>Ace of spades</source>
        <translation>As de picas</translation>
    </message>
    <message>
        <source>Ace of diamonds</source>
        <translation>As de diamantes</translation>
    </message>
    <message>
        <source>Ace of hearts</source>
        <translation>As de corazones</translation>
    </message>
    <message>
        <source>One</source>
        <translation>Uno</translation>
    </message>
    <message>
        <source>Two</source>
        <translation>Dos</translation>
    </message>
    <message>
        <source>Three</source>
        <translation>Tres</translation>
    </message>
    <message>
        <source>Four</source>
        <translation>Cuatro</translation>
    </message>
    <message>
        <source>Five</source>
        <translation>Cinco</translation>
    </message>
    <message>
        <source>Six</source>
        <translation>Seis</translation>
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
        <translation>Bigote</translation>
    </message>
    <message>
        <source>Skippy</source>
        <translation>Skippy</translation>
    </message>
    <message>
        <source>Scruff</source>
        <translation>Greñas</translation>
    </message>
    <message>
        <source>British flag</source>
        <translation>Bandera británica</translation>
    </message>
    <message>
        <source>American flag</source>
        <translation>Bandera estadounidense</translation>
    </message>
    <message>
        <source>South African flag</source>
        <translation>Bandera sudafricana</translation>
    </message>
    <message>
        <source>German flag</source>
        <translation>Bandera alemana</translation>
    </message>
    <message>
        <source>Australian flag</source>
        <translation>Bandera australiana</translation>
    </message>
    <message>
        <source>French flag</source>
        <translation>Bandera francesa</translation>
    </message>
    <message>
        <source>Red dots</source>
        <translation>Puntos rojos</translation>
    </message>
    <message>
        <source>Blue stripes</source>
        <translation>Rayas azules</translation>
    </message>
    <message>
        <source>Green tiles</source>
        <translation>Baldosas verdes</translation>
    </message>
    <message>
        <source>Orange triangles</source>
        <translation>Triángulos naranjas</translation>
    </message>
    <message>
        <source>Silver chain</source>
        <translation>Cadena plateada</translation>
    </message>
    <message>
        <source>Blue hexagon</source>
        <translation>Hexágono azul</translation>
    </message>
    <message>
        <source>Green triangle</source>
        <translation>Triángulo verde</translation>
    </message>
    <message>
        <source>Yellow star</source>
        <translation>Estrella amarilla</translation>
    </message>
    <message>
        <source>Red square</source>
        <translation>Cuadrado rojo</translation>
    </message>
    <message>
        <source>Purple rectangle</source>
        <translation>Rectángulo morado</translation>
    </message>
    <message>
        <source>Orange ring</source>
        <translation>Anillo naranja</translation>
    </message>
    <message>
        <source>Ambulance</source>
        <translation>Ambulancia</translation>
    </message>
    <message>
        <source>Fire engine</source>
        <translation>Camión de bomberos</translation>
    </message>
    <message>
        <source>Police car</source>
        <translation>Coche de policía</translation>
    </message>
    <message>
        <source>Sailing boat</source>
        <translation>Velero</translation>
    </message>
    <message>
        <source>Number 1</source>
        <translation>Número 1</translation>
    </message>
    <message>
        <source>Number 2</source>
        <translation>Número 2</translation>
    </message>
    <message>
        <source>Number 3</source>
        <translation>Número 3</translation>
    </message>
    <message>
        <source>Number 4</source>
        <translation>Número 4</translation>
    </message>
    <message>
        <source>Number 5</source>
        <translation>Número 5</translation>
    </message>
    <message>
        <source>Number 6</source>
        <translation>Número 6</translation>
    </message>
    <message>
        <source>Letter A</source>
        <translation>Letra A</translation>
    </message>
    <message>
        <source>Letter B</source>
        <translation>Letra B</translation>
    </message>
    <message>
        <source>Letter C</source>
        <translation>Letra C</translation>
    </message>
    <message>
        <source>Letter D</source>
        <translation>Letra D</translation>
    </message>
    <message>
        <source>Letter E</source>
        <translation>Letra E</translation>
    </message>
    <message>
        <source>Letter F</source>
        <translation>Letra F</translation>
    </message>
    <message>
        <source>Polyhedra</source>
        <translation>Poliedros</translation>
    </message>
    <message>
        <source>Playing cards</source>
        <translation>Naipes</translation>
    </message>
    <message>
        <source>Dice</source>
        <translation>Dados</translation>
    </message>
    <message>
        <source>Faces</source>
        <translation>Caras</translation>
    </message>
    <message>
        <source>Flags</source>
        <translation>Banderas</translation>
    </message>
    <message>
        <source>Patterns</source>
        <translation>Dibujos</translation>
    </message>
    <message>
        <source>Shapes</source>
        <translation>Formas</translation>
    </message>
    <message>
        <source>Vehicles</source>
        <translation>Vehículos</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Letters</source>
        <translation>Letras</translation>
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
        <translation>%1 en la fila %2, columna %3, de salida</translation>
    </message>
    <message>
        <source>%1 in row %2, column %3</source>
        <translation>%1 en la fila %2, columna %3</translation>
    </message>
    <message>
        <source>%1, tray place %2</source>
        <translation>%1, bandeja, puesto %2</translation>
    </message>
    <message>
        <source>%1, not in a cell</source>
        <translation>%1, fuera de las casillas</translation>
    </message>
    <message>
        <source>on a diagonal</source>
        <translation>en una diagonal</translation>
    </message>
    <message>
        <source>on both diagonals</source>
        <translation>en las dos diagonales</translation>
    </message>
    <message>
        <source>Row %1, column %2, empty</source>
        <translation>Fila %1, columna %2, vacía</translation>
    </message>
    <message>
        <source>Row %1, column %2, %3, given</source>
        <translation>Fila %1, columna %2, %3, de salida</translation>
    </message>
    <message>
        <source>Row %1, column %2, %3</source>
        <translation>Fila %1, columna %2, %3</translation>
    </message>
    <message>
        <source>Tray place %1, empty</source>
        <translation>Bandeja, puesto %1, vacío</translation>
    </message>
    <message>
        <source>blue quarter</source>
        <translation>cuarto azul</translation>
    </message>
    <message>
        <source>blue rectangle</source>
        <translation>rectángulo azul</translation>
    </message>
    <message>
        <source>the blue quarter</source>
        <translation>el cuarto azul</translation>
    </message>
    <message>
        <source>the blue rectangle</source>
        <translation>el rectángulo azul</translation>
    </message>
    <message>
        <source>orange quarter</source>
        <translation>cuarto naranja</translation>
    </message>
    <message>
        <source>orange rectangle</source>
        <translation>rectángulo naranja</translation>
    </message>
    <message>
        <source>the orange quarter</source>
        <translation>el cuarto naranja</translation>
    </message>
    <message>
        <source>the orange rectangle</source>
        <translation>el rectángulo naranja</translation>
    </message>
    <message>
        <source>turquoise quarter</source>
        <translation>cuarto turquesa</translation>
    </message>
    <message>
        <source>turquoise rectangle</source>
        <translation>rectángulo turquesa</translation>
    </message>
    <message>
        <source>the turquoise quarter</source>
        <translation>el cuarto turquesa</translation>
    </message>
    <message>
        <source>the turquoise rectangle</source>
        <translation>el rectángulo turquesa</translation>
    </message>
    <message>
        <source>green quarter</source>
        <translation>cuarto verde</translation>
    </message>
    <message>
        <source>green rectangle</source>
        <translation>rectángulo verde</translation>
    </message>
    <message>
        <source>the green quarter</source>
        <translation>el cuarto verde</translation>
    </message>
    <message>
        <source>the green rectangle</source>
        <translation>el rectángulo verde</translation>
    </message>
    <message>
        <source>red quarter</source>
        <translation>cuarto rojo</translation>
    </message>
    <message>
        <source>red rectangle</source>
        <translation>rectángulo rojo</translation>
    </message>
    <message>
        <source>the red quarter</source>
        <translation>el cuarto rojo</translation>
    </message>
    <message>
        <source>the red rectangle</source>
        <translation>el rectángulo rojo</translation>
    </message>
    <message>
        <source>pink quarter</source>
        <translation>cuarto rosa</translation>
    </message>
    <message>
        <source>pink rectangle</source>
        <translation>rectángulo rosa</translation>
    </message>
    <message>
        <source>the pink quarter</source>
        <translation>el cuarto rosa</translation>
    </message>
    <message>
        <source>the pink rectangle</source>
        <translation>el rectángulo rosa</translation>
    </message>
    <message>
        <source>coloured quarter</source>
        <translation>cuarto de color</translation>
    </message>
    <message>
        <source>coloured rectangle</source>
        <translation>rectángulo de color</translation>
    </message>
    <message>
        <source>the coloured quarter</source>
        <translation>el cuarto de color</translation>
    </message>
    <message>
        <source>the coloured rectangle</source>
        <translation>el rectángulo de color</translation>
    </message>
    <message>
        <source>, marked: %1</source>
        <translation>, marcada: %1</translation>
    </message>
    <message>
        <source>%1, digit %2, tray place %3</source>
        <translation>%1, dígito %2, bandeja, puesto %3</translation>
    </message>
</context>
<context>
    <name>Reading</name>
    <message>
        <source>Tessolo %1 board</source>
        <translation>Tessolo, tablero %1</translation>
    </message>
    <message>
        <source>%1. Empty</source>
        <translation>%1. Vacío</translation>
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
        <translation>Tessolo: mejores tiempos</translation>
    </message>
    <message>
        <source>Level %1</source>
        <translation>Nivel %1</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>Tessolo backdrop</source>
        <translation>Fondo de Tessolo</translation>
    </message>
    <message>
        <source>The Rules of Tessolo</source>
        <translation>Las reglas de Tessolo</translation>
    </message>
    <message>
        <source>Tessolo, the picture logic puzzle</source>
        <translation>Tessolo, el rompecabezas lógico de imágenes</translation>
    </message>
    <message>
        <source>Tessolo Games</source>
        <translation>Tessolo Games</translation>
    </message>
    <message>
        <source>Its solution</source>
        <translation>Su solución</translation>
    </message>
    <message>
        <source>Tessolo: choose a board</source>
        <translation>Tessolo: elige un tablero</translation>
    </message>
    <message>
        <source>Tessolo</source>
        <translation>Tessolo</translation>
    </message>
    <message>
        <source>A board of playing cards, one card being dragged in</source>
        <translation>Un tablero de naipes, con una carta arrastrándose dentro</translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>A puzzle on the %1x%1 Board</source>
        <translation>Un puzle del tablero %1x%1</translation>
    </message>
</context>
<context>
    <name>Saving</name>
    <message>
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message>
        <source>the game folder is gone</source>
        <translation>la carpeta del juego ya no existe</translation>
    </message>
    <message>
        <source>the folder may not be written</source>
        <translation>la carpeta es de solo lectura</translation>
    </message>
    <message>
        <source>the file&apos;s name is taken</source>
        <translation>el nombre está ocupado</translation>
    </message>
    <message>
        <source>Fastest times and options not kept: %1.</source>
        <translation>Mejores tiempos y opciones sin guardar: %1.</translation>
    </message>
    <message>
        <source>Options kept, fastest times not: %1.</source>
        <translation>Opciones guardadas, mejores tiempos no: %1.</translation>
    </message>
    <message>
        <source>Board options not kept: %1.</source>
        <translation>Opciones del tablero sin guardar: %1.</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>no</source>
        <translation>ningún</translation>
    </message>
    <message>
        <source>one</source>
        <translation>un</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dos</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tres</translation>
    </message>
    <message>
        <source>four</source>
        <translation>cuatro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinco</translation>
    </message>
    <message>
        <source>six</source>
        <translation>seis</translation>
    </message>
    <message>
        <source>seven</source>
        <translation>siete</translation>
    </message>
    <message>
        <source>eight</source>
        <translation>ocho</translation>
    </message>
    <message>
        <source>nine</source>
        <translation>nueve</translation>
    </message>
    <message>
        <source>ten</source>
        <translation>diez</translation>
    </message>
    <message>
        <source>eleven</source>
        <translation>once</translation>
    </message>
    <message>
        <source>twelve</source>
        <translation>doce</translation>
    </message>
    <message>
        <source>%1 lifted</source>
        <translation>%1: en la mano</translation>
    </message>
    <message>
        <source>%1 put back</source>
        <translation>%1: de vuelta a su sitio</translation>
    </message>
    <message>
        <source>%1 in row %2, column %3</source>
        <translation>%1 en la fila %2, columna %3</translation>
    </message>
    <message>
        <source>%1 sent home</source>
        <translation>%1: de vuelta a la bandeja</translation>
    </message>
    <message>
        <source>Row %1, column %2 is given</source>
        <translation>Fila %1, columna %2: casilla de salida</translation>
    </message>
    <message>
        <source>Nothing to lift here</source>
        <translation>Aquí no hay nada que levantar</translation>
    </message>
    <message>
        <source>Undone: %1</source>
        <translation>Deshecho: %1</translation>
    </message>
    <message>
        <source>Redone: %1</source>
        <translation>Rehecho: %1</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Nada que deshacer</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Nada que rehacer</translation>
    </message>
    <message>
        <source>Select a picture: %1 picture sets</source>
        <translation>Elige unas imágenes: %1 juegos de imágenes</translation>
    </message>
    <message>
        <source>Picture sets closed</source>
        <translation>Juegos de imágenes cerrados</translation>
    </message>
    <message>
        <source>New puzzle with %1</source>
        <translation>Nuevo puzle con %1</translation>
    </message>
    <message>
        <source>New puzzle: every piece not given is in the tray</source>
        <translation>Nuevo puzle: cada imagen que no es de salida está en la bandeja</translation>
    </message>
    <message>
        <source>Started again: every piece you placed is back in the tray</source>
        <translation>Otra vez: cada imagen que pusiste ha vuelto a la bandeja</translation>
    </message>
    <message>
        <source>The solution is shown</source>
        <translation>Se muestra la solución</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vacía</translation>
    </message>
    <message>
        <source>%1: %2; nothing missing</source>
        <translation>%1: %2; no falta nada</translation>
    </message>
    <message>
        <source>%1: %2; missing: %3</source>
        <translation>%1: %2; falta: %3</translation>
    </message>
    <message>
        <source>Row %1</source>
        <translation>Fila %1</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Columna %1</translation>
    </message>
    <message>
        <source>The diagonal from the top left</source>
        <translation>La diagonal desde arriba a la izquierda</translation>
    </message>
    <message>
        <source>The diagonal from the top right</source>
        <translation>La diagonal desde arriba a la derecha</translation>
    </message>
    <message>
        <source>Row %1, column %2 lies in no region but its row and column</source>
        <translation>Fila %1, columna %2: solo está en su fila y su columna</translation>
    </message>
    <message>
        <source>The cursor is in the tray: press Down to reach the grid</source>
        <translation>El cursor está en la bandeja: pulsa Abajo para ir a la cuadrícula</translation>
    </message>
    <message>
        <source>%1 on the clock; %2 board, level %3</source>
        <translation>%1 en el reloj; tablero %2, nivel %3</translation>
    </message>
    <message>
        <source>%1 board, level %2; the clock is off</source>
        <translation>Tablero %1, nivel %2; el reloj está apagado</translation>
    </message>
    <message numerus="yes">
        <source>%n second</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>second </source>
        <translation>segundo</translation>
    </message>
    <message>
        <source>third </source>
        <translation>tercer</translation>
    </message>
    <message>
        <source>fourth </source>
        <translation>cuarto</translation>
    </message>
    <message>
        <source>fifth </source>
        <translation>quinto</translation>
    </message>
    <message>
        <source>%1, fastest of %2 level %3: type your name</source>
        <translation>%1, mejor tiempo del %2 nivel %3: escribe tu nombre</translation>
    </message>
    <message>
        <source>%1, %2 fastest of %3 level %4: type your name</source>
        <translation>%1, %2 mejor tiempo del %3 nivel %4: escribe tu nombre</translation>
    </message>
    <message>
        <source>Fastest times of the %1 board</source>
        <translation>Mejores tiempos del tablero %1</translation>
    </message>
    <message>
        <source>Arrows move the cursor over the grid and the tray. Space or Return lifts a piece and drops it. Digits 1 to %1 put that picture into the cell; Delete sends the cell&apos;s piece home. Control Z undoes, Control Y redoes. R reads the row, C the column, G the region, T the clock and the level, K these keys. H gives a hint, asked again the reason, then the piece; Shift F10 or the Menu key opens the board menu. Tab reaches the commands; Escape leaves the board.</source>
        <translation>Las flechas mueven el cursor por la cuadrícula y la bandeja. Espacio o Intro levanta una imagen y la deja. Los números del 1 al %1 ponen esa imagen en la casilla; Suprimir devuelve la imagen de la casilla a la bandeja. Control Z deshace, Control Y rehace. R lee la fila, C la columna, G la zona, T el reloj y el nivel, K estas teclas. H da una pista, otra vez la razón, después la imagen; Mayúsculas F10 o la tecla Menú abre el menú del tablero. Tab llega a los botones; Escape sale del tablero.</translation>
    </message>
    <message numerus="yes">
        <source>%n time</source>
        <translation>
            <numerusform>%n tiempo</numerusform>
            <numerusform>%n tiempos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n times</source>
        <translation>
            <numerusform>%n tiempo</numerusform>
            <numerusform>%n tiempos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n place free</source>
        <translation>
            <numerusform>%n puesto libre</numerusform>
            <numerusform>%n puestos libres</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n places free</source>
        <translation>
            <numerusform>%n puesto libre</numerusform>
            <numerusform>%n puestos libres</numerusform>
        </translation>
    </message>
    <message>
        <source>Level %1: no times yet</source>
        <translation>Nivel %1: todavía no hay tiempos</translation>
    </message>
    <message>
        <source>Level %1: %2</source>
        <translation>Nivel %1: %2</translation>
    </message>
    <message>
        <source>Level %1: %2; %3</source>
        <translation>Nivel %1: %2; %3</translation>
    </message>
    <message>
        <source>R reads the times again</source>
        <translation>R vuelve a leer los tiempos</translation>
    </message>
    <message>
        <source>Your time is kept without a name</source>
        <translation>Tu tiempo se guarda sin nombre</translation>
    </message>
    <message>
        <source>Your name is kept: %1</source>
        <translation>Tu nombre se guarda: %1</translation>
    </message>
    <message>
        <source>No %1 left in the tray; Delete on a placed one sends it home</source>
        <translation>No queda ninguna imagen %1 en la bandeja; Supr en una colocada la devuelve</translation>
    </message>
    <message>
        <source>Left end of the tray</source>
        <translation>Extremo izquierdo de la bandeja</translation>
    </message>
    <message>
        <source>Right end of the tray</source>
        <translation>Extremo derecho de la bandeja</translation>
    </message>
    <message>
        <source>Top of the tray</source>
        <translation>Arriba de la bandeja</translation>
    </message>
    <message>
        <source>Bottom of the tray</source>
        <translation>Abajo de la bandeja</translation>
    </message>
    <message>
        <source>Left edge</source>
        <translation>Borde izquierdo</translation>
    </message>
    <message>
        <source>Right edge</source>
        <translation>Borde derecho</translation>
    </message>
    <message>
        <source>Top edge</source>
        <translation>Borde superior</translation>
    </message>
    <message>
        <source>Bottom edge</source>
        <translation>Borde inferior</translation>
    </message>
    <message>
        <source>The tray: %1 rows of %2</source>
        <translation>La bandeja: %1 filas de %2</translation>
    </message>
    <message>
        <source>The tray: rows of %1</source>
        <translation>La bandeja: filas de %1</translation>
    </message>
    <message>
        <source>Digits: %1</source>
        <translation>Dígitos: %1</translation>
    </message>
    <message>
        <source>G again reads the next region the cell is in.</source>
        <translation>G otra vez lee la siguiente región de la casilla.</translation>
    </message>
    <message>
        <source>An unfinished puzzle is kept: %1. The board menu continues it</source>
        <translation>Hay un puzle sin terminar guardado: %1. El menú del tablero lo continúa</translation>
    </message>
    <message>
        <source>Continued: %1</source>
        <translation>Continúa: %1</translation>
    </message>
    <message>
        <source>Going on</source>
        <translation>Seguimos</translation>
    </message>
    <message>
        <source>%1 marked in row %2, column %3</source>
        <translation>%1 marcada en la fila %2, columna %3</translation>
    </message>
    <message>
        <source>%1 unmarked in row %2, column %3</source>
        <translation>%1 ya no está marcada en la fila %2, columna %3</translation>
    </message>
    <message>
        <source>Every possible mark filled in</source>
        <translation>Todas las marcas posibles están puestas</translation>
    </message>
    <message>
        <source>Every mark cleared</source>
        <translation>Todas las marcas están borradas</translation>
    </message>
    <message>
        <source>Shift with a digit 1 to %1 marks that picture in the cell, or takes its mark away; with Pencil on in the board menu, the digit alone does.</source>
        <translation>Mayús con un dígito del 1 al %1 marca esa imagen en la casilla, o quita su marca; con Lápiz activado en el menú del tablero, basta el dígito solo.</translation>
    </message>
    <message>
        <source>%1, fastest of %2 %3 graded puzzles: type your name</source>
        <translation>%1, mejor tiempo del %2, dificultad «%3»: escribe tu nombre</translation>
    </message>
    <message>
        <source>%1, %2 fastest of %3 %4 graded puzzles: type your name</source>
        <translation>%1, %2 mejor tiempo del %3, dificultad «%4»: escribe tu nombre</translation>
    </message>
    <message>
        <source>%1: no times yet</source>
        <translation>%1: todavía no hay tiempos</translation>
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
        <translation>Mejores tiempos por dificultad del tablero %1</translation>
    </message>
    <message>
        <source>Page Down shows the graded puzzles&apos; times</source>
        <translation>Avance de página muestra los tiempos por dificultad</translation>
    </message>
    <message>
        <source>Page Up shows the levels&apos; times</source>
        <translation>Retroceso de página muestra los tiempos de los niveles</translation>
    </message>
</context>
</TS>
