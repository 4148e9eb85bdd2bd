<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>AppStream</name>
    <message>
        <source>Diagora</source>
        <extracomment>The game&apos;s name, as a software centre shows it.</extracomment>
        <translation>Diagora</translation>
    </message>
    <message>
        <source>Logic puzzles of Latin squares and diagonal clues</source>
        <extracomment>One line on the game, without a full stop at its end.</extracomment>
        <translation>Énigmes de logique sur des carrés latins et des indices en diagonale</translation>
    </message>
    <message>
        <source>Diagora is a logic game for one player. Fill an N x N grid (N = 4, 5 or 6) with the numbers 1 to N so that every row and every column holds each number once.</source>
        <extracomment>A paragraph of the description in a software centre.</extracomment>
        <translation>Diagora est un jeu de logique pour un joueur. Remplissez une grille de N x N cases (N = 4, 5 ou 6) avec les nombres de 1 à N, de sorte que chaque ligne et chaque colonne contienne chaque nombre une fois.</translation>
    </message>
    <message>
        <source>Circles on the grid points carry a number and an operator (+, -, *, ÷): applied to the two numbers of each diagonal through the point, the operator must give the circle&apos;s number. An &quot;e&quot; or &quot;o&quot; means that the four numbers around the point are all even, or all odd.</source>
        <extracomment>A paragraph of the description in a software centre.</extracomment>
        <translation>Des cercles sur les points de la grille portent un nombre et un opérateur (+, -, *, ÷)&#xa0;: appliqué aux deux nombres de chaque diagonale qui passe par le point, l&apos;opérateur doit donner le nombre du cercle. Un «&#xa0;e&#xa0;» (even) ou un «&#xa0;o&#xa0;» (odd) signifie que les quatre nombres autour du point sont tous pairs, ou tous impairs.</translation>
    </message>
    <message>
        <source>Every puzzle is made at random when you ask for it. Choose the size and one of five levels, and play with the mouse or the keyboard: pick a cell, write a number with the number buttons or the digit keys, and press &quot;Done&quot; to have your numbers judged. At levels 3 to 5 every puzzle has exactly one solution that reasoning finds.</source>
        <extracomment>A paragraph of the description in a software centre.</extracomment>
        <translation>Chaque grille est tirée au hasard quand vous la demandez. Choisissez la taille et l&apos;un des cinq niveaux, et jouez à la souris ou au clavier&#xa0;: choisissez une case, écrivez un nombre avec les boutons numérotés ou les touches numériques, et appuyez sur «&#xa0;Terminé&#xa0;» pour faire juger vos nombres. Aux niveaux 3 à 5, chaque grille a exactement une solution, que le raisonnement trouve.</translation>
    </message>
    <message>
        <source>Notes, undo and redo, hints that name a wrong number or the next step with its reason, and marked mistakes help along the way; a screen reader such as Orca tells every move and every change of the board.</source>
        <extracomment>A paragraph of the description in a software centre.</extracomment>
        <translation>Les notes, l&apos;annulation et le rétablissement, des indices qui désignent un nombre faux ou l&apos;étape suivante avec sa raison, et les erreurs marquées aident en chemin&#xa0;; un lecteur d&apos;écran comme Orca annonce chaque coup et chaque changement de la grille.</translation>
    </message>
    <message>
        <source>The Diagora developers</source>
        <extracomment>Who makes the game.</extracomment>
        <translation>Les développeurs de Diagora</translation>
    </message>
    <message>
        <source>The first release of Diagora:</source>
        <extracomment>A paragraph of the notes of the first release in a software centre.</extracomment>
        <translation>La première version de Diagora&#xa0;:</translation>
    </message>
    <message>
        <source>puzzles of 4 x 4, 5 x 5 and 6 x 6 cells on five levels, each made at random; at levels 3 to 5 with one solution that reasoning finds</source>
        <extracomment>An item of a list in the notes of the first release in a software centre.</extracomment>
        <translation>des grilles de 4 x 4, 5 x 5 et 6 x 6 cases sur cinq niveaux, chacune tirée au hasard&#xa0;; aux niveaux 3 à 5 avec une seule solution, que le raisonnement trouve</translation>
    </message>
    <message>
        <source>played with the mouse or entirely from the keyboard</source>
        <extracomment>An item of a list in the notes of the first release in a software centre.</extracomment>
        <translation>se joue à la souris ou entièrement au clavier</translation>
    </message>
    <message>
        <source>notes, undo and redo, hints and marked mistakes</source>
        <extracomment>An item of a list in the notes of the first release in a software centre.</extracomment>
        <translation>notes, annulation et rétablissement, indices et erreurs marquées</translation>
    </message>
    <message>
        <source>the numbers judged on request, and the solution shown after a wrong one</source>
        <extracomment>An item of a list in the notes of the first release in a software centre.</extracomment>
        <translation>les nombres jugés sur demande, et la solution montrée après une mauvaise</translation>
    </message>
    <message>
        <source>readable on light and dark desktops and on scaled displays</source>
        <extracomment>An item of a list in the notes of the first release in a software centre.</extracomment>
        <translation>lisible sur les bureaux clairs et sombres et sur les écrans mis à l&apos;échelle</translation>
    </message>
    <message>
        <source>every cell, circle and change told to a screen reader</source>
        <extracomment>An item of a list in the notes of the first release in a software centre.</extracomment>
        <translation>chaque case, chaque cercle et chaque changement annoncés à un lecteur d&apos;écran</translation>
    </message>
    <message>
        <source>Help &gt; How to play (F1): the rules, the keys, the levels and the aids</source>
        <extracomment>An item of a list in the notes of the first release in a software centre.</extracomment>
        <translation>Aide &gt; Comment jouer (F1)&#xa0;: les règles, les touches, les niveaux et les aides</translation>
    </message>
</context>
<context>
    <name>Board</name>
    <message>
        <source>%1, %2</source>
        <comment>items in a run</comment>
        <extracomment>Two items of a list read one after another without &quot;and&quot;: a cell&apos;s notes, the cells of a row, the circles round a cell.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>row(s) %1</source>
        <comment>lines</comment>
        <extracomment>Some rows of the board, named by their numbers: &quot;row 4&quot;, &quot;rows 2 and 5&quot;.</extracomment>
        <translation>
            <numerusform>la ligne %1</numerusform>
            <numerusform>les lignes %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>column(s) %1</source>
        <comment>lines</comment>
        <extracomment>Some columns of the board: &quot;column 4&quot;, &quot;columns 2 and 5&quot;.</extracomment>
        <translation>
            <numerusform>la colonne %1</numerusform>
            <numerusform>les colonnes %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>row %1, column(s) %2</source>
        <comment>cells of one row</comment>
        <extracomment>Cells of one row within a sentence: &quot;row 4, column 2&quot;, &quot;row 4, columns 2 and 3&quot;.</extracomment>
        <translation>
            <numerusform>ligne %1, colonne %2</numerusform>
            <numerusform>ligne %1, colonnes %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>column %1, row(s) %2</source>
        <comment>cells of one column</comment>
        <extracomment>Cells of one column within a sentence: &quot;column 5, rows 1 and 3&quot;.</extracomment>
        <translation>
            <numerusform>colonne %1, ligne %2</numerusform>
            <numerusform>colonne %1, lignes %2</numerusform>
        </translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>One cell within a sentence.</extracomment>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last of scattered cells</comment>
        <extracomment>Before the last of cells in several rows and columns: &quot;row 1, column 2; row 3, column 4 and row 6, column 6&quot;.</extracomment>
        <translation>%1 et %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>scattered cells</comment>
        <extracomment>Between cells in several rows and columns, each with a comma of its own.</extracomment>
        <translation>%1&#xa0;; %2</translation>
    </message>
    <message>
        <source>rows %1 and %2, columns %3 and %4</source>
        <extracomment>Where a circle stands: between two rows and two columns.</extracomment>
        <translation>les lignes %1 et %2, colonnes %3 et %4</translation>
    </message>
    <message>
        <source>upper left</source>
        <extracomment>Where a circle stands on a cell: &quot;circle sum 8 at upper left&quot;.</extracomment>
        <translation>en haut à gauche</translation>
    </message>
    <message>
        <source>upper right</source>
        <translation>en haut à droite</translation>
    </message>
    <message>
        <source>lower left</source>
        <translation>en bas à gauche</translation>
    </message>
    <message>
        <source>lower right</source>
        <translation>en bas à droite</translation>
    </message>
    <message>
        <source>%1, mistake</source>
        <extracomment>A cell&apos;s number that is marked as a mistake.</extracomment>
        <translation>%1, erreur</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>a cell</comment>
        <extracomment>What a cell holds: no number.</extracomment>
        <translation>vide</translation>
    </message>
    <message>
        <source>empty, notes %1</source>
        <extracomment>What a cell holds: no number, and the notes written into it (&quot;1, 3, 4&quot;).</extracomment>
        <translation>vide, notes %1</translation>
    </message>
    <message>
        <source>sum %1</source>
        <extracomment>A circle in words, for a screen reader: &quot;+&quot; with its number.</extracomment>
        <translation>somme %1</translation>
    </message>
    <message>
        <source>difference %1</source>
        <extracomment>A circle &quot;-&quot; with its number.</extracomment>
        <translation>différence %1</translation>
    </message>
    <message>
        <source>product %1</source>
        <extracomment>A circle &quot;*&quot; with its number.</extracomment>
        <translation>produit %1</translation>
    </message>
    <message>
        <source>quotient %1</source>
        <extracomment>A circle &quot;÷&quot; with its number.</extracomment>
        <translation>quotient %1</translation>
    </message>
    <message>
        <source>all even</source>
        <extracomment>The circle &quot;e&quot;: its four numbers are even.</extracomment>
        <translation>tous pairs</translation>
    </message>
    <message>
        <source>all odd</source>
        <extracomment>The circle &quot;o&quot;: its four numbers are odd.</extracomment>
        <translation>tous impairs</translation>
    </message>
    <message>
        <source>Sum %1: on both diagonals the two numbers add up to %1.</source>
        <extracomment>A circle&apos;s rule, where the pointer rests on it and for a screen reader.</extracomment>
        <translation>Somme %1&#xa0;: sur les deux diagonales, les deux nombres additionnés font %1.</translation>
    </message>
    <message>
        <source>Difference %1: on both diagonals the larger number is %1 more than the smaller one.</source>
        <translation>Différence %1&#xa0;: sur les deux diagonales, le plus grand nombre dépasse le plus petit de %1.</translation>
    </message>
    <message>
        <source>Product %1: on both diagonals the two numbers multiplied give %1.</source>
        <translation>Produit %1&#xa0;: sur les deux diagonales, les deux nombres multipliés font %1.</translation>
    </message>
    <message>
        <source>Quotient %1: on both diagonals the left number divided by the right one is %1.</source>
        <translation>Quotient %1&#xa0;: sur les deux diagonales, le nombre de gauche divisé par celui de droite fait %1.</translation>
    </message>
    <message>
        <source>All even: the four numbers round it are all even.</source>
        <translation>Tous pairs&#xa0;: les quatre nombres autour du cercle sont tous pairs.</translation>
    </message>
    <message>
        <source>All odd: the four numbers round it are all odd.</source>
        <translation>Tous impairs&#xa0;: les quatre nombres autour du cercle sont tous impairs.</translation>
    </message>
    <message>
        <source>circle %1 at %2</source>
        <extracomment>A circle at a corner of a cell: its words (&quot;sum 8&quot;) and the corner (&quot;upper right&quot;).</extracomment>
        <translation>cercle %1 %2</translation>
    </message>
    <message>
        <source>Row %1, column %2, %3, selected</source>
        <extracomment>A cell as a screen reader names it: its row, column and content; the red one is &quot;selected&quot;.</extracomment>
        <translation>Ligne %1, colonne %2, %3, sélectionnée</translation>
    </message>
    <message>
        <source>Row %1, column %2, %3</source>
        <translation>Ligne %1, colonne %2, %3</translation>
    </message>
    <message>
        <source>%1, between rows %2 and %3, columns %4 and %5, broken.</source>
        <extracomment>A circle as a screen reader names it: its words (&quot;sum 5&quot;) and where it stands.</extracomment>
        <translation>%1, entre les lignes %2 et %3, colonnes %4 et %5, non respecté.</translation>
    </message>
    <message>
        <source>%1, between rows %2 and %3, columns %4 and %5.</source>
        <translation>%1, entre les lignes %2 et %3, colonnes %4 et %5.</translation>
    </message>
    <message numerus="yes">
        <source>Diagora board, %1 by %1, %n circle(s)</source>
        <extracomment>The board as a screen reader names it: its size and how many circles it has.</extracomment>
        <translation>
            <numerusform>Grille Diagora, %1 sur %1, %n cercle</numerusform>
            <numerusform>Grille Diagora, %1 sur %1, %n cercles</numerusform>
        </translation>
    </message>
    <message>
        <source>Main menu</source>
        <extracomment>The menu bar, as a screen reader names it.</extracomment>
        <translation>Menu principal</translation>
    </message>
    <message>
        <source>notes %1</source>
        <comment>a cell of a line</comment>
        <extracomment>A cell among the cells of a row or column read in turn: no number, the notes written into it (&quot;1 and 6&quot;).</extracomment>
        <translation>notes %1</translation>
    </message>
    <message>
        <source>rows %1, columns %2</source>
        <comment>cells where rows and columns cross</comment>
        <extracomment>Every cell where some rows and some columns cross, within a sentence: &quot;rows 2 and 3, columns 3 and 4&quot;.</extracomment>
        <translation>lignes %1, colonnes %2</translation>
    </message>
</context>
<context>
    <name>Check</name>
    <message>
        <source>No cell is empty.</source>
        <extracomment>Puzzle &gt; Check, first: how many cells are empty.</extracomment>
        <translation>Aucune case n&apos;est vide.</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s) are empty.</source>
        <translation>
            <numerusform>%n case est vide.</numerusform>
            <numerusform>%n cases sont vides.</numerusform>
        </translation>
    </message>
    <message>
        <source>Every cell is filled and all of it fits the rules: press &quot;Done&quot; to have the numbers judged.</source>
        <translation>Toutes les cases sont remplies et tout respecte les règles&#xa0;: appuyez sur «&#xa0;Terminé&#xa0;» pour faire juger les nombres.</translation>
    </message>
    <message>
        <source>All that is written fits the rules.</source>
        <extracomment>After the empty cells, when nothing written breaks a rule.</extracomment>
        <translation>Tout ce qui est écrit respecte les règles.</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3 is larger than %4.</source>
        <extracomment>A number above the board&apos;s size (%4).</extracomment>
        <translation>Ligne %1, colonne %2&#xa0;: %3 est plus grand que %4.</translation>
    </message>
    <message>
        <source>Row %1 holds %2 more than once.</source>
        <translation>La ligne %1 contient le %2 plus d&apos;une fois.</translation>
    </message>
    <message>
        <source>Column %1 holds %2 more than once.</source>
        <translation>La colonne %1 contient le %2 plus d&apos;une fois.</translation>
    </message>
    <message>
        <source>The circle %1, between rows %2 and %3, columns %4 and %5, does not hold.</source>
        <extracomment>A circle that the numbers round it break: its words (&quot;sum 8&quot;) and its place.</extracomment>
        <translation>Le cercle %1, entre les lignes %2 et %3, colonnes %4 et %5, n&apos;est pas respecté.</translation>
    </message>
    <message>
        <source>Puzzle &gt; Undo (%1) opens the board again.</source>
        <extracomment>Below the verdict of a wrong &quot;Done&quot;, after what was found: %1 is the key of Puzzle &gt; Undo, &quot;Ctrl+Z&quot;.</extracomment>
        <translation>Grille &gt; Annuler (%1) rouvre la grille.</translation>
    </message>
</context>
<context>
    <name>Codes</name>
    <message>
        <source>Character %1 is &quot;%2&quot;, but a puzzle code begins with the letter D.</source>
        <extracomment>%1 is where a character stands in the code, counted from 1 (blanks and dashes included), %2 the character; here the first one that is not a blank or a dash.</extracomment>
        <translation>Le caractère %1 est «&#xa0;%2&#xa0;», mais un code de grille commence par la lettre D.</translation>
    </message>
    <message>
        <source>The code ends after its D: the version of the code, 1, should follow.</source>
        <extracomment>A code that stops after its first letter, &quot;D&quot;.</extracomment>
        <translation>Le code s&apos;arrête après son D&#xa0;: la version du code, 1, devrait suivre.</translation>
    </message>
    <message>
        <source>Character %1 is &quot;%2&quot;, but the version of the code, 1, should follow its D.</source>
        <translation>Le caractère %1 est «&#xa0;%2&#xa0;», mais la version du code, 1, devrait suivre son D.</translation>
    </message>
    <message>
        <source>The code ends before the size of the board: 4, 5 or 6 should follow D1.</source>
        <translation>Le code s&apos;arrête avant la taille de la grille&#xa0;: 4, 5 ou 6 devrait suivre D1.</translation>
    </message>
    <message>
        <source>Character %1 is &quot;%2&quot;, but the size of the board, 4, 5 or 6, should stand there.</source>
        <translation>Le caractère %1 est «&#xa0;%2&#xa0;», mais la taille de la grille, 4, 5 ou 6, devrait se trouver là.</translation>
    </message>
    <message>
        <source>The code ends before the level: 1 to %1 should follow the size.</source>
        <extracomment>%1 is the board&apos;s highest level, 4 or 5.</extracomment>
        <translation>Le code s&apos;arrête avant le niveau&#xa0;: 1 à %1 devrait suivre la taille.</translation>
    </message>
    <message>
        <source>Character %1 is &quot;%2&quot;, but the level, 1 to %3, should follow the size.</source>
        <extracomment>%3 is the board&apos;s highest level, 4 or 5.</extracomment>
        <translation>Le caractère %1 est «&#xa0;%2&#xa0;», mais le niveau, 1 à %3, devrait suivre la taille.</translation>
    </message>
    <message>
        <source>Character %1 is &quot;%2&quot;, but a circle should begin there, with the letter of its column, A to %3.</source>
        <extracomment>Where a circle should begin: %3 is the letter of the board&apos;s last column of circles (&quot;E&quot; on a 6 x 6 board).</extracomment>
        <translation>Le caractère %1 est «&#xa0;%2&#xa0;», mais un cercle devrait commencer là, par la lettre de sa colonne, A à %3.</translation>
    </message>
    <message>
        <source>The code ends after a column letter: the circle&apos;s row, 1 to %1, should follow.</source>
        <extracomment>%1 is the board&apos;s last row of circles, its size less one.</extracomment>
        <translation>Le code s&apos;arrête après une lettre de colonne&#xa0;: la ligne du cercle, 1 à %1, devrait suivre.</translation>
    </message>
    <message>
        <source>Character %1 is &quot;%2&quot;, but the circle&apos;s row, 1 to %3, should follow its column letter.</source>
        <extracomment>%3 is the board&apos;s last row of circles, its size less one.</extracomment>
        <translation>Le caractère %1 est «&#xa0;%2&#xa0;», mais la ligne du cercle, 1 à %3, devrait suivre sa lettre de colonne.</translation>
    </message>
    <message>
        <source>The code ends before the kind of its last circle: A (sum), S (difference), M (product), D (quotient), E (all even) or O (all odd).</source>
        <extracomment>The letters of the kinds of circle stay as they are in every language.</extracomment>
        <translation>Le code s&apos;arrête avant le type de son dernier cercle&#xa0;: A (somme), S (différence), M (produit), D (quotient), E (tous pairs) ou O (tous impairs).</translation>
    </message>
    <message>
        <source>Character %1 is &quot;%2&quot;, but the circle&apos;s kind should stand there: A (sum), S (difference), M (product), D (quotient), E (all even) or O (all odd).</source>
        <extracomment>The letters of the kinds of circle stay as they are in every language.</extracomment>
        <translation>Le caractère %1 est «&#xa0;%2&#xa0;», mais le type du cercle devrait se trouver là&#xa0;: A (somme), S (différence), M (produit), D (quotient), E (tous pairs) ou O (tous impairs).</translation>
    </message>
    <message>
        <source>The code ends before the number of its last circle.</source>
        <translation>Le code s&apos;arrête avant le nombre de son dernier cercle.</translation>
    </message>
    <message>
        <source>Character %1 is &quot;%2&quot;, but the circle&apos;s number should follow its kind.</source>
        <translation>Le caractère %1 est «&#xa0;%2&#xa0;», mais le nombre du cercle devrait suivre son type.</translation>
    </message>
    <message>
        <source>Character %1: the sum %2 at %3 cannot be, as two numbers of 1 to %4 add up to %5 to %6.</source>
        <extracomment>%1 the place of the circle in the code, %2 its number, %3 its point (&quot;B3&quot;), %4 the board&apos;s size, %5 and %6 the sums that the board allows.</extracomment>
        <translation>Caractère %1&#xa0;: la somme %2 en %3 est impossible, car deux nombres de 1 à %4 font ensemble de %5 à %6.</translation>
    </message>
    <message>
        <source>Character %1: the difference %2 at %3 cannot be, as two numbers of 1 to %4 differ by %5 to %6.</source>
        <translation>Caractère %1&#xa0;: la différence %2 en %3 est impossible, car deux nombres de 1 à %4 diffèrent de %5 à %6.</translation>
    </message>
    <message>
        <source>Character %1: the product %2 at %3 cannot be, as two numbers of 1 to %4 multiply to %5 to %6.</source>
        <translation>Caractère %1&#xa0;: le produit %2 en %3 est impossible, car deux nombres de 1 à %4 multipliés font de %5 à %6.</translation>
    </message>
    <message>
        <source>Character %1: the quotient %2 at %3 cannot be, as one number of 1 to %4 divided by another gives %5 to %6.</source>
        <translation>Caractère %1&#xa0;: le quotient %2 en %3 est impossible, car un nombre de 1 à %4 divisé par un autre donne de %5 à %6.</translation>
    </message>
    <message>
        <source>The code is empty: a puzzle code begins with D1, as in D1-6-5-A1S2-B3A7.</source>
        <extracomment>A code of nothing but blanks; the example code stays as it is.</extracomment>
        <translation>Le code est vide&#xa0;: un code de grille commence par D1, comme dans D1-6-5-A1S2-B3A7.</translation>
    </message>
    <message>
        <source>Character %1: this game reads version 1 of the puzzle code, not version %2.</source>
        <translation>Caractère %1&#xa0;: ce jeu lit la version 1 du code de grille, pas la version %2.</translation>
    </message>
    <message>
        <source>Character %1: the size is %2, but a board is 4, 5 or 6 cells wide.</source>
        <translation>Caractère %1&#xa0;: la taille est %2, mais une grille a 4, 5 ou 6 cases de côté.</translation>
    </message>
    <message>
        <source>Character %1: the level is %2, but a %3 x %3 board has levels 1 to %4.</source>
        <extracomment>%3 the board&apos;s size, %4 its highest level.</extracomment>
        <translation>Caractère %1&#xa0;: le niveau est %2, mais une grille de %3 x %3 a les niveaux 1 à %4.</translation>
    </message>
    <message>
        <source>Character %1: %2 is no point of a %3 x %3 board, whose circles stand at A1 to %4.</source>
        <extracomment>%2 the point as the code names it (&quot;F2&quot;), %4 the board&apos;s last point (&quot;E5&quot;).</extracomment>
        <translation>Caractère %1&#xa0;: %2 n&apos;est pas un point d&apos;une grille de %3 x %3, dont les cercles se trouvent de A1 à %4.</translation>
    </message>
    <message>
        <source>Character %1: %2 has a circle already, and a point holds one circle at most.</source>
        <translation>Caractère %1&#xa0;: %2 a déjà un cercle, et un point porte au plus un cercle.</translation>
    </message>
    <message>
        <source>No filling of the board fits all the circles of this code, so it names no puzzle.</source>
        <translation>Aucun remplissage de la grille ne convient à tous les cercles de ce code, il ne désigne donc aucune grille.</translation>
    </message>
    <message>
        <source>The circles of this code allow more than one filling, but a puzzle of level %1 has exactly one: with level 1 or 2 the code names a puzzle.</source>
        <extracomment>Levels 3 to 5 promise one filling; levels 1 and 2 take any number of them.</extracomment>
        <translation>Les cercles de ce code permettent plus d&apos;un remplissage, mais une grille de niveau %1 en a exactement un&#xa0;: avec le niveau 1 ou 2, le code désigne une grille.</translation>
    </message>
</context>
<context>
    <name>DesktopEntry</name>
    <message>
        <source>Diagora</source>
        <extracomment>Name: The game&apos;s name, as the desktop&apos;s menu lists it.</extracomment>
        <translation>Diagora</translation>
    </message>
    <message>
        <source>Logic Puzzle</source>
        <extracomment>GenericName: What kind of program it is, as the desktop&apos;s menu shows it.</extracomment>
        <translation>Jeu de logique</translation>
    </message>
    <message>
        <source>Fill the grid with numbers so that every diagonal clue holds</source>
        <extracomment>Comment: One line on the game, where the pointer rests on it in the menu.</extracomment>
        <translation>Remplissez la grille de nombres pour que chaque indice diagonal soit respecté</translation>
    </message>
    <message>
        <source>puzzle;logic;numbers;grid;latin square;diagonal;</source>
        <extracomment>Keywords: Words that the desktop&apos;s search finds the game by: each ends with a semicolon, the last one too.</extracomment>
        <translation>énigme;logique;nombres;grille;carré latin;diagonale;casse-tête;</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>Row %1, column %2 can be %3: the puzzle allows more than one solution here.</source>
        <translation>En ligne %1, colonne %2, un %3 convient&#xa0;: la grille admet ici plus d&apos;une solution.</translation>
    </message>
    <message>
        <source>Row %1, column %2 must be %3: no other number there leads to a solution.</source>
        <translation>En ligne %1, colonne %2, il faut un %3&#xa0;: aucun autre nombre n&apos;y mène à une solution.</translation>
    </message>
    <message>
        <source>Every cell holds a number that fits: press &quot;Done&quot; to have them judged.</source>
        <translation>Chaque case contient un nombre qui convient&#xa0;: appuyez sur «&#xa0;Terminé&#xa0;» pour les faire juger.</translation>
    </message>
    <message>
        <source>No filling of the board satisfies all its circles: this puzzle has no solution.</source>
        <translation>Aucun remplissage de la grille ne respecte tous ses cercles&#xa0;: cette grille n&apos;a pas de solution.</translation>
    </message>
    <message>
        <source>No sure hint could be found in good time for these numbers: try clearing some of them.</source>
        <translation>Aucun indice sûr n&apos;a pu être trouvé à temps pour ces nombres&#xa0;: essayez d&apos;en effacer quelques-uns.</translation>
    </message>
    <message>
        <source>Look at %10: only one number is left for it.</source>
        <extracomment>Where to look for a cell (%10) with one number left.</extracomment>
        <translation>Regardez la case en %10&#xa0;: il ne lui reste qu&apos;un nombre possible.</translation>
    </message>
    <message>
        <source>Only %12 is left for %10, so it must be %12.</source>
        <extracomment>The cell (%10) has one number (%12) left.</extracomment>
        <translation>Seul le %12 reste possible en %10, il faut donc y mettre le %12.</translation>
    </message>
    <message>
        <source>Look at %5: %12 has only one place left there.</source>
        <extracomment>Where to look for a number (%12) with one place left in a row or column (%5).</extracomment>
        <translation>Regardez %5&#xa0;: il n&apos;y reste qu&apos;une place pour le %12.</translation>
    </message>
    <message>
        <source>%12 has no other place in %5, so %10 must be %12.</source>
        <extracomment>The number (%12) has one place left in a line (%5), the cell %10.</extracomment>
        <translation>Le %12 n&apos;a pas d&apos;autre place dans %5, il va donc en %10.</translation>
    </message>
    <message>
        <source>Look at the circle %1 between %2.</source>
        <extracomment>Where to look: a circle (%1, &quot;5/+&quot;) and where it stands (%2, &quot;rows 2 and 3, columns 3 and 4&quot;).</extracomment>
        <translation>Regardez le cercle %1 entre %2.</translation>
    </message>
    <message>
        <source>Its diagonals leave %10 only %11.</source>
        <extracomment>What the circle&apos;s diagonals leave some of its cells (%10): only the numbers %11.</extracomment>
        <translation>Ses diagonales ne laissent que %11 en %10.</translation>
    </message>
    <message>
        <source>Its diagonals rule out %11 in %10.</source>
        <extracomment>The numbers (%11) that the circle&apos;s diagonals rule out in some of its cells (%10).</extracomment>
        <translation>Ses diagonales excluent %11 en %10.</translation>
    </message>
    <message>
        <source>Look at %5: two of its cells can hold only the same two numbers.</source>
        <extracomment>Where to look: a row or column (%5).</extracomment>
        <translation>Regardez %5&#xa0;: deux de ses cases ne peuvent contenir que les deux mêmes nombres.</translation>
    </message>
    <message>
        <source>The pair %7 in %6 leaves %10 only %11.</source>
        <extracomment>Two cells of a line (%6) that hold only the numbers %7 between them leave other cells (%10) only %11.</extracomment>
        <translation>La paire %7 en %6 ne laisse que %11 en %10.</translation>
    </message>
    <message>
        <source>The pair %7 in %6 rules out %11 in %10.</source>
        <translation>La paire %7 en %6 exclut %11 en %10.</translation>
    </message>
    <message>
        <source>Look at %5: two numbers fit only the same two cells there.</source>
        <translation>Regardez %5&#xa0;: deux nombres n&apos;y vont que dans les deux mêmes cases.</translation>
    </message>
    <message>
        <source>In %5, %7 fit only %9, which leaves %10 only %11.</source>
        <extracomment>Two numbers (%7) that fit only two cells of a line (%5), in the lines that cross it there (%9).</extracomment>
        <translation>Dans %5, %7 ne vont que dans %9, ce qui ne laisse que %11 en %10.</translation>
    </message>
    <message>
        <source>In %5, %7 fit only %9, which rules out %11 in %10.</source>
        <translation>Dans %5, %7 ne vont que dans %9, ce qui exclut %11 en %10.</translation>
    </message>
    <message>
        <source>Look at the four cells round the circle %1 between %2.</source>
        <extracomment>Where to look: the four cells round a circle (%1) and where it stands (%2).</extracomment>
        <translation>Regardez les quatre cases autour du cercle %1 entre %2.</translation>
    </message>
    <message>
        <source>Taken together, they leave %10 only %11.</source>
        <extracomment>What the four cells taken together leave some of them (%10).</extracomment>
        <translation>Leur combinaison ne laisse que %11 en %10.</translation>
    </message>
    <message>
        <source>Taken together, they rule out %11 in %10.</source>
        <translation>Leur combinaison exclut %11 en %10.</translation>
    </message>
    <message>
        <source>Look at %5: three of its cells can hold only three numbers between them.</source>
        <translation>Regardez %5&#xa0;: trois de ses cases ne peuvent contenir à elles trois que trois nombres.</translation>
    </message>
    <message>
        <source>The triple %7 in %6 leaves %10 only %11.</source>
        <extracomment>Three cells of a line (%6) that hold only the numbers %7 between them.</extracomment>
        <translation>Le triplet %7 en %6 ne laisse que %11 en %10.</translation>
    </message>
    <message>
        <source>The triple %7 in %6 rules out %11 in %10.</source>
        <translation>Le triplet %7 en %6 exclut %11 en %10.</translation>
    </message>
    <message>
        <source>Look at the places of %7 in %8: they lie in %9 alone.</source>
        <extracomment>Where to look: the places of a number (%7) in some rows or columns (%8), which lie in as many lines across (%9).</extracomment>
        <translation>Regardez les places du %7 dans %8&#xa0;: elles se trouvent seulement dans %9.</translation>
    </message>
    <message>
        <source>In %8, %7 fits only %9, which leaves %10 only %11.</source>
        <extracomment>A number (%7) whose places in some lines (%8) lie in as many crossing lines (%9).</extracomment>
        <translation>Dans %8, le %7 ne va que dans %9, ce qui ne laisse que %11 en %10.</translation>
    </message>
    <message>
        <source>In %8, %7 fits only %9, which rules out %11 in %10.</source>
        <translation>Dans %8, le %7 ne va que dans %9, ce qui exclut %11 en %10.</translation>
    </message>
    <message>
        <source>Look at the circle %1 between %2 with its rows and columns.</source>
        <extracomment>Where to look: a circle (%1, where it stands %2) with its two rows and two columns.</extracomment>
        <translation>Regardez le cercle %1 entre %2 avec ses lignes et ses colonnes.</translation>
    </message>
    <message>
        <source>Keeping a place for every number in its rows and columns, it leaves %10 only %11.</source>
        <extracomment>What the circle leaves some of its cells (%10) so that its rows and columns keep a place for every number.</extracomment>
        <translation>Pour garder une place à chaque nombre dans ses lignes et ses colonnes, il ne laisse que %11 en %10.</translation>
    </message>
    <message>
        <source>Keeping a place for every number in its rows and columns, it rules out %11 in %10.</source>
        <translation>Pour garder une place à chaque nombre dans ses lignes et ses colonnes, il exclut %11 en %10.</translation>
    </message>
    <message>
        <source>Look at the circles %1 between %2 and %3 between %4 together.</source>
        <extracomment>Where to look: two circles (%1 and %3, where they stand %2 and %4), taken together.</extracomment>
        <translation>Regardez ensemble le cercle %1 entre %2 et le cercle %3 entre %4.</translation>
    </message>
    <message>
        <source>Only the numbers 1 to %1 go into this board.</source>
        <extracomment>Why a number cannot stay: it is larger than the board (%1 is its size).</extracomment>
        <translation>Seuls les nombres de 1 à %1 vont dans cette grille.</translation>
    </message>
    <message>
        <source>Row %1 holds %2 twice, in %3.</source>
        <extracomment>Why a number (%2) cannot stay: it stands twice in a row (%1), in two columns (%3).</extracomment>
        <translation>La ligne %1 contient deux fois le %2, dans %3.</translation>
    </message>
    <message>
        <source>Column %1 holds %2 twice, in %3.</source>
        <extracomment>Why a number (%2) cannot stay: it stands twice in a column (%1).</extracomment>
        <translation>La colonne %1 contient deux fois le %2, dans %3.</translation>
    </message>
    <message>
        <source>With the %1 in %2 on its diagonal, the circle %3 between %4 does not hold.</source>
        <extracomment>Why a number cannot stay: with the number (%1) in the cell (%2) on its diagonal, a circle (%3, where it stands %4) does not hold.</extracomment>
        <translation>Avec le %1 en %2 sur sa diagonale, le cercle %3 entre %4 n&apos;est pas respecté.</translation>
    </message>
    <message>
        <source>The circle %1 between %2 takes only even numbers.</source>
        <extracomment>Why a number cannot stay at a corner of the circle &quot;e&quot; (%1, where it stands %2).</extracomment>
        <translation>Le cercle %1 entre %2 n&apos;accepte que des nombres pairs.</translation>
    </message>
    <message>
        <source>The circle %1 between %2 takes only odd numbers.</source>
        <translation>Le cercle %1 entre %2 n&apos;accepte que des nombres impairs.</translation>
    </message>
    <message>
        <source>No number on its diagonal makes the circle %1 between %2 hold.</source>
        <extracomment>Why a number cannot stay at a corner of a circle (%1, where it stands %2): no number makes its diagonal give the circle&apos;s number.</extracomment>
        <translation>Aucun nombre sur sa diagonale ne permet de respecter le cercle %1 entre %2.</translation>
    </message>
    <message>
        <source>It leads to a dead end: reasoning from the numbers leaves %1 no number.</source>
        <extracomment>Why a number cannot stay: reasoning from the numbers on the board leaves a cell (%1) no number.</extracomment>
        <translation>Cela mène à une impasse&#xa0;: en raisonnant à partir des nombres, il ne reste aucun nombre en %1.</translation>
    </message>
    <message>
        <source>It leads to a dead end: reasoning from the numbers leaves %1 no place in %2.</source>
        <extracomment>Why a number cannot stay: reasoning from the numbers leaves a number (%1) no place in a row or column (%2).</extracomment>
        <translation>Cela mène à une impasse&#xa0;: en raisonnant à partir des nombres, le %1 n&apos;a plus de place dans %2.</translation>
    </message>
    <message>
        <source>It leads to a dead end: reasoning from the numbers leaves the circle %1 between %2 no numbers that satisfy it.</source>
        <extracomment>Why a number cannot stay: reasoning from the numbers leaves a circle (%1, where it stands %2) no numbers round it that satisfy it.</extracomment>
        <translation>Cela mène à une impasse&#xa0;: en raisonnant à partir des nombres, il ne reste au cercle %1 entre %2 aucun nombre qui le respecte.</translation>
    </message>
    <message>
        <source>No solution keeps it together with the other numbers.</source>
        <translation>Aucune solution ne le garde avec les autres nombres.</translation>
    </message>
    <message>
        <source>With the numbers on the board, no solution has any of them there.</source>
        <extracomment>Why notes are a mistake: no solution has any of them in their cell.</extracomment>
        <translation>Avec les nombres de la grille, aucune solution n&apos;a l&apos;une d&apos;elles dans cette case.</translation>
    </message>
    <message>
        <source>With the numbers and the other notes, no solution has any of them there.</source>
        <translation>Avec les nombres et les autres notes, aucune solution n&apos;a l&apos;une d&apos;elles dans cette case.</translation>
    </message>
    <message>
        <source>With the numbers and the notes of the cells before it, no solution has any of them there.</source>
        <extracomment>&quot;Before it&quot;: in reading order, row by row.</extracomment>
        <translation>Avec les nombres et les notes des cases qui la précèdent, aucune solution n&apos;a l&apos;une d&apos;elles dans cette case.</translation>
    </message>
    <message>
        <source>Row %1, column %2: the %3 there cannot stay.</source>
        <extracomment>The first stage of a hint on a wrong number (%3) in a cell.</extracomment>
        <translation>Ligne %1, colonne %2&#xa0;: le %3 ne peut pas rester là.</translation>
    </message>
    <message>
        <source>Row %1, column %2: the notes %3 there are a mistake.</source>
        <extracomment>The first stage of a hint on wrong notes (%3, &quot;1 and 4&quot;) in a cell.</extracomment>
        <translation>Ligne %1, colonne %2&#xa0;: les notes %3 de cette case sont une erreur.</translation>
    </message>
    <message>
        <source>The %3 in row %1, column %2 is cleared.</source>
        <extracomment>The last stage of a hint: the wrong number (%3) taken out of its cell.</extracomment>
        <translation>Le %3 en ligne %1, colonne %2 est effacé.</translation>
    </message>
    <message>
        <source>The notes in row %1, column %2 are cleared.</source>
        <translation>Les notes en ligne %1, colonne %2 sont effacées.</translation>
    </message>
    <message>
        <source>The notes in %1 now hold the numbers still possible there.</source>
        <extracomment>The last stage of a hint: the notes of some cells (%1) left the numbers the step did not rule out.</extracomment>
        <translation>Les notes en %1 contiennent maintenant les nombres qui y restent possibles.</translation>
    </message>
    <message>
        <source>Row %1, column %2 now holds %3.</source>
        <extracomment>The last stage of a hint: its number (%3) written into its cell.</extracomment>
        <translation>La case en ligne %1, colonne %2 contient maintenant le %3.</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>How to play</source>
        <extracomment>A heading of the help. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>Fill the N x N grid (N = 4, 5 or 6) with the numbers 1 to N so that every row and every column holds each number exactly once, and every circle on the board holds.</source>
        <extracomment>How to play: a paragraph. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Remplissez la grille de N x N cases (N = 4, 5 ou 6) avec les nombres de 1 à N, de sorte que chaque ligne et chaque colonne contienne chaque nombre exactement une fois et que chaque cercle de la grille soit respecté.</translation>
    </message>
    <message>
        <source>The circles</source>
        <extracomment>A heading of the help. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Les cercles</translation>
    </message>
    <message>
        <source>A circle stands on a point where four cells meet. Its two diagonals are the upper left with the lower right cell, and the upper right with the lower left cell. A circle such as 5/+ shows a number and an operator: the operator, applied to the two numbers of each diagonal, gives the circle&apos;s number on both of them. In the examples the four cells round the circle are written as the upper row, then the lower row.</source>
        <extracomment>The circles: a paragraph. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Un cercle se trouve sur un point où quatre cases se rencontrent. Ses deux diagonales relient la case en haut à gauche à celle en bas à droite, et la case en haut à droite à celle en bas à gauche. Un cercle comme 5/+ montre un nombre et un opérateur&#xa0;: appliqué aux deux nombres de chaque diagonale, l&apos;opérateur donne sur les deux le nombre du cercle. Dans les exemples, les quatre cases autour du cercle sont écrites rangée du haut, puis rangée du bas.</translation>
    </message>
    <message>
        <source>Circle</source>
        <extracomment>The circles: a heading of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>What both diagonals give</source>
        <extracomment>The circles: a heading of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Ce que donnent les deux diagonales</translation>
    </message>
    <message>
        <source>Example cells</source>
        <extracomment>The circles: a heading of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Cases d&apos;exemple</translation>
    </message>
    <message>
        <source>Because</source>
        <extracomment>The circles: a heading of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Car</translation>
    </message>
    <message>
        <source>the sum of their numbers</source>
        <extracomment>The circles: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>la somme de leurs nombres</translation>
    </message>
    <message>
        <source>1 2, then 3 4</source>
        <extracomment>The circles: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>1 2, puis 3 4</translation>
    </message>
    <message>
        <source>1 + 4 = 5 and 2 + 3 = 5</source>
        <extracomment>The circles: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>1 + 4 = 5 et 2 + 3 = 5</translation>
    </message>
    <message>
        <source>the difference, the larger number minus the smaller</source>
        <extracomment>The circles: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>la différence, le plus grand nombre moins le plus petit</translation>
    </message>
    <message>
        <source>1 2, then 4 3</source>
        <extracomment>The circles: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>1 2, puis 4 3</translation>
    </message>
    <message>
        <source>3 - 1 = 2 and 4 - 2 = 2</source>
        <extracomment>The circles: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>3 - 1 = 2 et 4 - 2 = 2</translation>
    </message>
    <message>
        <source>the product</source>
        <extracomment>The circles: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>le produit</translation>
    </message>
    <message>
        <source>1 3, then 2 6</source>
        <extracomment>The circles: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>1 3, puis 2 6</translation>
    </message>
    <message>
        <source>1 \* 6 = 6 and 3 \* 2 = 6</source>
        <extracomment>The circles: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>1 \* 6 = 6 et 3 \* 2 = 6</translation>
    </message>
    <message>
        <source>the quotient: the number in the left column divided by the number in the right column</source>
        <extracomment>The circles: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>le quotient&#xa0;: le nombre de la colonne de gauche divisé par celui de la colonne de droite</translation>
    </message>
    <message>
        <source>4 3, then 6 2</source>
        <extracomment>The circles: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>4 3, puis 6 2</translation>
    </message>
    <message>
        <source>4 ÷ 2 = 2 and 6 ÷ 3 = 2</source>
        <extracomment>The circles: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>4 ÷ 2 = 2 et 6 ÷ 3 = 2</translation>
    </message>
    <message>
        <source>nothing to compute: all four numbers are even</source>
        <extracomment>The circles: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>rien à calculer&#xa0;: les quatre nombres sont pairs (even)</translation>
    </message>
    <message>
        <source>2 4, then 6 2</source>
        <extracomment>The circles: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>2 4, puis 6 2</translation>
    </message>
    <message>
        <source>2, 4, 6 and 2 are even</source>
        <extracomment>The circles: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>2, 4, 6 et 2 sont pairs</translation>
    </message>
    <message>
        <source>nothing to compute: all four numbers are odd</source>
        <extracomment>The circles: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>rien à calculer&#xa0;: les quatre nombres sont impairs (odd)</translation>
    </message>
    <message>
        <source>1 3, then 5 1</source>
        <extracomment>The circles: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>1 3, puis 5 1</translation>
    </message>
    <message>
        <source>1, 3, 5 and 1 are odd</source>
        <extracomment>The circles: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>1, 3, 5 et 1 sont impairs</translation>
    </message>
    <message>
        <source>The direction of &quot;÷&quot; matters: on both diagonals the left column&apos;s number is divided by the right column&apos;s, upper left by lower right and lower left by upper right, and the result is a whole number. So 2/÷ never stands on the cells 4 6, then 3 2: 4 ÷ 2 gives 2, but the other diagonal gives 3 ÷ 6, a half, not 6 ÷ 3. 1/÷ stands where each diagonal holds the same number twice, as in 1 2, then 2 1. A point without a circle tells nothing.</source>
        <extracomment>The circles: a paragraph. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Le sens de «&#xa0;÷&#xa0;» compte&#xa0;: sur les deux diagonales, le nombre de la colonne de gauche est divisé par celui de la colonne de droite, en haut à gauche par en bas à droite et en bas à gauche par en haut à droite, et le résultat est un nombre entier. Ainsi 2/÷ ne se trouve jamais sur les cases 4 6, puis 3 2&#xa0;: 4 ÷ 2 donne 2, mais l&apos;autre diagonale donne 3 ÷ 6, un demi, et non 6 ÷ 3. 1/÷ se trouve là où chaque diagonale contient deux fois le même nombre, comme dans 1 2, puis 2 1. Un point sans cercle ne dit rien.</translation>
    </message>
    <message>
        <source>Playing</source>
        <extracomment>A heading of the help. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Jouer</translation>
    </message>
    <message>
        <source>The keys</source>
        <extracomment>A heading of the help. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Les touches</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>The keys: a heading of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Touche</translation>
    </message>
    <message>
        <source>What it does</source>
        <extracomment>The keys: a heading of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Ce qu&apos;elle fait</translation>
    </message>
    <message>
        <source>arrow keys</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>flèches</translation>
    </message>
    <message>
        <source>1 to 6</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>1 à 6</translation>
    </message>
    <message>
        <source>write that number into the selected cell (a note while &quot;Notes&quot; is down)</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>écrire ce nombre dans la case sélectionnée (une note tant que «&#xa0;Notes&#xa0;» est enfoncé)</translation>
    </message>
    <message>
        <source>Ctrl + 1 to 6</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Ctrl + 1 à 6</translation>
    </message>
    <message>
        <source>put that note into the selected empty cell, or take it out again</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>mettre cette note dans la case vide sélectionnée, ou l&apos;en retirer</translation>
    </message>
    <message>
        <source>switch the number buttons and keys between numbers and notes, as &quot;Notes&quot; does</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>faire passer les boutons numérotés et les touches entre nombres et notes, comme «&#xa0;Notes&#xa0;»</translation>
    </message>
    <message>
        <source>Delete, Backspace</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Suppr, Retour arrière</translation>
    </message>
    <message>
        <source>empty the selected cell, as &quot;Clear&quot; does</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>vider la case sélectionnée, comme «&#xa0;Effacer&#xa0;»</translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Ctrl+K</translation>
    </message>
    <message>
        <source>Puzzle &gt; &quot;Check&quot;</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Grille &gt; «&#xa0;Vérifier&#xa0;»</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Puzzle &gt; &quot;Undo&quot;</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Grille &gt; «&#xa0;Annuler&#xa0;»</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z, Ctrl+Y</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Ctrl+Maj+Z, Ctrl+Y</translation>
    </message>
    <message>
        <source>Puzzle &gt; &quot;Redo&quot;</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Grille &gt; «&#xa0;Rétablir&#xa0;»</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Tab, Maj+Tab</translation>
    </message>
    <message>
        <source>move the focus through the buttons</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>déplacer le focus d&apos;un bouton à l&apos;autre</translation>
    </message>
    <message>
        <source>Space, Return</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Espace, Entrée</translation>
    </message>
    <message>
        <source>press the button that has the focus, &quot;Done&quot; among them</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>appuyer sur le bouton qui a le focus, «&#xa0;Terminé&#xa0;» compris</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Ctrl+N</translation>
    </message>
    <message>
        <source>Puzzle &gt; &quot;New&quot;</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Grille &gt; «&#xa0;Nouvelle grille&#xa0;»</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Ctrl+Maj+C</translation>
    </message>
    <message>
        <source>Puzzle &gt; &quot;Copy puzzle code&quot;</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Grille &gt; «&#xa0;Copier le code de la grille&#xa0;»</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Ctrl+Maj+V</translation>
    </message>
    <message>
        <source>Puzzle &gt; &quot;Enter puzzle code…&quot;</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Grille &gt; «&#xa0;Saisir un code de grille…&#xa0;»</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Ctrl+Q</translation>
    </message>
    <message>
        <source>Puzzle &gt; &quot;Exit&quot;</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Grille &gt; «&#xa0;Quitter&#xa0;»</translation>
    </message>
    <message>
        <source>Help &gt; &quot;How to play&quot;, this text</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Aide &gt; «&#xa0;Comment jouer&#xa0;», ce texte</translation>
    </message>
    <message>
        <source>Alt+P, Alt+O, Alt+H, F10</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Alt+G, Alt+O, Alt+A, F10</translation>
    </message>
    <message>
        <source>open the Puzzle, Options and Help menus, or the menu bar</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>ouvrir les menus Grille, Options et Aide, ou la barre de menus</translation>
    </message>
    <message>
        <source>The levels</source>
        <extracomment>A heading of the help. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Les niveaux</translation>
    </message>
    <message>
        <source>Options &gt; &quot;Game level&quot; decides how the next puzzle is made.</source>
        <extracomment>The levels: a paragraph. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Options &gt; «&#xa0;Niveau de jeu&#xa0;» décide de la façon dont la grille suivante est faite.</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>The levels: a heading of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>The puzzle</source>
        <extracomment>The levels: a heading of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>La grille</translation>
    </message>
    <message>
        <source>Level 1</source>
        <extracomment>The levels: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Niveau 1</translation>
    </message>
    <message>
        <source>a few circles; often more than one filling fits them, and &quot;Done&quot; accepts every one</source>
        <extracomment>The levels: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>quelques cercles&#xa0;; souvent plus d&apos;un remplissage leur convient, et «&#xa0;Terminé&#xa0;» les accepte tous</translation>
    </message>
    <message>
        <source>Level 2</source>
        <extracomment>The levels: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Niveau 2</translation>
    </message>
    <message>
        <source>more circles, yet often still more than one filling</source>
        <extracomment>The levels: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>plus de cercles, mais souvent encore plus d&apos;un remplissage</translation>
    </message>
    <message>
        <source>exactly one filling, found step by step: a cell with one possible number left, a number with one place left in a row or column, a circle that leaves a cell one number</source>
        <extracomment>The levels: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>exactement un remplissage, trouvé pas à pas&#xa0;: une case à qui il ne reste qu&apos;un nombre possible, un nombre à qui il ne reste qu&apos;une place dans une ligne ou une colonne, un cercle qui ne laisse qu&apos;un nombre à une case</translation>
    </message>
    <message>
        <source>exactly one filling, which needs more: the four cells of a circle taken together, and pairs and triples of numbers in a row or column</source>
        <extracomment>The levels: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>exactement un remplissage, qui demande davantage&#xa0;: les quatre cases d&apos;un cercle prises ensemble, et des paires et des triplets de nombres dans une ligne ou une colonne</translation>
    </message>
    <message>
        <source>exactly one filling, which needs still more: a circle&apos;s four cells weighed against the rows and columns round it, two circles in one row or column taken together, and one number&apos;s places over two or three rows; on 5 x 5 and 6 x 6 only</source>
        <extracomment>The levels: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>exactement un remplissage, qui demande plus encore&#xa0;: les quatre cases d&apos;un cercle confrontées aux lignes et aux colonnes qui l&apos;entourent, deux cercles d&apos;une même ligne ou colonne pris ensemble, et les places d&apos;un nombre sur deux ou trois lignes&#xa0;; en 5 x 5 et 6 x 6 seulement</translation>
    </message>
    <message>
        <source>Puzzle codes</source>
        <extracomment>A heading of the help. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Codes de grille</translation>
    </message>
    <message>
        <source>Puzzle &gt; &quot;Copy puzzle code&quot; puts a short code of the puzzle on the board on the clipboard, such as D1-6-5-A1S2-B3A7: its size, its level and its circles. Send it to a friend, or keep it: Puzzle &gt; &quot;Enter puzzle code…&quot; takes a code, typed or pasted, and puts its puzzle on the board as a new one. For a code that names no puzzle the dialog says what is wrong and where, selects those characters, and the board stays as it is.</source>
        <extracomment>Puzzle codes: a paragraph. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Grille &gt; «&#xa0;Copier le code de la grille&#xa0;» met dans le presse-papiers un code court de la grille en jeu, comme D1-6-5-A1S2-B3A7&#xa0;: sa taille, son niveau et ses cercles. Envoyez-le à un ami, ou gardez-le&#xa0;: Grille &gt; «&#xa0;Saisir un code de grille…&#xa0;» prend un code, tapé ou collé, et met sa grille en jeu comme une nouvelle. Pour un code qui ne désigne aucune grille, la boîte de dialogue dit ce qui ne va pas et où, sélectionne ces caractères, et la grille reste comme elle est.</translation>
    </message>
    <message>
        <source>The aids</source>
        <extracomment>A heading of the help. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Les aides</translation>
    </message>
    <message>
        <source>**Check**: Puzzle &gt; &quot;Check&quot; judges what is written so far by the rules alone and leaves the board open: how many cells are empty, and the first number that stands twice in a row or column or the first circle that does not hold, or that all of it fits. It tells nothing of the solution.</source>
        <extracomment>The aids: an item of the list. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>**Vérifier**&#xa0;: Grille &gt; «&#xa0;Vérifier&#xa0;» juge ce qui est écrit jusque-là d&apos;après les seules règles et laisse la grille ouverte&#xa0;: combien de cases sont vides, et le premier nombre qui se trouve deux fois dans une ligne ou une colonne ou le premier cercle qui n&apos;est pas respecté, ou bien que tout convient. Cela ne dit rien de la solution.</translation>
    </message>
    <message>
        <source>**Marked mistakes**: with Options &gt; &quot;Mark mistakes&quot; a number that stands twice in its row or column is drawn dark red and underlined, and a filled circle that does not hold gets a thick red ring. It is off when the game starts.</source>
        <extracomment>The aids: an item of the list. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>**Erreurs marquées**&#xa0;: avec Options &gt; «&#xa0;Marquer les erreurs&#xa0;», un nombre qui se trouve deux fois dans sa ligne ou sa colonne est dessiné en rouge foncé et souligné, et un cercle rempli qui n&apos;est pas respecté reçoit un épais anneau rouge. C&apos;est désactivé au lancement du jeu.</translation>
    </message>
    <message>
        <source>**Screen readers** such as Orca tell every cell, circle and change of the board.</source>
        <extracomment>The aids: an item of the list. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Les **lecteurs d&apos;écran** comme Orca annoncent chaque case, chaque cercle et chaque changement de la grille.</translation>
    </message>
    <message>
        <source>Click anywhere in a cell to select it (it turns red; a second click lets it go), then click a number button to write that number into it; &quot;Clear&quot; empties it again and &quot;Clear all&quot; empties the board. The rows and columns are numbered along the board&apos;s edges, as the hints name them. When the board is full, press &quot;Done&quot;: the game judges your numbers, and any filling that keeps the rows, the columns and every circle is right. A solved board glows green for a moment, and its message offers &quot;Next puzzle&quot; beside &quot;OK&quot;. After a wrong solution &quot;Show&quot; shows the game&apos;s own. Puzzle &gt; &quot;New&quot; starts another puzzle; the size and level chosen in the Options menu apply from the next puzzle on. The line below the buttons says the size and level of the puzzle on the board, and those of the next one when the Options menu names others.</source>
        <extracomment>Playing: a paragraph. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Cliquez n&apos;importe où dans une case pour la sélectionner (elle devient rouge&#xa0;; un second clic la relâche), puis sur un bouton numéroté pour y écrire ce nombre&#xa0;; «&#xa0;Effacer&#xa0;» la vide de nouveau et «&#xa0;Tout effacer&#xa0;» vide la grille. Les lignes et les colonnes sont numérotées le long des bords de la grille, comme les indices les nomment. Quand la grille est pleine, appuyez sur «&#xa0;Terminé&#xa0;»&#xa0;: le jeu juge vos nombres, et tout remplissage qui respecte les lignes, les colonnes et chaque cercle est juste. Une grille résolue s&apos;illumine un instant en vert, et son message propose «&#xa0;Grille suivante&#xa0;» à côté de «&#xa0;OK&#xa0;». Après une mauvaise solution, «&#xa0;Montrer&#xa0;» montre celle du jeu. Grille &gt; «&#xa0;Nouvelle grille&#xa0;» commence une autre grille&#xa0;; la taille et le niveau choisis dans le menu Options valent à partir de la grille suivante. La ligne sous les boutons indique la taille et le niveau de la grille en jeu, et ceux de la suivante quand le menu Options en indique d&apos;autres.</translation>
    </message>
    <message>
        <source>select a neighbouring cell (with none selected, the first one selects the cell with the ring, else the top left one)</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>sélectionner une case voisine (si aucune n&apos;est sélectionnée, la première sélectionne la case à l&apos;anneau, sinon celle en haut à gauche)</translation>
    </message>
    <message>
        <source>read the row, the column and the circles at the corners of the selected cell, or of the cell with the ring (to a screen reader)</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>lire la ligne, la colonne et les cercles aux coins de la case sélectionnée, ou de la case à l&apos;anneau (pour un lecteur d&apos;écran)</translation>
    </message>
    <message>
        <source>The keys act on the board while &quot;Done&quot; can be pressed, at the cell with the dark ring: after a new puzzle, &quot;Clear all&quot;, a hint or a message the ring is back on the board. A click into the rules or the help text beside the board lets you select its text; the next digit, arrow, Backspace or Delete gives the keys back to the board.</source>
        <extracomment>The keys: a paragraph. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Les touches agissent sur la grille tant qu&apos;on peut appuyer sur «&#xa0;Terminé&#xa0;», à la case marquée d&apos;un anneau sombre&#xa0;: après une nouvelle grille, «&#xa0;Tout effacer&#xa0;», un indice ou un message, l&apos;anneau revient sur la grille. Un clic dans les règles ou dans le texte d&apos;aide à côté de la grille vous permet d&apos;en sélectionner le texte&#xa0;; le chiffre, la flèche, Retour arrière ou Suppr suivant rend les touches à la grille.</translation>
    </message>
    <message>
        <source>Level 3: one solution by simple steps</source>
        <extracomment>The levels: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Niveau 3&#xa0;: une solution par étapes simples</translation>
    </message>
    <message>
        <source>Level 4: one solution by harder steps</source>
        <extracomment>The levels: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Niveau 4&#xa0;: une solution par étapes plus difficiles</translation>
    </message>
    <message>
        <source>Level 5: one solution by the hardest steps</source>
        <extracomment>The levels: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Niveau 5&#xa0;: une solution par les étapes les plus difficiles</translation>
    </message>
    <message>
        <source>**Notes**: small numbers that remember what a cell can still be, each in its own place of the cell. Press Ctrl and a digit, or press &quot;Notes&quot; (or N) and then the numbers: while &quot;Notes&quot; is down it is filled in a strong colour, the ring of the cell is dashed and the mouse pointer over the board is a pencil. A number written into a cell takes that note out of the other cells of its row and column.</source>
        <extracomment>The aids: an item of the list. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>**Notes**&#xa0;: de petits nombres qui retiennent ce qu&apos;une case peut encore contenir, chacun à sa place dans la case. Appuyez sur Ctrl et un chiffre, ou sur «&#xa0;Notes&#xa0;» (ou N) puis sur les nombres&#xa0;: tant que «&#xa0;Notes&#xa0;» est enfoncé, il est rempli d&apos;une couleur vive, l&apos;anneau de la case est en tirets et le pointeur de la souris au-dessus de la grille est un crayon. Un nombre écrit dans une case retire cette note des autres cases de sa ligne et de sa colonne.</translation>
    </message>
    <message>
        <source>**Undo and redo**: Puzzle &gt; &quot;Undo&quot; and &quot;Redo&quot; go back and forth through every change of the board since the puzzle began. After a wrong &quot;Done&quot;, whose message says below its verdict how many cells are empty or what breaks a rule, &quot;Undo&quot; opens the puzzle again, exactly as it was before it.</source>
        <extracomment>The aids: an item of the list. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>**Annuler et rétablir**&#xa0;: Grille &gt; «&#xa0;Annuler&#xa0;» et «&#xa0;Rétablir&#xa0;» vont et viennent parmi tous les changements de la grille depuis son début. Après un mauvais «&#xa0;Terminé&#xa0;», dont le message dit sous son verdict combien de cases sont vides ou ce qui enfreint une règle, «&#xa0;Annuler&#xa0;» rouvre la grille, exactement comme elle était avant.</translation>
    </message>
    <message>
        <source>Puzzle &gt; &quot;Hint&quot;: press it again for the hint&apos;s next stage</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Grille &gt; «&#xa0;Indice&#xa0;»&#xa0;: appuyez de nouveau pour l&apos;étape suivante de l&apos;indice</translation>
    </message>
    <message>
        <source>Shift+H</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Maj+H</translation>
    </message>
    <message>
        <source>read the hint shown again (to a screen reader)</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>relire l&apos;indice affiché (pour un lecteur d&apos;écran)</translation>
    </message>
    <message>
        <source>Escape</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Échap</translation>
    </message>
    <message>
        <source>put the hint away</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>masquer l&apos;indice</translation>
    </message>
    <message>
        <source>**Hints**: Puzzle &gt; &quot;Hint&quot; tells the smallest next step, in stages, below the number buttons. The first press says where to look and which rule (&quot;Look at the circle 5/+ between rows 2 and 3, columns 3 and 4.&quot;) and outlines that place on the board; the second says what follows (&quot;Its diagonals rule out 5 and 6 in rows 2 and 3, columns 3 and 4.&quot;); the third takes the step for you: it writes the number, or leaves in the cells&apos; notes only the numbers still possible there. &quot;Undo&quot; takes that back in one step. The hint starts from what you know: your numbers, your notes, and what the rows and columns already rule out; a step your notes already record is not given again. A number or a note that cannot be right comes first, with its reason (the row, column or circle it breaks, or the dead end it leads to), and the third press clears it. Where more than one solution is open, the hint says which number one of them has. Any change of the board starts over at the first stage; Escape puts the hint away.</source>
        <extracomment>The aids: an item of the list. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>**Indices**&#xa0;: Grille &gt; «&#xa0;Indice&#xa0;» donne la plus petite étape suivante, en plusieurs temps, sous les boutons numérotés. Le premier appui dit où regarder et quelle règle s&apos;applique («&#xa0;Regardez le cercle 5/+ entre les lignes 2 et 3, colonnes 3 et 4.&#xa0;») et entoure cet endroit sur la grille&#xa0;; le deuxième dit ce qui en découle («&#xa0;Ses diagonales excluent 5 et 6 en lignes 2 et 3, colonnes 3 et 4.&#xa0;»)&#xa0;; le troisième fait l&apos;étape pour vous&#xa0;: il écrit le nombre, ou ne laisse dans les notes des cases que les nombres qui y restent possibles. «&#xa0;Annuler&#xa0;» le défait en une seule fois. L&apos;indice part de ce que vous savez&#xa0;: vos nombres, vos notes et ce que les lignes et les colonnes excluent déjà&#xa0;; une étape que vos notes retiennent déjà n&apos;est pas redonnée. Un nombre ou une note qui ne peut pas être juste passe en premier, avec sa raison (la ligne, la colonne ou le cercle qu&apos;il enfreint, ou l&apos;impasse où il mène), et le troisième appui l&apos;efface. Là où plus d&apos;une solution reste ouverte, l&apos;indice dit quel nombre l&apos;une d&apos;elles contient. Tout changement de la grille recommence à la première étape&#xa0;; Échap masque l&apos;indice.</translation>
    </message>
</context>
<context>
    <name>ManualPage</name>
    <message>
        <source>Games</source>
        <extracomment>The title line: the section&apos;s name. troff: keep <byte value="xc"/>B...<byte value="xc"/>R (bold), <byte value="xc"/>I...<byte value="xc"/>R (italic), (lq...(rq (quotation marks, or those of this language), - (a minus) and [di] (÷) as they are.</extracomment>
        <translation>Jeux</translation>
    </message>
    <message>
        <source>NAME</source>
        <extracomment>A heading of the manual page, in capitals. troff: keep <byte value="xc"/>B...<byte value="xc"/>R (bold), <byte value="xc"/>I...<byte value="xc"/>R (italic), (lq...(rq (quotation marks, or those of this language), - (a minus) and [di] (÷) as they are.</extracomment>
        <translation>NOM</translation>
    </message>
    <message>
        <source>logic game of Latin squares and diagonal clues</source>
        <extracomment>The NAME line: what the game is, after its name; lower case, no full stop. troff: keep <byte value="xc"/>B...<byte value="xc"/>R (bold), <byte value="xc"/>I...<byte value="xc"/>R (italic), (lq...(rq (quotation marks, or those of this language), - (a minus) and [di] (÷) as they are.</extracomment>
        <translation>jeu de logique sur des carrés latins et des indices en diagonale</translation>
    </message>
    <message>
        <source>SYNOPSIS</source>
        <extracomment>A heading of the manual page, in capitals. troff: keep <byte value="xc"/>B...<byte value="xc"/>R (bold), <byte value="xc"/>I...<byte value="xc"/>R (italic), (lq...(rq (quotation marks, or those of this language), - (a minus) and [di] (÷) as they are.</extracomment>
        <translation>SYNOPSIS</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <extracomment>A heading of the manual page, in capitals. troff: keep <byte value="xc"/>B...<byte value="xc"/>R (bold), <byte value="xc"/>I...<byte value="xc"/>R (italic), (lq...(rq (quotation marks, or those of this language), - (a minus) and [di] (÷) as they are.</extracomment>
        <translation>DESCRIPTION</translation>
    </message>
    <message>
        <source>\fBdiagora\fR is a logic game for one player in a window of its own. Fill an \fIN\fR x \fIN\fR grid (\fIN\fR = 4, 5 or 6) with the numbers 1 to \fIN\fR so that every row and every column holds each number once. Circles on the points where four cells meet carry a number and an operator (+, \-, *, \[di]): applied to the two numbers of each diagonal through the point, the operator gives the circle&apos;s number. For \[di] the number in the left column is divided by the number in the right column, on both diagonals. An \(lqe\(rq or \(lqo\(rq means that the four numbers round the point are all even, or all odd.</source>
        <extracomment>A paragraph of the manual page. troff: keep <byte value="xc"/>B...<byte value="xc"/>R (bold), <byte value="xc"/>I...<byte value="xc"/>R (italic), (lq...(rq (quotation marks, or those of this language), - (a minus) and [di] (÷) as they are.</extracomment>
        <translation>\fBdiagora\fR est un jeu de logique pour un joueur, dans une fenêtre à lui. Remplissez une grille de \fIN\fR x \fIN\fR cases (\fIN\fR = 4, 5 ou 6) avec les nombres de 1 à \fIN\fR, de sorte que chaque ligne et chaque colonne contienne chaque nombre une fois. Des cercles sur les points où quatre cases se rencontrent portent un nombre et un opérateur (+, \-, *, \[di])&#xa0;: appliqué aux deux nombres de chaque diagonale qui passe par le point, l&apos;opérateur donne le nombre du cercle. Pour \[di], le nombre de la colonne de gauche est divisé par celui de la colonne de droite, sur les deux diagonales. Un «&#xa0;e&#xa0;» (even) ou un «&#xa0;o&#xa0;» (odd) signifie que les quatre nombres autour du point sont tous pairs, ou tous impairs.</translation>
    </message>
    <message>
        <source>Every puzzle is made at random when it is asked for. The Options menu chooses the size and the level of the next puzzle; from level 3 on every puzzle has exactly one solution. Click a cell, click a number, and press \(lqDone\(rq to have the numbers judged. The game is played with the mouse or entirely from the keyboard, offers notes, undo and redo, hints and marked mistakes, and tells every move to a screen reader such as \fBorca\fR(1).</source>
        <extracomment>A paragraph of the manual page. troff: keep <byte value="xc"/>B...<byte value="xc"/>R (bold), <byte value="xc"/>I...<byte value="xc"/>R (italic), (lq...(rq (quotation marks, or those of this language), - (a minus) and [di] (÷) as they are.</extracomment>
        <translation>Chaque grille est tirée au hasard quand on la demande. Le menu Options choisit la taille et le niveau de la grille suivante&#xa0;; à partir du niveau 3, chaque grille a exactement une solution. Cliquez sur une case, puis sur un nombre, et appuyez sur «&#xa0;Terminé&#xa0;» pour faire juger les nombres. Le jeu se joue à la souris ou entièrement au clavier, offre des notes, l&apos;annulation et le rétablissement, des indices et les erreurs marquées, et annonce chaque coup à un lecteur d&apos;écran comme \fBorca\fR(1).</translation>
    </message>
    <message>
        <source>Help &gt; \(lqHow to play\(rq (F1) explains the rules with an example of each operator, the keys, the levels and the aids.</source>
        <extracomment>A paragraph of the manual page. troff: keep <byte value="xc"/>B...<byte value="xc"/>R (bold), <byte value="xc"/>I...<byte value="xc"/>R (italic), (lq...(rq (quotation marks, or those of this language), - (a minus) and [di] (÷) as they are.</extracomment>
        <translation>Aide &gt; «&#xa0;Comment jouer&#xa0;» (F1) explique les règles avec un exemple de chaque opérateur, les touches, les niveaux et les aides.</translation>
    </message>
    <message>
        <source>The game takes no arguments for play, reads no files, writes none and keeps no settings between runs.</source>
        <extracomment>A paragraph of the manual page. troff: keep <byte value="xc"/>B...<byte value="xc"/>R (bold), <byte value="xc"/>I...<byte value="xc"/>R (italic), (lq...(rq (quotation marks, or those of this language), - (a minus) and [di] (÷) as they are.</extracomment>
        <translation>Le jeu ne prend aucun argument pour jouer, ne lit aucun fichier, n&apos;en écrit aucun et ne garde aucun réglage d&apos;un lancement à l&apos;autre.</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <extracomment>A heading of the manual page, in capitals. troff: keep <byte value="xc"/>B...<byte value="xc"/>R (bold), <byte value="xc"/>I...<byte value="xc"/>R (italic), (lq...(rq (quotation marks, or those of this language), - (a minus) and [di] (÷) as they are.</extracomment>
        <translation>OPTIONS</translation>
    </message>
    <message>
        <source>Print a short usage text and exit.</source>
        <extracomment>A paragraph of the manual page. troff: keep <byte value="xc"/>B...<byte value="xc"/>R (bold), <byte value="xc"/>I...<byte value="xc"/>R (italic), (lq...(rq (quotation marks, or those of this language), - (a minus) and [di] (÷) as they are.</extracomment>
        <translation>Affiche un court texte d&apos;utilisation et termine.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <extracomment>A paragraph of the manual page. troff: keep <byte value="xc"/>B...<byte value="xc"/>R (bold), <byte value="xc"/>I...<byte value="xc"/>R (italic), (lq...(rq (quotation marks, or those of this language), - (a minus) and [di] (÷) as they are.</extracomment>
        <translation>Affiche la version et termine.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options are passed on to Qt, such as \fB\-platform\fR \fIname\fR, \fB\-style\fR \fIname\fR and \fB\-reverse\fR. Any other argument is refused.</source>
        <extracomment>A paragraph of the manual page. troff: keep <byte value="xc"/>B...<byte value="xc"/>R (bold), <byte value="xc"/>I...<byte value="xc"/>R (italic), (lq...(rq (quotation marks, or those of this language), - (a minus) and [di] (÷) as they are.</extracomment>
        <translation>Les options propres à Qt sont transmises à Qt, comme \fB\-platform\fR \fInom\fR, \fB\-style\fR \fInom\fR et \fB\-reverse\fR. Tout autre argument est refusé.</translation>
    </message>
    <message>
        <source>ENVIRONMENT</source>
        <extracomment>A heading of the manual page, in capitals. troff: keep <byte value="xc"/>B...<byte value="xc"/>R (bold), <byte value="xc"/>I...<byte value="xc"/>R (italic), (lq...(rq (quotation marks, or those of this language), - (a minus) and [di] (÷) as they are.</extracomment>
        <translation>ENVIRONNEMENT</translation>
    </message>
    <message>
        <source>The X11 or Wayland display to show the window on. Without either, and without \fBQT_QPA_PLATFORM\fR, the game says that it needs a graphical desktop and exits.</source>
        <extracomment>A paragraph of the manual page. troff: keep <byte value="xc"/>B...<byte value="xc"/>R (bold), <byte value="xc"/>I...<byte value="xc"/>R (italic), (lq...(rq (quotation marks, or those of this language), - (a minus) and [di] (÷) as they are.</extracomment>
        <translation>L&apos;affichage X11 ou Wayland où montrer la fenêtre. Sans l&apos;un ni l&apos;autre, et sans \fBQT_QPA_PLATFORM\fR, le jeu dit qu&apos;il lui faut un bureau graphique et termine.</translation>
    </message>
    <message>
        <source>The Qt platform plugin to use, for example \fBwayland\fR or \fBxcb\fR.</source>
        <extracomment>A paragraph of the manual page. troff: keep <byte value="xc"/>B...<byte value="xc"/>R (bold), <byte value="xc"/>I...<byte value="xc"/>R (italic), (lq...(rq (quotation marks, or those of this language), - (a minus) and [di] (÷) as they are.</extracomment>
        <translation>Le greffon de plateforme de Qt à utiliser, par exemple \fBwayland\fR ou \fBxcb\fR.</translation>
    </message>
    <message>
        <source>Enlarges the whole window by this factor, as a scaled desktop does.</source>
        <extracomment>A paragraph of the manual page. troff: keep <byte value="xc"/>B...<byte value="xc"/>R (bold), <byte value="xc"/>I...<byte value="xc"/>R (italic), (lq...(rq (quotation marks, or those of this language), - (a minus) and [di] (÷) as they are.</extracomment>
        <translation>Agrandit toute la fenêtre de ce facteur, comme le fait un bureau mis à l&apos;échelle.</translation>
    </message>
    <message>
        <source>The language of the window, the help and the screen reader&apos;s words: the first language of \fBLANGUAGE\fR (a list separated by colons, such as \fBfr:de\fR), then of \fBLC_ALL\fR, \fBLC_MESSAGES\fR or \fBLANG\fR, that the game has a translation for; English where it has none.</source>
        <extracomment>A paragraph of the manual page. troff: keep <byte value="xc"/>B...<byte value="xc"/>R (bold), <byte value="xc"/>I...<byte value="xc"/>R (italic), (lq...(rq (quotation marks, or those of this language), - (a minus) and [di] (÷) as they are.</extracomment>
        <translation>La langue de la fenêtre, de l&apos;aide et des mots du lecteur d&apos;écran&#xa0;: la première langue de \fBLANGUAGE\fR (une liste séparée par des deux-points, comme \fBfr:de\fR), puis de \fBLC_ALL\fR, \fBLC_MESSAGES\fR ou \fBLANG\fR, dans laquelle le jeu a une traduction&#xa0;; l&apos;anglais s&apos;il n&apos;en a aucune.</translation>
    </message>
    <message>
        <source>EXIT STATUS</source>
        <extracomment>A heading of the manual page, in capitals. troff: keep <byte value="xc"/>B...<byte value="xc"/>R (bold), <byte value="xc"/>I...<byte value="xc"/>R (italic), (lq...(rq (quotation marks, or those of this language), - (a minus) and [di] (÷) as they are.</extracomment>
        <translation>CODE DE RETOUR</translation>
    </message>
    <message>
        <source>The window was closed, or \fB\-\-help\fR or \fB\-\-version\fR printed their text.</source>
        <extracomment>A paragraph of the manual page. troff: keep <byte value="xc"/>B...<byte value="xc"/>R (bold), <byte value="xc"/>I...<byte value="xc"/>R (italic), (lq...(rq (quotation marks, or those of this language), - (a minus) and [di] (÷) as they are.</extracomment>
        <translation>La fenêtre a été fermée, ou \fB\-\-help\fR ou \fB\-\-version\fR ont affiché leur texte.</translation>
    </message>
    <message>
        <source>There was no graphical desktop to show the window on, or the text of \fB\-\-help\fR or \fB\-\-version\fR could not be written.</source>
        <extracomment>A paragraph of the manual page. troff: keep <byte value="xc"/>B...<byte value="xc"/>R (bold), <byte value="xc"/>I...<byte value="xc"/>R (italic), (lq...(rq (quotation marks, or those of this language), - (a minus) and [di] (÷) as they are.</extracomment>
        <translation>Il n&apos;y avait pas de bureau graphique où montrer la fenêtre, ou le texte de \fB\-\-help\fR ou de \fB\-\-version\fR n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>An argument was neither an option of the game nor one of Qt&apos;s, or an option of Qt&apos;s lacked its value; the game names it and prints its usage line on standard error.</source>
        <extracomment>A paragraph of the manual page. troff: keep <byte value="xc"/>B...<byte value="xc"/>R (bold), <byte value="xc"/>I...<byte value="xc"/>R (italic), (lq...(rq (quotation marks, or those of this language), - (a minus) and [di] (÷) as they are.</extracomment>
        <translation>Un argument n&apos;était ni une option du jeu ni une de Qt, ou une option de Qt n&apos;avait pas sa valeur&#xa0;; le jeu le nomme et affiche sa ligne d&apos;utilisation sur la sortie d&apos;erreur standard.</translation>
    </message>
    <message>
        <source>SEE ALSO</source>
        <extracomment>A heading of the manual page, in capitals. troff: keep <byte value="xc"/>B...<byte value="xc"/>R (bold), <byte value="xc"/>I...<byte value="xc"/>R (italic), (lq...(rq (quotation marks, or those of this language), - (a minus) and [di] (÷) as they are.</extracomment>
        <translation>VOIR AUSSI</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>Exclusion</source>
        <translation>Exclusion</translation>
    </message>
    <message>
        <source>Naked single</source>
        <translation>Singleton nu</translation>
    </message>
    <message>
        <source>Hidden single</source>
        <translation>Singleton caché</translation>
    </message>
    <message>
        <source>Circle diagonal</source>
        <translation>Diagonale du cercle</translation>
    </message>
    <message>
        <source>Naked pair</source>
        <translation>Paire nue</translation>
    </message>
    <message>
        <source>Hidden pair</source>
        <translation>Paire cachée</translation>
    </message>
    <message>
        <source>Circle&apos;s four cells</source>
        <translation>Les quatre cases du cercle</translation>
    </message>
    <message>
        <source>Naked triple</source>
        <translation>Triplet nu</translation>
    </message>
    <message>
        <source>X-wing</source>
        <translation>X-Wing</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>Espadon</translation>
    </message>
    <message>
        <source>Circle and its lines</source>
        <translation>Le cercle, ses lignes et ses colonnes</translation>
    </message>
    <message>
        <source>Circle pair</source>
        <translation>Paire de cercles</translation>
    </message>
    <message>
        <source>A placed number leaves the candidates of the other cells of its row and column.</source>
        <translation>Un nombre placé quitte les candidats des autres cases de sa ligne et de sa colonne.</translation>
    </message>
    <message>
        <source>A cell with one candidate left gets that number.</source>
        <translation>Une case à qui il ne reste qu&apos;un candidat reçoit ce nombre.</translation>
    </message>
    <message>
        <source>A number with one place left in a line goes there.</source>
        <translation>Un nombre à qui il ne reste qu&apos;une place dans une ligne ou une colonne y va.</translation>
    </message>
    <message>
        <source>A circle keeps in each corner only the numbers that some candidate of the opposite corner completes to its number on their diagonal; &quot;e&quot; keeps even, &quot;o&quot; odd numbers.</source>
        <translation>Un cercle ne garde dans chaque coin que les nombres qu&apos;un candidat du coin opposé complète en son nombre sur leur diagonale&#xa0;; «&#xa0;e&#xa0;» garde les nombres pairs, «&#xa0;o&#xa0;» les impairs.</translation>
    </message>
    <message>
        <source>Two cells of a line that can hold only the same two numbers: those numbers leave the rest of the line.</source>
        <translation>Deux cases d&apos;une ligne ou d&apos;une colonne qui ne peuvent contenir que les deux mêmes nombres&#xa0;: ces nombres quittent le reste de cette ligne ou colonne.</translation>
    </message>
    <message>
        <source>Two numbers that can go only into the same two cells of a line: those cells keep only those two.</source>
        <translation>Deux nombres qui ne peuvent aller que dans les deux mêmes cases d&apos;une ligne ou d&apos;une colonne&#xa0;: ces cases ne gardent que ces deux-là.</translation>
    </message>
    <message>
        <source>A circle keeps a candidate only if some choice of all four corners, different along rows and columns, satisfies it.</source>
        <translation>Un cercle ne garde un candidat que si un choix des quatre coins, différents le long des lignes et des colonnes, le respecte.</translation>
    </message>
    <message>
        <source>Three cells of a line that can hold only three numbers between them: those numbers leave the rest of the line.</source>
        <translation>Trois cases d&apos;une ligne ou d&apos;une colonne qui ne peuvent contenir à elles trois que trois nombres&#xa0;: ces nombres quittent le reste de cette ligne ou colonne.</translation>
    </message>
    <message>
        <source>A number whose places in two rows lie in the same two columns leaves the rest of those columns (and the same with rows and columns swapped).</source>
        <translation>Un nombre dont les places dans deux lignes se trouvent dans les deux mêmes colonnes quitte le reste de ces colonnes (et de même en échangeant lignes et colonnes).</translation>
    </message>
    <message>
        <source>The same over three rows whose places lie in three columns.</source>
        <translation>La même chose sur trois lignes dont les places se trouvent dans trois colonnes.</translation>
    </message>
    <message>
        <source>A circle keeps a candidate only if some choice of its four corners leaves each of its two rows and two columns a place for every number still missing there.</source>
        <translation>Un cercle ne garde un candidat que si un choix de ses quatre coins laisse à chacune de ses deux lignes et deux colonnes une place pour chaque nombre qui y manque encore.</translation>
    </message>
    <message>
        <source>Two circles whose cells share a row or a column keep a candidate only if some choice of all their corners, different along rows and columns, satisfies both.</source>
        <translation>Deux cercles dont les cases partagent une ligne ou une colonne ne gardent un candidat que si un choix de tous leurs coins, différents le long des lignes et des colonnes, les respecte tous les deux.</translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message>
        <source>%1 %2</source>
        <comment>one sentence after another</comment>
        <extracomment>Two whole sentences one after the other.</extracomment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>It has one solution.</source>
        <extracomment>After &quot;New puzzle, ...&quot;, on the levels whose puzzles have one solution.</extracomment>
        <translation>Elle a une seule solution.</translation>
    </message>
    <message>
        <source>Arrow keys move the red selection, the number keys write into the selected cell, Delete clears it. Control with a number key toggles that note, N switches the number keys to notes and back, Control+Z undoes, Control+Y redoes, H gives a hint. R, C and O read the selected cell&apos;s row, column and circles, Control+K checks what is written.</source>
        <extracomment>What a screen reader reads last when it enters the board: the keys of the game.</extracomment>
        <translation>Les flèches déplacent la sélection rouge, les touches numériques écrivent dans la case sélectionnée, Suppr la vide. Contrôle avec une touche numérique ajoute ou retire cette note, N fait passer les touches numériques aux notes et retour, Contrôle+Z annule, Contrôle+Y rétablit, H donne un indice. R, C et O lisent la ligne, la colonne et les cercles de la case sélectionnée, Contrôle+K vérifie ce qui est écrit.</translation>
    </message>
    <message>
        <source>The puzzle has one solution.</source>
        <extracomment>Before the keys, on the levels whose puzzles have one solution.</extracomment>
        <translation>La grille a une seule solution.</translation>
    </message>
    <message>
        <source>Notes on: the numbers write notes.</source>
        <translation>Notes activées&#xa0;: les nombres écrivent des notes.</translation>
    </message>
    <message>
        <source>Notes off.</source>
        <translation>Notes désactivées.</translation>
    </message>
    <message>
        <source>Mistakes are marked.</source>
        <translation>Les erreurs sont marquées.</translation>
    </message>
    <message>
        <source>Mistakes are not marked.</source>
        <translation>Les erreurs ne sont pas marquées.</translation>
    </message>
    <message>
        <source>Solution shown.</source>
        <translation>Solution montrée.</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>a cell&apos;s content</comment>
        <extracomment>What the cell the reader is on holds after a change: &quot;5.&quot;, &quot;empty.&quot;</extracomment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>Row %1, column %2, %3.</source>
        <extracomment>What a cell holds after a change, told where the reader is elsewhere.</extracomment>
        <translation>Ligne %1, colonne %2, %3.</translation>
    </message>
    <message>
        <source>Circle %1 at %2 broken.</source>
        <extracomment>A number was written that a circle at a corner of its cell cannot have.</extracomment>
        <translation>Cercle %1 %2 non respecté.</translation>
    </message>
    <message>
        <source>The puzzle is open again.</source>
        <extracomment>A wrong &quot;Done&quot; was undone.</extracomment>
        <translation>La grille est de nouveau ouverte.</translation>
    </message>
    <message>
        <source>The puzzle is solved. Control+N starts a new one.</source>
        <extracomment>A key pressed after a right &quot;Done&quot;.</extracomment>
        <translation>La grille est résolue. Contrôle+N en commence une nouvelle.</translation>
    </message>
    <message>
        <source>The puzzle is closed. Show reveals the solution, Control+Z opens the puzzle again, Control+N starts a new one.</source>
        <extracomment>A key pressed after a wrong &quot;Done&quot;.</extracomment>
        <translation>La grille est fermée. Montrer révèle la solution, Contrôle+Z rouvre la grille, Contrôle+N en commence une nouvelle.</translation>
    </message>
    <message>
        <source>The solution is shown. Control+N starts a new puzzle.</source>
        <extracomment>A key pressed after &quot;Show&quot;.</extracomment>
        <translation>La solution est montrée. Contrôle+N commence une nouvelle grille.</translation>
    </message>
    <message>
        <source>Undone: Row %1, column %2, %3.</source>
        <extracomment>An undo, with the cell it changed and what that holds now.</extracomment>
        <translation>Annulé&#xa0;: ligne %1, colonne %2, %3.</translation>
    </message>
    <message>
        <source>Redone: Row %1, column %2, %3.</source>
        <translation>Rétabli&#xa0;: ligne %1, colonne %2, %3.</translation>
    </message>
    <message>
        <source>Undone.</source>
        <extracomment>An undo whose cell the reader has just been told.</extracomment>
        <translation>Annulé.</translation>
    </message>
    <message>
        <source>Redone.</source>
        <translation>Rétabli.</translation>
    </message>
    <message numerus="yes">
        <source>Undone: %n cell(s) came back.</source>
        <extracomment>An undone &quot;Clear all&quot;: the cells that got their numbers and notes back.</extracomment>
        <translation>
            <numerusform>Annulé&#xa0;: %n case est revenue.</numerusform>
            <numerusform>Annulé&#xa0;: %n cases sont revenues.</numerusform>
        </translation>
    </message>
    <message>
        <source>All cells cleared.</source>
        <translation>Toutes les cases effacées.</translation>
    </message>
    <message>
        <source>Redone: all cells cleared.</source>
        <translation>Rétabli&#xa0;: toutes les cases effacées.</translation>
    </message>
    <message>
        <source>No notes in a filled cell.</source>
        <extracomment>A note key in a cell that holds a number.</extracomment>
        <translation>Pas de notes dans une case remplie.</translation>
    </message>
    <message>
        <source>Notes go up to %1.</source>
        <extracomment>A note key above the board&apos;s size.</extracomment>
        <translation>Les notes vont jusqu&apos;à %1.</translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <extracomment>The R key: every cell of the selected cell&apos;s row, in order (&quot;5; empty; 3&quot;).</extracomment>
        <translation>Ligne %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Column %1: %2.</source>
        <extracomment>The C key: every cell of the selected cell&apos;s column.</extracomment>
        <translation>Colonne %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Row %1, column %2: no circle at its corners.</source>
        <extracomment>The O key on a cell without a circle at its corners.</extracomment>
        <translation>Ligne %1, colonne %2&#xa0;: aucun cercle à ses coins.</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3.</source>
        <extracomment>The O key: the circles at the selected cell&apos;s corners.</extracomment>
        <translation>Ligne %1, colonne %2&#xa0;: %3.</translation>
    </message>
    <message>
        <source>The puzzle code %1 is on the clipboard.</source>
        <extracomment>Puzzle &gt; &quot;Copy puzzle code&quot;, told to a screen reader and shown beside the menu; %1 is the code, letters and digits that every language writes alike.</extracomment>
        <translation>Le code de grille %1 est dans le presse-papiers.</translation>
    </message>
    <message numerus="yes">
        <source>New puzzle, %1 by %1, level %2, %n circle(s).</source>
        <extracomment>A new puzzle: the board&apos;s size, its level and how many circles it has.</extracomment>
        <translation>
            <numerusform>Nouvelle grille, %1 sur %1, niveau %2, %n cercle.</numerusform>
            <numerusform>Nouvelle grille, %1 sur %1, niveau %2, %n cercles.</numerusform>
        </translation>
    </message>
    <message>
        <source>The next puzzle is %1 by %1, level %2: Control+N starts it.</source>
        <extracomment>A size or level chosen in the Options menu, which only a new puzzle takes.</extracomment>
        <translation>La grille suivante fait %1 sur %1, niveau %2&#xa0;: Contrôle+N la commence.</translation>
    </message>
    <message>
        <source>Note %1 left %2.</source>
        <extracomment>A number was written: the same note was taken out of other cells of its row and column (&quot;row 4, columns 2 and 3&quot;).</extracomment>
        <translation>Note %1 retirée en %2.</translation>
    </message>
    <message>
        <source>No cell is selected: an arrow key or a click selects one.</source>
        <extracomment>A number or note key while no cell is selected.</extracomment>
        <translation>Aucune case n&apos;est sélectionnée&#xa0;: une flèche ou un clic en sélectionne une.</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>cells of a line</comment>
        <extracomment>Two cells of a row or column read in turn, each of which may hold commas of its own (&quot;5, mistake; notes 1 and 6&quot;).</extracomment>
        <translation>%1&#xa0;; %2</translation>
    </message>
</context>
<context>
    <name>Window</name>
    <message>
        <source>Diagora</source>
        <extracomment>The game&apos;s name: the title of its window and of its message boxes.</extracomment>
        <translation>Diagora</translation>
    </message>
    <message>
        <source>Logic game: Diagora.</source>
        <extracomment>Above the rules, in large bold letters.</extracomment>
        <translation>Jeu de logique&#xa0;: Diagora.</translation>
    </message>
    <message>
        <source>Diagora rules:

1. In each field of the NxN grid, write numbers from 1 to N, so that in each row and each column, each number is written exactly once.
2. On some intersections of the grid lines there is a circle with a number and an operator (+, -, *, ÷).
3. The circle number is the result of the operation, if the operator is applied to the number pairs of the two corresponding diagonals.
4. An &quot;e&quot; or ab &quot;o&quot; instead of the number and operator mean that all numbers in the four neighbor cells must be even respectively odd.</source>
        <extracomment>The rules above the board, a line each (&quot;ab&quot; is a slip of the original English for &quot;a&quot;).</extracomment>
        <translation>Règles de Diagora&#xa0;:

1. Dans chaque case de la grille NxN, écrivez un nombre de 1 à N, de sorte que chaque nombre figure exactement une fois dans chaque ligne et chaque colonne.
2. Sur certaines intersections des lignes de la grille se trouve un cercle avec un nombre et un opérateur (+, -, *, ÷).
3. Le nombre du cercle est le résultat de l&apos;opération quand on applique l&apos;opérateur aux paires de nombres des deux diagonales correspondantes.
4. Un «&#xa0;e&#xa0;» (even) ou un «&#xa0;o&#xa0;» (odd) à la place du nombre et de l&apos;opérateur signifie que les nombres des quatre cases voisines doivent être tous pairs ou tous impairs.</translation>
    </message>
    <message>
        <source>Diagora application help:

Click the field, where you want to place a number, then click a number button to write it into the selected field. Use the &quot;Clear&quot; button to clear the selected field.

When you have written all your numbers, push the &quot;Done&quot; button to check the solution.</source>
        <extracomment>The short help beside the board.</extracomment>
        <translation>Aide de Diagora&#xa0;:

Cliquez sur la case où vous voulez placer un nombre, puis sur un bouton numéroté pour l&apos;écrire dans la case sélectionnée. Le bouton «&#xa0;Effacer&#xa0;» vide la case sélectionnée.

Quand vous avez écrit tous vos nombres, appuyez sur le bouton «&#xa0;Terminé&#xa0;» pour vérifier la solution.</translation>
    </message>
    <message>
        <source>Show</source>
        <comment>button</comment>
        <extracomment>The button that writes the solution in after a wrong &quot;Done&quot;.</extracomment>
        <translation>Montrer</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>button</comment>
        <extracomment>The button that has the numbers judged.</extracomment>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>button</comment>
        <extracomment>The button that clears the selected cell.</extracomment>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>button</comment>
        <extracomment>The button that switches the number buttons to notes and back.</extracomment>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Clear all</source>
        <comment>button</comment>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Font</source>
        <comment>never shown</comment>
        <extracomment>A text never shown: the sample whose font the circles&apos; texts take.</extracomment>
        <translation>Police</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <comment>menu</comment>
        <extracomment>A menu; the letter after &quot;&amp;&quot; opens it with Alt.</extracomment>
        <translation>&amp;Grille</translation>
    </message>
    <message>
        <source>New</source>
        <comment>menu item</comment>
        <extracomment>Menu item: a new puzzle.</extracomment>
        <translation>Nouvelle grille</translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>menu item</comment>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <comment>menu item</comment>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Hint</source>
        <comment>menu item</comment>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Check</source>
        <comment>menu item</comment>
        <extracomment>Menu item: judge what is written so far by the rules alone.</extracomment>
        <translation>Vérifier</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>menu item</comment>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <comment>menu</comment>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Puzzle size</source>
        <comment>menu</comment>
        <translation>Taille de la grille</translation>
    </message>
    <message>
        <source>Game level</source>
        <comment>menu</comment>
        <translation>Niveau de jeu</translation>
    </message>
    <message>
        <source>Level 5 needs a 5 x 5 or 6 x 6 board.</source>
        <extracomment>Where the pointer rests on the item &quot;Level 5&quot; while a 4 x 4 board is chosen.</extracomment>
        <translation>Le niveau 5 demande une grille de 5 x 5 ou de 6 x 6.</translation>
    </message>
    <message>
        <source>Mark mistakes</source>
        <comment>menu item</comment>
        <translation>Marquer les erreurs</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>menu</comment>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>How to play</source>
        <comment>menu item</comment>
        <extracomment>Menu item that opens the help window.</extracomment>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>Source and copyright</source>
        <comment>menu item</comment>
        <translation>Source et droits d&apos;auteur</translation>
    </message>
    <message>
        <source>&quot;Ponderama&quot; website</source>
        <comment>menu item</comment>
        <extracomment>Menu item that opens the puzzle website in the browser.</extracomment>
        <translation>Site «&#xa0;Ponderama&#xa0;»</translation>
    </message>
    <message>
        <source>About</source>
        <comment>menu item</comment>
        <translation>À propos</translation>
    </message>
    <message>
        <source>You have successfully solved this Diagora puzzle!</source>
        <extracomment>The verdict of &quot;Done&quot; on a solution.</extracomment>
        <translation>Vous avez résolu cette grille de Diagora avec succès&#xa0;!</translation>
    </message>
    <message>
        <source>Sorry. Your numbers are no valid solution of this Diagora puzzle !</source>
        <extracomment>The verdict of &quot;Done&quot; on numbers that are no solution (the blank before &quot;!&quot; is the original&apos;s).</extracomment>
        <translation>Désolé. Vos nombres ne sont pas une solution valable de cette grille de Diagora&#xa0;!</translation>
    </message>
    <message>
        <source>The Diagora puzzle type was found on the &quot;Ponderama&quot; puzzle website, which publishes it among many other logic puzzles; it was probably invented by the author of that website. The website offers its puzzles for free, non-commercial use, provided their source is named, so the puzzle type is used here on those terms. The Diagora application itself is freeware and open source, like all the puzzle and other applications on its author&apos;s own website.</source>
        <extracomment>Help &gt; &quot;Source and copyright&quot;.</extracomment>
        <translation>Le type de grille Diagora a été trouvé sur le site d&apos;énigmes «&#xa0;Ponderama&#xa0;», qui le publie parmi beaucoup d&apos;autres énigmes de logique&#xa0;; il a sans doute été inventé par l&apos;auteur de ce site. Le site offre ses énigmes pour un usage libre et non commercial, à condition d&apos;en citer la source&#xa0;; le type de grille est donc utilisé ici à ces conditions. L&apos;application Diagora elle-même est un logiciel gratuit et libre, comme toutes les applications d&apos;énigmes et autres sur le propre site de son auteur.</translation>
    </message>
    <message>
        <source>About &quot;Diagora&quot;</source>
        <comment>the title of the About box</comment>
        <translation>À propos de «&#xa0;Diagora&#xa0;»</translation>
    </message>
    <message>
        <source>How to play - Diagora</source>
        <extracomment>The title of the help window.</extracomment>
        <translation>Comment jouer - Diagora</translation>
    </message>
    <message>
        <source>How to play</source>
        <comment>the help text</comment>
        <extracomment>The help window&apos;s text, as a screen reader names it.</extracomment>
        <translation>Comment jouer</translation>
    </message>
    <message>
        <source>The rules, the keys, the levels and the aids of Diagora.</source>
        <extracomment>The help window&apos;s text, as a screen reader describes it.</extracomment>
        <translation>Les règles, les touches, les niveaux et les aides de Diagora.</translation>
    </message>
    <message>
        <source>Copy puzzle code</source>
        <comment>menu item</comment>
        <extracomment>Menu item: the code of the puzzle on the board to the clipboard, to share it.</extracomment>
        <translation>Copier le code de la grille</translation>
    </message>
    <message>
        <source>Enter puzzle code…</source>
        <comment>menu item</comment>
        <extracomment>Menu item that opens a dialog to type or paste a puzzle code.</extracomment>
        <translation>Saisir un code de grille…</translation>
    </message>
    <message>
        <source>Enter puzzle code - Diagora</source>
        <extracomment>The title of the dialog of Puzzle &gt; &quot;Enter puzzle code…&quot;.</extracomment>
        <translation>Saisir un code de grille - Diagora</translation>
    </message>
    <message>
        <source>Type or paste the code of a puzzle, as Puzzle &gt; &quot;Copy puzzle code&quot; gives it:</source>
        <extracomment>Above the field of that dialog.</extracomment>
        <translation>Tapez ou collez le code d&apos;une grille, tel que Grille &gt; «&#xa0;Copier le code de la grille&#xa0;» le donne&#xa0;:</translation>
    </message>
    <message>
        <source>Puzzle code</source>
        <comment>the field</comment>
        <extracomment>The dialog&apos;s field, as a screen reader names it.</extracomment>
        <translation>Code de grille</translation>
    </message>
    <message>
        <source>The size, the level and the circles of a puzzle, as in D1-6-5-A1S2-B3A7.</source>
        <extracomment>The dialog&apos;s field, as a screen reader describes it; the example code stays as it is.</extracomment>
        <translation>La taille, le niveau et les cercles d&apos;une grille, comme dans D1-6-5-A1S2-B3A7.</translation>
    </message>
    <message>
        <source>%1 x %1</source>
        <comment>menu item</comment>
        <extracomment>Menu item of a board size: &quot;4 x 4&quot;.</extracomment>
        <translation>%1 x %1</translation>
    </message>
    <message>
        <source>Level %1</source>
        <comment>menu item</comment>
        <extracomment>Menu item of a level: &quot;Level 1&quot;.</extracomment>
        <translation>Niveau %1</translation>
    </message>
    <message>
        <source>Logic game: Diagora.<byte value="xd"/>
Fill the grid fields with numbers from 1 to N, in a way, that all diagonal operations are fulfilled.<byte value="xd"/>
<byte value="xd"/>
Version %1, © 2026 the Diagora developers, released December 2026.<byte value="xd"/>
See also: Source and copyright.</source>
        <extracomment>Help &gt; About, in lines; %1 is the version.</extracomment>
        <translation>Jeu de logique&#xa0;: Diagora.<byte value="xd"/>
Remplissez les cases de la grille avec des nombres de 1 à N, de sorte que toutes les opérations diagonales soient respectées.<byte value="xd"/>
<byte value="xd"/>
Version %1, © 2026 les développeurs de Diagora, publiée en décembre 2026.<byte value="xd"/>
Voir aussi&#xa0;: Source et droits d&apos;auteur.</translation>
    </message>
    <message>
        <source>No web browser could be started for the &quot;Ponderama&quot; website.
Its address, to select and copy into a browser:

%1</source>
        <extracomment>Help &gt; &quot;Ponderama&quot; website, where no web browser could be started; %1 is the address, on a line of its own for the player to select and copy.</extracomment>
        <translation>Aucun navigateur web n&apos;a pu être lancé pour le site «&#xa0;Ponderama&#xa0;».
Son adresse, à sélectionner et à copier dans un navigateur&#xa0;:

%1</translation>
    </message>
    <message>
        <source>%1 x %1, level %2</source>
        <comment>status</comment>
        <extracomment>The status line: the size and level of the puzzle on the board.</extracomment>
        <translation>%1 x %1, niveau %2</translation>
    </message>
    <message>
        <source>%1 x %1, level %2; the next puzzle: %3 x %3, level %4</source>
        <comment>status</comment>
        <extracomment>The status line, when the Options menu names another size or level for the next puzzle.</extracomment>
        <translation>%1 x %1, niveau %2&#xa0;; grille suivante&#xa0;: %3 x %3, niveau %4</translation>
    </message>
    <message>
        <source>Next puzzle</source>
        <comment>button</comment>
        <extracomment>A button in the box that says the puzzle is solved: starts the next one.</extracomment>
        <translation>Grille suivante</translation>
    </message>
    <message>
        <source>Level 3: one solution by simple steps</source>
        <comment>menu item</comment>
        <extracomment>Menu item of a level beyond the first two, with what its puzzles promise.</extracomment>
        <translation>Niveau 3&#xa0;: une solution par étapes simples</translation>
    </message>
    <message>
        <source>Level 4: one solution by harder steps</source>
        <comment>menu item</comment>
        <translation>Niveau 4&#xa0;: une solution par étapes plus difficiles</translation>
    </message>
    <message>
        <source>Level 5: one solution by the hardest steps</source>
        <comment>menu item</comment>
        <translation>Niveau 5&#xa0;: une solution par les étapes les plus difficiles</translation>
    </message>
    <message>
        <source>Hint</source>
        <comment>the text beside the board</comment>
        <extracomment>The hint shown beside the board, as a screen reader names it.</extracomment>
        <translation>Indice</translation>
    </message>
</context>
</TS>
