<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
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
        <translation>Logikrätsel aus lateinischen Quadraten und diagonalen Hinweisen</translation>
    </message>
    <message>
        <source>Diagora is a logic game for one player. Fill an N x N grid (N = 4, 5 or 6) with the numbers 1 to N so that every row and every column holds each number once.</source>
        <extracomment>A paragraph of the description in a software centre.</extracomment>
        <translation>Diagora ist ein Logikspiel für eine Person. Fülle ein Gitter von N x N Feldern (N = 4, 5 oder 6) so mit den Zahlen 1 bis N, dass jede Zeile und jede Spalte jede Zahl genau einmal enthält.</translation>
    </message>
    <message>
        <source>Circles on the grid points carry a number and an operator (+, -, *, ÷): applied to the two numbers of each diagonal through the point, the operator must give the circle&apos;s number. An &quot;e&quot; or &quot;o&quot; means that the four numbers around the point are all even, or all odd.</source>
        <extracomment>A paragraph of the description in a software centre.</extracomment>
        <translation>Kreise auf den Gitterpunkten tragen eine Zahl und einen Operator (+, -, *, ÷): Auf die zwei Zahlen jeder Diagonale durch den Punkt angewendet, muss der Operator die Zahl des Kreises ergeben. Ein „e“ (even) oder „o“ (odd) bedeutet, dass die vier Zahlen um den Punkt alle gerade bzw. alle ungerade sind.</translation>
    </message>
    <message>
        <source>Every puzzle is made at random when you ask for it. Choose the size and one of five levels, and play with the mouse or the keyboard: pick a cell, write a number with the number buttons or the digit keys, and press &quot;Done&quot; to have your numbers judged. At levels 3 to 5 every puzzle has exactly one solution that reasoning finds.</source>
        <extracomment>A paragraph of the description in a software centre.</extracomment>
        <translation>Jedes Rätsel entsteht zufällig, wenn du danach fragst. Wähle die Größe und eine von fünf Stufen und spiele mit der Maus oder der Tastatur: Wähle ein Feld, schreibe mit den Zahlenknöpfen oder den Zifferntasten eine Zahl hinein und drücke „Fertig“, um deine Zahlen bewerten zu lassen. Auf den Stufen 3 bis 5 hat jedes Rätsel genau eine Lösung, die sich durch Nachdenken finden lässt.</translation>
    </message>
    <message>
        <source>Notes, undo and redo, hints that name a wrong number or the next step with its reason, and marked mistakes help along the way; a screen reader such as Orca tells every move and every change of the board.</source>
        <extracomment>A paragraph of the description in a software centre.</extracomment>
        <translation>Notizen, Rückgängig und Wiederherstellen, Hinweise, die eine falsche Zahl oder den nächsten Schritt mit seiner Begründung nennen, und markierte Fehler helfen unterwegs; ein Bildschirmleser wie Orca sagt jeden Zug und jede Änderung des Spielfelds an.</translation>
    </message>
    <message>
        <source>The Diagora developers</source>
        <extracomment>Who makes the game.</extracomment>
        <translation>Die Diagora-Entwickler</translation>
    </message>
    <message>
        <source>The first release of Diagora:</source>
        <extracomment>A paragraph of the notes of the first release in a software centre.</extracomment>
        <translation>Die erste Ausgabe von Diagora:</translation>
    </message>
    <message>
        <source>puzzles of 4 x 4, 5 x 5 and 6 x 6 cells on five levels, each made at random; at levels 3 to 5 with one solution that reasoning finds</source>
        <extracomment>An item of a list in the notes of the first release in a software centre.</extracomment>
        <translation>Rätsel mit 4 x 4, 5 x 5 und 6 x 6 Feldern auf fünf Stufen, jedes zufällig erzeugt; auf den Stufen 3 bis 5 mit einer Lösung, die sich durch Nachdenken finden lässt</translation>
    </message>
    <message>
        <source>played with the mouse or entirely from the keyboard</source>
        <extracomment>An item of a list in the notes of the first release in a software centre.</extracomment>
        <translation>mit der Maus oder ganz mit der Tastatur gespielt</translation>
    </message>
    <message>
        <source>notes, undo and redo, hints and marked mistakes</source>
        <extracomment>An item of a list in the notes of the first release in a software centre.</extracomment>
        <translation>Notizen, Rückgängig und Wiederherstellen, Hinweise und markierte Fehler</translation>
    </message>
    <message>
        <source>the numbers judged on request, and the solution shown after a wrong one</source>
        <extracomment>An item of a list in the notes of the first release in a software centre.</extracomment>
        <translation>die Zahlen auf Wunsch bewertet, und nach einer falschen Lösung die richtige gezeigt</translation>
    </message>
    <message>
        <source>readable on light and dark desktops and on scaled displays</source>
        <extracomment>An item of a list in the notes of the first release in a software centre.</extracomment>
        <translation>lesbar auf hellen und dunklen Arbeitsflächen und auf skalierten Bildschirmen</translation>
    </message>
    <message>
        <source>every cell, circle and change told to a screen reader</source>
        <extracomment>An item of a list in the notes of the first release in a software centre.</extracomment>
        <translation>jedes Feld, jeder Kreis und jede Änderung einem Bildschirmleser angesagt</translation>
    </message>
    <message>
        <source>Help &gt; How to play (F1): the rules, the keys, the levels and the aids</source>
        <extracomment>An item of a list in the notes of the first release in a software centre.</extracomment>
        <translation>Hilfe &gt; Spielanleitung (F1): die Regeln, die Tasten, die Stufen und die Hilfen</translation>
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
            <numerusform>Zeile %1</numerusform>
            <numerusform>den Zeilen %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>column(s) %1</source>
        <comment>lines</comment>
        <extracomment>Some columns of the board: &quot;column 4&quot;, &quot;columns 2 and 5&quot;.</extracomment>
        <translation>
            <numerusform>Spalte %1</numerusform>
            <numerusform>den Spalten %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>row %1, column(s) %2</source>
        <comment>cells of one row</comment>
        <extracomment>Cells of one row within a sentence: &quot;row 4, column 2&quot;, &quot;row 4, columns 2 and 3&quot;.</extracomment>
        <translation>
            <numerusform>Zeile %1, Spalte %2</numerusform>
            <numerusform>Zeile %1, Spalten %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>column %1, row(s) %2</source>
        <comment>cells of one column</comment>
        <extracomment>Cells of one column within a sentence: &quot;column 5, rows 1 and 3&quot;.</extracomment>
        <translation>
            <numerusform>Spalte %1, Zeile %2</numerusform>
            <numerusform>Spalte %1, Zeilen %2</numerusform>
        </translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <extracomment>One cell within a sentence.</extracomment>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>the last of scattered cells</comment>
        <extracomment>Before the last of cells in several rows and columns: &quot;row 1, column 2; row 3, column 4 and row 6, column 6&quot;.</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>scattered cells</comment>
        <extracomment>Between cells in several rows and columns, each with a comma of its own.</extracomment>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>rows %1 and %2, columns %3 and %4</source>
        <extracomment>Where a circle stands: between two rows and two columns.</extracomment>
        <translation>den Zeilen %1 und %2, Spalten %3 und %4</translation>
    </message>
    <message>
        <source>upper left</source>
        <extracomment>Where a circle stands on a cell: &quot;circle sum 8 at upper left&quot;.</extracomment>
        <translation>oben links</translation>
    </message>
    <message>
        <source>upper right</source>
        <translation>oben rechts</translation>
    </message>
    <message>
        <source>lower left</source>
        <translation>unten links</translation>
    </message>
    <message>
        <source>lower right</source>
        <translation>unten rechts</translation>
    </message>
    <message>
        <source>%1, mistake</source>
        <extracomment>A cell&apos;s number that is marked as a mistake.</extracomment>
        <translation>%1, Fehler</translation>
    </message>
    <message>
        <source>empty</source>
        <comment>a cell</comment>
        <extracomment>What a cell holds: no number.</extracomment>
        <translation>leer</translation>
    </message>
    <message>
        <source>empty, notes %1</source>
        <extracomment>What a cell holds: no number, and the notes written into it (&quot;1, 3, 4&quot;).</extracomment>
        <translation>leer, Notizen %1</translation>
    </message>
    <message>
        <source>sum %1</source>
        <extracomment>A circle in words, for a screen reader: &quot;+&quot; with its number.</extracomment>
        <translation>Summe %1</translation>
    </message>
    <message>
        <source>difference %1</source>
        <extracomment>A circle &quot;-&quot; with its number.</extracomment>
        <translation>Differenz %1</translation>
    </message>
    <message>
        <source>product %1</source>
        <extracomment>A circle &quot;*&quot; with its number.</extracomment>
        <translation>Produkt %1</translation>
    </message>
    <message>
        <source>quotient %1</source>
        <extracomment>A circle &quot;÷&quot; with its number.</extracomment>
        <translation>Quotient %1</translation>
    </message>
    <message>
        <source>all even</source>
        <extracomment>The circle &quot;e&quot;: its four numbers are even.</extracomment>
        <translation>alle gerade</translation>
    </message>
    <message>
        <source>all odd</source>
        <extracomment>The circle &quot;o&quot;: its four numbers are odd.</extracomment>
        <translation>alle ungerade</translation>
    </message>
    <message>
        <source>Sum %1: on both diagonals the two numbers add up to %1.</source>
        <extracomment>A circle&apos;s rule, where the pointer rests on it and for a screen reader.</extracomment>
        <translation>Summe %1: Auf beiden Diagonalen ergeben die zwei Zahlen zusammen %1.</translation>
    </message>
    <message>
        <source>Difference %1: on both diagonals the larger number is %1 more than the smaller one.</source>
        <translation>Differenz %1: Auf beiden Diagonalen ist die größere Zahl um %1 größer als die kleinere.</translation>
    </message>
    <message>
        <source>Product %1: on both diagonals the two numbers multiplied give %1.</source>
        <translation>Produkt %1: Auf beiden Diagonalen ergeben die zwei Zahlen malgenommen %1.</translation>
    </message>
    <message>
        <source>Quotient %1: on both diagonals the left number divided by the right one is %1.</source>
        <translation>Quotient %1: Auf beiden Diagonalen ergibt die linke Zahl geteilt durch die rechte %1.</translation>
    </message>
    <message>
        <source>All even: the four numbers round it are all even.</source>
        <translation>Alle gerade: Die vier Zahlen um den Kreis sind alle gerade.</translation>
    </message>
    <message>
        <source>All odd: the four numbers round it are all odd.</source>
        <translation>Alle ungerade: Die vier Zahlen um den Kreis sind alle ungerade.</translation>
    </message>
    <message>
        <source>circle %1 at %2</source>
        <extracomment>A circle at a corner of a cell: its words (&quot;sum 8&quot;) and the corner (&quot;upper right&quot;).</extracomment>
        <translation>Kreis %1 %2</translation>
    </message>
    <message>
        <source>Row %1, column %2, %3, selected</source>
        <extracomment>A cell as a screen reader names it: its row, column and content; the red one is &quot;selected&quot;.</extracomment>
        <translation>Zeile %1, Spalte %2, %3, ausgewählt</translation>
    </message>
    <message>
        <source>Row %1, column %2, %3</source>
        <translation>Zeile %1, Spalte %2, %3</translation>
    </message>
    <message>
        <source>%1, between rows %2 and %3, columns %4 and %5, broken.</source>
        <extracomment>A circle as a screen reader names it: its words (&quot;sum 5&quot;) and where it stands.</extracomment>
        <translation>%1, zwischen den Zeilen %2 und %3, Spalten %4 und %5, verletzt.</translation>
    </message>
    <message>
        <source>%1, between rows %2 and %3, columns %4 and %5.</source>
        <translation>%1, zwischen den Zeilen %2 und %3, Spalten %4 und %5.</translation>
    </message>
    <message numerus="yes">
        <source>Diagora board, %1 by %1, %n circle(s)</source>
        <extracomment>The board as a screen reader names it: its size and how many circles it has.</extracomment>
        <translation>
            <numerusform>Diagora-Spielfeld, %1 mal %1, %n Kreis</numerusform>
            <numerusform>Diagora-Spielfeld, %1 mal %1, %n Kreise</numerusform>
        </translation>
    </message>
    <message>
        <source>Main menu</source>
        <extracomment>The menu bar, as a screen reader names it.</extracomment>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <source>notes %1</source>
        <comment>a cell of a line</comment>
        <extracomment>A cell among the cells of a row or column read in turn: no number, the notes written into it (&quot;1 and 6&quot;).</extracomment>
        <translation>Notizen %1</translation>
    </message>
    <message>
        <source>rows %1, columns %2</source>
        <comment>cells where rows and columns cross</comment>
        <extracomment>Every cell where some rows and some columns cross, within a sentence: &quot;rows 2 and 3, columns 3 and 4&quot;.</extracomment>
        <translation>Zeilen %1, Spalten %2</translation>
    </message>
</context>
<context>
    <name>Check</name>
    <message>
        <source>No cell is empty.</source>
        <extracomment>Puzzle &gt; Check, first: how many cells are empty.</extracomment>
        <translation>Kein Feld ist leer.</translation>
    </message>
    <message numerus="yes">
        <source>%n cell(s) are empty.</source>
        <translation>
            <numerusform>%n Feld ist leer.</numerusform>
            <numerusform>%n Felder sind leer.</numerusform>
        </translation>
    </message>
    <message>
        <source>Every cell is filled and all of it fits the rules: press &quot;Done&quot; to have the numbers judged.</source>
        <translation>Jedes Feld ist gefüllt und alles passt zu den Regeln: Drücke „Fertig“, um die Zahlen bewerten zu lassen.</translation>
    </message>
    <message>
        <source>All that is written fits the rules.</source>
        <extracomment>After the empty cells, when nothing written breaks a rule.</extracomment>
        <translation>Alles Geschriebene passt zu den Regeln.</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3 is larger than %4.</source>
        <extracomment>A number above the board&apos;s size (%4).</extracomment>
        <translation>Zeile %1, Spalte %2: %3 ist größer als %4.</translation>
    </message>
    <message>
        <source>Row %1 holds %2 more than once.</source>
        <translation>Zeile %1 enthält die %2 mehr als einmal.</translation>
    </message>
    <message>
        <source>Column %1 holds %2 more than once.</source>
        <translation>Spalte %1 enthält die %2 mehr als einmal.</translation>
    </message>
    <message>
        <source>The circle %1, between rows %2 and %3, columns %4 and %5, does not hold.</source>
        <extracomment>A circle that the numbers round it break: its words (&quot;sum 8&quot;) and its place.</extracomment>
        <translation>Der Kreis %1 zwischen den Zeilen %2 und %3, Spalten %4 und %5, ist nicht erfüllt.</translation>
    </message>
    <message>
        <source>Puzzle &gt; Undo (%1) opens the board again.</source>
        <extracomment>Below the verdict of a wrong &quot;Done&quot;, after what was found: %1 is the key of Puzzle &gt; Undo, &quot;Ctrl+Z&quot;.</extracomment>
        <translation>Rätsel &gt; Rückgängig (%1) öffnet das Spielfeld wieder.</translation>
    </message>
</context>
<context>
    <name>Codes</name>
    <message>
        <source>Character %1 is &quot;%2&quot;, but a puzzle code begins with the letter D.</source>
        <extracomment>%1 is where a character stands in the code, counted from 1 (blanks and dashes included), %2 the character; here the first one that is not a blank or a dash.</extracomment>
        <translation>Zeichen %1 ist „%2“, aber ein Rätselcode beginnt mit dem Buchstaben D.</translation>
    </message>
    <message>
        <source>The code ends after its D: the version of the code, 1, should follow.</source>
        <extracomment>A code that stops after its first letter, &quot;D&quot;.</extracomment>
        <translation>Der Code endet nach seinem D: Die Version des Codes, 1, sollte folgen.</translation>
    </message>
    <message>
        <source>Character %1 is &quot;%2&quot;, but the version of the code, 1, should follow its D.</source>
        <translation>Zeichen %1 ist „%2“, aber nach dem D sollte die Version des Codes folgen, 1.</translation>
    </message>
    <message>
        <source>The code ends before the size of the board: 4, 5 or 6 should follow D1.</source>
        <translation>Der Code endet vor der Größe des Spielfelds: Nach D1 sollte 4, 5 oder 6 folgen.</translation>
    </message>
    <message>
        <source>Character %1 is &quot;%2&quot;, but the size of the board, 4, 5 or 6, should stand there.</source>
        <translation>Zeichen %1 ist „%2“, aber dort sollte die Größe des Spielfelds stehen, 4, 5 oder 6.</translation>
    </message>
    <message>
        <source>The code ends before the level: 1 to %1 should follow the size.</source>
        <extracomment>%1 is the board&apos;s highest level, 4 or 5.</extracomment>
        <translation>Der Code endet vor der Stufe: Nach der Größe sollte 1 bis %1 folgen.</translation>
    </message>
    <message>
        <source>Character %1 is &quot;%2&quot;, but the level, 1 to %3, should follow the size.</source>
        <extracomment>%3 is the board&apos;s highest level, 4 or 5.</extracomment>
        <translation>Zeichen %1 ist „%2“, aber nach der Größe sollte die Stufe folgen, 1 bis %3.</translation>
    </message>
    <message>
        <source>Character %1 is &quot;%2&quot;, but a circle should begin there, with the letter of its column, A to %3.</source>
        <extracomment>Where a circle should begin: %3 is the letter of the board&apos;s last column of circles (&quot;E&quot; on a 6 x 6 board).</extracomment>
        <translation>Zeichen %1 ist „%2“, aber dort sollte ein Kreis beginnen, mit dem Buchstaben seiner Spalte, A bis %3.</translation>
    </message>
    <message>
        <source>The code ends after a column letter: the circle&apos;s row, 1 to %1, should follow.</source>
        <extracomment>%1 is the board&apos;s last row of circles, its size less one.</extracomment>
        <translation>Der Code endet nach einem Spaltenbuchstaben: Die Zeile des Kreises, 1 bis %1, sollte folgen.</translation>
    </message>
    <message>
        <source>Character %1 is &quot;%2&quot;, but the circle&apos;s row, 1 to %3, should follow its column letter.</source>
        <extracomment>%3 is the board&apos;s last row of circles, its size less one.</extracomment>
        <translation>Zeichen %1 ist „%2“, aber nach dem Spaltenbuchstaben sollte die Zeile des Kreises folgen, 1 bis %3.</translation>
    </message>
    <message>
        <source>The code ends before the kind of its last circle: A (sum), S (difference), M (product), D (quotient), E (all even) or O (all odd).</source>
        <extracomment>The letters of the kinds of circle stay as they are in every language.</extracomment>
        <translation>Der Code endet vor der Art seines letzten Kreises: A (Summe), S (Differenz), M (Produkt), D (Quotient), E (alle gerade) oder O (alle ungerade).</translation>
    </message>
    <message>
        <source>Character %1 is &quot;%2&quot;, but the circle&apos;s kind should stand there: A (sum), S (difference), M (product), D (quotient), E (all even) or O (all odd).</source>
        <extracomment>The letters of the kinds of circle stay as they are in every language.</extracomment>
        <translation>Zeichen %1 ist „%2“, aber dort sollte die Art des Kreises stehen: A (Summe), S (Differenz), M (Produkt), D (Quotient), E (alle gerade) oder O (alle ungerade).</translation>
    </message>
    <message>
        <source>The code ends before the number of its last circle.</source>
        <translation>Der Code endet vor der Zahl seines letzten Kreises.</translation>
    </message>
    <message>
        <source>Character %1 is &quot;%2&quot;, but the circle&apos;s number should follow its kind.</source>
        <translation>Zeichen %1 ist „%2“, aber nach der Art des Kreises sollte seine Zahl folgen.</translation>
    </message>
    <message>
        <source>Character %1: the sum %2 at %3 cannot be, as two numbers of 1 to %4 add up to %5 to %6.</source>
        <extracomment>%1 the place of the circle in the code, %2 its number, %3 its point (&quot;B3&quot;), %4 the board&apos;s size, %5 and %6 the sums that the board allows.</extracomment>
        <translation>Zeichen %1: Die Summe %2 bei %3 ist unmöglich, denn zwei Zahlen von 1 bis %4 ergeben zusammen %5 bis %6.</translation>
    </message>
    <message>
        <source>Character %1: the difference %2 at %3 cannot be, as two numbers of 1 to %4 differ by %5 to %6.</source>
        <translation>Zeichen %1: Die Differenz %2 bei %3 ist unmöglich, denn zwei Zahlen von 1 bis %4 unterscheiden sich um %5 bis %6.</translation>
    </message>
    <message>
        <source>Character %1: the product %2 at %3 cannot be, as two numbers of 1 to %4 multiply to %5 to %6.</source>
        <translation>Zeichen %1: Das Produkt %2 bei %3 ist unmöglich, denn zwei Zahlen von 1 bis %4 ergeben malgenommen %5 bis %6.</translation>
    </message>
    <message>
        <source>Character %1: the quotient %2 at %3 cannot be, as one number of 1 to %4 divided by another gives %5 to %6.</source>
        <translation>Zeichen %1: Der Quotient %2 bei %3 ist unmöglich, denn eine Zahl von 1 bis %4 geteilt durch eine andere ergibt %5 bis %6.</translation>
    </message>
    <message>
        <source>The code is empty: a puzzle code begins with D1, as in D1-6-5-A1S2-B3A7.</source>
        <extracomment>A code of nothing but blanks; the example code stays as it is.</extracomment>
        <translation>Der Code ist leer: Ein Rätselcode beginnt mit D1, wie in D1-6-5-A1S2-B3A7.</translation>
    </message>
    <message>
        <source>Character %1: this game reads version 1 of the puzzle code, not version %2.</source>
        <translation>Zeichen %1: Dieses Spiel liest Version 1 des Rätselcodes, nicht Version %2.</translation>
    </message>
    <message>
        <source>Character %1: the size is %2, but a board is 4, 5 or 6 cells wide.</source>
        <translation>Zeichen %1: Die Größe ist %2, aber ein Spielfeld ist 4, 5 oder 6 Felder breit.</translation>
    </message>
    <message>
        <source>Character %1: the level is %2, but a %3 x %3 board has levels 1 to %4.</source>
        <extracomment>%3 the board&apos;s size, %4 its highest level.</extracomment>
        <translation>Zeichen %1: Die Stufe ist %2, aber ein Spielfeld von %3 x %3 hat die Stufen 1 bis %4.</translation>
    </message>
    <message>
        <source>Character %1: %2 is no point of a %3 x %3 board, whose circles stand at A1 to %4.</source>
        <extracomment>%2 the point as the code names it (&quot;F2&quot;), %4 the board&apos;s last point (&quot;E5&quot;).</extracomment>
        <translation>Zeichen %1: %2 ist kein Punkt eines Spielfelds von %3 x %3, dessen Kreise bei A1 bis %4 stehen.</translation>
    </message>
    <message>
        <source>Character %1: %2 has a circle already, and a point holds one circle at most.</source>
        <translation>Zeichen %1: %2 hat schon einen Kreis, und ein Punkt trägt höchstens einen Kreis.</translation>
    </message>
    <message>
        <source>No filling of the board fits all the circles of this code, so it names no puzzle.</source>
        <translation>Keine Füllung des Spielfelds passt zu allen Kreisen dieses Codes, also beschreibt er kein Rätsel.</translation>
    </message>
    <message>
        <source>The circles of this code allow more than one filling, but a puzzle of level %1 has exactly one: with level 1 or 2 the code names a puzzle.</source>
        <extracomment>Levels 3 to 5 promise one filling; levels 1 and 2 take any number of them.</extracomment>
        <translation>Die Kreise dieses Codes lassen mehr als eine Füllung zu, aber ein Rätsel der Stufe %1 hat genau eine: Mit Stufe 1 oder 2 beschreibt der Code ein Rätsel.</translation>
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
        <translation>Logikrätsel</translation>
    </message>
    <message>
        <source>Fill the grid with numbers so that every diagonal clue holds</source>
        <extracomment>Comment: One line on the game, where the pointer rests on it in the menu.</extracomment>
        <translation>Fülle das Gitter so mit Zahlen, dass jeder diagonale Hinweis stimmt</translation>
    </message>
    <message>
        <source>puzzle;logic;numbers;grid;latin square;diagonal;</source>
        <extracomment>Keywords: Words that the desktop&apos;s search finds the game by: each ends with a semicolon, the last one too.</extracomment>
        <translation>Rätsel;Logik;Zahlen;Gitter;lateinisches Quadrat;Diagonale;Denkspiel;</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>Row %1, column %2 can be %3: the puzzle allows more than one solution here.</source>
        <translation>In Zeile %1, Spalte %2 kann eine %3 stehen: Das Rätsel lässt hier mehr als eine Lösung zu.</translation>
    </message>
    <message>
        <source>Row %1, column %2 must be %3: no other number there leads to a solution.</source>
        <translation>In Zeile %1, Spalte %2 gehört eine %3: Keine andere Zahl führt dort zu einer Lösung.</translation>
    </message>
    <message>
        <source>Every cell holds a number that fits: press &quot;Done&quot; to have them judged.</source>
        <translation>Jedes Feld enthält eine passende Zahl: Drücke „Fertig“, um sie bewerten zu lassen.</translation>
    </message>
    <message>
        <source>No filling of the board satisfies all its circles: this puzzle has no solution.</source>
        <translation>Keine Füllung des Spielfelds erfüllt alle seine Kreise: Dieses Rätsel hat keine Lösung.</translation>
    </message>
    <message>
        <source>No sure hint could be found in good time for these numbers: try clearing some of them.</source>
        <translation>Für diese Zahlen ließ sich nicht rechtzeitig ein sicherer Hinweis finden: Lösche am besten einige davon.</translation>
    </message>
    <message>
        <source>Look at %10: only one number is left for it.</source>
        <extracomment>Where to look for a cell (%10) with one number left.</extracomment>
        <translation>Sieh dir %10 an: Dort ist nur noch eine Zahl möglich.</translation>
    </message>
    <message>
        <source>Only %12 is left for %10, so it must be %12.</source>
        <extracomment>The cell (%10) has one number (%12) left.</extracomment>
        <translation>In %10 ist nur noch die %12 möglich, also muss dort die %12 stehen.</translation>
    </message>
    <message>
        <source>Look at %5: %12 has only one place left there.</source>
        <extracomment>Where to look for a number (%12) with one place left in a row or column (%5).</extracomment>
        <translation>Sieh dir %5 an: Die %12 hat dort nur noch einen Platz.</translation>
    </message>
    <message>
        <source>%12 has no other place in %5, so %10 must be %12.</source>
        <extracomment>The number (%12) has one place left in a line (%5), the cell %10.</extracomment>
        <translation>Die %12 hat in %5 keinen anderen Platz, also muss in %10 die %12 stehen.</translation>
    </message>
    <message>
        <source>Look at the circle %1 between %2.</source>
        <extracomment>Where to look: a circle (%1, &quot;5/+&quot;) and where it stands (%2, &quot;rows 2 and 3, columns 3 and 4&quot;).</extracomment>
        <translation>Sieh dir den Kreis %1 zwischen %2 an.</translation>
    </message>
    <message>
        <source>Its diagonals leave %10 only %11.</source>
        <extracomment>What the circle&apos;s diagonals leave some of its cells (%10): only the numbers %11.</extracomment>
        <translation>Seine Diagonalen lassen in %10 nur %11 zu.</translation>
    </message>
    <message>
        <source>Its diagonals rule out %11 in %10.</source>
        <extracomment>The numbers (%11) that the circle&apos;s diagonals rule out in some of its cells (%10).</extracomment>
        <translation>Seine Diagonalen schließen %11 in %10 aus.</translation>
    </message>
    <message>
        <source>Look at %5: two of its cells can hold only the same two numbers.</source>
        <extracomment>Where to look: a row or column (%5).</extracomment>
        <translation>Sieh dir %5 an: Zwei ihrer Felder können nur dieselben zwei Zahlen aufnehmen.</translation>
    </message>
    <message>
        <source>The pair %7 in %6 leaves %10 only %11.</source>
        <extracomment>Two cells of a line (%6) that hold only the numbers %7 between them leave other cells (%10) only %11.</extracomment>
        <translation>Das Paar %7 in %6 lässt in %10 nur %11 zu.</translation>
    </message>
    <message>
        <source>The pair %7 in %6 rules out %11 in %10.</source>
        <translation>Das Paar %7 in %6 schließt %11 in %10 aus.</translation>
    </message>
    <message>
        <source>Look at %5: two numbers fit only the same two cells there.</source>
        <translation>Sieh dir %5 an: Zwei Zahlen passen dort nur in dieselben zwei Felder.</translation>
    </message>
    <message>
        <source>In %5, %7 fit only %9, which leaves %10 only %11.</source>
        <extracomment>Two numbers (%7) that fit only two cells of a line (%5), in the lines that cross it there (%9).</extracomment>
        <translation>In %5 passen %7 nur in %9, was in %10 nur %11 zulässt.</translation>
    </message>
    <message>
        <source>In %5, %7 fit only %9, which rules out %11 in %10.</source>
        <translation>In %5 passen %7 nur in %9, was %11 in %10 ausschließt.</translation>
    </message>
    <message>
        <source>Look at the four cells round the circle %1 between %2.</source>
        <extracomment>Where to look: the four cells round a circle (%1) and where it stands (%2).</extracomment>
        <translation>Sieh dir die vier Felder um den Kreis %1 zwischen %2 an.</translation>
    </message>
    <message>
        <source>Taken together, they leave %10 only %11.</source>
        <extracomment>What the four cells taken together leave some of them (%10).</extracomment>
        <translation>Zusammen betrachtet lassen sie in %10 nur %11 zu.</translation>
    </message>
    <message>
        <source>Taken together, they rule out %11 in %10.</source>
        <translation>Zusammen betrachtet schließen sie %11 in %10 aus.</translation>
    </message>
    <message>
        <source>Look at %5: three of its cells can hold only three numbers between them.</source>
        <translation>Sieh dir %5 an: Drei ihrer Felder können zusammen nur drei Zahlen aufnehmen.</translation>
    </message>
    <message>
        <source>The triple %7 in %6 leaves %10 only %11.</source>
        <extracomment>Three cells of a line (%6) that hold only the numbers %7 between them.</extracomment>
        <translation>Der Dreier %7 in %6 lässt in %10 nur %11 zu.</translation>
    </message>
    <message>
        <source>The triple %7 in %6 rules out %11 in %10.</source>
        <translation>Der Dreier %7 in %6 schließt %11 in %10 aus.</translation>
    </message>
    <message>
        <source>Look at the places of %7 in %8: they lie in %9 alone.</source>
        <extracomment>Where to look: the places of a number (%7) in some rows or columns (%8), which lie in as many lines across (%9).</extracomment>
        <translation>Sieh dir die Plätze der %7 in %8 an: Sie liegen nur in %9.</translation>
    </message>
    <message>
        <source>In %8, %7 fits only %9, which leaves %10 only %11.</source>
        <extracomment>A number (%7) whose places in some lines (%8) lie in as many crossing lines (%9).</extracomment>
        <translation>In %8 passt die %7 nur in %9, was in %10 nur %11 zulässt.</translation>
    </message>
    <message>
        <source>In %8, %7 fits only %9, which rules out %11 in %10.</source>
        <translation>In %8 passt die %7 nur in %9, was %11 in %10 ausschließt.</translation>
    </message>
    <message>
        <source>Look at the circle %1 between %2 with its rows and columns.</source>
        <extracomment>Where to look: a circle (%1, where it stands %2) with its two rows and two columns.</extracomment>
        <translation>Sieh dir den Kreis %1 zwischen %2 mit seinen Zeilen und Spalten an.</translation>
    </message>
    <message>
        <source>Keeping a place for every number in its rows and columns, it leaves %10 only %11.</source>
        <extracomment>What the circle leaves some of its cells (%10) so that its rows and columns keep a place for every number.</extracomment>
        <translation>Damit in seinen Zeilen und Spalten jede Zahl einen Platz behält, lässt er in %10 nur %11 zu.</translation>
    </message>
    <message>
        <source>Keeping a place for every number in its rows and columns, it rules out %11 in %10.</source>
        <translation>Damit in seinen Zeilen und Spalten jede Zahl einen Platz behält, schließt er %11 in %10 aus.</translation>
    </message>
    <message>
        <source>Look at the circles %1 between %2 and %3 between %4 together.</source>
        <extracomment>Where to look: two circles (%1 and %3, where they stand %2 and %4), taken together.</extracomment>
        <translation>Sieh dir die Kreise %1 zwischen %2 und %3 zwischen %4 zusammen an.</translation>
    </message>
    <message>
        <source>Only the numbers 1 to %1 go into this board.</source>
        <extracomment>Why a number cannot stay: it is larger than the board (%1 is its size).</extracomment>
        <translation>In dieses Spielfeld gehören nur die Zahlen 1 bis %1.</translation>
    </message>
    <message>
        <source>Row %1 holds %2 twice, in %3.</source>
        <extracomment>Why a number (%2) cannot stay: it stands twice in a row (%1), in two columns (%3).</extracomment>
        <translation>Zeile %1 enthält die %2 zweimal, in %3.</translation>
    </message>
    <message>
        <source>Column %1 holds %2 twice, in %3.</source>
        <extracomment>Why a number (%2) cannot stay: it stands twice in a column (%1).</extracomment>
        <translation>Spalte %1 enthält die %2 zweimal, in %3.</translation>
    </message>
    <message>
        <source>With the %1 in %2 on its diagonal, the circle %3 between %4 does not hold.</source>
        <extracomment>Why a number cannot stay: with the number (%1) in the cell (%2) on its diagonal, a circle (%3, where it stands %4) does not hold.</extracomment>
        <translation>Mit der %1 in %2 auf seiner Diagonale ist der Kreis %3 zwischen %4 nicht erfüllt.</translation>
    </message>
    <message>
        <source>The circle %1 between %2 takes only even numbers.</source>
        <extracomment>Why a number cannot stay at a corner of the circle &quot;e&quot; (%1, where it stands %2).</extracomment>
        <translation>Der Kreis %1 zwischen %2 erlaubt nur gerade Zahlen.</translation>
    </message>
    <message>
        <source>The circle %1 between %2 takes only odd numbers.</source>
        <translation>Der Kreis %1 zwischen %2 erlaubt nur ungerade Zahlen.</translation>
    </message>
    <message>
        <source>No number on its diagonal makes the circle %1 between %2 hold.</source>
        <extracomment>Why a number cannot stay at a corner of a circle (%1, where it stands %2): no number makes its diagonal give the circle&apos;s number.</extracomment>
        <translation>Mit keiner Zahl auf seiner Diagonale ist der Kreis %1 zwischen %2 erfüllt.</translation>
    </message>
    <message>
        <source>It leads to a dead end: reasoning from the numbers leaves %1 no number.</source>
        <extracomment>Why a number cannot stay: reasoning from the numbers on the board leaves a cell (%1) no number.</extracomment>
        <translation>Das führt in eine Sackgasse: Folgert man aus den Zahlen weiter, bleibt für %1 keine Zahl.</translation>
    </message>
    <message>
        <source>It leads to a dead end: reasoning from the numbers leaves %1 no place in %2.</source>
        <extracomment>Why a number cannot stay: reasoning from the numbers leaves a number (%1) no place in a row or column (%2).</extracomment>
        <translation>Das führt in eine Sackgasse: Folgert man aus den Zahlen weiter, bleibt der %1 kein Platz in %2.</translation>
    </message>
    <message>
        <source>It leads to a dead end: reasoning from the numbers leaves the circle %1 between %2 no numbers that satisfy it.</source>
        <extracomment>Why a number cannot stay: reasoning from the numbers leaves a circle (%1, where it stands %2) no numbers round it that satisfy it.</extracomment>
        <translation>Das führt in eine Sackgasse: Folgert man aus den Zahlen weiter, bleiben dem Kreis %1 zwischen %2 keine Zahlen, die ihn erfüllen.</translation>
    </message>
    <message>
        <source>No solution keeps it together with the other numbers.</source>
        <translation>Keine Lösung enthält sie zusammen mit den anderen Zahlen.</translation>
    </message>
    <message>
        <source>With the numbers on the board, no solution has any of them there.</source>
        <extracomment>Why notes are a mistake: no solution has any of them in their cell.</extracomment>
        <translation>Mit den Zahlen auf dem Spielfeld hat keine Lösung dort eine davon.</translation>
    </message>
    <message>
        <source>With the numbers and the other notes, no solution has any of them there.</source>
        <translation>Mit den Zahlen und den übrigen Notizen hat keine Lösung dort eine davon.</translation>
    </message>
    <message>
        <source>With the numbers and the notes of the cells before it, no solution has any of them there.</source>
        <extracomment>&quot;Before it&quot;: in reading order, row by row.</extracomment>
        <translation>Mit den Zahlen und den Notizen der Felder davor hat keine Lösung dort eine davon.</translation>
    </message>
    <message>
        <source>Row %1, column %2: the %3 there cannot stay.</source>
        <extracomment>The first stage of a hint on a wrong number (%3) in a cell.</extracomment>
        <translation>Zeile %1, Spalte %2: Die %3 dort kann nicht bleiben.</translation>
    </message>
    <message>
        <source>Row %1, column %2: the notes %3 there are a mistake.</source>
        <extracomment>The first stage of a hint on wrong notes (%3, &quot;1 and 4&quot;) in a cell.</extracomment>
        <translation>Zeile %1, Spalte %2: Die Notizen %3 dort sind ein Fehler.</translation>
    </message>
    <message>
        <source>The %3 in row %1, column %2 is cleared.</source>
        <extracomment>The last stage of a hint: the wrong number (%3) taken out of its cell.</extracomment>
        <translation>Die %3 in Zeile %1, Spalte %2 ist gelöscht.</translation>
    </message>
    <message>
        <source>The notes in row %1, column %2 are cleared.</source>
        <translation>Die Notizen in Zeile %1, Spalte %2 sind gelöscht.</translation>
    </message>
    <message>
        <source>The notes in %1 now hold the numbers still possible there.</source>
        <extracomment>The last stage of a hint: the notes of some cells (%1) left the numbers the step did not rule out.</extracomment>
        <translation>Die Notizen in %1 enthalten jetzt die dort noch möglichen Zahlen.</translation>
    </message>
    <message>
        <source>Row %1, column %2 now holds %3.</source>
        <extracomment>The last stage of a hint: its number (%3) written into its cell.</extracomment>
        <translation>In Zeile %1, Spalte %2 steht jetzt die %3.</translation>
    </message>
</context>
<context>
    <name>HowToPlay</name>
    <message>
        <source>How to play</source>
        <extracomment>A heading of the help. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>Fill the N x N grid (N = 4, 5 or 6) with the numbers 1 to N so that every row and every column holds each number exactly once, and every circle on the board holds.</source>
        <extracomment>How to play: a paragraph. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Fülle das Gitter von N x N Feldern (N = 4, 5 oder 6) so mit den Zahlen 1 bis N, dass jede Zeile und jede Spalte jede Zahl genau einmal enthält und jeder Kreis auf dem Spielfeld erfüllt ist.</translation>
    </message>
    <message>
        <source>The circles</source>
        <extracomment>A heading of the help. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Die Kreise</translation>
    </message>
    <message>
        <source>A circle stands on a point where four cells meet. Its two diagonals are the upper left with the lower right cell, and the upper right with the lower left cell. A circle such as 5/+ shows a number and an operator: the operator, applied to the two numbers of each diagonal, gives the circle&apos;s number on both of them. In the examples the four cells round the circle are written as the upper row, then the lower row.</source>
        <extracomment>The circles: a paragraph. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Ein Kreis steht auf einem Punkt, an dem vier Felder zusammentreffen. Seine zwei Diagonalen sind das Feld oben links mit dem unten rechts und das Feld oben rechts mit dem unten links. Ein Kreis wie 5/+ zeigt eine Zahl und einen Operator: Auf die zwei Zahlen jeder Diagonale angewendet, ergibt der Operator auf beiden die Zahl des Kreises. In den Beispielen stehen die vier Felder um den Kreis als obere Reihe, dann untere Reihe.</translation>
    </message>
    <message>
        <source>Circle</source>
        <extracomment>The circles: a heading of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Kreis</translation>
    </message>
    <message>
        <source>What both diagonals give</source>
        <extracomment>The circles: a heading of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Was beide Diagonalen ergeben</translation>
    </message>
    <message>
        <source>Example cells</source>
        <extracomment>The circles: a heading of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Beispielfelder</translation>
    </message>
    <message>
        <source>Because</source>
        <extracomment>The circles: a heading of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Denn</translation>
    </message>
    <message>
        <source>the sum of their numbers</source>
        <extracomment>The circles: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>die Summe ihrer Zahlen</translation>
    </message>
    <message>
        <source>1 2, then 3 4</source>
        <extracomment>The circles: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>1 2, dann 3 4</translation>
    </message>
    <message>
        <source>1 + 4 = 5 and 2 + 3 = 5</source>
        <extracomment>The circles: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>1 + 4 = 5 und 2 + 3 = 5</translation>
    </message>
    <message>
        <source>the difference, the larger number minus the smaller</source>
        <extracomment>The circles: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>die Differenz, die größere Zahl minus die kleinere</translation>
    </message>
    <message>
        <source>1 2, then 4 3</source>
        <extracomment>The circles: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>1 2, dann 4 3</translation>
    </message>
    <message>
        <source>3 - 1 = 2 and 4 - 2 = 2</source>
        <extracomment>The circles: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>3 - 1 = 2 und 4 - 2 = 2</translation>
    </message>
    <message>
        <source>the product</source>
        <extracomment>The circles: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>das Produkt</translation>
    </message>
    <message>
        <source>1 3, then 2 6</source>
        <extracomment>The circles: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>1 3, dann 2 6</translation>
    </message>
    <message>
        <source>1 \* 6 = 6 and 3 \* 2 = 6</source>
        <extracomment>The circles: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>1 \* 6 = 6 und 3 \* 2 = 6</translation>
    </message>
    <message>
        <source>the quotient: the number in the left column divided by the number in the right column</source>
        <extracomment>The circles: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>den Quotienten: die Zahl in der linken Spalte geteilt durch die Zahl in der rechten Spalte</translation>
    </message>
    <message>
        <source>4 3, then 6 2</source>
        <extracomment>The circles: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>4 3, dann 6 2</translation>
    </message>
    <message>
        <source>4 ÷ 2 = 2 and 6 ÷ 3 = 2</source>
        <extracomment>The circles: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>4 ÷ 2 = 2 und 6 ÷ 3 = 2</translation>
    </message>
    <message>
        <source>nothing to compute: all four numbers are even</source>
        <extracomment>The circles: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>nichts zu rechnen: alle vier Zahlen sind gerade (even)</translation>
    </message>
    <message>
        <source>2 4, then 6 2</source>
        <extracomment>The circles: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>2 4, dann 6 2</translation>
    </message>
    <message>
        <source>2, 4, 6 and 2 are even</source>
        <extracomment>The circles: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>2, 4, 6 und 2 sind gerade</translation>
    </message>
    <message>
        <source>nothing to compute: all four numbers are odd</source>
        <extracomment>The circles: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>nichts zu rechnen: alle vier Zahlen sind ungerade (odd)</translation>
    </message>
    <message>
        <source>1 3, then 5 1</source>
        <extracomment>The circles: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>1 3, dann 5 1</translation>
    </message>
    <message>
        <source>1, 3, 5 and 1 are odd</source>
        <extracomment>The circles: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>1, 3, 5 und 1 sind ungerade</translation>
    </message>
    <message>
        <source>The direction of &quot;÷&quot; matters: on both diagonals the left column&apos;s number is divided by the right column&apos;s, upper left by lower right and lower left by upper right, and the result is a whole number. So 2/÷ never stands on the cells 4 6, then 3 2: 4 ÷ 2 gives 2, but the other diagonal gives 3 ÷ 6, a half, not 6 ÷ 3. 1/÷ stands where each diagonal holds the same number twice, as in 1 2, then 2 1. A point without a circle tells nothing.</source>
        <extracomment>The circles: a paragraph. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Bei „÷“ kommt es auf die Richtung an: Auf beiden Diagonalen wird die Zahl der linken Spalte durch die der rechten geteilt, oben links durch unten rechts und unten links durch oben rechts, und das Ergebnis ist eine ganze Zahl. Deshalb steht 2/÷ nie auf den Feldern 4 6, dann 3 2: 4 ÷ 2 ergibt 2, aber die andere Diagonale ergibt 3 ÷ 6, ein Halb, nicht 6 ÷ 3. 1/÷ steht dort, wo jede Diagonale zweimal dieselbe Zahl enthält, wie in 1 2, dann 2 1. Ein Punkt ohne Kreis sagt nichts aus.</translation>
    </message>
    <message>
        <source>Playing</source>
        <extracomment>A heading of the help. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Spielen</translation>
    </message>
    <message>
        <source>The keys</source>
        <extracomment>A heading of the help. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Die Tasten</translation>
    </message>
    <message>
        <source>Key</source>
        <extracomment>The keys: a heading of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Taste</translation>
    </message>
    <message>
        <source>What it does</source>
        <extracomment>The keys: a heading of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Was sie tut</translation>
    </message>
    <message>
        <source>arrow keys</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Pfeiltasten</translation>
    </message>
    <message>
        <source>1 to 6</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>1 bis 6</translation>
    </message>
    <message>
        <source>write that number into the selected cell (a note while &quot;Notes&quot; is down)</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>diese Zahl in das ausgewählte Feld schreiben (eine Notiz, solange „Notizen“ gedrückt ist)</translation>
    </message>
    <message>
        <source>Ctrl + 1 to 6</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Strg + 1 bis 6</translation>
    </message>
    <message>
        <source>put that note into the selected empty cell, or take it out again</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>diese Notiz in das ausgewählte leere Feld setzen oder wieder entfernen</translation>
    </message>
    <message>
        <source>switch the number buttons and keys between numbers and notes, as &quot;Notes&quot; does</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>die Zahlenknöpfe und Zifferntasten zwischen Zahlen und Notizen umschalten, wie „Notizen“</translation>
    </message>
    <message>
        <source>Delete, Backspace</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Entf, Rücktaste</translation>
    </message>
    <message>
        <source>empty the selected cell, as &quot;Clear&quot; does</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>das ausgewählte Feld leeren, wie „Löschen“</translation>
    </message>
    <message>
        <source>Ctrl+K</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Strg+K</translation>
    </message>
    <message>
        <source>Puzzle &gt; &quot;Check&quot;</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Rätsel &gt; „Prüfen“</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Strg+Z</translation>
    </message>
    <message>
        <source>Puzzle &gt; &quot;Undo&quot;</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Rätsel &gt; „Rückgängig“</translation>
    </message>
    <message>
        <source>Ctrl+Shift+Z, Ctrl+Y</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Strg+Umschalt+Z, Strg+Y</translation>
    </message>
    <message>
        <source>Puzzle &gt; &quot;Redo&quot;</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Rätsel &gt; „Wiederherstellen“</translation>
    </message>
    <message>
        <source>Tab, Shift+Tab</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Tab, Umschalt+Tab</translation>
    </message>
    <message>
        <source>move the focus through the buttons</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>den Fokus durch die Knöpfe bewegen</translation>
    </message>
    <message>
        <source>Space, Return</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Leertaste, Return</translation>
    </message>
    <message>
        <source>press the button that has the focus, &quot;Done&quot; among them</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>den Knopf drücken, der den Fokus hat, auch „Fertig“</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Strg+N</translation>
    </message>
    <message>
        <source>Puzzle &gt; &quot;New&quot;</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Rätsel &gt; „Neu“</translation>
    </message>
    <message>
        <source>Ctrl+Shift+C</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Strg+Umschalt+C</translation>
    </message>
    <message>
        <source>Puzzle &gt; &quot;Copy puzzle code&quot;</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Rätsel &gt; „Rätselcode kopieren“</translation>
    </message>
    <message>
        <source>Ctrl+Shift+V</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Strg+Umschalt+V</translation>
    </message>
    <message>
        <source>Puzzle &gt; &quot;Enter puzzle code…&quot;</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Rätsel &gt; „Rätselcode eingeben…“</translation>
    </message>
    <message>
        <source>Ctrl+Q</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Strg+Q</translation>
    </message>
    <message>
        <source>Puzzle &gt; &quot;Exit&quot;</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Rätsel &gt; „Beenden“</translation>
    </message>
    <message>
        <source>Help &gt; &quot;How to play&quot;, this text</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Hilfe &gt; „Spielanleitung“, dieser Text</translation>
    </message>
    <message>
        <source>Alt+P, Alt+O, Alt+H, F10</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Alt+R, Alt+O, Alt+H, F10</translation>
    </message>
    <message>
        <source>open the Puzzle, Options and Help menus, or the menu bar</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>die Menüs Rätsel, Optionen und Hilfe öffnen, oder die Menüleiste</translation>
    </message>
    <message>
        <source>The levels</source>
        <extracomment>A heading of the help. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Die Stufen</translation>
    </message>
    <message>
        <source>Options &gt; &quot;Game level&quot; decides how the next puzzle is made.</source>
        <extracomment>The levels: a paragraph. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Optionen &gt; „Spielstufe“ bestimmt, wie das nächste Rätsel gemacht wird.</translation>
    </message>
    <message>
        <source>Level</source>
        <extracomment>The levels: a heading of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>The puzzle</source>
        <extracomment>The levels: a heading of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Das Rätsel</translation>
    </message>
    <message>
        <source>Level 1</source>
        <extracomment>The levels: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Stufe 1</translation>
    </message>
    <message>
        <source>a few circles; often more than one filling fits them, and &quot;Done&quot; accepts every one</source>
        <extracomment>The levels: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>wenige Kreise; oft passt mehr als eine Füllung zu ihnen, und „Fertig“ nimmt jede an</translation>
    </message>
    <message>
        <source>Level 2</source>
        <extracomment>The levels: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Stufe 2</translation>
    </message>
    <message>
        <source>more circles, yet often still more than one filling</source>
        <extracomment>The levels: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>mehr Kreise, aber oft noch mehr als eine Füllung</translation>
    </message>
    <message>
        <source>exactly one filling, found step by step: a cell with one possible number left, a number with one place left in a row or column, a circle that leaves a cell one number</source>
        <extracomment>The levels: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>genau eine Füllung, Schritt für Schritt zu finden: ein Feld mit nur noch einer möglichen Zahl, eine Zahl mit nur noch einem Platz in einer Zeile oder Spalte, ein Kreis, der einem Feld nur eine Zahl lässt</translation>
    </message>
    <message>
        <source>exactly one filling, which needs more: the four cells of a circle taken together, and pairs and triples of numbers in a row or column</source>
        <extracomment>The levels: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>genau eine Füllung, die mehr verlangt: die vier Felder eines Kreises zusammen betrachtet, und Paare und Dreier von Zahlen in einer Zeile oder Spalte</translation>
    </message>
    <message>
        <source>exactly one filling, which needs still more: a circle&apos;s four cells weighed against the rows and columns round it, two circles in one row or column taken together, and one number&apos;s places over two or three rows; on 5 x 5 and 6 x 6 only</source>
        <extracomment>The levels: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>genau eine Füllung, die noch mehr verlangt: die vier Felder eines Kreises gegen die Zeilen und Spalten um ihn abgewogen, zwei Kreise in einer Zeile oder Spalte zusammen betrachtet, und die Plätze einer Zahl über zwei oder drei Zeilen; nur auf 5 x 5 und 6 x 6</translation>
    </message>
    <message>
        <source>Puzzle codes</source>
        <extracomment>A heading of the help. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Rätselcodes</translation>
    </message>
    <message>
        <source>Puzzle &gt; &quot;Copy puzzle code&quot; puts a short code of the puzzle on the board on the clipboard, such as D1-6-5-A1S2-B3A7: its size, its level and its circles. Send it to a friend, or keep it: Puzzle &gt; &quot;Enter puzzle code…&quot; takes a code, typed or pasted, and puts its puzzle on the board as a new one. For a code that names no puzzle the dialog says what is wrong and where, selects those characters, and the board stays as it is.</source>
        <extracomment>Puzzle codes: a paragraph. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Rätsel &gt; „Rätselcode kopieren“ legt einen kurzen Code des Rätsels auf dem Spielfeld in die Zwischenablage, etwa D1-6-5-A1S2-B3A7: seine Größe, seine Stufe und seine Kreise. Schick ihn einem Freund oder heb ihn auf: Rätsel &gt; „Rätselcode eingeben…“ nimmt einen Code, getippt oder eingefügt, und legt sein Rätsel als neues auf das Spielfeld. Bei einem Code, der kein Rätsel beschreibt, sagt der Dialog, was wo falsch ist, wählt diese Zeichen aus, und das Spielfeld bleibt, wie es ist.</translation>
    </message>
    <message>
        <source>The aids</source>
        <extracomment>A heading of the help. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Die Hilfen</translation>
    </message>
    <message>
        <source>**Check**: Puzzle &gt; &quot;Check&quot; judges what is written so far by the rules alone and leaves the board open: how many cells are empty, and the first number that stands twice in a row or column or the first circle that does not hold, or that all of it fits. It tells nothing of the solution.</source>
        <extracomment>The aids: an item of the list. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>**Prüfen**: Rätsel &gt; „Prüfen“ bewertet das bisher Geschriebene allein nach den Regeln und lässt das Spielfeld offen: wie viele Felder leer sind, und die erste Zahl, die doppelt in einer Zeile oder Spalte steht, oder den ersten Kreis, der nicht erfüllt ist, oder dass alles passt. Über die Lösung verrät es nichts.</translation>
    </message>
    <message>
        <source>**Marked mistakes**: with Options &gt; &quot;Mark mistakes&quot; a number that stands twice in its row or column is drawn dark red and underlined, and a filled circle that does not hold gets a thick red ring. It is off when the game starts.</source>
        <extracomment>The aids: an item of the list. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>**Markierte Fehler**: Mit Optionen &gt; „Fehler markieren“ wird eine Zahl, die doppelt in ihrer Zeile oder Spalte steht, dunkelrot und unterstrichen gezeichnet, und ein gefüllter Kreis, der nicht erfüllt ist, bekommt einen dicken roten Ring. Beim Start des Spiels ist es aus.</translation>
    </message>
    <message>
        <source>**Screen readers** such as Orca tell every cell, circle and change of the board.</source>
        <extracomment>The aids: an item of the list. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>**Bildschirmleser** wie Orca sagen jedes Feld, jeden Kreis und jede Änderung des Spielfelds an.</translation>
    </message>
    <message>
        <source>Click anywhere in a cell to select it (it turns red; a second click lets it go), then click a number button to write that number into it; &quot;Clear&quot; empties it again and &quot;Clear all&quot; empties the board. The rows and columns are numbered along the board&apos;s edges, as the hints name them. When the board is full, press &quot;Done&quot;: the game judges your numbers, and any filling that keeps the rows, the columns and every circle is right. A solved board glows green for a moment, and its message offers &quot;Next puzzle&quot; beside &quot;OK&quot;. After a wrong solution &quot;Show&quot; shows the game&apos;s own. Puzzle &gt; &quot;New&quot; starts another puzzle; the size and level chosen in the Options menu apply from the next puzzle on. The line below the buttons says the size and level of the puzzle on the board, and those of the next one when the Options menu names others.</source>
        <extracomment>Playing: a paragraph. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Klicke irgendwo in ein Feld, um es auszuwählen (es wird rot; ein zweiter Klick gibt es wieder frei), und dann auf einen Zahlenknopf, um diese Zahl hineinzuschreiben; „Löschen“ leert es wieder, und „Alles löschen“ leert das Spielfeld. Die Zeilen und Spalten sind an den Rändern des Spielfelds nummeriert, so wie die Hinweise sie nennen. Ist das Spielfeld voll, drücke „Fertig“: Das Spiel bewertet deine Zahlen, und jede Füllung, die die Zeilen, die Spalten und jeden Kreis einhält, ist richtig. Ein gelöstes Spielfeld leuchtet kurz grün, und seine Meldung bietet „Nächstes Rätsel“ neben „OK“. Nach einer falschen Lösung zeigt „Zeigen“ die Lösung des Spiels. Rätsel &gt; „Neu“ beginnt ein anderes Rätsel; die im Menü Optionen gewählte Größe und Stufe gelten ab dem nächsten Rätsel. Die Zeile unter den Knöpfen nennt Größe und Stufe des Rätsels auf dem Spielfeld und die des nächsten, wenn das Menü Optionen andere nennt.</translation>
    </message>
    <message>
        <source>select a neighbouring cell (with none selected, the first one selects the cell with the ring, else the top left one)</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>ein benachbartes Feld auswählen (ist keines ausgewählt, wählt die erste das Feld mit dem Ring, sonst das oben links)</translation>
    </message>
    <message>
        <source>read the row, the column and the circles at the corners of the selected cell, or of the cell with the ring (to a screen reader)</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Zeile, Spalte und die Kreise an den Ecken des ausgewählten Feldes oder des Feldes mit dem Ring vorlesen (für einen Bildschirmleser)</translation>
    </message>
    <message>
        <source>The keys act on the board while &quot;Done&quot; can be pressed, at the cell with the dark ring: after a new puzzle, &quot;Clear all&quot;, a hint or a message the ring is back on the board. A click into the rules or the help text beside the board lets you select its text; the next digit, arrow, Backspace or Delete gives the keys back to the board.</source>
        <extracomment>The keys: a paragraph. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Die Tasten wirken auf das Spielfeld, solange sich „Fertig“ drücken lässt, beim Feld mit dem dunklen Ring: Nach einem neuen Rätsel, „Alles löschen“, einem Hinweis oder einer Meldung ist der Ring wieder auf dem Spielfeld. Ein Klick in die Regeln oder den Hilfetext neben dem Spielfeld lässt dich seinen Text auswählen; die nächste Ziffer, Pfeiltaste, Rücktaste oder Entf gibt die Tasten dem Spielfeld zurück.</translation>
    </message>
    <message>
        <source>Level 3: one solution by simple steps</source>
        <extracomment>The levels: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Stufe 3: eine Lösung in einfachen Schritten</translation>
    </message>
    <message>
        <source>Level 4: one solution by harder steps</source>
        <extracomment>The levels: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Stufe 4: eine Lösung in schwereren Schritten</translation>
    </message>
    <message>
        <source>Level 5: one solution by the hardest steps</source>
        <extracomment>The levels: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Stufe 5: eine Lösung in den schwersten Schritten</translation>
    </message>
    <message>
        <source>**Notes**: small numbers that remember what a cell can still be, each in its own place of the cell. Press Ctrl and a digit, or press &quot;Notes&quot; (or N) and then the numbers: while &quot;Notes&quot; is down it is filled in a strong colour, the ring of the cell is dashed and the mouse pointer over the board is a pencil. A number written into a cell takes that note out of the other cells of its row and column.</source>
        <extracomment>The aids: an item of the list. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>**Notizen**: kleine Zahlen, die festhalten, was ein Feld noch sein kann, jede an ihrem eigenen Platz im Feld. Drücke Strg und eine Ziffer, oder drücke „Notizen“ (oder N) und dann die Zahlen: Solange „Notizen“ gedrückt ist, ist der Knopf kräftig gefärbt, der Ring des Feldes gestrichelt und der Mauszeiger über dem Spielfeld ein Stift. Eine in ein Feld geschriebene Zahl entfernt diese Notiz aus den anderen Feldern ihrer Zeile und Spalte.</translation>
    </message>
    <message>
        <source>**Undo and redo**: Puzzle &gt; &quot;Undo&quot; and &quot;Redo&quot; go back and forth through every change of the board since the puzzle began. After a wrong &quot;Done&quot;, whose message says below its verdict how many cells are empty or what breaks a rule, &quot;Undo&quot; opens the puzzle again, exactly as it was before it.</source>
        <extracomment>The aids: an item of the list. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>**Rückgängig und Wiederherstellen**: Rätsel &gt; „Rückgängig“ und „Wiederherstellen“ gehen vor und zurück durch jede Änderung des Spielfelds seit Beginn des Rätsels. Nach einem falschen „Fertig“, dessen Meldung unter ihrem Urteil sagt, wie viele Felder leer sind oder was eine Regel verletzt, öffnet „Rückgängig“ das Rätsel wieder, genau so, wie es davor war.</translation>
    </message>
    <message>
        <source>Puzzle &gt; &quot;Hint&quot;: press it again for the hint&apos;s next stage</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Rätsel &gt; „Hinweis“: noch einmal gedrückt, der nächste Teil des Hinweises</translation>
    </message>
    <message>
        <source>Shift+H</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Umschalt+H</translation>
    </message>
    <message>
        <source>read the hint shown again (to a screen reader)</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>den gezeigten Hinweis noch einmal vorlesen (für einen Bildschirmleser)</translation>
    </message>
    <message>
        <source>Escape</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>Esc</translation>
    </message>
    <message>
        <source>put the hint away</source>
        <extracomment>The keys: a cell of the table. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>den Hinweis ausblenden</translation>
    </message>
    <message>
        <source>**Hints**: Puzzle &gt; &quot;Hint&quot; tells the smallest next step, in stages, below the number buttons. The first press says where to look and which rule (&quot;Look at the circle 5/+ between rows 2 and 3, columns 3 and 4.&quot;) and outlines that place on the board; the second says what follows (&quot;Its diagonals rule out 5 and 6 in rows 2 and 3, columns 3 and 4.&quot;); the third takes the step for you: it writes the number, or leaves in the cells&apos; notes only the numbers still possible there. &quot;Undo&quot; takes that back in one step. The hint starts from what you know: your numbers, your notes, and what the rows and columns already rule out; a step your notes already record is not given again. A number or a note that cannot be right comes first, with its reason (the row, column or circle it breaks, or the dead end it leads to), and the third press clears it. Where more than one solution is open, the hint says which number one of them has. Any change of the board starts over at the first stage; Escape puts the hint away.</source>
        <extracomment>The aids: an item of the list. Markdown: keep ** round bold words; name the menus, their items and the buttons as the game shows them in this language, and the keys as its menus name them.</extracomment>
        <translation>**Hinweise**: Rätsel &gt; „Hinweis“ nennt den kleinsten nächsten Schritt, Teil für Teil, unter den Zahlenknöpfen. Das erste Drücken sagt, wo du hinsehen sollst und welche Regel gilt („Sieh dir den Kreis 5/+ zwischen den Zeilen 2 und 3, Spalten 3 und 4 an.“), und umrandet diese Stelle auf dem Spielfeld; das zweite sagt, was daraus folgt („Seine Diagonalen schließen 5 und 6 in Zeilen 2 und 3, Spalten 3 und 4 aus.“); das dritte macht den Schritt für dich: Es schreibt die Zahl oder lässt in den Notizen der Felder nur die Zahlen, die dort noch möglich sind. „Rückgängig“ nimmt das in einem Schritt zurück. Der Hinweis geht von dem aus, was du weißt: deinen Zahlen, deinen Notizen und dem, was die Zeilen und Spalten schon ausschließen; einen Schritt, den deine Notizen schon festhalten, nennt er nicht noch einmal. Eine Zahl oder Notiz, die nicht stimmen kann, kommt zuerst, mit ihrem Grund (der Zeile, Spalte oder dem Kreis, gegen die sie verstößt, oder der Sackgasse, in die sie führt), und das dritte Drücken löscht sie. Wo mehr als eine Lösung offen ist, sagt der Hinweis, welche Zahl eine von ihnen hat. Jede Änderung des Spielfelds beginnt wieder beim ersten Teil; Esc blendet den Hinweis aus.</translation>
    </message>
</context>
<context>
    <name>ManualPage</name>
    <message>
        <source>Games</source>
        <extracomment>The title line: the section&apos;s name. troff: keep <byte value="xc"/>B...<byte value="xc"/>R (bold), <byte value="xc"/>I...<byte value="xc"/>R (italic), (lq...(rq (quotation marks, or those of this language), - (a minus) and [di] (÷) as they are.</extracomment>
        <translation>Spiele</translation>
    </message>
    <message>
        <source>NAME</source>
        <extracomment>A heading of the manual page, in capitals. troff: keep <byte value="xc"/>B...<byte value="xc"/>R (bold), <byte value="xc"/>I...<byte value="xc"/>R (italic), (lq...(rq (quotation marks, or those of this language), - (a minus) and [di] (÷) as they are.</extracomment>
        <translation>BEZEICHNUNG</translation>
    </message>
    <message>
        <source>logic game of Latin squares and diagonal clues</source>
        <extracomment>The NAME line: what the game is, after its name; lower case, no full stop. troff: keep <byte value="xc"/>B...<byte value="xc"/>R (bold), <byte value="xc"/>I...<byte value="xc"/>R (italic), (lq...(rq (quotation marks, or those of this language), - (a minus) and [di] (÷) as they are.</extracomment>
        <translation>Logikspiel aus lateinischen Quadraten und diagonalen Hinweisen</translation>
    </message>
    <message>
        <source>SYNOPSIS</source>
        <extracomment>A heading of the manual page, in capitals. troff: keep <byte value="xc"/>B...<byte value="xc"/>R (bold), <byte value="xc"/>I...<byte value="xc"/>R (italic), (lq...(rq (quotation marks, or those of this language), - (a minus) and [di] (÷) as they are.</extracomment>
        <translation>ÜBERSICHT</translation>
    </message>
    <message>
        <source>DESCRIPTION</source>
        <extracomment>A heading of the manual page, in capitals. troff: keep <byte value="xc"/>B...<byte value="xc"/>R (bold), <byte value="xc"/>I...<byte value="xc"/>R (italic), (lq...(rq (quotation marks, or those of this language), - (a minus) and [di] (÷) as they are.</extracomment>
        <translation>BESCHREIBUNG</translation>
    </message>
    <message>
        <source>\fBdiagora\fR is a logic game for one player in a window of its own. Fill an \fIN\fR x \fIN\fR grid (\fIN\fR = 4, 5 or 6) with the numbers 1 to \fIN\fR so that every row and every column holds each number once. Circles on the points where four cells meet carry a number and an operator (+, \-, *, \[di]): applied to the two numbers of each diagonal through the point, the operator gives the circle&apos;s number. For \[di] the number in the left column is divided by the number in the right column, on both diagonals. An \(lqe\(rq or \(lqo\(rq means that the four numbers round the point are all even, or all odd.</source>
        <extracomment>A paragraph of the manual page. troff: keep <byte value="xc"/>B...<byte value="xc"/>R (bold), <byte value="xc"/>I...<byte value="xc"/>R (italic), (lq...(rq (quotation marks, or those of this language), - (a minus) and [di] (÷) as they are.</extracomment>
        <translation>\fBdiagora\fR ist ein Logikspiel für eine Person in einem eigenen Fenster. Fülle ein Gitter von \fIN\fR x \fIN\fR Feldern (\fIN\fR = 4, 5 oder 6) so mit den Zahlen 1 bis \fIN\fR, dass jede Zeile und jede Spalte jede Zahl genau einmal enthält. Kreise auf den Punkten, an denen vier Felder zusammentreffen, tragen eine Zahl und einen Operator (+, \-, *, \[di]): Auf die zwei Zahlen jeder Diagonale durch den Punkt angewendet, ergibt der Operator die Zahl des Kreises. Bei \[di] wird auf beiden Diagonalen die Zahl in der linken Spalte durch die Zahl in der rechten Spalte geteilt. Ein \(Bqe\(lq (even) oder \(Bqo\(lq (odd) bedeutet, dass die vier Zahlen um den Punkt alle gerade bzw. alle ungerade sind.</translation>
    </message>
    <message>
        <source>Every puzzle is made at random when it is asked for. The Options menu chooses the size and the level of the next puzzle; from level 3 on every puzzle has exactly one solution. Click a cell, click a number, and press \(lqDone\(rq to have the numbers judged. The game is played with the mouse or entirely from the keyboard, offers notes, undo and redo, hints and marked mistakes, and tells every move to a screen reader such as \fBorca\fR(1).</source>
        <extracomment>A paragraph of the manual page. troff: keep <byte value="xc"/>B...<byte value="xc"/>R (bold), <byte value="xc"/>I...<byte value="xc"/>R (italic), (lq...(rq (quotation marks, or those of this language), - (a minus) and [di] (÷) as they are.</extracomment>
        <translation>Jedes Rätsel entsteht zufällig, wenn es verlangt wird. Das Menü Optionen wählt die Größe und die Stufe des nächsten Rätsels; ab Stufe 3 hat jedes Rätsel genau eine Lösung. Klicke auf ein Feld, dann auf eine Zahl, und drücke \(BqFertig\(lq, um die Zahlen bewerten zu lassen. Das Spiel wird mit der Maus oder ganz mit der Tastatur gespielt, bietet Notizen, Rückgängig und Wiederherstellen, Hinweise und markierte Fehler und sagt jeden Zug einem Bildschirmleser wie \fBorca\fR(1) an.</translation>
    </message>
    <message>
        <source>Help &gt; \(lqHow to play\(rq (F1) explains the rules with an example of each operator, the keys, the levels and the aids.</source>
        <extracomment>A paragraph of the manual page. troff: keep <byte value="xc"/>B...<byte value="xc"/>R (bold), <byte value="xc"/>I...<byte value="xc"/>R (italic), (lq...(rq (quotation marks, or those of this language), - (a minus) and [di] (÷) as they are.</extracomment>
        <translation>Hilfe &gt; \(BqSpielanleitung\(lq (F1) erklärt die Regeln mit einem Beispiel für jeden Operator, die Tasten, die Stufen und die Hilfen.</translation>
    </message>
    <message>
        <source>The game takes no arguments for play, reads no files, writes none and keeps no settings between runs.</source>
        <extracomment>A paragraph of the manual page. troff: keep <byte value="xc"/>B...<byte value="xc"/>R (bold), <byte value="xc"/>I...<byte value="xc"/>R (italic), (lq...(rq (quotation marks, or those of this language), - (a minus) and [di] (÷) as they are.</extracomment>
        <translation>Das Spiel nimmt keine Argumente zum Spielen, liest keine Dateien, schreibt keine und behält keine Einstellungen zwischen zwei Starts.</translation>
    </message>
    <message>
        <source>OPTIONS</source>
        <extracomment>A heading of the manual page, in capitals. troff: keep <byte value="xc"/>B...<byte value="xc"/>R (bold), <byte value="xc"/>I...<byte value="xc"/>R (italic), (lq...(rq (quotation marks, or those of this language), - (a minus) and [di] (÷) as they are.</extracomment>
        <translation>OPTIONEN</translation>
    </message>
    <message>
        <source>Print a short usage text and exit.</source>
        <extracomment>A paragraph of the manual page. troff: keep <byte value="xc"/>B...<byte value="xc"/>R (bold), <byte value="xc"/>I...<byte value="xc"/>R (italic), (lq...(rq (quotation marks, or those of this language), - (a minus) and [di] (÷) as they are.</extracomment>
        <translation>Gibt einen kurzen Aufruftext aus und endet.</translation>
    </message>
    <message>
        <source>Print the version and exit.</source>
        <extracomment>A paragraph of the manual page. troff: keep <byte value="xc"/>B...<byte value="xc"/>R (bold), <byte value="xc"/>I...<byte value="xc"/>R (italic), (lq...(rq (quotation marks, or those of this language), - (a minus) and [di] (÷) as they are.</extracomment>
        <translation>Gibt die Version aus und endet.</translation>
    </message>
    <message>
        <source>Qt&apos;s own options are passed on to Qt, such as \fB\-platform\fR \fIname\fR, \fB\-style\fR \fIname\fR and \fB\-reverse\fR. Any other argument is refused.</source>
        <extracomment>A paragraph of the manual page. troff: keep <byte value="xc"/>B...<byte value="xc"/>R (bold), <byte value="xc"/>I...<byte value="xc"/>R (italic), (lq...(rq (quotation marks, or those of this language), - (a minus) and [di] (÷) as they are.</extracomment>
        <translation>Die eigenen Optionen von Qt werden an Qt weitergereicht, etwa \fB\-platform\fR \fIName\fR, \fB\-style\fR \fIName\fR und \fB\-reverse\fR. Jedes andere Argument wird abgelehnt.</translation>
    </message>
    <message>
        <source>ENVIRONMENT</source>
        <extracomment>A heading of the manual page, in capitals. troff: keep <byte value="xc"/>B...<byte value="xc"/>R (bold), <byte value="xc"/>I...<byte value="xc"/>R (italic), (lq...(rq (quotation marks, or those of this language), - (a minus) and [di] (÷) as they are.</extracomment>
        <translation>UMGEBUNGSVARIABLEN</translation>
    </message>
    <message>
        <source>The X11 or Wayland display to show the window on. Without either, and without \fBQT_QPA_PLATFORM\fR, the game says that it needs a graphical desktop and exits.</source>
        <extracomment>A paragraph of the manual page. troff: keep <byte value="xc"/>B...<byte value="xc"/>R (bold), <byte value="xc"/>I...<byte value="xc"/>R (italic), (lq...(rq (quotation marks, or those of this language), - (a minus) and [di] (÷) as they are.</extracomment>
        <translation>Die X11- oder Wayland-Anzeige, auf der das Fenster erscheint. Ohne beide und ohne \fBQT_QPA_PLATFORM\fR sagt das Spiel, dass es eine grafische Arbeitsumgebung braucht, und endet.</translation>
    </message>
    <message>
        <source>The Qt platform plugin to use, for example \fBwayland\fR or \fBxcb\fR.</source>
        <extracomment>A paragraph of the manual page. troff: keep <byte value="xc"/>B...<byte value="xc"/>R (bold), <byte value="xc"/>I...<byte value="xc"/>R (italic), (lq...(rq (quotation marks, or those of this language), - (a minus) and [di] (÷) as they are.</extracomment>
        <translation>Das zu verwendende Plattform-Plugin von Qt, zum Beispiel \fBwayland\fR oder \fBxcb\fR.</translation>
    </message>
    <message>
        <source>Enlarges the whole window by this factor, as a scaled desktop does.</source>
        <extracomment>A paragraph of the manual page. troff: keep <byte value="xc"/>B...<byte value="xc"/>R (bold), <byte value="xc"/>I...<byte value="xc"/>R (italic), (lq...(rq (quotation marks, or those of this language), - (a minus) and [di] (÷) as they are.</extracomment>
        <translation>Vergrößert das ganze Fenster um diesen Faktor, wie es eine skalierte Arbeitsumgebung tut.</translation>
    </message>
    <message>
        <source>The language of the window, the help and the screen reader&apos;s words: the first language of \fBLANGUAGE\fR (a list separated by colons, such as \fBfr:de\fR), then of \fBLC_ALL\fR, \fBLC_MESSAGES\fR or \fBLANG\fR, that the game has a translation for; English where it has none.</source>
        <extracomment>A paragraph of the manual page. troff: keep <byte value="xc"/>B...<byte value="xc"/>R (bold), <byte value="xc"/>I...<byte value="xc"/>R (italic), (lq...(rq (quotation marks, or those of this language), - (a minus) and [di] (÷) as they are.</extracomment>
        <translation>Die Sprache des Fensters, der Hilfe und der Worte für den Bildschirmleser: die erste Sprache aus \fBLANGUAGE\fR (eine durch Doppelpunkte getrennte Liste wie \fBfr:de\fR), dann aus \fBLC_ALL\fR, \fBLC_MESSAGES\fR oder \fBLANG\fR, für die das Spiel eine Übersetzung hat; Englisch, wo es keine hat.</translation>
    </message>
    <message>
        <source>EXIT STATUS</source>
        <extracomment>A heading of the manual page, in capitals. troff: keep <byte value="xc"/>B...<byte value="xc"/>R (bold), <byte value="xc"/>I...<byte value="xc"/>R (italic), (lq...(rq (quotation marks, or those of this language), - (a minus) and [di] (÷) as they are.</extracomment>
        <translation>EXIT-STATUS</translation>
    </message>
    <message>
        <source>The window was closed, or \fB\-\-help\fR or \fB\-\-version\fR printed their text.</source>
        <extracomment>A paragraph of the manual page. troff: keep <byte value="xc"/>B...<byte value="xc"/>R (bold), <byte value="xc"/>I...<byte value="xc"/>R (italic), (lq...(rq (quotation marks, or those of this language), - (a minus) and [di] (÷) as they are.</extracomment>
        <translation>Das Fenster wurde geschlossen, oder \fB\-\-help\fR oder \fB\-\-version\fR haben ihren Text ausgegeben.</translation>
    </message>
    <message>
        <source>There was no graphical desktop to show the window on, or the text of \fB\-\-help\fR or \fB\-\-version\fR could not be written.</source>
        <extracomment>A paragraph of the manual page. troff: keep <byte value="xc"/>B...<byte value="xc"/>R (bold), <byte value="xc"/>I...<byte value="xc"/>R (italic), (lq...(rq (quotation marks, or those of this language), - (a minus) and [di] (÷) as they are.</extracomment>
        <translation>Es gab keine grafische Arbeitsumgebung für das Fenster, oder der Text von \fB\-\-help\fR oder \fB\-\-version\fR ließ sich nicht schreiben.</translation>
    </message>
    <message>
        <source>An argument was neither an option of the game nor one of Qt&apos;s, or an option of Qt&apos;s lacked its value; the game names it and prints its usage line on standard error.</source>
        <extracomment>A paragraph of the manual page. troff: keep <byte value="xc"/>B...<byte value="xc"/>R (bold), <byte value="xc"/>I...<byte value="xc"/>R (italic), (lq...(rq (quotation marks, or those of this language), - (a minus) and [di] (÷) as they are.</extracomment>
        <translation>Ein Argument war weder eine Option des Spiels noch eine von Qt, oder einer Option von Qt fehlte ihr Wert; das Spiel nennt es und gibt seine Aufrufzeile auf der Standardfehlerausgabe aus.</translation>
    </message>
    <message>
        <source>SEE ALSO</source>
        <extracomment>A heading of the manual page, in capitals. troff: keep <byte value="xc"/>B...<byte value="xc"/>R (bold), <byte value="xc"/>I...<byte value="xc"/>R (italic), (lq...(rq (quotation marks, or those of this language), - (a minus) and [di] (÷) as they are.</extracomment>
        <translation>SIEHE AUCH</translation>
    </message>
</context>
<context>
    <name>Rules</name>
    <message>
        <source>Exclusion</source>
        <translation>Ausschluss</translation>
    </message>
    <message>
        <source>Naked single</source>
        <translation>Nackter Single</translation>
    </message>
    <message>
        <source>Hidden single</source>
        <translation>Versteckter Single</translation>
    </message>
    <message>
        <source>Circle diagonal</source>
        <translation>Kreisdiagonale</translation>
    </message>
    <message>
        <source>Naked pair</source>
        <translation>Nacktes Paar</translation>
    </message>
    <message>
        <source>Hidden pair</source>
        <translation>Verstecktes Paar</translation>
    </message>
    <message>
        <source>Circle&apos;s four cells</source>
        <translation>Die vier Felder des Kreises</translation>
    </message>
    <message>
        <source>Naked triple</source>
        <translation>Nackter Dreier</translation>
    </message>
    <message>
        <source>X-wing</source>
        <translation>X-Wing</translation>
    </message>
    <message>
        <source>Swordfish</source>
        <translation>Schwertfisch</translation>
    </message>
    <message>
        <source>Circle and its lines</source>
        <translation>Kreis mit Zeilen und Spalten</translation>
    </message>
    <message>
        <source>Circle pair</source>
        <translation>Kreispaar</translation>
    </message>
    <message>
        <source>A placed number leaves the candidates of the other cells of its row and column.</source>
        <translation>Eine gesetzte Zahl fällt aus den Kandidaten der anderen Felder ihrer Zeile und Spalte.</translation>
    </message>
    <message>
        <source>A cell with one candidate left gets that number.</source>
        <translation>Ein Feld mit nur noch einem Kandidaten bekommt diese Zahl.</translation>
    </message>
    <message>
        <source>A number with one place left in a line goes there.</source>
        <translation>Eine Zahl mit nur noch einem Platz in einer Zeile oder Spalte kommt dorthin.</translation>
    </message>
    <message>
        <source>A circle keeps in each corner only the numbers that some candidate of the opposite corner completes to its number on their diagonal; &quot;e&quot; keeps even, &quot;o&quot; odd numbers.</source>
        <translation>Ein Kreis behält in jeder Ecke nur die Zahlen, die ein Kandidat der gegenüberliegenden Ecke auf ihrer Diagonale zu seiner Zahl ergänzt; „e“ behält gerade, „o“ ungerade Zahlen.</translation>
    </message>
    <message>
        <source>Two cells of a line that can hold only the same two numbers: those numbers leave the rest of the line.</source>
        <translation>Zwei Felder einer Zeile oder Spalte, die nur dieselben zwei Zahlen aufnehmen können: Diese Zahlen fallen im Rest der Zeile oder Spalte weg.</translation>
    </message>
    <message>
        <source>Two numbers that can go only into the same two cells of a line: those cells keep only those two.</source>
        <translation>Zwei Zahlen, die nur in dieselben zwei Felder einer Zeile oder Spalte passen: Diese Felder behalten nur diese zwei.</translation>
    </message>
    <message>
        <source>A circle keeps a candidate only if some choice of all four corners, different along rows and columns, satisfies it.</source>
        <translation>Ein Kreis behält einen Kandidaten nur, wenn eine Wahl aller vier Ecken, verschieden entlang Zeilen und Spalten, ihn erfüllt.</translation>
    </message>
    <message>
        <source>Three cells of a line that can hold only three numbers between them: those numbers leave the rest of the line.</source>
        <translation>Drei Felder einer Zeile oder Spalte, die zusammen nur drei Zahlen aufnehmen können: Diese Zahlen fallen im Rest der Zeile oder Spalte weg.</translation>
    </message>
    <message>
        <source>A number whose places in two rows lie in the same two columns leaves the rest of those columns (and the same with rows and columns swapped).</source>
        <translation>Eine Zahl, deren Plätze in zwei Zeilen in denselben zwei Spalten liegen, fällt im Rest dieser Spalten weg (und ebenso mit Zeilen und Spalten vertauscht).</translation>
    </message>
    <message>
        <source>The same over three rows whose places lie in three columns.</source>
        <translation>Dasselbe über drei Zeilen, deren Plätze in drei Spalten liegen.</translation>
    </message>
    <message>
        <source>A circle keeps a candidate only if some choice of its four corners leaves each of its two rows and two columns a place for every number still missing there.</source>
        <translation>Ein Kreis behält einen Kandidaten nur, wenn eine Wahl seiner vier Ecken jeder seiner zwei Zeilen und zwei Spalten einen Platz für jede dort noch fehlende Zahl lässt.</translation>
    </message>
    <message>
        <source>Two circles whose cells share a row or a column keep a candidate only if some choice of all their corners, different along rows and columns, satisfies both.</source>
        <translation>Zwei Kreise, deren Felder eine Zeile oder Spalte teilen, behalten einen Kandidaten nur, wenn eine Wahl aller ihrer Ecken, verschieden entlang Zeilen und Spalten, beide erfüllt.</translation>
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
        <translation>Es hat eine einzige Lösung.</translation>
    </message>
    <message>
        <source>Arrow keys move the red selection, the number keys write into the selected cell, Delete clears it. Control with a number key toggles that note, N switches the number keys to notes and back, Control+Z undoes, Control+Y redoes, H gives a hint. R, C and O read the selected cell&apos;s row, column and circles, Control+K checks what is written.</source>
        <extracomment>What a screen reader reads last when it enters the board: the keys of the game.</extracomment>
        <translation>Die Pfeiltasten bewegen die rote Auswahl, die Zifferntasten schreiben in das ausgewählte Feld, Entf leert es. Steuerung mit einer Zifferntaste setzt oder entfernt diese Notiz, N schaltet die Zifferntasten auf Notizen und zurück, Steuerung+Z macht rückgängig, Steuerung+Y stellt wieder her, H gibt einen Hinweis. R, C und O lesen Zeile, Spalte und Kreise des ausgewählten Feldes vor, Steuerung+K prüft, was geschrieben ist.</translation>
    </message>
    <message>
        <source>The puzzle has one solution.</source>
        <extracomment>Before the keys, on the levels whose puzzles have one solution.</extracomment>
        <translation>Das Rätsel hat eine einzige Lösung.</translation>
    </message>
    <message>
        <source>Notes on: the numbers write notes.</source>
        <translation>Notizen an: Die Zahlen schreiben Notizen.</translation>
    </message>
    <message>
        <source>Notes off.</source>
        <translation>Notizen aus.</translation>
    </message>
    <message>
        <source>Mistakes are marked.</source>
        <translation>Fehler werden markiert.</translation>
    </message>
    <message>
        <source>Mistakes are not marked.</source>
        <translation>Fehler werden nicht markiert.</translation>
    </message>
    <message>
        <source>Solution shown.</source>
        <translation>Lösung gezeigt.</translation>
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
        <translation>Zeile %1, Spalte %2, %3.</translation>
    </message>
    <message>
        <source>Circle %1 at %2 broken.</source>
        <extracomment>A number was written that a circle at a corner of its cell cannot have.</extracomment>
        <translation>Kreis %1 %2 verletzt.</translation>
    </message>
    <message>
        <source>The puzzle is open again.</source>
        <extracomment>A wrong &quot;Done&quot; was undone.</extracomment>
        <translation>Das Rätsel ist wieder offen.</translation>
    </message>
    <message>
        <source>The puzzle is solved. Control+N starts a new one.</source>
        <extracomment>A key pressed after a right &quot;Done&quot;.</extracomment>
        <translation>Das Rätsel ist gelöst. Steuerung+N beginnt ein neues.</translation>
    </message>
    <message>
        <source>The puzzle is closed. Show reveals the solution, Control+Z opens the puzzle again, Control+N starts a new one.</source>
        <extracomment>A key pressed after a wrong &quot;Done&quot;.</extracomment>
        <translation>Das Rätsel ist geschlossen. Zeigen deckt die Lösung auf, Steuerung+Z öffnet das Rätsel wieder, Steuerung+N beginnt ein neues.</translation>
    </message>
    <message>
        <source>The solution is shown. Control+N starts a new puzzle.</source>
        <extracomment>A key pressed after &quot;Show&quot;.</extracomment>
        <translation>Die Lösung wird gezeigt. Steuerung+N beginnt ein neues Rätsel.</translation>
    </message>
    <message>
        <source>Undone: Row %1, column %2, %3.</source>
        <extracomment>An undo, with the cell it changed and what that holds now.</extracomment>
        <translation>Rückgängig: Zeile %1, Spalte %2, %3.</translation>
    </message>
    <message>
        <source>Redone: Row %1, column %2, %3.</source>
        <translation>Wiederhergestellt: Zeile %1, Spalte %2, %3.</translation>
    </message>
    <message>
        <source>Undone.</source>
        <extracomment>An undo whose cell the reader has just been told.</extracomment>
        <translation>Rückgängig gemacht.</translation>
    </message>
    <message>
        <source>Redone.</source>
        <translation>Wiederhergestellt.</translation>
    </message>
    <message numerus="yes">
        <source>Undone: %n cell(s) came back.</source>
        <extracomment>An undone &quot;Clear all&quot;: the cells that got their numbers and notes back.</extracomment>
        <translation>
            <numerusform>Rückgängig: %n Feld ist zurück.</numerusform>
            <numerusform>Rückgängig: %n Felder sind zurück.</numerusform>
        </translation>
    </message>
    <message>
        <source>All cells cleared.</source>
        <translation>Alle Felder gelöscht.</translation>
    </message>
    <message>
        <source>Redone: all cells cleared.</source>
        <translation>Wiederhergestellt: alle Felder gelöscht.</translation>
    </message>
    <message>
        <source>No notes in a filled cell.</source>
        <extracomment>A note key in a cell that holds a number.</extracomment>
        <translation>Keine Notizen in einem gefüllten Feld.</translation>
    </message>
    <message>
        <source>Notes go up to %1.</source>
        <extracomment>A note key above the board&apos;s size.</extracomment>
        <translation>Notizen gehen bis %1.</translation>
    </message>
    <message>
        <source>Row %1: %2.</source>
        <extracomment>The R key: every cell of the selected cell&apos;s row, in order (&quot;5; empty; 3&quot;).</extracomment>
        <translation>Zeile %1: %2.</translation>
    </message>
    <message>
        <source>Column %1: %2.</source>
        <extracomment>The C key: every cell of the selected cell&apos;s column.</extracomment>
        <translation>Spalte %1: %2.</translation>
    </message>
    <message>
        <source>Row %1, column %2: no circle at its corners.</source>
        <extracomment>The O key on a cell without a circle at its corners.</extracomment>
        <translation>Zeile %1, Spalte %2: kein Kreis an seinen Ecken.</translation>
    </message>
    <message>
        <source>Row %1, column %2: %3.</source>
        <extracomment>The O key: the circles at the selected cell&apos;s corners.</extracomment>
        <translation>Zeile %1, Spalte %2: %3.</translation>
    </message>
    <message>
        <source>The puzzle code %1 is on the clipboard.</source>
        <extracomment>Puzzle &gt; &quot;Copy puzzle code&quot;, told to a screen reader and shown beside the menu; %1 is the code, letters and digits that every language writes alike.</extracomment>
        <translation>Der Rätselcode %1 ist in der Zwischenablage.</translation>
    </message>
    <message numerus="yes">
        <source>New puzzle, %1 by %1, level %2, %n circle(s).</source>
        <extracomment>A new puzzle: the board&apos;s size, its level and how many circles it has.</extracomment>
        <translation>
            <numerusform>Neues Rätsel, %1 mal %1, Stufe %2, %n Kreis.</numerusform>
            <numerusform>Neues Rätsel, %1 mal %1, Stufe %2, %n Kreise.</numerusform>
        </translation>
    </message>
    <message>
        <source>The next puzzle is %1 by %1, level %2: Control+N starts it.</source>
        <extracomment>A size or level chosen in the Options menu, which only a new puzzle takes.</extracomment>
        <translation>Das nächste Rätsel ist %1 mal %1, Stufe %2: Steuerung+N beginnt es.</translation>
    </message>
    <message>
        <source>Note %1 left %2.</source>
        <extracomment>A number was written: the same note was taken out of other cells of its row and column (&quot;row 4, columns 2 and 3&quot;).</extracomment>
        <translation>Notiz %1 aus %2 entfernt.</translation>
    </message>
    <message>
        <source>No cell is selected: an arrow key or a click selects one.</source>
        <extracomment>A number or note key while no cell is selected.</extracomment>
        <translation>Kein Feld ist ausgewählt: Eine Pfeiltaste oder ein Klick wählt eines aus.</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <comment>cells of a line</comment>
        <extracomment>Two cells of a row or column read in turn, each of which may hold commas of its own (&quot;5, mistake; notes 1 and 6&quot;).</extracomment>
        <translation>%1; %2</translation>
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
        <translation>Logikspiel: Diagora.</translation>
    </message>
    <message>
        <source>Diagora rules:

1. In each field of the NxN grid, write numbers from 1 to N, so that in each row and each column, each number is written exactly once.
2. On some intersections of the grid lines there is a circle with a number and an operator (+, -, *, ÷).
3. The circle number is the result of the operation, if the operator is applied to the number pairs of the two corresponding diagonals.
4. An &quot;e&quot; or ab &quot;o&quot; instead of the number and operator mean that all numbers in the four neighbor cells must be even respectively odd.</source>
        <extracomment>The rules above the board, a line each (&quot;ab&quot; is a slip of the original English for &quot;a&quot;).</extracomment>
        <translation>Diagora-Regeln:

1. Schreibe in jedes Feld des NxN-Gitters eine Zahl von 1 bis N, sodass in jeder Zeile und jeder Spalte jede Zahl genau einmal steht.
2. Auf einigen Kreuzungen der Gitterlinien steht ein Kreis mit einer Zahl und einem Operator (+, -, *, ÷).
3. Die Zahl im Kreis ist das Ergebnis der Rechnung, wenn man den Operator auf die Zahlenpaare der beiden zugehörigen Diagonalen anwendet.
4. Ein „e“ (engl. even) oder ein „o“ (engl. odd) statt Zahl und Operator bedeutet, dass alle Zahlen in den vier angrenzenden Feldern gerade bzw. ungerade sein müssen.</translation>
    </message>
    <message>
        <source>Diagora application help:

Click the field, where you want to place a number, then click a number button to write it into the selected field. Use the &quot;Clear&quot; button to clear the selected field.

When you have written all your numbers, push the &quot;Done&quot; button to check the solution.</source>
        <extracomment>The short help beside the board.</extracomment>
        <translation>Hilfe zu Diagora:

Klicke auf das Feld, in das du eine Zahl setzen willst, und dann auf einen Zahlenknopf, um sie in das ausgewählte Feld zu schreiben. Mit dem Knopf „Löschen“ leerst du das ausgewählte Feld.

Wenn du alle Zahlen geschrieben hast, drücke den Knopf „Fertig“, um die Lösung prüfen zu lassen.</translation>
    </message>
    <message>
        <source>Show</source>
        <comment>button</comment>
        <extracomment>The button that writes the solution in after a wrong &quot;Done&quot;.</extracomment>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Done</source>
        <comment>button</comment>
        <extracomment>The button that has the numbers judged.</extracomment>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>button</comment>
        <extracomment>The button that clears the selected cell.</extracomment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Notes</source>
        <comment>button</comment>
        <extracomment>The button that switches the number buttons to notes and back.</extracomment>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Clear all</source>
        <comment>button</comment>
        <translation>Alles löschen</translation>
    </message>
    <message>
        <source>Font</source>
        <comment>never shown</comment>
        <extracomment>A text never shown: the sample whose font the circles&apos; texts take.</extracomment>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>&amp;Puzzle</source>
        <comment>menu</comment>
        <extracomment>A menu; the letter after &quot;&amp;&quot; opens it with Alt.</extracomment>
        <translation>&amp;Rätsel</translation>
    </message>
    <message>
        <source>New</source>
        <comment>menu item</comment>
        <extracomment>Menu item: a new puzzle.</extracomment>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>menu item</comment>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <comment>menu item</comment>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Hint</source>
        <comment>menu item</comment>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Check</source>
        <comment>menu item</comment>
        <extracomment>Menu item: judge what is written so far by the rules alone.</extracomment>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Exit</source>
        <comment>menu item</comment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <comment>menu</comment>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Puzzle size</source>
        <comment>menu</comment>
        <translation>Rätselgröße</translation>
    </message>
    <message>
        <source>Game level</source>
        <comment>menu</comment>
        <translation>Spielstufe</translation>
    </message>
    <message>
        <source>Level 5 needs a 5 x 5 or 6 x 6 board.</source>
        <extracomment>Where the pointer rests on the item &quot;Level 5&quot; while a 4 x 4 board is chosen.</extracomment>
        <translation>Stufe 5 braucht ein Spielfeld von 5 x 5 oder 6 x 6.</translation>
    </message>
    <message>
        <source>Mark mistakes</source>
        <comment>menu item</comment>
        <translation>Fehler markieren</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>menu</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>How to play</source>
        <comment>menu item</comment>
        <extracomment>Menu item that opens the help window.</extracomment>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>Source and copyright</source>
        <comment>menu item</comment>
        <translation>Quelle und Urheberrecht</translation>
    </message>
    <message>
        <source>&quot;Ponderama&quot; website</source>
        <comment>menu item</comment>
        <extracomment>Menu item that opens the puzzle website in the browser.</extracomment>
        <translation>Website „Ponderama“</translation>
    </message>
    <message>
        <source>About</source>
        <comment>menu item</comment>
        <translation>Über Diagora</translation>
    </message>
    <message>
        <source>You have successfully solved this Diagora puzzle!</source>
        <extracomment>The verdict of &quot;Done&quot; on a solution.</extracomment>
        <translation>Du hast dieses Diagora-Rätsel erfolgreich gelöst!</translation>
    </message>
    <message>
        <source>Sorry. Your numbers are no valid solution of this Diagora puzzle !</source>
        <extracomment>The verdict of &quot;Done&quot; on numbers that are no solution (the blank before &quot;!&quot; is the original&apos;s).</extracomment>
        <translation>Schade. Deine Zahlen sind keine gültige Lösung dieses Diagora-Rätsels!</translation>
    </message>
    <message>
        <source>The Diagora puzzle type was found on the &quot;Ponderama&quot; puzzle website, which publishes it among many other logic puzzles; it was probably invented by the author of that website. The website offers its puzzles for free, non-commercial use, provided their source is named, so the puzzle type is used here on those terms. The Diagora application itself is freeware and open source, like all the puzzle and other applications on its author&apos;s own website.</source>
        <extracomment>Help &gt; &quot;Source and copyright&quot;.</extracomment>
        <translation>Die Rätselart Diagora stammt von der Rätsel-Website „Ponderama“, die sie neben vielen anderen Logikrätseln veröffentlicht; vermutlich hat sie der Autor dieser Website erfunden. Die Website bietet ihre Rätsel zur freien, nicht kommerziellen Nutzung an, sofern ihre Quelle genannt wird; zu diesen Bedingungen wird die Rätselart hier verwendet. Das Programm Diagora selbst ist Freeware und quelloffen, wie alle Rätsel- und anderen Programme auf der eigenen Website seines Autors.</translation>
    </message>
    <message>
        <source>About &quot;Diagora&quot;</source>
        <comment>the title of the About box</comment>
        <translation>Über „Diagora“</translation>
    </message>
    <message>
        <source>How to play - Diagora</source>
        <extracomment>The title of the help window.</extracomment>
        <translation>Spielanleitung - Diagora</translation>
    </message>
    <message>
        <source>How to play</source>
        <comment>the help text</comment>
        <extracomment>The help window&apos;s text, as a screen reader names it.</extracomment>
        <translation>Spielanleitung</translation>
    </message>
    <message>
        <source>The rules, the keys, the levels and the aids of Diagora.</source>
        <extracomment>The help window&apos;s text, as a screen reader describes it.</extracomment>
        <translation>Die Regeln, die Tasten, die Stufen und die Hilfen von Diagora.</translation>
    </message>
    <message>
        <source>Copy puzzle code</source>
        <comment>menu item</comment>
        <extracomment>Menu item: the code of the puzzle on the board to the clipboard, to share it.</extracomment>
        <translation>Rätselcode kopieren</translation>
    </message>
    <message>
        <source>Enter puzzle code…</source>
        <comment>menu item</comment>
        <extracomment>Menu item that opens a dialog to type or paste a puzzle code.</extracomment>
        <translation>Rätselcode eingeben…</translation>
    </message>
    <message>
        <source>Enter puzzle code - Diagora</source>
        <extracomment>The title of the dialog of Puzzle &gt; &quot;Enter puzzle code…&quot;.</extracomment>
        <translation>Rätselcode eingeben - Diagora</translation>
    </message>
    <message>
        <source>Type or paste the code of a puzzle, as Puzzle &gt; &quot;Copy puzzle code&quot; gives it:</source>
        <extracomment>Above the field of that dialog.</extracomment>
        <translation>Tippe den Code eines Rätsels ein oder füge ihn ein, wie ihn Rätsel &gt; „Rätselcode kopieren“ liefert:</translation>
    </message>
    <message>
        <source>Puzzle code</source>
        <comment>the field</comment>
        <extracomment>The dialog&apos;s field, as a screen reader names it.</extracomment>
        <translation>Rätselcode</translation>
    </message>
    <message>
        <source>The size, the level and the circles of a puzzle, as in D1-6-5-A1S2-B3A7.</source>
        <extracomment>The dialog&apos;s field, as a screen reader describes it; the example code stays as it is.</extracomment>
        <translation>Die Größe, die Stufe und die Kreise eines Rätsels, wie in D1-6-5-A1S2-B3A7.</translation>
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
        <translation>Stufe %1</translation>
    </message>
    <message>
        <source>Logic game: Diagora.<byte value="xd"/>
Fill the grid fields with numbers from 1 to N, in a way, that all diagonal operations are fulfilled.<byte value="xd"/>
<byte value="xd"/>
Version %1, © 2026 the Diagora developers, released December 2026.<byte value="xd"/>
See also: Source and copyright.</source>
        <extracomment>Help &gt; About, in lines; %1 is the version.</extracomment>
        <translation>Logikspiel: Diagora.<byte value="xd"/>
Fülle die Felder des Gitters so mit Zahlen von 1 bis N, dass alle diagonalen Rechnungen aufgehen.<byte value="xd"/>
<byte value="xd"/>
Version %1, © 2026 die Diagora-Entwickler, erschienen im Dezember 2026.<byte value="xd"/>
Siehe auch: Quelle und Urheberrecht.</translation>
    </message>
    <message>
        <source>No web browser could be started for the &quot;Ponderama&quot; website.
Its address, to select and copy into a browser:

%1</source>
        <extracomment>Help &gt; &quot;Ponderama&quot; website, where no web browser could be started; %1 is the address, on a line of its own for the player to select and copy.</extracomment>
        <translation>Für die Website „Ponderama“ ließ sich kein Webbrowser starten.
Ihre Adresse, zum Auswählen und Kopieren in einen Browser:

%1</translation>
    </message>
    <message>
        <source>%1 x %1, level %2</source>
        <comment>status</comment>
        <extracomment>The status line: the size and level of the puzzle on the board.</extracomment>
        <translation>%1 x %1, Stufe %2</translation>
    </message>
    <message>
        <source>%1 x %1, level %2; the next puzzle: %3 x %3, level %4</source>
        <comment>status</comment>
        <extracomment>The status line, when the Options menu names another size or level for the next puzzle.</extracomment>
        <translation>%1 x %1, Stufe %2; nächstes Rätsel: %3 x %3, Stufe %4</translation>
    </message>
    <message>
        <source>Next puzzle</source>
        <comment>button</comment>
        <extracomment>A button in the box that says the puzzle is solved: starts the next one.</extracomment>
        <translation>Nächstes Rätsel</translation>
    </message>
    <message>
        <source>Level 3: one solution by simple steps</source>
        <comment>menu item</comment>
        <extracomment>Menu item of a level beyond the first two, with what its puzzles promise.</extracomment>
        <translation>Stufe 3: eine Lösung in einfachen Schritten</translation>
    </message>
    <message>
        <source>Level 4: one solution by harder steps</source>
        <comment>menu item</comment>
        <translation>Stufe 4: eine Lösung in schwereren Schritten</translation>
    </message>
    <message>
        <source>Level 5: one solution by the hardest steps</source>
        <comment>menu item</comment>
        <translation>Stufe 5: eine Lösung in den schwersten Schritten</translation>
    </message>
    <message>
        <source>Hint</source>
        <comment>the text beside the board</comment>
        <extracomment>The hint shown beside the board, as a screen reader names it.</extracomment>
        <translation>Hinweis</translation>
    </message>
</context>
</TS>
