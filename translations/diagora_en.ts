<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>Board</name>
    <message numerus="yes">
        <source>row(s) %1</source>
        <comment>lines</comment>
        <extracomment>Some rows of the board, named by their numbers: &quot;row 4&quot;, &quot;rows 2 and 5&quot;.</extracomment>
        <translation>
            <numerusform>row %1</numerusform>
            <numerusform>rows %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>column(s) %1</source>
        <comment>lines</comment>
        <extracomment>Some columns of the board: &quot;column 4&quot;, &quot;columns 2 and 5&quot;.</extracomment>
        <translation>
            <numerusform>column %1</numerusform>
            <numerusform>columns %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>row %1, column(s) %2</source>
        <comment>cells of one row</comment>
        <extracomment>Cells of one row within a sentence: &quot;row 4, column 2&quot;, &quot;row 4, columns 2 and 3&quot;.</extracomment>
        <translation>
            <numerusform>row %1, column %2</numerusform>
            <numerusform>row %1, columns %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>column %1, row(s) %2</source>
        <comment>cells of one column</comment>
        <extracomment>Cells of one column within a sentence: &quot;column 5, rows 1 and 3&quot;.</extracomment>
        <translation>
            <numerusform>column %1, row %2</numerusform>
            <numerusform>column %1, rows %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Diagora board, %1 by %1, %n circle(s)</source>
        <extracomment>The board as a screen reader names it: its size and how many circles it has.</extracomment>
        <translation>
            <numerusform>Diagora board, %1 by %1, %n circle</numerusform>
            <numerusform>Diagora board, %1 by %1, %n circles</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Check</name>
    <message numerus="yes">
        <source>%n cell(s) are empty.</source>
        <translation>
            <numerusform>%n cell is empty.</numerusform>
            <numerusform>%n cells are empty.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Speech</name>
    <message numerus="yes">
        <source>Undone: %n cell(s) came back.</source>
        <extracomment>An undone &quot;Clear all&quot;: the cells that got their numbers and notes back.</extracomment>
        <translation>
            <numerusform>Undone: %n cell came back.</numerusform>
            <numerusform>Undone: %n cells came back.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>New puzzle, %1 by %1, level %2, %n circle(s).</source>
        <extracomment>A new puzzle: the board&apos;s size, its level and how many circles it has.</extracomment>
        <translation>
            <numerusform>New puzzle, %1 by %1, level %2, %n circle.</numerusform>
            <numerusform>New puzzle, %1 by %1, level %2, %n circles.</numerusform>
        </translation>
    </message>
</context>
</TS>
