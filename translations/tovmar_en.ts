<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="sk">
<context>
    <name>Application</name>
    <message>
        <source>Neznáma chyba</source>
        <translation>Unknown error</translation>
    </message>
</context>
<context>
    <name>ClassResult</name>
    <message>
        <source>Súbor bol upravený mimo programu.</source>
        <translation>The file was changed outside the program.</translation>
    </message>
    <message>
        <source>Záznam testu chýba alebo sa nedá prečítať.</source>
        <translation>The record of the test is missing or cannot be read.</translation>
    </message>
    <message>
        <source>Konštrukcia v súbore nie je platná.</source>
        <translation>The construction in the file is not valid.</translation>
    </message>
    <message>
        <source>Kontrolný súčet nesedí.</source>
        <translation>The checksum does not match.</translation>
    </message>
    <message>
        <source>Záznam krokov nie je taký, aký program zapisuje, alebo nesúhlasí s konštrukciou.</source>
        <translation>The log of the steps is not one the program writes, or it does not agree with the construction.</translation>
    </message>
    <message>
        <source>Uvedené súčty nesúhlasia so záznamom krokov.</source>
        <translation>The totals stated do not agree with the log of the steps.</translation>
    </message>
    <message>
        <source>Záznam o dokončení nesúhlasí s rezom v súbore.</source>
        <translation>What the log says of completion does not agree with the section in the file.</translation>
    </message>
    <message>
        <source>Úloha nie je úlohou tohto žiaka v teste.</source>
        <translation>The task is not this student&apos;s task in the test.</translation>
    </message>
</context>
<context>
    <name>ClassResultSummary</name>
    <message>
        <source>Výsledok testu sa nedá overiť.</source>
        <translation>The result of the test cannot be verified.</translation>
    </message>
    <message>
        <source>Výsledok testu sa nedá overiť: %1.</source>
        <translation>The result of the test cannot be verified: %1.</translation>
    </message>
    <message>
        <source>%1 – test „%2“: %3.</source>
        <translation>%1 – test “%2”: %3.</translation>
    </message>
</context>
<context>
    <name>ClassResults</name>
    <message>
        <source>nie je to výsledok testu</source>
        <translation>it is not a result of a test</translation>
    </message>
    <message>
        <source>Súbor testu pre triedu sa nenašiel.</source>
        <translation>The file of the class test was not found.</translation>
    </message>
    <message>
        <source>zadanie iného testu („%1“)</source>
        <translation>the task file of another test (“%1”)</translation>
    </message>
    <message>
        <source>výsledok testu, ktorého súbor sa nenašiel</source>
        <translation>a result of a test whose file was not found</translation>
    </message>
    <message>
        <source>výsledok iného testu („%1“)</source>
        <translation>a result of another test (“%1”)</translation>
    </message>
    <message>
        <source>Priečinok „%1“ sa nedá prečítať.</source>
        <translation>The folder “%1” cannot be read.</translation>
    </message>
</context>
<context>
    <name>ClassTest</name>
    <message>
        <source>údaj testu „%1“ má nesprávnu hodnotu</source>
        <translation>the test&apos;s field “%1” has a wrong value</translation>
    </message>
    <message>
        <source>nie je to súbor testu pre triedu</source>
        <translation>it is not a class test file</translation>
    </message>
</context>
<context>
    <name>ClassTestDialog</name>
    <message>
        <source>Test pre triedu</source>
        <translation>Class test</translation>
    </message>
    <message>
        <source>Počet rôznych úloh:</source>
        <translation>Number of different tasks:</translation>
    </message>
    <message>
        <source>Rovnaké semienko a voľby dajú rovnaké úlohy; žiak dostane úlohu podľa semienka a svojho mena.</source>
        <translation>The same seed and options give the same tasks; a student gets a task by the seed and his or her name.</translation>
    </message>
    <message>
        <source>Rovnaká úloha pre všetkých</source>
        <translation>The same task for everyone</translation>
    </message>
    <message>
        <source>Uložiť test pre triedu</source>
        <translation>Save the class test</translation>
    </message>
    <message>
        <source>Testy pre triedu (*.tovmar)</source>
        <translation>Class tests (*.tovmar)</translation>
    </message>
    <message>
        <source>Typy %1 sa na zvolených telesách nedajú zadať: test ich vynechá.</source>
        <translation>Kinds %1 cannot be set on the chosen solids: the test leaves them out.</translation>
    </message>
    <message>
        <source>Zadajte súbor, do ktorého sa test uloží.</source>
        <translation>Enter the file to save the test to.</translation>
    </message>
    <message>
        <source>Typ %1 sa na zvolených telesách nedá zadať: test ho vynechá.</source>
        <translation>Kind %1 cannot be set on the chosen solids: the test leaves it out.</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Vypíše tohto pomocníka a skončí.</source>
        <translation>Prints this help and exits.</translation>
    </message>
    <message>
        <source>Vypíše verziu programu a skončí.</source>
        <translation>Prints the program&apos;s version and exits.</translation>
    </message>
    <message>
        <source>Načíta jedenásť textov inštrukcií ako pri spustení (aktuálny priečinok, priečinok programu, ../share/tovmar vedľa neho), chýbajúce vypíše na chybový výstup a skončí: 0, keď sa našli všetky, inak 1.</source>
        <translation>Loads the eleven instruction texts as at start-up (the current folder, the program&apos;s folder, ../share/tovmar beside it), prints the missing ones to the error output and exits: 0 when all were found, otherwise 1.</translation>
    </message>
    <message>
        <source>teleso</source>
        <translation>solid</translation>
    </message>
    <message>
        <source>Jazyk programu: sk (slovenčina), cs (čeština) alebo en (angličtina); zapamätá sa (inak naposledy zvolený, alebo podľa prostredia).</source>
        <translation>The program&apos;s language: sk (Slovak), cs (Czech) or en (English); it is remembered (by default the one chosen last, or the system&apos;s).</translation>
    </message>
    <message>
        <source>jazyk</source>
        <translation>language</translation>
    </message>
    <message>
        <source>Začne v režime testu: „Poraď“ a „Urob celý“ sú vypnuté, počíta sa čas, odmietnuté a vrátené označenia a kroky, výsledok sa uloží so súborom.</source>
        <translation>Starts in test mode: “Hint” and “Solve all” are switched off; the time, the steps and the refused and undone marks are counted; the result is saved with the file.</translation>
    </message>
    <message>
        <source>Nezobrazí okno: zapíše pracovný list s úlohami (a výsledkami) do tohto súboru PDF a skončí: 0, keď sa zapísal, 1, keď sa nedá zapísať, 2 pri chybnej voľbe. Telesá volí --solid, aj viackrát (inak kocka).</source>
        <translation>Shows no window: writes a worksheet with tasks (and answers) to this PDF file and exits: 0 when it was written, 1 when it cannot be written, 2 for a wrong option. The solids are chosen with --solid, which may be given several times (by default the cube).</translation>
    </message>
    <message>
        <source>súbor.pdf</source>
        <translation>file.pdf</translation>
    </message>
    <message>
        <source>Počet úloh pracovného listu, 1 až %1 (inak 12).</source>
        <translation>The number of tasks on the worksheet, 1 to %1 (by default 12).</translation>
    </message>
    <message>
        <source>počet</source>
        <translation>count</translation>
    </message>
    <message>
        <source>Semienko pracovného listu, 0 až %1: rovnaké semienko a voľby dajú rovnaký list (inak náhodné; list ho uvádza v päte).</source>
        <translation>The worksheet&apos;s seed, 0 to %1: the same seed and options give the same worksheet (by default random; the worksheet prints it in its footer).</translation>
    </message>
    <message>
        <source>číslo</source>
        <translation>number</translation>
    </message>
    <message>
        <source>Typy úloh pracovného listu, čísla 1 až 4 oddelené čiarkou, ako ich uvádzajú Možnosti (inak 1,2,3,4).</source>
        <translation>The worksheet&apos;s kinds of task, numbers 1 to 4 separated by commas, as Options lists them (by default 1,2,3,4).</translation>
    </message>
    <message>
        <source>typy</source>
        <translation>kinds</translation>
    </message>
    <message>
        <source>Pracovný list bez strán s výsledkami.</source>
        <translation>The worksheet without the pages of answers.</translation>
    </message>
    <message>
        <source>súbor</source>
        <translation>file</translation>
    </message>
    <message>
        <source>Uložená konštrukcia (.tovmar), ktorá sa otvorí.</source>
        <translation>A saved construction (.tovmar) to open.</translation>
    </message>
    <message>
        <source>Použitie: %1 [voľby] [%2]
</source>
        <translation>Usage: %1 [options] [%2]
</translation>
    </message>
    <message>
        <source>Tovmar kocky – vyučovací program na konštrukciu rezov telies.

Voľby:
</source>
        <translation>Tovmar kocky – a teaching program for constructing sections of solids.

Options:
</translation>
    </message>
    <message>
        <source>
Argumenty:
</source>
        <translation>
Arguments:
</translation>
    </message>
    <message>
        <source>%1: %2
Skúste „%1 --help“.
</source>
        <translation>%1: %2
Try “%1 --help”.
</translation>
    </message>
    <message>
        <source>neznáma voľba „%1“.</source>
        <translation>unknown option “%1”.</translation>
    </message>
    <message>
        <source>neznáme voľby: %1.</source>
        <translation>unknown options: %1.</translation>
    </message>
    <message>
        <source>voľba „%1“ nemá hodnotu.</source>
        <translation>option “%1” takes no value.</translation>
    </message>
    <message>
        <source>voľba „--solid“ chce názov telesa: %1.</source>
        <translation>option “--solid” needs the name of a solid: %1.</translation>
    </message>
    <message>
        <source>voľba „%1“ chce hodnotu.</source>
        <translation>option “%1” needs a value.</translation>
    </message>
    <message>
        <source>voľba „--%1“ patrí k voľbe „--worksheet“.</source>
        <translation>option “--%1” goes with option “--worksheet”.</translation>
    </message>
    <message>
        <source>voľba „--worksheet“ chce názov súboru PDF.</source>
        <translation>option “--worksheet” needs the name of a PDF file.</translation>
    </message>
    <message>
        <source>voľba „--tasks“ chce počet úloh od 1 do %1, nie „%2“.</source>
        <translation>option “--tasks” needs a number of tasks from 1 to %1, not “%2”.</translation>
    </message>
    <message>
        <source>voľba „--seed“ chce celé číslo od 0 do %1, nie „%2“.</source>
        <translation>option “--seed” needs a whole number from 0 to %1, not “%2”.</translation>
    </message>
    <message>
        <source>voľba „--kinds“ chce čísla typov 1 až 4 oddelené čiarkou, nie „%1“.</source>
        <translation>option “--kinds” needs kind numbers 1 to 4 separated by commas, not “%1”.</translation>
    </message>
    <message>
        <source>otvoriť sa dá len jeden súbor, nie %1.</source>
        <translation>only one file can be opened, not %1.</translation>
    </message>
    <message>
        <source>neznáme teleso „%1“, možné sú: %2.</source>
        <translation>unknown solid “%1”; the choices are: %2.</translation>
    </message>
    <message>
        <source>%1: typ úlohy %2 sa na zvolených telesách nedá zadať, list ho vynechal.
</source>
        <translation>%1: task kind %2 cannot be set on the chosen solids; the worksheet left it out.
</translation>
    </message>
    <message>
        <source>%1: pracovný list sa nedá uložiť do „%2“: %3.
</source>
        <translation>%1: the worksheet cannot be saved to “%2”: %3.
</translation>
    </message>
    <message>
        <source>%1: text inštrukcií sa nenašiel: %2
</source>
        <translation>%1: instruction text not found: %2
</translation>
    </message>
    <message>
        <source>%1: text inštrukcií sa nedá prečítať: %2
</source>
        <translation>%1: instruction text cannot be read: %2
</translation>
    </message>
    <message>
        <source>%1: prehľadané priečinky: %2
</source>
        <translation>%1: folders searched: %2
</translation>
    </message>
    <message>
        <source>Pohľad pre tento beh: school (školský, voľné rovnobežné premietanie) alebo turned (otočený); inak naposledy zvolený.</source>
        <translation>The view of this run: school (the school’s oblique parallel projection) or turned; otherwise the one chosen last.</translation>
    </message>
    <message>
        <source>pohľad</source>
        <translation>view</translation>
    </message>
    <message>
        <source>neznámy pohľad „%1“, možné sú: school, turned.</source>
        <translation>unknown view “%1”; the choices are: school, turned.</translation>
    </message>
    <message>
        <source>Začne na tomto telese namiesto naposledy zvoleného: %1.</source>
        <translation>Starts on this solid instead of the one chosen last: %1.</translation>
    </message>
    <message>
        <source>Nezobrazí okno: zapíše test pre triedu do tohto súboru (.tovmar), ktorý žiaci otvoria; úlohy vyberá ako pracovný list (--solid, --tasks, --seed, --kinds), každý žiak dostane jednu podľa semienka a svojho mena. Skončí: 0, keď sa zapísal, 1, keď sa nedá zapísať, 2 pri chybnej voľbe.</source>
        <translation>Shows no window: writes a class test to this file (.tovmar), which the students open; the tasks are drawn as for a worksheet (--solid, --tasks, --seed, --kinds), each student gets one by the seed and his or her name. Exits: 0 when it was written, 1 when it cannot be written, 2 for a wrong option.</translation>
    </message>
    <message>
        <source>súbor.tovmar</source>
        <translation>file.tovmar</translation>
    </message>
    <message>
        <source>Test pre triedu, v ktorom všetci žiaci dostanú tú istú úlohu (vybranú semienkom).</source>
        <translation>A class test in which all students get the same task (chosen by the seed).</translation>
    </message>
    <message>
        <source>Nezobrazí okno: výsledky testu pre triedu v tomto priečinku (aj súbor testu) zapíše ako tabuľku do súboru, ktorý určuje --csv. Skončí: 0, keď sa zapísala, 1, keď sa priečinok nedá prečítať, 2 pri chybnej voľbe.</source>
        <translation>Shows no window: writes the results of a class test in this folder (which also holds the test file) as a table to the file that --csv names. Exits: 0 when it was written, 1 when the folder cannot be read, 2 for a wrong option.</translation>
    </message>
    <message>
        <source>priečinok</source>
        <translation>folder</translation>
    </message>
    <message>
        <source>Súbor CSV (UTF-8, oddeľovač „;“), do ktorého --results zapíše tabuľku.</source>
        <translation>The CSV file (UTF-8, separator “;”) to which --results writes the table.</translation>
    </message>
    <message>
        <source>súbor.csv</source>
        <translation>file.csv</translation>
    </message>
    <message>
        <source>voľby „--%1“ a „--%2“ sa nedajú spojiť.</source>
        <translation>options “--%1” and “--%2” cannot be combined.</translation>
    </message>
    <message>
        <source>s voľbou „--%1“ sa súbor „%2“ neotvára.</source>
        <translation>with option “--%1” the file “%2” is not opened.</translation>
    </message>
    <message>
        <source>voľba „--same-task“ patrí k voľbe „--class-test“.</source>
        <translation>option “--same-task” belongs to option “--class-test”.</translation>
    </message>
    <message>
        <source>voľba „--csv“ patrí k voľbe „--results“.</source>
        <translation>option “--csv” belongs to option “--results”.</translation>
    </message>
    <message>
        <source>voľba „--results“ chce priečinok s výsledkami.</source>
        <translation>option “--results” needs the folder of the results.</translation>
    </message>
    <message>
        <source>voľba „--results“ chce aj voľbu „--csv“ so súborom, do ktorého sa tabuľka zapíše.</source>
        <translation>option “--results” also needs option “--csv” with the file to write the table to.</translation>
    </message>
    <message>
        <source>%1: typ úlohy %2 sa na zvolených telesách nedá zadať, test ho vynechal.
</source>
        <translation>%1: task kind %2 cannot be set on the chosen solids, the test left it out.
</translation>
    </message>
    <message>
        <source>%1: test sa nedá uložiť do „%2“: %3.
</source>
        <translation>%1: the test cannot be saved to “%2”: %3.
</translation>
    </message>
    <message>
        <source>%1: súbor „%2“ sa do tabuľky nezaradil: %3.
</source>
        <translation>%1: the file “%2” was not put in the table: %3.
</translation>
    </message>
    <message>
        <source>%1: tabuľka sa nedá uložiť do „%2“: %3.
</source>
        <translation>%1: the table cannot be saved to “%2”: %3.
</translation>
    </message>
    <message>
        <source>voľba „--%1“ patrí k voľbe „--worksheet“ alebo „--class-test“.</source>
        <translation>option “--%1” belongs to option “--worksheet” or “--class-test”.</translation>
    </message>
    <message>
        <source>voľba „--class-test“ chce názov súboru testu.</source>
        <translation>option “--class-test” needs the name of the test file.</translation>
    </message>
    <message>
        <source>neznámy jazyk „%1“, možné sú: %2.</source>
        <translation>unknown language “%1”; the choices are: %2.</translation>
    </message>
</context>
<context>
    <name>ConstructionCheck</name>
    <message>
        <source>úloha nemá tri zadané body, a predsa obsahuje konštrukciu</source>
        <translation>the task does not have three given points, yet it contains a construction</translation>
    </message>
    <message>
        <source>zadaný bod %1 nie je na hrane telesa</source>
        <translation>given point %1 is not on an edge of the solid</translation>
    </message>
    <message>
        <source>bod rezu %1 nie je na hrane telesa</source>
        <translation>section point %1 is not on an edge of the solid</translation>
    </message>
    <message>
        <source>zadaný bod %1 neleží na svojej hrane</source>
        <translation>given point %1 does not lie on its edge</translation>
    </message>
    <message>
        <source>bod rezu %1 neleží na svojej hrane</source>
        <translation>section point %1 does not lie on its edge</translation>
    </message>
    <message>
        <source>tri zadané body ležia na jednej priamke</source>
        <translation>the three given points lie on one line</translation>
    </message>
    <message>
        <source>tri zadané body neurčujú rovinu</source>
        <translation>the three given points do not determine a plane</translation>
    </message>
    <message>
        <source>bod rezu %1 neleží v rovine zadaných bodov</source>
        <translation>section point %1 does not lie in the plane of the given points</translation>
    </message>
</context>
<context>
    <name>ConstructionJson</name>
    <message>
        <source>chýba údaj „%1“</source>
        <translation>the entry “%1” is missing</translation>
    </message>
    <message>
        <source>údaj „%1“ má nesprávnu hodnotu</source>
        <translation>the entry “%1” has a wrong value</translation>
    </message>
    <message>
        <source>nepodporovaná verzia formátu (%1)</source>
        <translation>unsupported format version (%1)</translation>
    </message>
    <message>
        <source>zadaný bod %1 nie je vo vrchole ani na hrane telesa</source>
        <translation>given point %1 is neither at a vertex nor on an edge of the solid</translation>
    </message>
</context>
<context>
    <name>ConstructionRecord</name>
    <message>
        <source>rovnobežnosť</source>
        <translation>parallel faces</translation>
    </message>
    <message>
        <source>predĺžená hrana</source>
        <translation>extended edge</translation>
    </message>
    <message>
        <source>rovnobežka s hranou</source>
        <translation>parallel to an edge</translation>
    </message>
    <message>
        <source>rovina dvoch hrán</source>
        <translation>plane of two edges</translation>
    </message>
    <message>
        <source>priesečnica rovín stien</source>
        <translation>line of two face planes</translation>
    </message>
    <message>
        <source>pomocná rovina</source>
        <translation>auxiliary plane</translation>
    </message>
    <message>
        <source>%1; %1 ∈ %2</source>
        <translation>%1 = %2</translation>
    </message>
    <message>
        <source>%1; %1 ∥ %2, %3 ∈ %1</source>
        <translation>%1 ∥ %2, %3 ∈ %1</translation>
    </message>
    <message>
        <source>pomocná rovina %1</source>
        <translation>auxiliary plane %1</translation>
    </message>
</context>
<context>
    <name>ControlPanel</name>
    <message>
        <source>Priamka</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Spojiť 2 body priamkou</source>
        <translation>Join 2 points with a line</translation>
    </message>
    <message>
        <source>Rovnobežka</source>
        <translation>Parallel</translation>
    </message>
    <message>
        <source>Rysovať rovnobežku</source>
        <translation>Draw a parallel</translation>
    </message>
    <message>
        <source>Označ rez</source>
        <translation>Mark section</translation>
    </message>
    <message>
        <source>Označiť body a úsečky rezu</source>
        <translation>Mark the points and segments of the section</translation>
    </message>
    <message>
        <source>Otočiť okolo osi %1 proti smeru hodinových ručičiek (%2)</source>
        <translation>Turn about the %1 axis anticlockwise (%2)</translation>
    </message>
    <message>
        <source>Otočiť okolo osi %1 v smere hodinových ručičiek (%2)</source>
        <translation>Turn about the %1 axis clockwise (%2)</translation>
    </message>
    <message>
        <source>Zväčšiť obrázok (+)</source>
        <translation>Enlarge the picture (+)</translation>
    </message>
    <message>
        <source>Zmenšiť obrázok (−)</source>
        <translation>Reduce the picture (−)</translation>
    </message>
    <message>
        <source>Základná veľkosť, otočenie a posunutie (Home)</source>
        <translation>Original size, turn and position (Home)</translation>
    </message>
    <message>
        <source>Poraď</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Počítač urobí ďalší krok</source>
        <translation>The computer does the next step</translation>
    </message>
    <message>
        <source>Urob celý</source>
        <translation>Solve all</translation>
    </message>
    <message>
        <source>Počítač nakreslí celé riešenie</source>
        <translation>The computer draws the whole solution</translation>
    </message>
    <message>
        <source>Zadanie</source>
        <translation>New task</translation>
    </message>
    <message>
        <source>Počítač zadá body roviny sám</source>
        <translation>The computer sets the points of the plane itself</translation>
    </message>
</context>
<context>
    <name>CuboidDialog</name>
    <message>
        <source>Kváder</source>
        <translation>Cuboid</translation>
    </message>
    <message>
        <source>Dĺžky hrán kvádra ABCDEFGH:</source>
        <translation>Edge lengths of the cuboid ABCDEFGH:</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Dĺžka musí byť od %L1 do %L2.</source>
        <translation>The length must be from %L1 to %L2.</translation>
    </message>
</context>
<context>
    <name>CustomSolidJson</name>
    <message>
        <source>počet názvov vrcholov je %1, má byť %2</source>
        <translation>the number of the vertices&apos; names is %1, it should be %2</translation>
    </message>
    <message>
        <source>názov vrcholu „%1“ nie je veľké písmeno, prípadne s jednou alebo dvoma číslicami či čiarkami (A, A1, A&apos;)</source>
        <translation>the vertex name “%1” is not a capital letter, possibly followed by one or two digits or primes (A, A1, A&apos;)</translation>
    </message>
    <message>
        <source>dva vrcholy majú názov „%1“</source>
        <translation>two vertices are named “%1”</translation>
    </message>
    <message>
        <source>teleso má %1 vrcholov, môže mať najviac %2</source>
        <translation>the solid has %1 vertices, it may have at most %2</translation>
    </message>
    <message>
        <source>teleso má %1 stien, môže mať najviac %2</source>
        <translation>the solid has %1 faces, it may have at most %2</translation>
    </message>
    <message>
        <source>teleso má %1 hrán, môže mať najviac %2</source>
        <translation>the solid has %1 edges, it may have at most %2</translation>
    </message>
</context>
<context>
    <name>Document</name>
    <message>
        <source>Výsledok testu nie je uložený. Uložiť ho?</source>
        <translation>The result of the test is not saved. Save it?</translation>
    </message>
    <message>
        <source>Konštrukcia nie je uložená. Uložiť ju?</source>
        <translation>The construction is not saved. Save it?</translation>
    </message>
    <message>
        <source>Konštrukcia v súbore „%1“ sa zmenila. Uložiť zmeny?</source>
        <translation>The construction in the file “%1” has changed. Save the changes?</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Neuložiť</source>
        <translation>Don&apos;t save</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DocumentFiles</name>
    <message>
        <source>Konštrukcie (*.tovmar)</source>
        <translation>Constructions (*.tovmar)</translation>
    </message>
    <message>
        <source>Otvoriť konštrukciu</source>
        <translation>Open a construction</translation>
    </message>
    <message>
        <source>Uložiť konštrukciu</source>
        <translation>Save the construction</translation>
    </message>
    <message>
        <source>Uložiť len zadanie</source>
        <translation>Save only the task</translation>
    </message>
</context>
<context>
    <name>Entry</name>
    <message>
        <source>Kliknite bližšie k vrcholu alebo hrane.</source>
        <translation>Click nearer to a vertex or an edge.</translation>
    </message>
    <message>
        <source>Rovina by prešla tesne vedľa vrcholu %1, no nie ním: na obrázku by sa nedalo rozlíšiť, či rez prechádza vrcholom. Zvoľte bod o kúsok ďalej.</source>
        <translation>The plane would pass just beside vertex %1, not through it: the picture could not show whether the section passes through the vertex. Choose the point a little farther away.</translation>
    </message>
</context>
<context>
    <name>FileError</name>
    <message>
        <source>Súbor „%1“ sa nedá otvoriť.</source>
        <translation>The file “%1” cannot be opened.</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nedá vytvoriť.</source>
        <translation>The file “%1” cannot be created.</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nedá uložiť: %2.</source>
        <translation>The file “%1” cannot be saved: %2.</translation>
    </message>
    <message>
        <source>Súbor „%1“ sa nedá otvoriť: %2.</source>
        <translation>The file “%1” cannot be opened: %2.</translation>
    </message>
    <message>
        <source>dokument PDF sa nedá vytvoriť</source>
        <translation>the PDF document cannot be created</translation>
    </message>
</context>
<context>
    <name>Hint</name>
    <message>
        <source>Prvá čiara ďalšieho kroku neleží v rovine žiadnej steny.</source>
        <translation>The first line of the next step lies in the plane of no face.</translation>
    </message>
    <message>
        <source>Prvá čiara ďalšieho kroku leží v rovine steny %1 (na obrázku zvýraznená).</source>
        <translation>The first line of the next step lies in the plane of face %1 (highlighted in the picture).</translation>
    </message>
    <message>
        <source>Pravidlo: %1</source>
        <translation>The rule: %1</translation>
    </message>
    <message>
        <source>Ak dva body rezu ležia na jednej hrane, celá hrana patrí rezu.</source>
        <translation>If two points of the section lie on one edge, the whole edge belongs to the section.</translation>
    </message>
    <message>
        <source>Dva body rezu v jednej stene sa spoja: ich spojnica je strana rezu v tej stene.</source>
        <translation>Two points of the section in one face are joined: the segment joining them is a side of the section in that face.</translation>
    </message>
    <message>
        <source>Dve rovnobežné roviny pretína tretia rovina v rovnobežných priamkach.</source>
        <translation>A third plane meets two parallel planes in parallel lines.</translation>
    </message>
    <message>
        <source>Priesečník priamky strany rezu a priamky hrany tej istej steny leží v rovine rezu aj v rovine susednej steny pri tejto hrane.</source>
        <translation>The intersection of the line of a side of the section and the line of an edge of the same face lies in the cutting plane and in the plane of the neighbouring face at that edge.</translation>
    </message>
    <message>
        <source>Dva spoločné body dvoch rovín určujú ich priesečnicu.</source>
        <translation>Two common points of two planes determine their line of intersection.</translation>
    </message>
    <message>
        <source>Rovina rezu rovnobežná s hranou pretína rovinu susednej steny pri tejto hrane v priamke rovnobežnej s hranou.</source>
        <translation>A cutting plane parallel to an edge meets the plane of the neighbouring face at that edge in a line parallel to the edge.</translation>
    </message>
    <message>
        <source>Spojnica dvoch bodov na dvoch hranách so spoločným vrcholom leží v rovine týchto hrán.</source>
        <translation>The line through two points on two edges with a common vertex lies in the plane of these edges.</translation>
    </message>
    <message>
        <source>Rovina vedená priamkou rovnobežnou s inou rovinou pretína túto rovinu v rovnobežke s tou priamkou.</source>
        <translation>A plane through a line parallel to another plane meets that plane in a line parallel to the line.</translation>
    </message>
    <message>
        <source>Dve rôznobežné priamky jednej roviny sa pretínajú v bode, ktorý leží na oboch.</source>
        <translation>Two intersecting lines of one plane meet in a point that lies on both.</translation>
    </message>
    <message>
        <source>Dve rovnobežné priamky ležia v jednej rovine: pomocná rovina cez dva zadané body rovnobežná s bočnými hranami obsahuje aj ich priemety do podstavy.</source>
        <translation>Two parallel lines lie in one plane: the auxiliary plane through two given points parallel to the lateral edges also holds their projections into the base.</translation>
    </message>
    <message>
        <source>Každý bod priamky dvoch zadaných bodov leží v rovine rezu.</source>
        <translation>Every point of the line through two given points lies in the cutting plane.</translation>
    </message>
    <message>
        <source>Pomocná rovina vedená priamkou roviny rezu pretína rovinu steny v priamke; kde tá pretína priamku roviny rezu, leží bod roviny rezu v rovine steny.</source>
        <translation>An auxiliary plane through a line of the cutting plane meets the plane of a face in a line; where that line meets the line of the cutting plane lies a point of the cutting plane in the plane of the face.</translation>
    </message>
    <message>
        <source>V stene %1 leží bod rezu %2.</source>
        <translation>Face %1 holds the section point %2.</translation>
    </message>
    <message>
        <source>V stene %1 ležia body rezu %2.</source>
        <translation>Face %1 holds the section points %2.</translation>
    </message>
    <message>
        <source>V stene %1 ešte nie je žiadny bod rezu.</source>
        <translation>Face %1 holds no point of the section yet.</translation>
    </message>
    <message>
        <source>Ak tri body rezu, ktoré neležia na jednej priamke, ležia v jednej stene, rezom je celá stena.</source>
        <translation>If three points of the section that are not on one line lie in one face, the section is the whole face.</translation>
    </message>
    <message>
        <source>Bod roviny rezu, ktorý dala pomocná rovina, a zadaný bod ležia v rovine rezu aj v rovine s ďalšou hranou (v rovine steny alebo v druhej pomocnej rovine); ich spojnica je priesečnica týchto dvoch rovín a kde pretína tú hranu, leží bod rezu.</source>
        <translation>The point of the cutting plane that the auxiliary plane gave and the given point lie both in the cutting plane and in a plane that holds a further edge (a face&apos;s plane or the second auxiliary plane); the line through them is the line of intersection of these two planes, and where it crosses that edge lies a point of the section.</translation>
    </message>
    <message>
        <source>Tri roviny, ktoré sa po dvoch pretínajú v troch rôznych priamkach, sa pretínajú v jednom bode alebo v troch rovnobežných priamkach: tu rovina rezu a roviny dvoch stien bez spoločnej hrany.</source>
        <translation>Three planes that meet pairwise in three different lines meet in one point or in three parallel lines: here the cutting plane and the planes of two faces with no common edge.</translation>
    </message>
    <message>
        <source>Rovnobežku so stranou rezu %1 v stene %2 vedieme bodom rezu %3.</source>
        <translation>We draw the parallel to the side %1 of the section in the face %2 through the point %3 of the section.</translation>
    </message>
    <message>
        <source>Rovnobežku s priamkou %1 v stene %2 vedieme bodom rezu %3.</source>
        <translation>We draw the parallel to the line %1 in the face %2 through the point %3 of the section.</translation>
    </message>
    <message>
        <source>Strana rezu %1 je rovnobežná s hranou %2; rovnobežku s hranou %2 vedieme bodom rezu %3.</source>
        <translation>The side %1 of the section is parallel to the edge %2; we draw the parallel to the edge %2 through the point %3 of the section.</translation>
    </message>
    <message>
        <source>Priamka %1 je rovnobežná s hranou %2; rovnobežku s hranou %2 vedieme bodom rezu %3.</source>
        <translation>The line %1 is parallel to the edge %2; we draw the parallel to the edge %2 through the point %3 of the section.</translation>
    </message>
    <message>
        <source>Predĺžime stranu rezu %1 a hranu %2 do ich priesečníka.</source>
        <translation>We extend the side %1 of the section and the edge %2 to their intersection.</translation>
    </message>
    <message>
        <source>Predĺžime priamku %1 a hranu %2 do ich priesečníka.</source>
        <translation>We extend the line %1 and the edge %2 to their intersection.</translation>
    </message>
</context>
<context>
    <name>InputModes</name>
    <message>
        <source>bod</source>
        <translation>point</translation>
    </message>
    <message>
        <source>Tri body na priamke neurčujú rovinu!</source>
        <translation>Three points on a line do not determine a plane!</translation>
    </message>
    <message>
        <source>Nejaký alebo všetky musíte zrušiť</source>
        <translation>You must remove one of them or all of them</translation>
    </message>
    <message>
        <source>označenie</source>
        <translation>mark</translation>
    </message>
    <message>
        <source>Zadané body roviny.</source>
        <translation>The given points of the plane.</translation>
    </message>
    <message>
        <source>Prehrávanie postupu: krok %1 z %2</source>
        <translation>Replaying the construction: step %1 of %2</translation>
    </message>
    <message>
        <source>Šípky, medzerník, PgUp a PgDn, Home a End: ďalší a predošlý krok. Esc alebo F5: koniec prehrávania.</source>
        <translation>Arrows, Space, PgUp and PgDn, Home and End: the next and the previous step. Esc or F5: end of the replay.</translation>
    </message>
</context>
<context>
    <name>InstructionWindow</name>
    <message>
        <source>Inštrukcie</source>
        <translation>Instructions</translation>
    </message>
    <message>
        <source>Všeob. informácie</source>
        <translation>General information</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Podľa situácie</source>
        <translation>By situation</translation>
    </message>
    <message>
        <source>Zobraziť všeobecný popis ovládania</source>
        <translation>Show the general description of the controls</translation>
    </message>
    <message>
        <source>Zobraziť pokyny pre momentálny stav</source>
        <translation>Show the instructions for what you are doing now</translation>
    </message>
    <message>
        <source>Stlačiť po prečítaní správy</source>
        <translation>Press when you have read the message</translation>
    </message>
    <message>
        <source>Po prečítaní stlačte Zrušiť.</source>
        <translation>When you have read this, press Cancel.</translation>
    </message>
</context>
<context>
    <name>JsonReason</name>
    <message>
        <source>bez chyby</source>
        <translation>no error</translation>
    </message>
    <message>
        <source>neukončený objekt</source>
        <translation>unterminated object</translation>
    </message>
    <message>
        <source>za názvom chýba dvojbodka</source>
        <translation>a colon is missing after a name</translation>
    </message>
    <message>
        <source>neukončené pole</source>
        <translation>unterminated array</translation>
    </message>
    <message>
        <source>medzi hodnotami chýba čiarka</source>
        <translation>a comma is missing between values</translation>
    </message>
    <message>
        <source>neplatná hodnota</source>
        <translation>invalid value</translation>
    </message>
    <message>
        <source>text sa končí uprostred čísla</source>
        <translation>the text ends in the middle of a number</translation>
    </message>
    <message>
        <source>neplatné číslo</source>
        <translation>invalid number</translation>
    </message>
    <message>
        <source>neplatný znak za spätnou lomkou</source>
        <translation>invalid character after a backslash</translation>
    </message>
    <message>
        <source>neplatné kódovanie UTF-8</source>
        <translation>invalid UTF-8 encoding</translation>
    </message>
    <message>
        <source>neukončený reťazec</source>
        <translation>unterminated string</translation>
    </message>
    <message>
        <source>za čiarkou chýba objekt</source>
        <translation>an object is missing after a comma</translation>
    </message>
    <message>
        <source>príliš hlboké vnorenie</source>
        <translation>nesting too deep</translation>
    </message>
    <message>
        <source>príliš veľký dokument</source>
        <translation>document too large</translation>
    </message>
    <message>
        <source>nadbytočné znaky na konci</source>
        <translation>extra characters at the end</translation>
    </message>
    <message>
        <source>neznáma chyba</source>
        <translation>unknown error</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>Zmazať všetko okrem %1 (%2)</source>
        <translation>Clear everything but the %1 (%2)</translation>
    </message>
    <message>
        <source>Poraď</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Urob celý</source>
        <translation>Solve all</translation>
    </message>
    <message>
        <source>Zadanie</source>
        <translation>New task</translation>
    </message>
    <message>
        <source>Všetky možnosti zadania sú vypnuté</source>
        <translation>All kinds of task are switched off</translation>
    </message>
    <message>
        <source>Nemôžem zadať body, musíte ich zadať ručne, alebo zmeniť nastavenia</source>
        <translation>I cannot set the points: you must enter them by hand or change the options</translation>
    </message>
    <message>
        <source>Toto teleso nemá žiadnu zo zapnutých možností zadania</source>
        <translation>This solid has none of the kinds of task switched on</translation>
    </message>
    <message>
        <source>Má len: %1. Zadajte body ručne, alebo zmeňte nastavenia</source>
        <translation>It has only: %1. Enter the points by hand or change the options</translation>
    </message>
    <message>
        <source>Úlohu sa nepodarilo zadať</source>
        <translation>The task could not be set</translation>
    </message>
    <message>
        <source>Skúste „Zadanie“ znova, alebo zadajte body ručne</source>
        <translation>Try “New task” again or enter the points by hand</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>&amp;Súbor</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>Otvoriť…</source>
        <translation>Open…</translation>
    </message>
    <message>
        <source>Uložiť ako…</source>
        <translation>Save as…</translation>
    </message>
    <message>
        <source>Uložiť len zadanie…</source>
        <translation>Save only the task…</translation>
    </message>
    <message>
        <source>Exportovať obrázok…</source>
        <translation>Export picture…</translation>
    </message>
    <message>
        <source>Tlačiť…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Pracovný list…</source>
        <translation>Worksheet…</translation>
    </message>
    <message>
        <source>Prehrať postup</source>
        <translation>Replay construction</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>Koniec</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Ú&amp;pravy</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>Späť:</source>
        <translation>Undo:</translation>
    </message>
    <message>
        <source>Znova:</source>
        <translation>Redo:</translation>
    </message>
    <message>
        <source>&amp;Zobrazenie</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>Ukazovať zdanlivé priesečníky</source>
        <translation>Show apparent intersections</translation>
    </message>
    <message>
        <source>Popisy vrcholov a bodov</source>
        <translation>Names of vertices and points</translation>
    </message>
    <message>
        <source>Neviditeľné hrany čiarkovane</source>
        <translation>Hidden edges dashed</translation>
    </message>
    <message>
        <source>Vyplniť rez</source>
        <translation>Shade the section</translation>
    </message>
    <message>
        <source>&amp;Teleso</source>
        <translation>&amp;Solid</translation>
    </message>
    <message>
        <source>&amp;Jazyk</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>&amp;Možnosti</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Školský pohľad</source>
        <translation>School view</translation>
    </message>
    <message>
        <source>Otočený pohľad</source>
        <translation>Turned view</translation>
    </message>
    <message>
        <source>Test pre triedu je uložený v súbore „%1“.</source>
        <translation>The class test is saved in the file “%1”.</translation>
    </message>
    <message>
        <source>Žiaci ho otvoria príkazom Súbor → Otvoriť… a výsledok uložia vedľa neho.</source>
        <translation>The students open it with File → Open… and save their results beside it.</translation>
    </message>
    <message>
        <source>Test pre triedu…</source>
        <translation>Class test…</translation>
    </message>
    <message>
        <source>Výsledky triedy…</source>
        <translation>Class results…</translation>
    </message>
    <message>
        <source>Nápoveda</source>
        <translation>Hint</translation>
    </message>
</context>
<context>
    <name>Mark</name>
    <message>
        <source>Bod bol zadaný nesprávne. Priamky, na ktorých bol, sa v priestore nepretínajú.</source>
        <translation>The point was chosen wrongly. The lines it lies on do not intersect in space.</translation>
    </message>
    <message>
        <source>Bod nie je bodom rezu: neleží v rovine %1.</source>
        <translation>The point is not a point of the section: it does not lie in the plane %1.</translation>
    </message>
    <message>
        <source>Bod nie je na hrane %1!</source>
        <translation>The point is not on an edge of the %1!</translation>
    </message>
    <message>
        <source>Celá hrana %1 patrí rezu: označte iba jej konce %2 a %3.</source>
        <translation>The whole edge %1 belongs to the section: mark only its ends %2 and %3.</translation>
    </message>
    <message>
        <source>Tento bod je už označený.</source>
        <translation>This point is already marked.</translation>
    </message>
    <message>
        <source>Body neležia v jednej stene, úsečku rezu medzi nimi nekreslíme.</source>
        <translation>The points do not lie in one face, so no segment of the section is drawn between them.</translation>
    </message>
    <message>
        <source>Tieto dva body sú už spojené.</source>
        <translation>These two points are already joined.</translation>
    </message>
    <message>
        <source>Ďalší bod rezu sa už nedá zaznamenať. Spojte body, ktoré sú už označené.</source>
        <translation>No further point of the section can be recorded. Join the points that are already marked.</translation>
    </message>
</context>
<context>
    <name>NameDialog</name>
    <message>
        <source>Test pre triedu</source>
        <translation>Class test</translation>
    </message>
    <message>
        <source>Test „%1“. Napíšte svoje meno a priezvisko: bude uložené vo výsledku testu.</source>
        <translation>Test “%1”. Write your first name and surname: it will be saved in the result of the test.</translation>
    </message>
    <message>
        <source>Meno a priezvisko</source>
        <translation>First name and surname</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source>Stačí spojiť</source>
        <translation>Joining is enough</translation>
    </message>
    <message>
        <source>Stačí robiť rovnobežky</source>
        <translation>Parallels are enough</translation>
    </message>
    <message>
        <source>Je nutné predlžovať hranu</source>
        <translation>An edge must be extended</translation>
    </message>
    <message>
        <source>Žiadne 2 body nie sú v jednej stene</source>
        <translation>No 2 points in one face</translation>
    </message>
    <message>
        <source>Možnosti</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Zadávať z nasledujúcich možností:</source>
        <translation>Set tasks of the following kinds:</translation>
    </message>
    <message>
        <source>Najľahšie</source>
        <translation>The easiest</translation>
    </message>
    <message>
        <source>Pri tomto type úlohy je nutný zložitý postup</source>
        <translation>This kind of task needs a complicated construction</translation>
    </message>
    <message>
        <source>Automaticky zadať body</source>
        <translation>Set points automatically</translation>
    </message>
    <message>
        <source>Zadať body vždy pri novej kocke</source>
        <translation>Always set the points for a new solid</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Zavrieť okno a použiť zmeny</source>
        <translation>Close the window and apply the changes</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Zavrieť okno a ignorovať zmeny</source>
        <translation>Close the window and discard the changes</translation>
    </message>
    <message>
        <source>Zadať body vždy pri novej úlohe</source>
        <translation>Always set the points for a new task</translation>
    </message>
</context>
<context>
    <name>PictureExport</name>
    <message>
        <source>Rez telesa</source>
        <translation>Section of a solid</translation>
    </message>
    <message>
        <source>zápis zlyhal</source>
        <translation>writing failed</translation>
    </message>
    <message>
        <source>Body roviny rezu ešte nie sú zadané.</source>
        <translation>The points of the cutting plane have not been given yet.</translation>
    </message>
    <message>
        <source>Rez %1 rovinou %2:</source>
        <translation>Section of %1 by the plane %2:</translation>
    </message>
    <message>
        <source>Zadané body roviny rezu %1:</source>
        <translation>Given points of the cutting plane of %1:</translation>
    </message>
    <message>
        <source>obrázok SVG sa nedá vytvoriť</source>
        <translation>the SVG picture cannot be created</translation>
    </message>
    <message>
        <source>tlač sa nedá začať</source>
        <translation>printing cannot be started</translation>
    </message>
    <message>
        <source>tlač zlyhala</source>
        <translation>printing failed</translation>
    </message>
    <message>
        <source>Obrázok PNG (*.png)</source>
        <translation>PNG picture (*.png)</translation>
    </message>
    <message>
        <source>Vektorový obrázok SVG (*.svg)</source>
        <translation>SVG vector picture (*.svg)</translation>
    </message>
    <message>
        <source>Strana A4 v PDF (*.pdf)</source>
        <translation>A4 page in PDF (*.pdf)</translation>
    </message>
    <message>
        <source>Exportovať obrázok</source>
        <translation>Export picture</translation>
    </message>
    <message>
        <source>%1× (%2 × %3 bodov)</source>
        <translation>%1× (%2 × %3 pixels)</translation>
    </message>
    <message>
        <source>Veľkosť obrázka</source>
        <translation>Picture size</translation>
    </message>
    <message>
        <source>Veľkosť obrázka PNG:</source>
        <translation>Size of the PNG picture:</translation>
    </message>
    <message>
        <source>Uložiť</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Tlačiť</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Obrázok sa nedá vytlačiť: %1.</source>
        <translation>The picture cannot be printed: %1.</translation>
    </message>
</context>
<context>
    <name>ResultsCsv</name>
    <message>
        <source>Čas (s)</source>
        <translation>Time (s)</translation>
    </message>
    <message>
        <source>Súbor</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Iné súbory</source>
        <translation>Other files</translation>
    </message>
    <message>
        <source>Dôvod</source>
        <translation>Reason</translation>
    </message>
</context>
<context>
    <name>ResultsDialog</name>
    <message>
        <source>Priečinok s výsledkami testu</source>
        <translation>The folder of the test&apos;s results</translation>
    </message>
    <message>
        <source>Výsledky testu</source>
        <translation>Results of the test</translation>
    </message>
    <message>
        <source>Konštrukcie (*.tovmar)</source>
        <translation>Constructions (*.tovmar)</translation>
    </message>
    <message>
        <source>Uložiť výsledky ako CSV</source>
        <translation>Save the results as CSV</translation>
    </message>
    <message>
        <source>Tabuľka CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>Uložiť výsledky ako PDF</source>
        <translation>Save the results as PDF</translation>
    </message>
    <message>
        <source>Dokument PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Výsledky triedy</source>
        <translation>Class results</translation>
    </message>
    <message>
        <source>Súbory, ktoré nie sú výsledkami tohto testu:</source>
        <translation>Files that are not results of this test:</translation>
    </message>
    <message>
        <source>Priečinok…</source>
        <translation>Folder…</translation>
    </message>
    <message>
        <source>Súbory…</source>
        <translation>Files…</translation>
    </message>
    <message>
        <source>Uložiť CSV…</source>
        <translation>Save CSV…</translation>
    </message>
    <message>
        <source>Uložiť PDF…</source>
        <translation>Save PDF…</translation>
    </message>
    <message>
        <source>Zavrieť</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Dvojklik alebo Enter na riadku prehrá súbor žiaka.</source>
        <translation>A double click or Enter on a row replays the student&apos;s file.</translation>
    </message>
</context>
<context>
    <name>ResultsPdf</name>
    <message>
        <source>d. M. yyyy</source>
        <translation>d MMM yyyy</translation>
    </message>
</context>
<context>
    <name>ResultsTable</name>
    <message>
        <source>áno</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>nie</source>
        <translation>no</translation>
    </message>
    <message>
        <source>%1, typ %2 (úloha %3)</source>
        <translation>%1, kind %2 (task %3)</translation>
    </message>
    <message>
        <source>Meno</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Úloha</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>Hotový</source>
        <translation>Complete</translation>
    </message>
    <message>
        <source>Čas</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Kroky</source>
        <translation>Steps</translation>
    </message>
    <message>
        <source>Odmietnuté označenia</source>
        <translation>Refused marks</translation>
    </message>
    <message>
        <source>Vrátené označenia</source>
        <translation>Undone marks</translation>
    </message>
    <message>
        <source>Ukončený predčasne</source>
        <translation>Ended early</translation>
    </message>
    <message>
        <source>Upozornenie</source>
        <translation>Warning</translation>
    </message>
    <message numerus="yes">
        <source>Test „%1“: %n výsledkov</source>
        <translation>
            <numerusform>Test “%1”: %n result</numerusform>
            <numerusform>Test “%1”: %n results</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n iných súborov</source>
        <translation>
            <numerusform>%n other file</numerusform>
            <numerusform>%n other files</numerusform>
        </translation>
    </message>
    <message>
        <source>Test bol ukončený predčasne. Čas: %1.</source>
        <translation>The test was ended early. Time: %1.</translation>
    </message>
</context>
<context>
    <name>Scene</name>
    <message>
        <source>Bod %1 leží mimo obrázka, preto som obrázok zmenšil.</source>
        <translation>Point %1 lies outside the picture, so I zoomed out.</translation>
    </message>
    <message>
        <source>Body %1 ležia mimo obrázka, preto som obrázok zmenšil.</source>
        <translation>Points %1 lie outside the picture, so I zoomed out.</translation>
    </message>
</context>
<context>
    <name>SectionWords</name>
    <message>
        <source>trojuholník</source>
        <translation>triangle</translation>
    </message>
    <message>
        <source>štvoruholník</source>
        <translation>quadrilateral</translation>
    </message>
    <message>
        <source>päťuholník</source>
        <translation>pentagon</translation>
    </message>
    <message>
        <source>šesťuholník</source>
        <translation>hexagon</translation>
    </message>
    <message>
        <source>sedemuholník</source>
        <translation>heptagon</translation>
    </message>
    <message>
        <source>osemuholník</source>
        <translation>octagon</translation>
    </message>
    <message>
        <source>%1-uholník</source>
        <translation>%1-gon</translation>
    </message>
    <message>
        <source>Rez: %1 %2.</source>
        <translation>Section: %1 %2.</translation>
    </message>
</context>
<context>
    <name>Solid</name>
    <message>
        <source>teleso musí mať aspoň 4 vrcholy a 4 steny</source>
        <translation>a solid must have at least 4 vertices and 4 faces</translation>
    </message>
    <message>
        <source>stena %1 má menej ako 3 vrcholy</source>
        <translation>face %1 has fewer than 3 vertices</translation>
    </message>
    <message>
        <source>stena %1 obsahuje vrchol %2, ktorý teleso nemá</source>
        <translation>face %1 contains vertex %2, which the solid does not have</translation>
    </message>
    <message>
        <source>stena %1 prechádza vrcholom %2 dvakrát</source>
        <translation>face %1 passes through vertex %2 twice</translation>
    </message>
    <message>
        <source>stena %1 má nulový obsah</source>
        <translation>face %1 has zero area</translation>
    </message>
    <message>
        <source>stena %1 neleží v rovine</source>
        <translation>face %1 does not lie in a plane</translation>
    </message>
    <message>
        <source>stena %1 nie je konvexný mnohouholník</source>
        <translation>face %1 is not a convex polygon</translation>
    </message>
    <message>
        <source>stena %1 ide zvonka v smere hodinových ručičiek</source>
        <translation>face %1 runs clockwise seen from outside</translation>
    </message>
    <message>
        <source>teleso nie je konvexné pri stene %1</source>
        <translation>the solid is not convex at face %1</translation>
    </message>
    <message>
        <source>počet stien pri hrane %1-%2 je %3, má byť 2</source>
        <translation>the number of faces at edge %1-%2 is %3, it should be 2</translation>
    </message>
    <message>
        <source>obe steny pri hrane %1-%2 ju prechádzajú tým istým smerom</source>
        <translation>both faces at edge %1-%2 run along it in the same direction</translation>
    </message>
    <message>
        <source>vrchol %1 neleží v žiadnej stene</source>
        <translation>vertex %1 lies in no face</translation>
    </message>
    <message>
        <source>počet vrcholov - hrán + stien je %1, má byť 2</source>
        <translation>the number of vertices - edges + faces is %1, it should be 2</translation>
    </message>
</context>
<context>
    <name>SolidJson</name>
    <message>
        <source>chýba údaj „%1“</source>
        <translation>the entry “%1” is missing</translation>
    </message>
    <message>
        <source>údaj „%1“ má nesprávnu hodnotu</source>
        <translation>the entry “%1” has a wrong value</translation>
    </message>
    <message>
        <source>počet %1 telesa je %2, má byť %3</source>
        <translation>the number of the solid&apos;s %1 is %2, it should be %3</translation>
    </message>
    <message>
        <source>neznáme teleso „%1“</source>
        <translation>unknown solid “%1”</translation>
    </message>
    <message>
        <source>rozmerov</source>
        <translation>dimensions</translation>
    </message>
    <message>
        <source>rozmer telesa %1 nie je od %2 do %3</source>
        <translation>the solid&apos;s dimension %1 does not lie between %2 and %3</translation>
    </message>
    <message>
        <source>vrcholov</source>
        <translation>vertices</translation>
    </message>
    <message>
        <source>stien</source>
        <translation>faces</translation>
    </message>
    <message>
        <source>vrchol %1 nezodpovedá názvu a rozmerom telesa</source>
        <translation>vertex %1 does not match the solid&apos;s name and dimensions</translation>
    </message>
    <message>
        <source>stena %1 nezodpovedá názvu a rozmerom telesa</source>
        <translation>face %1 does not match the solid&apos;s name and dimensions</translation>
    </message>
    <message>
        <source>rozmery nie sú rozmermi telesa „%1“</source>
        <translation>the dimensions are no dimensions of the solid “%1”</translation>
    </message>
</context>
<context>
    <name>SolidWords</name>
    <message>
        <source>Kocka</source>
        <translation>Cube</translation>
    </message>
    <message>
        <source>Nová kocka</source>
        <translation>New cube</translation>
    </message>
    <message>
        <source>kocky</source>
        <translation>cube</translation>
    </message>
    <message>
        <source>kocka</source>
        <translation>cube</translation>
    </message>
    <message>
        <source>kocky s hranou dĺžky %1</source>
        <translation>the cube with edge length %1</translation>
    </message>
    <message>
        <source>Kváder</source>
        <translation>Cuboid</translation>
    </message>
    <message>
        <source>Nový kváder</source>
        <translation>New cuboid</translation>
    </message>
    <message>
        <source>kvádra</source>
        <translation>cuboid</translation>
    </message>
    <message>
        <source>kváder</source>
        <translation>cuboid</translation>
    </message>
    <message>
        <source>kvádra s hranami dĺžok %1, %2, %3</source>
        <translation>the cuboid with edge lengths %1, %2, %3</translation>
    </message>
    <message>
        <source>Pravidelný trojboký hranol</source>
        <translation>Regular triangular prism</translation>
    </message>
    <message>
        <source>Nový hranol</source>
        <translation>New prism</translation>
    </message>
    <message>
        <source>hranola</source>
        <translation>prism</translation>
    </message>
    <message>
        <source>trojboký hranol</source>
        <translation>triangular prism</translation>
    </message>
    <message>
        <source>pravidelného trojbokého hranola s podstavnou hranou dĺžky %1 a výškou %2</source>
        <translation>the regular triangular prism with base edge length %1 and height %2</translation>
    </message>
    <message>
        <source>Pravidelný päťboký hranol</source>
        <translation>Regular pentagonal prism</translation>
    </message>
    <message>
        <source>päťboký hranol</source>
        <translation>pentagonal prism</translation>
    </message>
    <message>
        <source>pravidelného päťbokého hranola s podstavnou hranou dĺžky %1 a výškou %2</source>
        <translation>the regular pentagonal prism with base edge length %1 and height %2</translation>
    </message>
    <message>
        <source>Pravidelný šesťboký hranol</source>
        <translation>Regular hexagonal prism</translation>
    </message>
    <message>
        <source>šesťboký hranol</source>
        <translation>hexagonal prism</translation>
    </message>
    <message>
        <source>pravidelného šesťbokého hranola s podstavnou hranou dĺžky %1 a výškou %2</source>
        <translation>the regular hexagonal prism with base edge length %1 and height %2</translation>
    </message>
    <message>
        <source>Pravidelný trojboký ihlan</source>
        <translation>Regular triangular pyramid</translation>
    </message>
    <message>
        <source>Nový ihlan</source>
        <translation>New pyramid</translation>
    </message>
    <message>
        <source>ihlana</source>
        <translation>pyramid</translation>
    </message>
    <message>
        <source>trojboký ihlan</source>
        <translation>triangular pyramid</translation>
    </message>
    <message>
        <source>pravidelného trojbokého ihlana s podstavnou hranou dĺžky %1 a výškou %2</source>
        <translation>the regular triangular pyramid with base edge length %1 and height %2</translation>
    </message>
    <message>
        <source>Pravidelný štvorboký ihlan</source>
        <translation>Regular square pyramid</translation>
    </message>
    <message>
        <source>štvorboký ihlan</source>
        <translation>square pyramid</translation>
    </message>
    <message>
        <source>pravidelného štvorbokého ihlana s podstavnou hranou dĺžky %1 a výškou %2</source>
        <translation>the regular square pyramid with base edge length %1 and height %2</translation>
    </message>
    <message>
        <source>Pravidelný šesťboký ihlan</source>
        <translation>Regular hexagonal pyramid</translation>
    </message>
    <message>
        <source>šesťboký ihlan</source>
        <translation>hexagonal pyramid</translation>
    </message>
    <message>
        <source>pravidelného šesťbokého ihlana s podstavnou hranou dĺžky %1 a výškou %2</source>
        <translation>the regular hexagonal pyramid with base edge length %1 and height %2</translation>
    </message>
    <message>
        <source>Pravidelný štvorboký zrezaný ihlan</source>
        <translation>Frustum of a regular square pyramid</translation>
    </message>
    <message>
        <source>Nový zrezaný ihlan</source>
        <translation>New frustum</translation>
    </message>
    <message>
        <source>zrezaného ihlana</source>
        <translation>frustum</translation>
    </message>
    <message>
        <source>zrezaný ihlan</source>
        <translation>frustum</translation>
    </message>
    <message>
        <source>pravidelného štvorbokého zrezaného ihlana s podstavnými hranami dĺžok %1 a %2 a výškou %3</source>
        <translation>the frustum of a regular square pyramid with base edge lengths %1 and %2 and height %3</translation>
    </message>
    <message>
        <source>Pravidelný štvorsten</source>
        <translation>Regular tetrahedron</translation>
    </message>
    <message>
        <source>Nový štvorsten</source>
        <translation>New tetrahedron</translation>
    </message>
    <message>
        <source>štvorstena</source>
        <translation>tetrahedron</translation>
    </message>
    <message>
        <source>štvorsten</source>
        <translation>tetrahedron</translation>
    </message>
    <message>
        <source>pravidelného štvorstena s hranou dĺžky %1</source>
        <translation>the regular tetrahedron with edge length %1</translation>
    </message>
    <message>
        <source>Vlastné teleso</source>
        <translation>Custom solid</translation>
    </message>
    <message>
        <source>Nové teleso</source>
        <translation>New solid</translation>
    </message>
    <message>
        <source>telesa</source>
        <translation>solid</translation>
    </message>
    <message>
        <source>vlastné teleso</source>
        <translation>custom solid</translation>
    </message>
    <message>
        <source>telesa zo súboru</source>
        <translation>the solid of the file</translation>
    </message>
</context>
<context>
    <name>SolverStep</name>
    <message>
        <source>3 body rezu sú v jednej stene, teda rez %1 je presne táto stena.</source>
        <translation>Three points of the section lie in one face, so the section of the %1 is exactly this face.</translation>
    </message>
    <message>
        <source>2 body rezu sú na hrane, teda táto hrana patrí rezu celá.</source>
        <translation>Two points of the section lie on an edge, so the whole edge belongs to the section.</translation>
    </message>
    <message>
        <source>Spojil som 2 body rezu v jednej stene.</source>
        <translation>I joined two points of the section that lie in one face.</translation>
    </message>
    <message>
        <source>Úsečka rezu v stene je rovnobežná s hranou tejto steny, takže rovina rezu je s tou hranou rovnobežná a susednú stenu pri nej pretína v rovnobežke s ňou. Tú som viedol bodom rezu v susednej stene.</source>
        <translation>The segment of the section in a face is parallel to an edge of that face, so the cutting plane is parallel to that edge and cuts the neighbouring face at the edge in a line parallel to it. I drew that parallel through the point of the section in the neighbouring face.</translation>
    </message>
    <message>
        <source>Dva body rezu na hranách %1 so spoločným vrcholom neležia v jednej stene. Ich spojnica leží v rovine týchto dvoch hrán, ktorá pretína rovinu protiľahlej steny v priamke cez druhé konce hrán. Kde sa tieto priamky pretnú, leží bod roviny rezu v rovine tej steny. S ďalším takým bodom určuje priamku rezu v tej rovine a predĺžením hrán z nej vychádza ďalší bod rezu.</source>
        <translation>Two points of the section on edges of the %1 with a common vertex do not lie in one face. The line joining them lies in the plane of these two edges, which cuts the plane of the opposite face in the line through the other ends of the edges. Where these two lines meet lies a point of the cutting plane in the plane of that face. With another such point it determines the line in which the cutting plane cuts that plane, and extending the edges to this line gives a further point of the section.</translation>
    </message>
    <message>
        <source>Žiadne dva zadané body neležia v jednej stene %1, preto pomôže pomocná rovina určená hranou jedného zadaného bodu a druhým zadaným bodom. Tá hrana je rovnobežná so stenou druhého bodu, a tak pomocná rovina pretína túto stenu v rovnobežke s hranou vedenej druhým bodom (rovina vedená priamkou rovnobežnou s inou rovinou ju pretína v rovnobežke s touto priamkou).</source>
        <translation>No two given points lie in one face of the %1, so an auxiliary plane helps: the plane determined by the edge of one given point and by the second given point. That edge is parallel to the face of the second point, so the auxiliary plane cuts this face in the parallel to the edge through the second point (a plane through a line parallel to another plane cuts that plane in a line parallel to the line).</translation>
    </message>
    <message>
        <source>Rovnobežka pretína hranu steny v bode pomocnej roviny, ktorý leží aj v rovine steny s tretím zadaným bodom; v tej rovine leží aj koniec hrany prvého bodu. Ich spojnica je priesečnica pomocnej roviny s rovinou tejto steny (dva spoločné body dvoch rovín určujú ich priesečnicu).</source>
        <translation>The parallel meets an edge of the face in a point of the auxiliary plane that also lies in the plane of the face with the third given point; an end of the first point&apos;s edge lies in that plane too. The line joining these two points is the line of intersection of the auxiliary plane and the plane of this face (two common points of two planes determine their line of intersection).</translation>
    </message>
    <message>
        <source>Žiadne dva zadané body neležia v jednej stene %1, preto pomôže pomocná rovina cez dva zadané body rovnobežná s bočnými hranami. Podstavu pretína v priamke priemetov týchto bodov, ktoré som dostal posunutím bodov v smere bočných hrán do podstavy (rovnobežné priamky ležia v jednej rovine).</source>
        <translation>No two given points lie in one face of the %1, so an auxiliary plane helps: the plane through two given points parallel to the side edges. It cuts the base in the line through the projections of these points, which I got by moving the points into the base in the direction of the side edges (parallel lines lie in one plane).</translation>
    </message>
    <message>
        <source>Priamka dvoch bodov roviny rezu pretína rovinu steny %1 v bode, ktorý nájde pomocná rovina vedená touto priamkou: kde jej priesečnica s rovinou steny pretína tú priamku, leží bod roviny rezu v rovine steny. S ďalším bodom rezu v tej rovine určuje priamku rezu v nej.</source>
        <translation>The line of two points of the cutting plane meets the plane of a face of the %1 in a point that an auxiliary plane through this line finds: where its intersection with the plane of the face crosses the line lies a point of the cutting plane in the plane of the face. With another section point in that plane it fixes the line of the section there.</translation>
    </message>
    <message>
        <source>Ďalšiu stranu rezu som dostal ako rovnobežku so stranou rezu v protiľahlej stene (dve rovnobežné roviny pretína tretia rovina v rovnobežných priamkach).</source>
        <translation>I got the next side of the section as the parallel to a side of the section in the opposite face (a third plane cuts two parallel planes in parallel lines).</translation>
    </message>
    <message>
        <source>Niekedy treba predĺžiť hranu %1 a stranu rezu, ktorá leží s ňou v jednej stene; ich priesečník je bod roviny rezu (mimo %1). Leží na priamke strany rezu, teda v rovine rezu, a na priamke hrany, teda aj v rovine susednej steny pri tejto hrane. Ten už stačí spojiť s bodom rezu v susednej stene.</source>
        <translation>Sometimes an edge of the %1 and a side of the section in the same face have to be extended; they meet in a point of the cutting plane (outside the %1). It lies on the side&apos;s line, so in the cutting plane, and on the edge&apos;s line, so also in the plane of the neighbouring face at this edge. That point then only needs to be joined to the point of the section in the neighbouring face.</translation>
    </message>
    <message>
        <source>Priamka prvých dvoch zadaných bodov a priesečnica z predošlého kroku ležia v pomocnej rovine a pretínajú sa v bode, ktorý patrí rovine rezu (leží na priamke zadaných bodov) aj rovine steny s tretím bodom (leží na priesečnici).</source>
        <translation>The line through the first two given points and the line of intersection from the previous step lie in the auxiliary plane and meet in a point that belongs to the cutting plane (it lies on the line of the given points) and to the plane of the face with the third point (it lies on the line of intersection).</translation>
    </message>
    <message>
        <source>Priesečník oboch priamok v podstave leží v oboch pomocných rovinách, a tak aj rovnobežka s bočnými hranami vedená ním. Tá pretína priamku dvoch zadaných bodov prvej pomocnej roviny v bode roviny rezu (leží na priamke zadaných bodov), ktorý leží aj v druhej pomocnej rovine (leží na tejto rovnobežke).</source>
        <translation>The intersection of the two lines in the base lies in both auxiliary planes, and so does the parallel to the side edges through it. This parallel meets the line through the two given points of the first auxiliary plane in a point of the cutting plane (it lies on the line of the given points) that also lies in the second auxiliary plane (it lies on this parallel).</translation>
    </message>
    <message>
        <source>Získaný bod roviny rezu a zvyšný zadaný bod ležia v rovine rezu aj v rovine, ktorá obsahuje ďalšiu hranu, takže ich spojnica je priesečnicou týchto dvoch rovín; kde pretína túto hranu, leží ďalší bod rezu. Pokračovanie je už ľahšie.</source>
        <translation>The point of the cutting plane just found and the remaining given point lie both in the cutting plane and in the plane that contains a further edge, so the line joining them is the line of intersection of these two planes; where it meets that edge lies a further point of the section. From here on it is easier.</translation>
    </message>
    <message>
        <source>Druhá pomocná rovina prechádza bočnou hranou a zvyšným zadaným bodom. Podstavu pretína v priamke cez pätu tejto hrany a priemet tohto bodu (dva spoločné body dvoch rovín určujú ich priesečnicu).</source>
        <translation>The second auxiliary plane passes through a side edge and the remaining given point. It cuts the base in the line through the foot of this edge and the projection of this point (two common points of two planes determine their line of intersection).</translation>
    </message>
    <message>
        <source>Roviny dvoch stien %1, ktoré nemajú spoločnú hranu a nie sú rovnobežné, sa pretínajú v priamke. Určujú ju dva jej body, v každom z ktorých sa pretínajú dve priamky jednej roviny, jedna v rovine prvej steny a druhá v rovine druhej steny, alebo jeden taký bod a smer dvoch rovnobežných priamok, jednej v rovine prvej steny a druhej v rovine druhej steny. Tri roviny, ktoré sa po dvoch pretínajú v troch rôznych priamkach, sa pretínajú v jednom bode alebo v troch rovnobežných priamkach. Priamka rezu v rovine jednej steny preto túto priamku pretína v bode roviny rezu, ktorý leží aj v rovine druhej steny, alebo je s ňou rovnobežná, a potom je s ňou rovnobežná aj priamka rezu v rovine druhej steny.</source>
        <translation>The planes of two faces of the %1 that have no common edge and are not parallel meet in a line. Two of its points fix it, in each of which two lines of one plane meet, one in the plane of the first face and the other in the plane of the second, or one such point and the direction of two parallel lines, one in the plane of the first face and the other in the plane of the second. Three planes that meet pairwise in three different lines meet in one point or in three parallel lines. So the line of the section in the plane of one face either crosses this line in a point of the cutting plane that lies in the plane of the other face too, or is parallel to it, and then the line of the section in the plane of the other face is parallel to it as well.</translation>
    </message>
</context>
<context>
    <name>StepWords</name>
    <message>
        <source>priamka %1</source>
        <translation>line %1</translation>
    </message>
    <message>
        <source>rovnobežka s hranou %1</source>
        <translation>parallel to edge %1</translation>
    </message>
    <message>
        <source>rovnobežka s hranou %1 cez %2</source>
        <translation>parallel to edge %1 through %2</translation>
    </message>
    <message>
        <source>pomocná priamka</source>
        <translation>auxiliary line</translation>
    </message>
    <message>
        <source>priamka cez %1</source>
        <translation>line through %1</translation>
    </message>
    <message>
        <source>bod rezu vo vrchole %1</source>
        <translation>point of the section at vertex %1</translation>
    </message>
    <message>
        <source>bod rezu %1 na hrane %2</source>
        <translation>point %1 of the section on edge %2</translation>
    </message>
    <message>
        <source>strana rezu %1</source>
        <translation>side %1 of the section</translation>
    </message>
    <message>
        <source>strana rezu</source>
        <translation>side of the section</translation>
    </message>
    <message>
        <source> v stene %1</source>
        <translation> in face %1</translation>
    </message>
    <message>
        <source> Nakreslené: </source>
        <translation> Drawn: </translation>
    </message>
    <message>
        <source> na hrane %1</source>
        <translation> on edge %1</translation>
    </message>
    <message>
        <source>rovnobežka so stranou rezu %1 cez %2</source>
        <translation>parallel to side %1 through %2</translation>
    </message>
    <message>
        <source>Druhá pomocná rovina prechádza bočnou hranou a zadaným bodom %1. Podstavu pretína v priamke cez pätu tejto hrany a priemet bodu %1 (dva spoločné body dvoch rovín určujú ich priesečnicu).</source>
        <translation>The second auxiliary plane passes through a side edge and the given point %1. It cuts the base in the line through the foot of this edge and the projection of point %1 (two common points of two planes determine their line of intersection).</translation>
    </message>
    <message>
        <source>bod roviny rezu %1</source>
        <translation>point %1 of the cutting plane</translation>
    </message>
    <message>
        <source>pomocný bod %1</source>
        <translation>auxiliary point %1</translation>
    </message>
    <message>
        <source>Získaný bod roviny rezu %1 a zadaný bod %2 ležia v rovine rezu aj v rovine, ktorá obsahuje ďalšiu hranu, takže ich spojnica je priesečnicou týchto dvoch rovín; kde pretína túto hranu, leží ďalší bod rezu. Pokračovanie je už ľahšie.</source>
        <translation>The point %1 of the cutting plane just found and the given point %2 lie both in the cutting plane and in the plane that contains a further edge, so the line joining them is the line of intersection of these two planes; where it meets that edge lies a further point of the section. From here on it is easier.</translation>
    </message>
    <message>
        <source>rovnobežka s priamkou %1 cez %2</source>
        <translation>parallel to line %1 through %2</translation>
    </message>
    <message>
        <source>Žiadne dva zadané body neležia v jednej stene %1, preto pomôže pomocná rovina %2 určená hranou %3 zadaného bodu %4 a zadaným bodom %5. Hrana %3 je rovnobežná so stenou %6, v ktorej leží bod %5, a tak pomocná rovina pretína túto stenu v rovnobežke s hranou %3 vedenej bodom %5 (rovina vedená priamkou rovnobežnou s inou rovinou ju pretína v rovnobežke s touto priamkou).</source>
        <translation>No two given points lie in one face of the %1, so an auxiliary plane helps: the plane %2 determined by the edge %3 of the given point %4 and by the given point %5. The edge %3 is parallel to the face %6, in which point %5 lies, so the auxiliary plane cuts this face in the parallel to the edge %3 through point %5 (a plane through a line parallel to another plane cuts that plane in a line parallel to the line).</translation>
    </message>
    <message>
        <source>Žiadne dva zadané body neležia v jednej stene %1, preto pomôže pomocná rovina %2 cez dva zadané body rovnobežná s bočnými hranami. Podstavu pretína v priamke priemetov týchto bodov, ktoré som dostal posunutím bodov v smere bočných hrán do podstavy (rovnobežné priamky ležia v jednej rovine).</source>
        <translation>No two given points lie in one face of the %1, so an auxiliary plane helps: the plane %2 through two given points parallel to the side edges. It cuts the base in the line through the projections of these points, which I got by moving the points into the base in the direction of the side edges (parallel lines lie in one plane).</translation>
    </message>
    <message>
        <source>Druhá pomocná rovina %2 prechádza bočnou hranou a zadaným bodom %1. Podstavu pretína v priamke cez pätu tejto hrany a priemet bodu %1 (dva spoločné body dvoch rovín určujú ich priesečnicu).</source>
        <translation>The second auxiliary plane %2 passes through a side edge and the given point %1. It cuts the base in the line through the foot of this edge and the projection of point %1 (two common points of two planes determine their line of intersection).</translation>
    </message>
    <message>
        <source>Druhá pomocná rovina %1 prechádza bočnou hranou a zvyšným zadaným bodom. Podstavu pretína v priamke cez pätu tejto hrany a priemet tohto bodu (dva spoločné body dvoch rovín určujú ich priesečnicu).</source>
        <translation>The second auxiliary plane %1 passes through a side edge and the remaining given point. It cuts the base in the line through the foot of this edge and the projection of this point (two common points of two planes determine their line of intersection).</translation>
    </message>
    <message>
        <source>Rovnobežka pretína hranu %1 v bode %2 pomocnej roviny %3, ktorý leží aj v rovine steny %4 so zadaným bodom %5; v tej rovine leží aj vrchol %6 hrany %7. Priamka %6%2 je priesečnica pomocnej roviny s rovinou steny %4 (dva spoločné body dvoch rovín určujú ich priesečnicu).</source>
        <translation>The parallel meets the edge %1 in the point %2 of the auxiliary plane %3, which also lies in the plane of the face %4 with the given point %5; the vertex %6 of the edge %7 lies in that plane too. The line %6%2 is the line of intersection of the auxiliary plane and the plane of the face %4 (two common points of two planes determine their line of intersection).</translation>
    </message>
    <message>
        <source>Priamka %1 zadaných bodov a priesečnica %2 ležia v pomocnej rovine %3 a pretínajú sa v bode %4, ktorý patrí rovine rezu (leží na priamke %1) aj rovine steny %5 so zadaným bodom %6 (leží na priesečnici %2).</source>
        <translation>The line %1 of the given points and the line of intersection %2 lie in the auxiliary plane %3 and meet in the point %4, which belongs to the cutting plane (it lies on the line %1) and to the plane of the face %5 with the given point %6 (it lies on the line of intersection %2).</translation>
    </message>
    <message>
        <source>Priesečník %1 priamok %2 a %3 v podstave leží v oboch pomocných rovinách %4 a %5, a tak aj rovnobežka s bočnými hranami vedená ním. Tá pretína priamku %6 zadaných bodov prvej pomocnej roviny v bode %7 roviny rezu (leží na priamke %6), ktorý leží aj v druhej pomocnej rovine (leží na tejto rovnobežke).</source>
        <translation>The intersection %1 of the lines %2 and %3 in the base lies in both auxiliary planes %4 and %5, and so does the parallel to the side edges through it. This parallel meets the line %6 of the given points of the first auxiliary plane in the point %7 of the cutting plane (it lies on the line %6) that also lies in the second auxiliary plane (it lies on this parallel).</translation>
    </message>
</context>
<context>
    <name>TaskWords</name>
    <message>
        <source>Zostrojte rez %1 rovinou %2.</source>
        <translation>Construct the section of the %1 by the plane %2.</translation>
    </message>
    <message>
        <source>%1 je stred hrany %2.</source>
        <translation>%1 is the midpoint of edge %2.</translation>
    </message>
    <message>
        <source>%1,%2</source>
        <comment>a ratio&apos;s part: whole, decimal comma, hundredths</comment>
        <translation>%1.%2</translation>
    </message>
</context>
<context>
    <name>TestSession</name>
    <message>
        <source>Test sa začal: „Poraď“ a „Urob celý“ sú vypnuté.</source>
        <translation>The test has started: “Hint” and “Solve all” are switched off.</translation>
    </message>
    <message>
        <source>Počíta sa čas, kroky a odmietnuté a vrátené označenia.</source>
        <translation>The time, the steps and the refused and undone marks are counted.</translation>
    </message>
    <message>
        <source>Ukončiť test? „Poraď“ a „Urob celý“ budú znova zapnuté a nedokončený test sa do súboru nezapíše.</source>
        <translation>End the test? “Hint” and “Solve all” will be switched on again and the unfinished test will not be written to the file.</translation>
    </message>
    <message>
        <source>Ukončiť test? Vo výsledku bude zapísané, že bol ukončený predčasne, a dokončiť sa už nebude dať.</source>
        <translation>End the test? The result will say that it was ended early, and it cannot be finished afterwards.</translation>
    </message>
    <message>
        <source>Test je ukončený predčasne.</source>
        <translation>The test has been ended early.</translation>
    </message>
    <message>
        <source>Uložte výsledok príkazom Súbor → Uložiť.</source>
        <translation>Save the result with File → Save.</translation>
    </message>
    <message>
        <source>Test „%1“ sa začal. Meno: %2.</source>
        <translation>The test “%1” has begun. Name: %2.</translation>
    </message>
    <message>
        <source>„Poraď“, „Urob celý“, nová úloha, iné teleso a otváranie súborov sú vypnuté. Test ukončíte v ponuke Súbor → Test, výsledok uložíte príkazom Súbor → Uložiť.</source>
        <translation>“Hint”, “Solve all”, a new task, another solid and opening files are switched off. End the test in the menu File → Test, save the result with File → Save.</translation>
    </message>
</context>
<context>
    <name>TestSummary</name>
    <message>
        <source>%1 h %2 min %3 s</source>
        <translation>%1 h %2 min %3 s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Test je hotový. Čas: %1.</source>
        <translation>The test is finished. Time: %1.</translation>
    </message>
    <message>
        <source>Test nie je dokončený. Čas doteraz: %1.</source>
        <translation>The test is not finished. Time so far: %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n krokov</source>
        <translation>
            <numerusform>%n step</numerusform>
            <numerusform>%n steps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n odmietnutých označení</source>
        <translation>
            <numerusform>%n refused mark</numerusform>
            <numerusform>%n refused marks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n vrátených označení</source>
        <translation>
            <numerusform>%n undone mark</numerusform>
            <numerusform>%n undone marks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Program nakreslil %n krokov riešenia ešte pred začiatkom testu.</source>
        <translation>
            <numerusform>The program drew %n step of the solution before the test began.</numerusform>
            <numerusform>The program drew %n steps of the solution before the test began.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TextFiles</name>
    <message>
        <source>Nenašli sa tieto súbory s inštrukciami:</source>
        <translation>These instruction files were not found:</translation>
    </message>
    <message>
        <source>Hľadali sa v týchto priečinkoch:</source>
        <translation>They were looked for in these folders:</translation>
    </message>
    <message>
        <source>Tieto súbory s inštrukciami sa nedajú prečítať:</source>
        <translation>These instruction files cannot be read:</translation>
    </message>
    <message>
        <source>Program pokračuje, chýbajúce pokyny sa nezobrazia.</source>
        <translation>The program carries on; the missing instructions are not shown.</translation>
    </message>
</context>
<context>
    <name>Tools</name>
    <message>
        <source>Priamky sa v priestore nepretínajú – sú mimobežné.</source>
        <translation>The lines do not intersect in space – they are skew.</translation>
    </message>
    <message>
        <source>Jeden z priesečníkov (ten druhý) bol zadaný nesprávne. Priamky, na ktorých bol, sa v priestore nepretínajú.</source>
        <translation>One of the intersections (the second one) was chosen wrongly. The lines it lies on do not intersect in space.</translation>
    </message>
    <message>
        <source>Bod bol zadaný nesprávne. Priamky, na ktorých bol, sa v priestore nepretínajú.</source>
        <translation>The point was chosen wrongly. The lines it lies on do not intersect in space.</translation>
    </message>
    <message>
        <source>Označovanie začína odznova: prvý označený bod sa ešte s ničím nespojí, každý ďalší sa spojí s predošlým, ak s ním leží v jednej stene.</source>
        <translation>Marking starts afresh: the first point you mark is not joined to anything yet, each further one is joined to the one before when both lie in one face.</translation>
    </message>
</context>
<context>
    <name>TovmarFile</name>
    <message>
        <source>konštrukcia nie je na žiadnom zo školských telies</source>
        <translation>the construction is not on any of the school&apos;s solids</translation>
    </message>
    <message>
        <source>súbor sa nedá zapísať (%1)</source>
        <translation>the file cannot be written (%1)</translation>
    </message>
    <message>
        <source>je to priečinok, nie súbor</source>
        <translation>it is a folder, not a file</translation>
    </message>
    <message>
        <source>súbor neexistuje</source>
        <translation>the file does not exist</translation>
    </message>
    <message>
        <source>súbor je príliš veľký na konštrukciu (%1 MB)</source>
        <translation>the file is too large for a construction (%1 MB)</translation>
    </message>
    <message>
        <source>súbor sa nedá otvoriť (%1)</source>
        <translation>the file cannot be opened (%1)</translation>
    </message>
    <message>
        <source>súbor je príliš veľký na konštrukciu</source>
        <translation>the file is too large for a construction</translation>
    </message>
    <message>
        <source>nie je to súbor konštrukcie (chyba na znaku %1: %2)</source>
        <translation>it is not a construction file (error at character %1: %2)</translation>
    </message>
    <message>
        <source>nie je to súbor konštrukcie programu Tovmar</source>
        <translation>it is not a construction file of the Tovmar program</translation>
    </message>
    <message>
        <source>nepodporovaná verzia súboru (%1)</source>
        <translation>unsupported file version (%1)</translation>
    </message>
    <message>
        <source>chýba teleso</source>
        <translation>the solid is missing</translation>
    </message>
    <message>
        <source>chýba konštrukcia</source>
        <translation>the construction is missing</translation>
    </message>
    <message>
        <source>údaje o pohľade majú nesprávnu hodnotu</source>
        <translation>the data of the view have a wrong value</translation>
    </message>
    <message>
        <source>údaje o teste majú nesprávnu hodnotu</source>
        <translation>the data of the test have a wrong value</translation>
    </message>
</context>
<context>
    <name>UserStep</name>
    <message>
        <source>Priamka cez dva body</source>
        <translation>Line through two points</translation>
    </message>
    <message>
        <source>priamka</source>
        <translation>line</translation>
    </message>
    <message>
        <source>Rovnobežka s hranou cez bod</source>
        <translation>Parallel to an edge through a point</translation>
    </message>
    <message>
        <source>Rovnobežka so stranou rezu cez bod</source>
        <translation>Parallel to a side of the section through a point</translation>
    </message>
    <message>
        <source>Rovnobežka s priamkou cez bod</source>
        <translation>Parallel to a line through a point</translation>
    </message>
    <message>
        <source>rovnobežka</source>
        <translation>parallel</translation>
    </message>
    <message>
        <source>Spojené dva body rezu úsečkou</source>
        <translation>Two points of the section joined by a segment</translation>
    </message>
    <message>
        <source>úsečka rezu</source>
        <translation>section segment</translation>
    </message>
    <message>
        <source>Označený bod rezu vo vrchole, spojený úsečkou s predchádzajúcim</source>
        <translation>Point of the section marked at a vertex, joined to the previous one by a segment</translation>
    </message>
    <message>
        <source>Označený bod rezu vo vrchole</source>
        <translation>Point of the section marked at a vertex</translation>
    </message>
    <message>
        <source>Označený bod rezu na hrane, spojený úsečkou s predchádzajúcim</source>
        <translation>Point of the section marked on an edge, joined to the previous one by a segment</translation>
    </message>
    <message>
        <source>Označený bod rezu na hrane</source>
        <translation>Point of the section marked on an edge</translation>
    </message>
    <message>
        <source>bod rezu</source>
        <translation>section point</translation>
    </message>
</context>
<context>
    <name>Worksheet</name>
    <message>
        <source>Výsledky</source>
        <translation>Answers</translation>
    </message>
    <message>
        <source>Pracovný list: rezy telies</source>
        <translation>Worksheet: sections of solids</translation>
    </message>
    <message>
        <source>Meno: ______________________</source>
        <translation>Name: ______________________</translation>
    </message>
    <message>
        <source>Strana %1 / %2</source>
        <translation>Page %1 / %2</translation>
    </message>
    <message>
        <source>zápis dokumentu PDF zlyhal</source>
        <translation>writing the PDF document failed</translation>
    </message>
    <message>
        <source>zápis zlyhal</source>
        <translation>writing failed</translation>
    </message>
    <message>
        <source>Nie je zvolené žiadne teleso.</source>
        <translation>No solid is chosen.</translation>
    </message>
    <message>
        <source>Žiadny zo zvolených typov úloh sa na zvolených telesách nedá zadať.</source>
        <translation>None of the chosen kinds of task can be set on the chosen solids.</translation>
    </message>
    <message>
        <source>Na zvolených telesách sa nepodarilo zadať žiadnu úlohu.</source>
        <translation>No task could be set on the chosen solids.</translation>
    </message>
    <message>
        <source>Semienko %1 · telesá: %2 · typy: %3 · úloh: %4</source>
        <translation>Seed %1 · solids: %2 · kinds: %3 · tasks: %4</translation>
    </message>
</context>
<context>
    <name>WorksheetDialog</name>
    <message>
        <source>Pracovný list</source>
        <translation>Worksheet</translation>
    </message>
    <message>
        <source>Telesá</source>
        <translation>Solids</translation>
    </message>
    <message>
        <source>Typy úloh</source>
        <translation>Kinds of task</translation>
    </message>
    <message>
        <source>Počet úloh:</source>
        <translation>Number of tasks:</translation>
    </message>
    <message>
        <source>Rovnaké semienko a voľby dajú rovnaký list; list ho uvádza v päte.</source>
        <translation>The same seed and options give the same worksheet; the worksheet prints it in its footer.</translation>
    </message>
    <message>
        <source>Semienko:</source>
        <translation>Seed:</translation>
    </message>
    <message>
        <source>S výsledkami</source>
        <translation>With answers</translation>
    </message>
    <message>
        <source>Vybrať…</source>
        <translation>Choose…</translation>
    </message>
    <message>
        <source>Súbor:</source>
        <translation>File:</translation>
    </message>
    <message>
        <source>Zrušiť</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Zvoľte aspoň jedno teleso.</source>
        <translation>Choose at least one solid.</translation>
    </message>
    <message>
        <source>Zvoľte aspoň jeden typ úloh.</source>
        <translation>Choose at least one kind of task.</translation>
    </message>
    <message>
        <source>Zvolené typy úloh sa na zvolených telesách nedajú zadať.</source>
        <translation>The chosen kinds of task cannot be set on the chosen solids.</translation>
    </message>
    <message>
        <source>Typy %1 sa na zvolených telesách nedajú zadať: list ich vynechá.</source>
        <translation>Kinds %1 cannot be set on the chosen solids: the worksheet leaves them out.</translation>
    </message>
    <message>
        <source>Zadajte súbor, do ktorého sa list uloží.</source>
        <translation>Enter the file to save the worksheet to.</translation>
    </message>
    <message>
        <source>Uložiť pracovný list</source>
        <translation>Save the worksheet</translation>
    </message>
    <message>
        <source>Dokument PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Typ %1 sa na zvolených telesách nedá zadať: list ho vynechá.</source>
        <translation>Kind %1 cannot be set on the chosen solids: the worksheet leaves it out.</translation>
    </message>
</context>
</TS>
